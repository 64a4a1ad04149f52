"""The banks the build ships: every rule of the sources holds in the built files."""

import collections
import json
import os
import sqlite3
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import build_banks  # noqa: E402
from qmbank import checks, layout  # noqa: E402
from qmbank.rules import CATEGORY_TABLES, normal  # noqa: E402
from qmbank.textfit import Measure  # noqa: E402

ASSETS = os.environ.get("QM_ASSETS_DIR", "")
# Questions a table must hold, by bank: enough that a player who starts ten rounds a day meets a
# level's question already seen in about one round in eight by the end of the first week; the
# category tables share the level bank's questions out over six categories, none of them thin.
MINIMUM_ROWS = {"DB_Anh.sqlite": 500, "subject_quiz.sqlite": 700}
BANKS = [
    ("DB_Anh.sqlite", "dblevel_param.json", [f"Questions{level}" for level in range(1, 16)]),
    ("subject_quiz.sqlite", "dbsubject_param.json", list(CATEGORY_TABLES.values())),
]


def load(bank, tables):
    with sqlite3.connect(f"file:{os.path.join(ASSETS, bank)}?mode=ro", uri=True) as db:
        return {t: db.execute(f'SELECT * FROM "{t}" ORDER BY rowid').fetchall() for t in tables}


class ShippedBanks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        assert os.path.isdir(ASSETS), "QM_ASSETS_DIR must name the built assets folder"
        cls.banks = {bank: (load(bank, tables), params) for bank, params, tables in BANKS}
        cls.measure = Measure()

    def all_tables(self):
        return [(table, rows) for tables, _ in self.banks.values() for table, rows in tables.items()]

    def test_parameter_files_give_each_table_its_row_count(self):
        for bank, (tables, params) in self.banks.items():
            with self.subTest(bank), open(os.path.join(ASSETS, params)) as counts:
                self.assertEqual(json.load(counts), [len(rows) for rows in tables.values()])

    def test_each_table_holds_enough_questions(self):
        for bank, (tables, _) in self.banks.items():
            for table, rows in tables.items():
                with self.subTest(table=table):
                    self.assertGreaterEqual(len(rows), MINIMUM_ROWS[bank])

    def test_rows_are_numbered_from_one_without_gaps(self):
        for table, rows in self.all_tables():
            with self.subTest(table=table):
                self.assertEqual([row[0] for row in rows], list(range(1, len(rows) + 1)))

    def test_rows_have_four_distinct_answers_and_a_right_one(self):
        for table, rows in self.all_tables():
            for row in rows:
                with self.subTest(table=table, question=row[1]):
                    self.assertEqual(len(row), 7)
                    self.assertIn(row[6], (1, 2, 3, 4))
                    answers = [normal(a) for a in row[2:6]]
                    self.assertTrue(all(answers))
                    self.assertEqual(len(set(answers)), 4)

    def test_right_answers_are_spread_over_the_four_buttons(self):
        for table, rows in self.all_tables():
            with self.subTest(table=table):
                self.assertTrue(rows)
                counts = collections.Counter(row[6] for row in rows)
                for letter in (1, 2, 3, 4):
                    self.assertTrue(0.22 <= counts[letter] / len(rows) <= 0.28, f"{letter}: {counts[letter]}")

    def test_no_question_repeats_within_a_bank(self):
        for bank, (tables, _) in self.banks.items():
            with self.subTest(bank):
                texts = collections.Counter(normal(row[1]) for rows in tables.values() for row in rows)
                self.assertEqual([t for t, n in texts.items() if n > 1], [])

    def test_texts_fit_the_board_and_the_buttons(self):
        for table, rows in self.all_tables():
            for row in rows:
                with self.subTest(table=table, question=row[1]):
                    self.assertTrue(self.measure.question_fits(row[1]))
                    for answer in row[2:6]:
                        self.assertTrue(self.measure.answer_fits(answer), answer)


class ShippedSpread(unittest.TestCase):
    """The sources the shipped banks are built from: no table is filled mainly by one writer's file or
    one generator's file, nor more than a quarter by one template."""

    CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content")

    def test_no_table_is_filled_mainly_by_one_source_file_or_template(self):
        errors = []
        questions = build_banks.load_questions(self.CONTENT, Measure(), errors)
        self.assertEqual(errors, [])
        tables = {**layout.level_tables(questions), **layout.category_tables(questions)}
        for table, rows in tables.items():
            with self.subTest(table=table):
                path, in_file = checks.largest_file(rows)
                self.assertLessEqual(in_file, len(rows) / 2, path)
                template, in_template = checks.largest_template(rows)
                self.assertLessEqual(in_template, len(rows) / 4, template)


if __name__ == "__main__":
    unittest.main()
