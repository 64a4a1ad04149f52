#!/usr/bin/env python3
"""Writes content/generated/*.txt from the fact data (run by hand; see README.md)."""

import collections
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "bank"))

from factgen import areas, countries, elements, history, nature, regions  # noqa: E402
from factgen.questions import new_rng, write_source  # noqa: E402
from qmbank import checks, rules, samefact, source  # noqa: E402

CONTENT = os.path.join(HERE, "..", "..", "content")
OUT = os.path.join(CONTENT, "generated")
GENERATORS = [countries, areas, elements, history, nature, regions]


def written_levels():
    """Rows per level of the hand-written sources, which share the level tables with ours."""
    counts = collections.Counter()
    folder = os.path.join(CONTENT, "written")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".txt"):
            with open(os.path.join(folder, name), encoding="utf-8") as data:
                records = source.read_records(name, data.read(), [])
            counts.update(int(r.fields["L"]) for r in records if r.fields["L"].isdigit())
    return counts


def one_wording(records, written):
    """One record per fact in the whole bank: of a fact's wordings (capital and country, symbol and
    element), the one whose level table holds fewest rows so far, so that no round can ask both."""
    filled = collections.Counter(written)
    by_fact = collections.defaultdict(list)
    for record in records:
        by_fact[record.fact].append(record)
    kept = [group[0] for group in by_fact.values() if len(group) == 1]
    filled.update(r.level for r in kept)
    for group in by_fact.values():
        if len(group) > 1:
            best = min(group, key=lambda r: (filled[r.level], r.level))
            filled[best.level] += 1
            kept.append(best)
    chosen = {id(r) for r in kept}
    return [r for r in records if id(r) in chosen]


def gives_its_answer_away(record):
    """The bank builder's give-away rule ("young eagle", Eaglet), applied before a record is written."""
    question = rules.Question(record.question, (record.right, *record.wrong), 0, record.level, record.category,
                              record.sources, "", record.template, record.fact)
    return samefact.give_away(samefact.Entry(question, {})) is not None


def cap_templates(records, written):
    """Drops the last records of a template that would fill more than a quarter of a level table."""
    kept = list(records)
    for level in range(1, 16):
        while True:
            here = [r for r in kept if r.level == level]
            counts = collections.Counter(r.template for r in here)
            if not counts:
                break
            template, count = counts.most_common(1)[0]
            if count <= checks.TEMPLATE_SHARE * (len(here) + written[level]):
                break
            last = [r for r in here if r.template == template][-1]
            kept = [r for r in kept if r is not last]
    return kept


def main():
    groups = {}
    for generator in GENERATORS:
        groups.update(generator.generate())
    everything = [r for records in groups.values() for r in records if not gives_its_answer_away(r)]
    written = written_levels()
    kept = {id(r) for r in cap_templates(one_wording(everything, written), written)}
    totals = collections.Counter()
    for name, records in groups.items():
        records = [r for r in records if id(r) in kept]
        write_source(os.path.join(OUT, f"{name}.txt"), name.replace("-", " "), records, new_rng(name))
        totals.update(r.level for r in records)
        print(f"{name}: {len(records)}")
    print("by level: " + ", ".join(f"{k}={totals[k]}" for k in sorted(totals)))


if __name__ == "__main__":
    main()
