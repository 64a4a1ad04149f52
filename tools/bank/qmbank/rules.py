"""Checks records against the bank rules and turns them into questions."""

from dataclasses import dataclass

from .source import SourceError

LETTERS = "ABCD"
LEVELS = range(1, 16)
CATEGORY_TABLES = {
    "geography": "geoques",
    "science": "sciques",
    "history": "hisques",
    "entertainment": "entques",
    "nature": "natques",
    "sport": "spoques",
}


@dataclass
class Question:
    text: str
    answers: tuple
    right: int
    level: int
    category: str
    source: str
    where: str
    template: str = None
    fact: str = None
    checked: str = None


def _refuse(record, key, message):
    return SourceError(record.path, record.lines.get(key, record.line), message)


def _answers(record, measure):
    answers = tuple(record.fields[letter] for letter in LETTERS)
    for letter, answer in zip(LETTERS, answers):
        if not answer:
            raise _refuse(record, letter, f"answer {letter} is empty")
        if not measure.answer_fits(answer):
            width = measure.answer_width(answer)
            raise _refuse(record, letter, f"answer {letter} is {width:.0f} units wide, wider than its button")
    folded = [normal(a) for a in answers]
    for i, answer in enumerate(folded):
        if answer in folded[:i]:
            raise _refuse(record, LETTERS[i], f"answer {LETTERS[i]} repeats answer {LETTERS[folded.index(answer)]}")
    return answers


def _question_text(record, measure):
    text = record.fields["Q"]
    if not text:
        raise _refuse(record, "Q", "question is empty")
    if not measure.question_fits(text):
        raise _refuse(record, "Q", "question does not fit the board in four lines")
    return text


def _right(record):
    right = record.fields["R"].upper()
    if len(right) != 1 or right not in LETTERS:
        raise _refuse(record, "R", f"right answer '{record.fields['R']}' is not one of A, B, C, D")
    return LETTERS.index(right)


def _level(record):
    text = record.fields["L"]
    if not text.isdigit() or int(text) not in LEVELS:
        raise _refuse(record, "L", f"level '{text}' is not a whole number 1..15")
    return int(text)


def _category(record):
    if "K" not in record.fields:
        return None
    category = record.fields["K"].lower()
    if category not in CATEGORY_TABLES:
        raise _refuse(record, "K", f"unknown category '{record.fields['K']}' (known: {', '.join(CATEGORY_TABLES)})")
    return category


def normal(text):
    """The form in which two texts count as the same: case and spacing ignored."""
    return " ".join(text.casefold().split())


def to_question(record, measure):
    """The checked question of a record; raises SourceError at the first broken rule."""
    return Question(
        text=_question_text(record, measure),
        answers=_answers(record, measure),
        right=_right(record),
        level=_level(record),
        category=_category(record),
        source=record.fields["S"],
        where=record.where(),
        template=record.fields.get("T") or None,
        fact=normal(record.fields["F"]) if record.fields.get("F") else None,
        checked=record.fields.get("V") or None,
    )


def duplicates(questions):
    """A SourceError for every question whose text an earlier one already has."""
    first, errors = {}, []
    for question in questions:
        key = normal(question.text)
        if key in first:
            errors.append(SourceError.at(question.where, f"question repeated; first at {first[key]}"))
        else:
            first[key] = question.where
    return errors
