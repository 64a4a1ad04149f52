#!/usr/bin/env python3
"""Writes content/generated/*.txt from the fact data (run by hand; see README.md)."""

import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from factgen import countries, elements, nature, regions  # noqa: E402
from factgen.questions import new_rng, write_source  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "generated")
GENERATORS = [countries, elements, nature, regions]


def main():
    totals = collections.Counter()
    for generator in GENERATORS:
        for name, records in generator.generate().items():
            write_source(os.path.join(OUT, f"{name}.txt"), name.replace("-", " "), records, new_rng(name))
            totals.update(r.level for r in records)
            print(f"{name}: {len(records)}")
    print("by level: " + ", ".join(f"{k}={totals[k]}" for k in sorted(totals)))


if __name__ == "__main__":
    main()
