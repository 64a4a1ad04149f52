"""Rules over a question's meaning and over whole tables, beyond the per-record form rules.

- a wrong answer may not name the same thing as the right one: a whole-word part
  of it ("Franc" beside "CFA franc") or a known alias ("Rial" beside "Riyal");
- above level 3 a capital question may not spell the capital inside the country's
  name (Tunis, Tunisia) or the country inside the capital (Kuwait City, Kuwait);
- no template (T:) may fill more than a quarter of a level table.
"""

import re
import unicodedata

from .rules import normal
from .source import SourceError

OBVIOUS_CAPITAL_LEVEL = 3
TEMPLATE_SHARE = 0.25
CAPITAL_OF = re.compile(r"^What is the capital of (?:the )?(?:(?:US state|Canadian province) of )?(.+)\?$")
CAPITAL_IS = re.compile(r"^(.+) is the capital of which (?:country|US state|Canadian province)\?$")


def letters(text):
    """Lower-case letters only, accents dropped: the spelling two names are compared by."""
    plain = unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode()
    return re.sub(r"[^a-z]", "", plain.lower())


def words(text):
    plain = unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode()
    return re.findall(r"[a-z0-9+%]+(?:[-.,'/][a-z0-9]+)*", plain.lower().replace("'s ", " "))


def read_aliases(path):
    """Groups of names for one thing, one group a line: 'Rial = Riyal'. Returns name -> group key."""
    groups = {}
    with open(path, encoding="utf-8") as data:
        for number, line in enumerate(data, start=1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            names = [normal(n) for n in line.split("=") if n.strip()]
            if len(names) < 2:
                raise SourceError(path, number, "an alias line needs two names or more, separated by '='")
            for name in names:
                groups[name] = names[0]
    return groups


def _contains_words(longer, shorter):
    """True when the words of `shorter` stand in `longer` as a run of whole words."""
    big, small = words(longer), words(shorter)
    return 0 < len(small) < len(big) and any(big[i:i + len(small)] == small for i in range(len(big)))


def same_thing(right, wrong, aliases):
    """Why `wrong` names what `right` names, or None."""
    if _contains_words(right, wrong) or _contains_words(wrong, right):
        return "is a whole-word part of the right answer" if _contains_words(right, wrong) \
            else "contains the right answer"
    key = aliases.get(normal(right))
    if key is not None and aliases.get(normal(wrong)) == key:
        return "is an alias of the right answer"
    return None


def capital_and_place(question):
    """(capital, place) when the question asks a capital of a named place, else None."""
    right = question.answers[question.right]
    asked = CAPITAL_OF.match(question.text)
    if asked:
        return right, asked.group(1)
    asked = CAPITAL_IS.match(question.text)
    if asked:
        return asked.group(1), right
    return None


def capital_spelled_in_name(question):
    pair = capital_and_place(question)
    if pair is None or question.level <= OBVIOUS_CAPITAL_LEVEL:
        return False
    capital, place = (letters(t) for t in pair)
    return bool(capital) and bool(place) and (capital in place or place in capital)


def meaning_errors(question, aliases):
    """A SourceError for each wrong answer that names the right one, and for a giveaway capital."""
    errors = []
    right = question.answers[question.right]
    for letter, wrong in zip("ABCD", question.answers):
        if wrong == right:
            continue
        why = same_thing(right, wrong, aliases)
        if why:
            errors.append(SourceError.at(question.where, f"wrong answer {letter} '{wrong}' {why} '{right}'"))
    if capital_spelled_in_name(question):
        errors.append(SourceError.at(question.where, f"the capital is spelled in the place's name, "
                                                      f"too plain for level {question.level}"))
    return errors


def _largest(values):
    """(value, count) of the most frequent value that is not None, or (None, 0) when there is none."""
    counts = {}
    for value in values:
        if value:
            counts[value] = counts.get(value, 0) + 1
    if not counts:
        return None, 0
    value = max(sorted(counts), key=counts.get)
    return value, counts[value]


def largest_template(questions):
    """(template, count) of the template with most rows, or (None, 0) when no row names one."""
    return _largest(q.template for q in questions)


def source_file(question):
    """The source file a question was read from ("content/written/batch2.txt")."""
    return question.where.rsplit(":", 1)[0]


def largest_file(questions):
    """(source file, count) of the file that gave most rows."""
    return _largest(source_file(q) for q in questions)


def template_errors(table, questions):
    template, count = largest_template(questions)
    if not questions or count <= TEMPLATE_SHARE * len(questions):
        return []
    first = next(q for q in questions if q.template == template)
    return [SourceError.at(first.where, f"template '{template}' fills {count} of {len(questions)} rows of {table}, "
                                        f"more than a quarter")]
