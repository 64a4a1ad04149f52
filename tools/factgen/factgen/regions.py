"""Capitals of US states and Canadian provinces.

The BSD quiz files name each capital; WordNet must call the same city the
capital of the same state or province.
"""

from . import bsdquiz
from .difficulty import RULED_OUT, ruled_out_level
from .questions import clamp_level, make, new_rng, spelled_inside
from .wordnet import WordNet

SOURCES = "bsdgames quiz; WordNet"
# How well known each state's or province's capital is to a general quiz player: the level of
# "What is the capital of ...?" against wrong capitals none of which the player could rule out.
# Low: the capital is the place's best-known city (Boston, Honolulu, Toronto). Higher where the
# capital is a small city overshadowed by a famous one of the same place (Albany beside New York
# City, Springfield beside Chicago, Carson City beside Las Vegas), and highest for small capitals of
# little-known places (Pierre, Fredericton). Every place asked is listed; one the table lacks is not asked.
KNOWN = {
    "US state": {
        "Alabama": 10, "Alaska": 10, "Arizona": 5, "Arkansas": 10, "California": 7, "Colorado": 5,
        "Connecticut": 12, "Delaware": 12, "Florida": 9, "Georgia": 5, "Hawaii": 4, "Idaho": 12,
        "Illinois": 8, "Indiana": 1, "Iowa": 10, "Kansas": 12, "Kentucky": 11, "Louisiana": 8, "Maine": 13,
        "Maryland": 12, "Massachusetts": 4, "Michigan": 11, "Minnesota": 9, "Mississippi": 11,
        "Missouri": 11, "Montana": 13, "Nebraska": 12, "Nevada": 10, "New Hampshire": 13, "New Jersey": 12,
        "New Mexico": 9, "New York": 7, "North Carolina": 11, "North Dakota": 12, "Ohio": 9, "Oklahoma": 1,
        "Oregon": 12, "Pennsylvania": 10, "Rhode Island": 11, "South Carolina": 12, "South Dakota": 14,
        "Tennessee": 6, "Texas": 6, "Utah": 4, "Vermont": 13, "Virginia": 9, "Washington": 10,
        "West Virginia": 13, "Wisconsin": 10, "Wyoming": 12,
    },
    "Canadian province": {
        "Alberta": 10, "British Columbia": 9, "Manitoba": 10, "New Brunswick": 14, "Newfoundland": 11,
        "Nova Scotia": 10, "Ontario": 4, "Prince Edward Island": 13, "Quebec": 1, "Saskatchewan": 12,
    },
}
# Asking the place of a named capital is a little harder than the capital of a named place.
REVERSE = 1


def _agreed(wordnet, rows, place_kind):
    """(place, capital, kind) where some clause of a WordNet gloss of the capital calls it the capital
    of the place ("...; capital of California")."""
    found = []
    for row in rows:
        place, capital = bsdquiz.first(row[0]), bsdquiz.first(row[1])
        if place == "Canada" or "Territor" in place:
            continue
        clauses = [c for g in wordnet.glosses(capital) for c in g.split(";")]
        if any("capital" in c and place in c for c in clauses):
            found.append((place, capital, place_kind))
    return found


def _options(rng, place, kind, places):
    """The other places of the same kind, in one of two seeded orders: any order, or those a player
    cannot rule out first (so that one template spreads over levels; the level measures the draw)."""
    same_kind = [(p, c) for p, c, k in places if k == kind and p != place]
    rng.shuffle(same_kind)
    if rng.random() < 0.5:
        same_kind.sort(key=lambda pc: KNOWN[kind][pc[0]] <= RULED_OUT)
    return same_kind


def _record(rng, text, right, options, fame, template, fact, field):
    record = make(rng, text, right, [o[field] for o in options], fame, "geography", SOURCES, template, fact)
    if record:
        kind_fame = {o[field]: o[2] for o in options}
        record.level = clamp_level(ruled_out_level(fame, [kind_fame[w] for w in record.wrong]))
    return record


def capital_questions(wordnet, rng):
    places = [p for p in _agreed(wordnet, bsdquiz.read("state"), "US state") +
              _agreed(wordnet, bsdquiz.read("province"), "Canadian province") if p[0] in KNOWN[p[2]]]
    out = []
    for place, capital, kind in places:
        fame = KNOWN[kind][place]
        options = [(p, c, KNOWN[kind][p]) for p, c in _options(rng, place, kind, places)]
        fact = f"capital of {kind} {place}"
        out.append(_record(rng, f"What is the capital of the {kind} of {place}?", capital, options, fame,
                           "region-capital-of", fact, 1))
        if spelled_inside(place, capital):
            continue
        out.append(_record(rng, f"{capital} is the capital of which {kind}?", place, options, fame + REVERSE,
                           "region-capital-is", fact, 0))
    assert len({c for _, c, _ in places}) == len(places)
    return out


def generate():
    return {"geography-states-provinces": [q for q in capital_questions(WordNet(), new_rng("regions")) if q]}
