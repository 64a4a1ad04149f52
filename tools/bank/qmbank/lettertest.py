"""The letter test: whether a code question can be answered from the code's letters alone.

A code (".cv", "Tb") fits a name when the name starts with the code's first letter
and holds its other letters in the same order ("Cabo Verde" fits ".cv", "Terbium"
fits "Tb", "Chad" does not fit ".cv"). A record is letter-solvable when its right
answer is the only option that fits: a player who knows nothing but spelling picks
it. The test reads the question text, so it covers hand-written code questions too.

Above level 5 a template may hold at most 2 % letter-solvable records: a code
question that letters give away is an easy question.
"""

import re

from .checks import letters
from .source import SourceError

HIGHEST_EASY_LEVEL = 5
SOLVABLE_SHARE = 0.02
# The code stands in the question and the options are names.
CODE_ASKED = (re.compile(r"\binternet domain (\.[a-z]{2,3})\?$"),
              re.compile(r"\bchemical symbol ([A-Z][a-z]{0,2})\?$"))
# The name stands in the question and the options are codes.
NAME_ASKED = (re.compile(r"^What is the internet domain of (?:the )?(.+)\?$"),
              re.compile(r"^What is the chemical symbol for (.+)\?$"))


def fits(code, name):
    """True when name starts with the code's first letter and holds the rest of its letters in order."""
    code, name = letters(code), letters(name)
    if not code or not name or name[0] != code[0]:
        return False
    rest = iter(name[1:])
    return all(letter in rest for letter in code[1:])


def fitting(question):
    """Which options fit the question's code, as a list of booleans; None when no code is asked."""
    for pattern in CODE_ASKED:
        asked = pattern.search(question.text)
        if asked:
            return [fits(asked.group(1), answer) for answer in question.answers]
    for pattern in NAME_ASKED:
        asked = pattern.search(question.text)
        if asked:
            return [fits(answer, asked.group(1)) for answer in question.answers]
    return None


def tested(question):
    """True when the question asks a code the letter test reads."""
    return fitting(question) is not None


def solvable(question):
    """True when the right answer is the only option that fits the code's letters."""
    fit = fitting(question)
    return fit is not None and fit[question.right] and sum(fit) == 1


def template_errors(questions):
    """A SourceError for each template whose records above level 5 are more than 2 % letter-solvable."""
    above = {}
    for question in questions:
        if question.template and question.level > HIGHEST_EASY_LEVEL:
            above.setdefault(question.template, []).append(question)
    errors = []
    for template, group in sorted(above.items()):
        found = [q for q in group if solvable(q)]
        if len(found) > SOLVABLE_SHARE * len(group):
            message = (f"template '{template}': {len(found)} of {len(group)} records above level "
                       f"{HIGHEST_EASY_LEVEL} are letter-solvable (only one option fits the code's letters), "
                       f"more than 2 %")
            errors.append(SourceError.at(found[0].where, message))
    return errors
