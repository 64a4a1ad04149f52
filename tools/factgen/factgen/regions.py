"""Capitals of US states and Canadian provinces.

The BSD quiz files name each capital; WordNet must call the same city the
capital of the same state or province.
"""

from . import bsdquiz
from .questions import make, new_rng, spelled_inside
from .wordnet import WordNet

SOURCES = "bsdgames quiz; WordNet"
# Capitals a general quiz player knows well (the rest are harder).
KNOWN = {"Boston", "Honolulu", "Atlanta", "Denver", "Phoenix", "Austin", "Nashville", "Indianapolis",
         "Salt Lake City", "Toronto", "Quebec", "Ottawa"}


def _agreed(wordnet, rows, place_kind):
    found = []
    for row in rows:
        place, capital = bsdquiz.first(row[0]), bsdquiz.first(row[1])
        if place == "Canada" or "Territor" in place:
            continue
        glosses = [g.split(";")[0] for g in wordnet.glosses(capital)]
        if any("capital" in g and place in g for g in glosses):
            found.append((place, capital, place_kind))
    return found


def capital_questions(wordnet, rng):
    places = _agreed(wordnet, bsdquiz.read("state"), "US state") + \
        _agreed(wordnet, bsdquiz.read("province"), "Canadian province")
    capitals = [c for _, c, _ in places]
    out = []
    for place, capital, kind in places:
        same_kind = [(p, c) for p, c, k in places if k == kind and c != capital]
        rng.shuffle(same_kind)
        obvious = spelled_inside(place, capital)
        level = 1 if obvious else 5 if capital in KNOWN else 9
        fact = f"capital of {kind} {place}"
        out.append(make(rng, f"What is the capital of the {kind} of {place}?", capital,
                        [c for _, c in same_kind], level, "geography", SOURCES, "region-capital-of", fact))
        if obvious:
            continue
        out.append(make(rng, f"{capital} is the capital of which {kind}?", place,
                        [p for p, _ in same_kind], level + 1, "geography", SOURCES, "region-capital-is", fact))
    assert len(set(capitals)) == len(capitals)
    return out


def generate():
    return {"geography-states-provinces": [q for q in capital_questions(WordNet(), new_rng("regions")) if q]}
