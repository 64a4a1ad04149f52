"""The rulers templates: only what the BSD quiz order and WordNet's dates agree on is asked."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from factgen import history  # noqa: E402


class Rulers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.records = {r.question: r for r in history.generate()["history-rulers"]}

    def test_facts_the_sources_disagree_on_or_that_read_two_ways_are_not_asked(self):
        for question in [
            # Edward IV's WordNet reign ends in 1470 (Henry VI came back), not when Edward V began
            "Which monarch followed Edward IV on the English throne?",
            # 1100: the eleventh century counted strictly, the twelfth in everyday speech
            "In which century did Henry I reign in England?",
            # Grover Cleveland is both the 22nd and the 24th
            "Who was the 22nd President of the United States?",
        ]:
            with self.subTest(question):
                self.assertNotIn(question, self.records)

    def test_agreed_facts_are_asked_with_the_names_players_know(self):
        for question, right in [
            ("Who was the 16th President of the United States?", "Abraham Lincoln"),
            ("Who was the 8th President of the United States?", "Martin Van Buren"),
            ("Which monarch followed Henry VII on the English throne?", "Henry VIII"),
            ("In which century did Richard I reign in England?", "12th century"),
        ]:
            with self.subTest(question):
                self.assertEqual(self.records[question].right, right)

    def test_century_answers_are_past_centuries(self):
        for record in self.records.values():
            if "century" in record.question:
                with self.subTest(record.question):
                    self.assertTrue(all(int(a.split("th")[0].rstrip("stndr")) <= 20 for a in record.wrong),
                                    record.wrong)


if __name__ == "__main__":
    unittest.main()
