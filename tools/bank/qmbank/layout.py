"""Puts checked questions into bank tables with the right answers spread over A..D."""

import random

from .rules import CATEGORY_TABLES, LEVELS

SEED = "quorro-mindrung"


def level_tables(questions):
    """Table name -> questions, "Questions1" .. "Questions15", in source order."""
    return {f"Questions{level}": [q for q in questions if q.level == level] for level in LEVELS}


def category_tables(questions):
    """Table name -> questions, in the fixed category order, in source order."""
    return {table: [q for q in questions if q.category == name] for name, table in CATEGORY_TABLES.items()}


def target_slots(table, count):
    """Where each row's right answer goes: each slot equally often (±1), shuffled by a fixed seed."""
    slots = [i % 4 for i in range(count)]
    random.Random(f"{SEED}:{table}").shuffle(slots)
    return slots


def place(question, slot):
    """The four answers with the right one moved to `slot`, the others in their written order."""
    wrong = [a for i, a in enumerate(question.answers) if i != question.right]
    wrong.insert(slot, question.answers[question.right])
    return tuple(wrong)


def rows(table, questions):
    """Rows (_id, question, a, b, c, d, answer 1..4) of one table."""
    slots = target_slots(table, len(questions))
    return [(n, q.text, *place(q, slot), slot + 1) for n, (q, slot) in enumerate(zip(questions, slots), start=1)]
