"""Element questions: names, symbols and atomic numbers.

A fact is asked only when Debian's python3-periodictable and the npm package
periodic-table give the same symbol, number and name for the element.
"""

import json
import os

import periodictable

from .questions import make, nearest, new_rng

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = "python3-periodictable; periodic-table"
HIGHEST = 103
# The bank's British spellings of names the data sets spell the American way.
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


def rivals(rng, element, elements, level):
    """Other elements, best first: close in atomic number for hard levels, familiar ones for easy levels."""
    others = [e for e in elements if e.number != element.number]
    if level >= 8:
        return nearest(rng, others, lambda e: e.number, element.number, 4)
    return sorted(others, key=lambda e: (e.tier, rng.random()))


def element_questions(elements, rng):
    out = []
    for e in elements:
        hidden = 2 if e.hidden_symbol else 0
        level = (1, 4, 8, 12)[e.tier] + hidden + (1 if e.tier == 0 and len(e.symbol) == 2 else 0)
        out.append(make(rng, f"Which element has the chemical symbol {e.symbol}?", e.name,
                        [o.name for o in rivals(rng, e, elements, level)], level, "science", SOURCES,
                        "symbol-name", f"symbol of {e.symbol}"))
        level = (2, 5, 9, 13)[e.tier] + hidden
        symbols = [o.symbol for o in rivals(rng, e, elements, level)]
        if level >= 6:
            symbols.sort(key=lambda s: s[0] != e.symbol[0])
        out.append(make(rng, f"What is the chemical symbol for {e.name.lower()}?", e.symbol, symbols, level,
                        None, SOURCES, "name-symbol", f"symbol of {e.symbol}"))
        level = (5, 9, 12, 15)[e.tier]
        out.append(make(rng, f"Which element has the atomic number {e.number}?", e.name,
                        [o.name for o in rivals(rng, e, elements, 8)], level, "science", SOURCES,
                        "number-name", f"number of {e.symbol}"))
        if e.tier <= 2:
            level = (6, 10, 13)[e.tier] + (-1 if e.number <= 10 else 2 if e.number > 20 and e.tier == 0 else 0)
            level += 1 if e.tier == 1 and e.number > 30 else 0
            numbers = [str(n) for n in nearest(rng, [o.number for o in elements if o.number != e.number],
                                               lambda n: n, e.number, 3 if level >= 10 else 8)]
            out.append(make(rng, f"What is the atomic number of {e.name.lower()}?", str(e.number), numbers,
                            level, None, SOURCES, "name-number", f"number of {e.symbol}"))
    return out


def generate():
    rng = new_rng("elements")
    return {"science-elements": [q for q in element_questions(load_elements(), rng) if q]}
