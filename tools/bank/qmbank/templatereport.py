"""The report's sections on generated templates: each template's level spread and its letter-solvable records."""

import collections
import statistics

from . import lettertest
from .rules import LEVELS


def _by_template(questions):
    grouped = collections.defaultdict(list)
    for question in questions:
        if question.template:
            grouped[question.template].append(question)
    return dict(sorted(grouped.items()))


def level_spread(questions):
    """Per template: records, lowest, median and highest level, and the records at each level."""
    lines = ["", "Level spread of each template", "",
             "| template | records | lowest | median | highest | " + " | ".join(str(n) for n in LEVELS) + " |",
             "|---|---|---|---|---|" + "---|" * len(LEVELS)]
    for template, group in _by_template(questions).items():
        levels = collections.Counter(q.level for q in group)
        values = sorted(q.level for q in group)
        lines.append(f"| {template} | {len(group)} | {values[0]} | {statistics.median_low(values)} | {values[-1]} | " +
                     " | ".join(str(levels[n]) if levels[n] else "" for n in LEVELS) + " |")
    return lines


def letter_solvable(questions):
    """Per template the letter test reads: letter-solvable records by level, and above level 5."""
    lines = ["", "Letter-solvable records (only one option fits the code's letters), by template and level", "",
             f"| template | tested | letter-solvable | above level {lettertest.HIGHEST_EASY_LEVEL} | by level |",
             "|---|---|---|---|---|"]
    for template, group in _by_template(questions).items():
        checked = [q for q in group if lettertest.tested(q)]
        if not checked:
            continue
        found = [q for q in checked if lettertest.solvable(q)]
        high = [q for q in checked if q.level > lettertest.HIGHEST_EASY_LEVEL]
        high_found = [q for q in found if q.level > lettertest.HIGHEST_EASY_LEVEL]
        levels = collections.Counter(q.level for q in found)
        by_level = ", ".join(f"{n}: {levels[n]}" for n in sorted(levels)) or "-"
        lines.append(f"| {template} | {len(checked)} | {len(found)} | {len(high_found)} of {len(high)} | "
                     f"{by_level} |")
    return lines


def sections(questions):
    return level_spread(questions) + letter_solvable(questions)
