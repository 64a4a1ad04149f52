#!/usr/bin/env python3
"""Writes content/generated/*.txt from the fact data (run by hand; see README.md)."""

import collections
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "bank"))

from factgen import areas, borders, countries, elements, history, nature, regions  # noqa: E402
from factgen.questions import ALIASES, CONTENT, MEASURE, new_rng, write_source, written_records  # noqa: E402
from qmbank import checks, rules, samefact, source  # noqa: E402

OUT = os.path.join(CONTENT, "generated")
GENERATORS = [countries, areas, borders, elements, history, nature, regions]


def written_levels(written):
    """Rows per level of the hand-written sources, which share the level tables with ours."""
    return collections.Counter(int(r.fields["L"]) for r in written if r.fields["L"].isdigit())


class WrittenFacts:
    """The hand-written questions as the bank builder's same-fact rules see them, so that a generated
    record that asks a written one's fact, states it or has its own stated there is left out."""

    def __init__(self, written):
        questions = []
        for record in written:
            try:
                questions.append(rules.to_question(record, MEASURE))
            except source.SourceError:
                continue
        self.scope = samefact.Scope("written", questions, ALIASES)
        self.by_run = collections.defaultdict(list)
        for entry in self.scope.entries:
            for run in entry.runs:
                self.by_run[run].append(entry)

    def clash(self, record):
        entry = samefact.Entry(as_question(record), ALIASES)
        return any(samefact.same_fact(other, entry) or samefact.states_fact(entry, other)
                   or samefact.states_fact(other, entry)
                   for other in self.scope.candidates(entry) + self.by_run.get(entry.answer, []))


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


def as_question(record):
    """A generated record as the bank builder's rules take it."""
    return rules.Question(record.question, (record.right, *record.wrong), 0, record.level, record.category,
                          record.sources, "", record.template, record.fact)


def gives_its_answer_away(record):
    """The bank builder's give-away rule ("young eagle", Eaglet), applied before a record is written."""
    return samefact.give_away(samefact.Entry(as_question(record), {})) is not None


def without_lookalikes(records):
    """Drops each record the bank builder would take for an earlier one's fact asked again: two
    facts whose wordings differ by a letter or two ("Niger" and "Nigeria", both bordering Chad)."""
    scope = samefact.Scope("generated", [as_question(r) for r in records], ALIASES)
    later = {id(entry) for _, entry, _ in scope.pairs()}
    return [record for record, entry in zip(records, scope.entries) if id(entry) not in later]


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
    sources = written_records()
    written_facts = WrittenFacts(sources)
    everything = [r for records in groups.values() for r in records
                  if not gives_its_answer_away(r) and not written_facts.clash(r)]
    written = written_levels(sources)
    kept = {id(r) for r in without_lookalikes(cap_templates(one_wording(everything, written), written))}
    totals = collections.Counter()
    for name, records in groups.items():
        records = [r for r in records if id(r) in kept]
        write_source(os.path.join(OUT, f"{name}.txt"), name.replace("-", " "), records, new_rng(name))
        totals.update(r.level for r in records)
        print(f"{name}: {len(records)}")
    print("by level: " + ", ".join(f"{k}={totals[k]}" for k in sorted(totals)))


if __name__ == "__main__":
    main()
