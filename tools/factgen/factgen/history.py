"""History questions: presidents of the United States and the monarchs of England and Britain.

The BSD quiz files give the order of the presidents and of the monarchs (with
the century of each reign); WordNet's glosses give each president's number
("16th President of the United States") and each monarch's years ("King of
England from 1100 to 1135"). A fact is asked only where the two agree: a
president's number matches his place in the quiz's order, a monarch's
successor starts in the year the monarch's reign ends, a reign's century
matches the quiz's.
"""

import re

from . import bsdquiz
from .questions import make, nearest, new_rng
from .wordnet import WordNet

SOURCES = "bsdgames quiz; WordNet"
# How well known each ruler the sources agree on is: the level of the question that names him or her
# from a number or a century. Every ruler asked is listed; one the lists lack is not asked.
KNOWN_PRESIDENTS = {1: 2, 3: 8, 4: 12, 5: 12, 8: 14, 10: 14, 11: 14, 12: 14, 13: 15, 14: 15, 15: 14, 16: 4,
                    18: 12, 19: 15, 20: 14, 21: 15, 25: 13, 27: 14, 28: 12, 29: 14, 30: 13, 31: 13, 35: 8,
                    37: 10, 38: 12, 39: 11, 40: 10, 42: 9}
KNOWN_MONARCHS = {"Henry I": 13, "Henry II": 11, "Richard I": 10, "Henry III": 13, "Edward I": 11, "Edward II": 12,
                  "Richard II": 12, "Henry V": 10, "Henry VI": 12, "Edward IV": 12, "Richard III": 9,
                  "Henry VII": 9, "Henry VIII": 6, "Edward VI": 9, "Elizabeth I": 6, "James I": 9, "George I": 10,
                  "George II": 12, "George III": 10, "George IV": 11, "Victoria": 7, "Edward VII": 9,
                  "George V": 10, "George VI": 9}
ORDINAL = re.compile(r"\b(\d+)(?:st|nd|rd|th) President of the United States")
REIGN = re.compile(r"\b(?:King|Queen|king|queen) of [A-Z][A-Za-z ]*? from (\d{4}) to (\d{4})")


def ordinal(n):
    suffix = "th" if 10 <= n % 100 <= 20 else {1: "st", 2: "nd", 3: "rd"}.get(n % 10, "th")
    return f"{n}{suffix}"


# How presidents are usually named where first name and surname are not enough.
KNOWN_AS = {"James Earl Carter": "Jimmy Carter", "William Jefferson Clinton": "Bill Clinton",
            "John Quincy Adams": "John Quincy Adams", "William Henry Harrison": "William Henry Harrison",
            "Martin Van Buren": "Martin Van Buren", "William Howard Taft": "William Howard Taft"}
WITH_INITIALS = {"Grant", "Hayes", "Garfield", "Arthur", "Polk", "Harding", "Kennedy", "Truman", "Eisenhower"}


def shown_name(full):
    """The name a president is usually known by: "Ulysses S. Grant", "George W. Bush", "Jimmy Carter"."""
    full = full.replace(", Junior", "")
    if full in KNOWN_AS:
        return KNOWN_AS[full]
    words = full.split()
    if words[-1] in WITH_INITIALS or words[-1] == "Bush" or full.startswith(("Lyndon", "Franklin D")):
        return " ".join([words[0]] + [f"{w[0]}." for w in words[1:-1]] + [words[-1]])
    return f"{words[0]} {words[-1]}"


def _numbers(wordnet, variants):
    """The numbers WordNet's glosses give a president under any of his names."""
    found = set()
    for name in variants:
        for gloss in wordnet.glosses(name):
            found |= {int(n) for n in ORDINAL.findall(gloss.split(";")[0])}
    return found


def presidents(wordnet):
    """(number, shown name) for each president whose place in the quiz's list WordNet confirms."""
    agreed, number = [], 0
    for row in bsdquiz.read("pres"):
        variants = bsdquiz.variants(row[0])
        if "term)" in variants[0]:
            number += 1
            continue
        number += 1
        if _numbers(wordnet, variants) == {number}:
            agreed.append((number, shown_name(max(variants, key=len))))
    return agreed


def president_questions(wordnet, rng):
    agreed = presidents(wordnet)
    by_number = dict(agreed)
    out = []
    for number, name in agreed:
        if number not in KNOWN_PRESIDENTS:
            continue
        level = KNOWN_PRESIDENTS[number]
        others = [n for n, _ in agreed if n != number]
        pool = [by_number[n] for n in nearest(rng, others, lambda n: n, number, 6 if level >= 10 else 20)]
        out.append(make(rng, f"Who was the {ordinal(number)} President of the United States?", name, pool, level,
                        "history", SOURCES, "president-number", f"president number {number}"))
        near = [ordinal(n) for n in nearest(rng, [n for n in range(1, 45) if n != number], lambda n: n, number, 3)]
        out.append(make(rng, f"Which number President of the United States was {name}?", ordinal(number), near,
                        min(15, level + 1), "history", SOURCES, "president-which-number", f"president number {number}"))
        before = by_number.get(number - 1)
        if before:
            level = min(15, level + 1)
            pool = [by_number[n] for n in nearest(rng, [n for n in others if n != number - 1], lambda n: n,
                                                  number, 6)]
            out.append(make(rng, f"Who followed {before} as President of the United States?", name, pool,
                            level, "history", SOURCES, "president-after", f"president after number {number - 1}"))
    return out


def _reign(wordnet, name):
    for gloss in wordnet.glosses(name):
        found = REIGN.search(gloss.split(";")[0])
        if found:
            return int(found.group(1)), int(found.group(2))
    return None


def century_name(year):
    """The century of a year that does not end in 00 (where the two ways of counting differ)."""
    return ordinal(year // 100 + 1) + " century"


def monarchs(wordnet):
    """(name, first year, last year, quiz centuries, successor) for each monarch WordNet dates."""
    rows = bsdquiz.read("sov")
    found = []
    for name_pattern, centuries, successor in rows:
        name = bsdquiz.variants(name_pattern)[0]
        reign = _reign(wordnet, name)
        if reign:
            found.append((name, reign[0], reign[1], bsdquiz.variants(centuries), bsdquiz.variants(successor)[0]))
    return found


def monarch_questions(wordnet, rng):
    dated = monarchs(wordnet)
    starts = {name: first for name, first, _, _, _ in dated}
    names = [name for name, *_ in dated]
    out = []
    for name, first, last, centuries, successor in dated:
        if name not in KNOWN_MONARCHS:
            continue
        level = KNOWN_MONARCHS[name]
        throne = "English" if last < 1707 else "British"
        if starts.get(successor) == last and successor in KNOWN_MONARCHS:
            pool = [n for n in nearest(rng, names, lambda n: starts[n], starts[successor], 60)
                    if n not in (name, successor)]
            out.append(make(rng, f"Which monarch followed {name} on the {throne} throne?", successor, pool,
                            min(15, KNOWN_MONARCHS[successor] + 1), "history", SOURCES,
                            "monarch-after", f"monarch after {name}"))
        century = century_name(first)
        plain = first % 100 and last % 100
        if plain and century_name(last) == century and str(first // 100 + 1) in centuries:
            number = first // 100 + 1
            near = sorted((n for n in range(8, 21) if n != number), key=lambda n: (abs(n - number), n))
            pool = [ordinal(n) + " century" for n in near]
            out.append(make(rng, f"In which century did {name} reign in {'England' if throne == 'English' else 'Britain'}?",
                            century, pool, level, "history", SOURCES, "monarch-century", f"century of {name}"))
    return out


def generate():
    rng = new_rng("history")
    wordnet = WordNet()
    return {"history-rulers": [q for q in president_questions(wordnet, rng) + monarch_questions(wordnet, rng) if q]}
