#!/usr/bin/env python3
"""Builds the level bank and the category bank from the question sources.

Usage: build_banks.py --content DIR [--out DIR] [--font FILE] [--report] [--trace FILE]
Without --out it only checks the sources. Exits 1 with one 'file:line: reason'
line per refusal.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qmbank import checks, layout, lettertest, output, report, rules, samefact, source, textfit  # noqa: E402

SOURCE_FOLDERS = ("written", "generated")
ALIASES = "aliases.txt"


def source_files(content):
    found = []
    for folder in SOURCE_FOLDERS:
        for root, _, names in os.walk(os.path.join(content, folder)):
            found += [os.path.join(root, n) for n in names if n.endswith(".txt")]
    return sorted(found)


def decode(shown, data):
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as error:
        raise source.SourceError(shown, data[:error.start].count(b"\n") + 1, "not UTF-8 text")


def load_aliases(content, errors):
    path = os.path.join(content, ALIASES)
    if not os.path.exists(path):
        return {}
    try:
        return checks.read_aliases(path)
    except source.SourceError as error:
        errors.append(error)
        return {}


def table_errors(questions, aliases):
    """Refusals that need a whole table or bank: one template filling too much, a fact asked twice, a leak."""
    errors = []
    for table, rows in layout.level_tables(questions).items():
        errors += checks.template_errors(table, rows)
    return errors + samefact.errors(samefact.scopes(questions, layout.category_tables(questions), aliases))


def load_questions(content, measure, errors):
    questions = []
    aliases = load_aliases(content, errors)
    base = os.path.dirname(os.path.abspath(content))
    for path in source_files(content):
        shown = os.path.relpath(path, base)
        with open(path, "rb") as data:
            try:
                text = decode(shown, data.read())
            except source.SourceError as error:
                errors.append(error)
                continue
        for record in source.read_records(shown, text, errors):
            try:
                question = rules.to_question(record, measure)
            except source.SourceError as error:
                errors.append(error)
                continue
            errors += checks.meaning_errors(question, aliases)
            questions.append(question)
    errors += rules.duplicates(questions)
    errors += table_errors(questions, aliases)
    errors += lettertest.template_errors(questions)
    return questions


def write_banks(out, questions):
    os.makedirs(out, exist_ok=True)
    for tables, bank, counts in (
        (layout.level_tables(questions), "DB_Anh.sqlite", "dblevel_param.json"),
        (layout.category_tables(questions), "subject_quiz.sqlite", "dbsubject_param.json"),
    ):
        output.write_sqlite(os.path.join(out, bank), {n: layout.rows(n, qs) for n, qs in tables.items()})
        output.write_counts(os.path.join(out, counts), tables)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", required=True, help="the content/ folder")
    parser.add_argument("--out", help="folder for the banks and their parameter files")
    parser.add_argument("--font", default=textfit.DEFAULT_FONT)
    parser.add_argument("--report", "--stats", action="store_true",
                        help="print counts, answer positions, template shares and the longest texts")
    parser.add_argument("--trace", help="write where each row of each table comes from, as tab-separated lines")
    args = parser.parse_args(argv)

    errors = []
    questions = load_questions(args.content, textfit.Measure(args.font), errors)
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"banks: {len(errors)} refusal(s), nothing written", file=sys.stderr)
        return 1
    if args.report:
        category_tables = layout.category_tables(questions)
        print(report.text(questions, layout.level_tables(questions), category_tables, textfit.Measure(args.font),
                          samefact.scopes(questions, category_tables, load_aliases(args.content, []))))
    if args.trace:
        report.write_trace(args.trace, layout.level_tables(questions), layout.category_tables(questions))
    if args.out:
        write_banks(args.out, questions)
    return 0


if __name__ == "__main__":
    sys.exit(main())
