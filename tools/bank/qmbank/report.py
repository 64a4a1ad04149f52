"""The builder's report on the banks it builds, as Markdown, and the trace of each row to its record."""

import collections
import os

from . import checks, layout, samefact, templatereport

LONGEST = 5


def _counts_line(title, counts):
    return f"- by {title}: " + ", ".join(f"{k} {counts[k]}" for k in sorted(counts, key=lambda k: (str(type(k)), k)))


def _independent(question):
    """A V: line that names a reader other than the writer."""
    return bool(question.checked) and question.checked.startswith("independent second reader")


def _counts(questions):
    written = [q for q in questions if q.source == "written"]
    return [
        "Questions", "",
        f"- {len(questions)} records: {len(written)} written, {len(questions) - len(written)} generated; "
        f"{sum(1 for q in written if q.checked)} written ones carry a second reader's check (V:), "
        f"{sum(1 for q in written if _independent(q))} of them by an independent reader",
        _counts_line("level", collections.Counter(q.level for q in questions)),
        _counts_line("category", collections.Counter(q.category or "none (level bank only)" for q in questions)),
        _counts_line("source", collections.Counter(q.source for q in questions)),
    ]


def _fact_lines(all_scopes):
    """Same-fact pairs and leaks by scope. The builder refuses every pair, and every leak between records
    it does not leave to the generators, so the shipped banks show 0 there."""
    def leaks(scope, generated):
        return [pair for pair in scope.leaks() if samefact.generated(*pair) == generated]

    level, categories = all_scopes[0], all_scopes[1:]
    return [
        f"- same-fact pairs: {len(level.pairs())} in the level bank, "
        f"{sum(len(s.pairs()) for s in categories)} within category tables",
        f"- questions stating another's fact: {sum(len(leaks(s, False)) for s in all_scopes)}; between two "
        f"generated records, whose templated wordings name each other's answers without giving them away "
        f"(counted, not refused): {sum(len(leaks(s, True)) for s in all_scopes)}; texts naming another "
        f"question's answer (counted, not refused): {level.mentions()} in the level bank, "
        f"{sum(s.mentions() for s in categories)} within category tables",
    ]


def _share(count, questions):
    return f"{count / len(questions):.0%}" if questions and count else "-"


def _table_rows(level_tables, category_tables):
    """Per table: rows, the written share, right answers on A..D, the largest template and the largest
    source file, each with its share."""
    lines = ["", "| table | rows | written | right A | B | C | D | largest template | share | largest file | share |",
             "|---|---|---|---|---|---|---|---|---|---|---|"]
    for tables in (level_tables, category_tables):
        for table, questions in tables.items():
            spread = collections.Counter(row[6] for row in layout.rows(table, questions))
            written = sum(1 for q in questions if q.source == "written")
            template, in_template = checks.largest_template(questions)
            path, in_file = checks.largest_file(questions)
            lines.append(f"| {table} | {len(questions)} | {_share(written, questions)} | " +
                         " | ".join(str(spread[n]) for n in (1, 2, 3, 4)) +
                         f" | {template or '-'} | {_share(in_template, questions)} | "
                         f"{os.path.basename(path) if path else '-'} | {_share(in_file, questions)} |")
    return lines


def _longest(questions, measure):
    by_lines = sorted(questions, key=lambda q: (-measure.question_lines(q.text), -len(q.text), q.where))
    first_use = {}
    for q in questions:
        for a in q.answers:
            first_use.setdefault(a, q.where)
    answers = sorted(first_use.items(), key=lambda pair: (-measure.answer_width(pair[0]), pair[1]))
    lines = ["", "Longest texts", "", "| question (lines on the board) | source |", "|---|---|"]
    lines += [f"| {q.text} ({measure.question_lines(q.text)}) | {q.where} |" for q in by_lines[:LONGEST]]
    lines += ["", "| answer (units of 360) | first used at |", "|---|---|"]
    lines += [f"| {a} ({measure.answer_width(a):.0f}) | {where} |" for a, where in answers[:LONGEST]]
    return lines


def text(questions, level_tables, category_tables, measure, all_scopes):
    return "\n".join(_counts(questions) + _fact_lines(all_scopes) + _table_rows(level_tables, category_tables) +
                     templatereport.sections(questions) + _longest(questions, measure))


def write_trace(path, level_tables, category_tables):
    """One line a row: bank table, _id, the record's file:line."""
    with open(path, "w", encoding="utf-8") as out:
        for tables in (level_tables, category_tables):
            for table, questions in tables.items():
                for number, question in enumerate(questions, start=1):
                    out.write(f"{table}\t{number}\t{question.where}\n")
