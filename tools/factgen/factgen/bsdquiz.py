"""Reads the data files of the BSD quiz game (/usr/share/games/bsdgames/quiz).

A field is a pattern: 'a|b' alternatives, '[a|b]' a required choice inside a
word, '{x}' an optional part. `variants` lists every text a pattern accepts.
"""

QUIZ_DIR = "/usr/share/games/bsdgames/quiz"


def _alternatives(pattern, i, closing):
    """Parses up to `closing` (or the end); returns (list of texts, index after)."""
    options, current = [], [""]
    while i < len(pattern) and pattern[i] != closing:
        char = pattern[i]
        if char == "|":
            options += current
            current, i = [""], i + 1
        elif char in "[{":
            inner, i = _alternatives(pattern, i + 1, "]" if char == "[" else "}")
            if char == "{":
                inner = inner + [""]
            current = [c + x for c in current for x in inner]
        else:
            current, i = [c + char for c in current], i + 1
    return options + current, i + 1


def variants(pattern):
    return _alternatives(pattern, 0, None)[0]


def first(pattern):
    """The pattern's plainest full form: the first alternative with its optional parts."""
    return variants(pattern)[0]


def read(name):
    """The rows of a quiz file as lists of field patterns (joined continuation lines)."""
    with open(f"{QUIZ_DIR}/{name}", encoding="latin-1") as data:
        text = data.read().replace("\\\n", "")
    return [line.split(":") for line in text.splitlines() if line.strip()]
