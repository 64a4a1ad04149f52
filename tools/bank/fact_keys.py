#!/usr/bin/env python3
"""Proposes F: fact keys for the records that lack one, and lists the records a reader should compare.

Usage: fact_keys.py --content DIR [--write] [--reading FILE]

A proposed key names the fact by its right answer and the question's rarest
word across the bank, in alphabetical order: "What is the capital of Peru?" and
"Lima is the capital of which country?" both get "lima / peru", so two wordings
of one fact, either way round, tend to share a key and the builder refuses them.
--write adds each proposed key to its record, after the S: line. --reading
writes the groups to read by hand: records that share a proposed or given key,
and records with the same right answer that share one of their two rarest
words (the likely repeats a key alone misses).
"""

import argparse
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from build_banks import source_files  # noqa: E402
from qmbank import samefact, source  # noqa: E402
from qmbank.checks import read_aliases  # noqa: E402

RAREST = 2


class Item:
    def __init__(self, record, aliases):
        self.record = record
        fields = record.fields
        self.answer = samefact.answer_words(fields[fields["R"].upper()], aliases)
        self.words = samefact.content_words(fields["Q"]) - set(self.answer) - samefact.GENERIC
        self.rarest = []
        self.key = normal_key(fields.get("F"))

    def shown(self):
        f = self.record.fields
        return f"{self.record.where()} L{f['L']} {f.get('K', '-')} | {f['Q']} -> {f[f['R'].upper()]}" + \
            (f"  [F: {f['F']}]" if f.get("F") else "")


def normal_key(text):
    return " ".join(text.casefold().split()) if text else None


def read_items(content):
    aliases_path = os.path.join(content, "aliases.txt")
    aliases = read_aliases(aliases_path) if os.path.exists(aliases_path) else {}
    base = os.path.dirname(os.path.abspath(content))
    items = []
    for path in source_files(content):
        with open(path, encoding="utf-8") as data:
            records = source.read_records(os.path.relpath(path, base), data.read(), [])
        items += [Item(r, aliases) for r in records if r.fields.get("R", "").upper() in "ABCD" and r.fields.get("R")]
    return items


def rank_words(items):
    """Each item's words, rarest across the bank first (ties in spelling order)."""
    counts = collections.Counter(w for item in items for w in item.words)
    for item in items:
        item.rarest = sorted(item.words, key=lambda w: (counts[w], w))[:RAREST]


def _as_written(text, stemmed):
    """The word of `text` that compares as `stemmed`, as the text spells it."""
    return next((w for w in samefact.words(text) if stemmed in samefact.content_words(w)), stemmed)


def propose(item):
    fields = item.record.fields
    answer = samefact.without_article(samefact.words(fields[fields["R"].upper()]))
    parts = [" ".join(answer)] + [_as_written(fields["Q"], w) for w in item.rarest[:1]]
    return " / ".join(sorted(p for p in parts if p))


def reading(items):
    """Groups of items to compare: a shared key, or the same answer and a shared rare word."""
    groups, seen = [], set()
    by_key = collections.defaultdict(list)
    for item in items:
        by_key[item.key].append(item)
    for key, members in sorted(by_key.items(), key=lambda kv: str(kv[0])):
        if key and len(members) > 1 and not all(m.record.fields.get("T") for m in members):
            groups.append((f"key '{key}'", members))
            seen.add(frozenset(id(m) for m in members))
    by_answer = collections.defaultdict(list)
    for item in items:
        by_answer[item.answer].append(item)
    for answer, members in sorted(by_answer.items()):
        for i, one in enumerate(members):
            for two in members[i + 1:]:
                if one.key == two.key or (one.record.fields.get("T") and two.record.fields.get("T")):
                    continue
                if set(one.rarest) & set(two.rarest):
                    pair = frozenset((id(one), id(two)))
                    if pair not in seen:
                        seen.add(pair)
                        groups.append((f"answer '{' '.join(answer)}', word "
                                       f"'{sorted(set(one.rarest) & set(two.rarest))[0]}'", [one, two]))
    return groups


def write_keys(content, items):
    """Adds `F: key` after the S: line of every record given a proposed key, file by file."""
    by_path = collections.defaultdict(dict)
    for item in items:
        if item.record.fields.get("F") is None and item.key:
            by_path[item.record.path][item.record.lines["S"]] = item.key
    for shown, lines_to_key in by_path.items():
        path = os.path.join(os.path.dirname(os.path.abspath(content)), shown)
        with open(path, encoding="utf-8") as data:
            lines = data.read().split("\n")
        out = []
        for number, line in enumerate(lines, start=1):
            out.append(line)
            if number in lines_to_key:
                out.append(f"F: {lines_to_key[number]}")
        with open(path, "w", encoding="utf-8") as data:
            data.write("\n".join(out))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", required=True)
    parser.add_argument("--write", action="store_true", help="add the proposed keys to the sources")
    parser.add_argument("--reading", help="file for the groups to read by hand")
    args = parser.parse_args(argv)
    items = read_items(args.content)
    rank_words(items)
    proposed = 0
    for item in items:
        if item.key is None:
            item.key = normal_key(propose(item))
            proposed += 1
    groups = reading(items)
    if args.reading:
        with open(args.reading, "w", encoding="utf-8") as out:
            for title, members in groups:
                out.write(f"== {title}\n" + "".join(f"   {m.shown()}\n" for m in members))
    if args.write:
        write_keys(args.content, items)
    print(f"{proposed} keys proposed, {len(groups)} groups to read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
