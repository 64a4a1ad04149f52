"""Element questions: names, symbols and atomic numbers.

A fact is asked only when Debian's python3-periodictable and the npm package
periodic-table give the same symbol, number and name for the element.
"""

import json
import os

import periodictable

from .difficulty import fits_letters, letter_level, letter_solvable, number_closeness
from .questions import clamp_level, make, nearest, new_rng

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = "python3-periodictable; periodic-table"
HIGHEST = 103
# The bank's British spellings of names the data sets spell the American way.
# Levels added for how close the wrong numbers stand (far .. close).
CLOSENESS_LEVELS = (0, 1, 3, 5)
BRITISH = {"Aluminum": "Aluminium", "Cesium": "Caesium", "Sulfur": "Sulphur"}


class Element:
    def __init__(self, number, symbol, name, tier):
        self.number, self.symbol, self.name, self.tier = number, symbol, name, tier

    @property
    def hidden_symbol(self):
        """A symbol that does not start the English name (Fe for iron) is harder to recall."""
        return not self.name.lower().startswith(self.symbol[0].lower())


def _tiers():
    tiers = {}
    with open(os.path.join(HERE, "familiar_elements.txt"), encoding="utf-8") as data:
        for line in data:
            if line.strip() and not line.startswith("#"):
                tier, *symbols = line.split()
                tiers.update({s: int(tier) for s in symbols})
    return tiers


def load_elements():
    with open(os.path.join(HERE, "node_modules", "periodic-table", "data.json"), encoding="utf-8") as data:
        npm = {row["atomicNumber"]: row for row in json.load(data)}
    tiers = _tiers()
    agreed = []
    for element in periodictable.elements:
        other = npm.get(element.number)
        if not 0 < element.number <= HIGHEST or not other:
            continue
        if other["symbol"].strip() == element.symbol and other["name"].strip().lower() == element.name:
            tier = tiers.get(element.symbol, 2 if element.number <= 56 else 3)
            name = other["name"].strip()
            agreed.append(Element(element.number, element.symbol, BRITISH.get(name, name), tier))
    return agreed


def rivals(rng, element, elements, near):
    """Other elements, best first: close in atomic number, or familiar ones."""
    others = [e for e in elements if e.number != element.number]
    if near:
        return nearest(rng, others, lambda e: e.number, element.number, 4)
    return sorted(others, key=lambda e: (e.tier, rng.random()))


def by_letters(rng, element, elements, code_asked):
    """Other elements, best first: those that fit the letters the question turns on, then those with the
    symbol's first letter, then the nearest in atomic number."""
    def rank(other):
        fit = fits_letters(element.symbol, other.name) if code_asked else fits_letters(other.symbol, element.name)
        return (not fit, other.symbol[0] != element.symbol[0])
    return sorted(rivals(rng, element, elements, True), key=rank)


def number_fame(element):
    """How well known an element's atomic number is: school chemistry's first twenty best, by tier."""
    if element.tier == 0:
        return 1 if element.number <= 10 else 3 if element.number <= 20 else 5
    return (7, 9, 11)[element.tier - 1]


def coded(rng, text, right, pool, level, tier, asked, code_asked, template, fact, category):
    """A symbol question whose level drops to an easy one when the letters give its answer away."""
    record = make(rng, text, right, pool, level, category, SOURCES, template, fact)
    if record:
        options = [record.right] + record.wrong
        record.level = letter_level(record.level, tier, letter_solvable(asked, options, record.right, code_asked))
    return record


def numbered(rng, text, right, pool, fame, template, fact, number_of):
    """A number question at its subject's fame plus how close its wrong numbers are."""
    record = make(rng, text, right, pool, fame, "science", SOURCES, template, fact)
    if record:
        numbers = [number_of(a) for a in [right] + record.wrong]
        record.level = clamp_level(fame + CLOSENESS_LEVELS[number_closeness(numbers[0], numbers[1:])])
    return record


def element_questions(elements, rng):
    number_of = {e.name: e.number for e in elements}.get
    out = []
    for e in elements:
        hidden = 2 if e.hidden_symbol else 0
        level = (1, 4, 8, 12)[e.tier] + hidden + (1 if e.tier == 0 and len(e.symbol) == 2 else 0)
        out.append(coded(rng, f"Which element has the chemical symbol {e.symbol}?", e.name,
                         [o.name for o in by_letters(rng, e, elements, True)], level, e.tier, e.symbol, True,
                         "symbol-name", f"symbol of {e.symbol}", "science"))
        level = (2, 5, 9, 13)[e.tier] + hidden
        out.append(coded(rng, f"What is the chemical symbol for {e.name.lower()}?", e.symbol,
                         [o.symbol for o in by_letters(rng, e, elements, False)], level, e.tier, e.name, False,
                         "name-symbol", f"symbol of {e.symbol}", "science"))
        fame = number_fame(e)
        near = e.tier > 0 or rng.random() < 0.5
        out.append(numbered(rng, f"Which element has the atomic number {e.number}?", e.name,
                            [o.name for o in rivals(rng, e, elements, near)], fame, "number-name",
                            f"number of {e.symbol}", number_of))
        if e.tier <= 2:
            numbers = [str(n) for n in nearest(rng, [o.number for o in elements if o.number != e.number],
                                               lambda n: n, e.number, 8 if e.tier == 0 else 3)]
            out.append(numbered(rng, f"What is the atomic number of {e.name.lower()}?", str(e.number), numbers,
                                fame, "name-number", f"number of {e.symbol}", int))
    return out


def generate():
    rng = new_rng("elements")
    return {"science-elements": [q for q in element_questions(load_elements(), rng) if q]}
