"""The animal templates against WordNet and the BSD quiz files (Debian packages; no npm data needed)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from factgen import nature  # noqa: E402


def by_question(groups):
    return {r.question: r for records in groups.values() for r in records}


class GlossQualifiers(unittest.TestCase):
    CASES = [
        # gloss, nouns, the question's qualifiers, names it
        ("a young horse", ["horse"], ("young",), True),
        ("a young male horse under the age of four", ["horse"], ("young",), False),
        ("a young female horse under the age of four", ["horse"], ("female",), False),
        ("uncastrated adult male horse", ["horse"], ("male",), True),
        ("female equine animal", ["horse", "equine"], ("female",), True),
        ("a group of lions", ["lions", "lion"], (), True),
        ("the young of an animal cared for at one time", ["hens", "hen", "animal"], (), False),
    ]

    def test_a_gloss_names_the_animal_only_with_the_same_qualifiers(self):
        for gloss, nouns, qualifiers, expected in self.CASES:
            with self.subTest(gloss=gloss, qualifiers=qualifiers):
                self.assertEqual(nature.names_with(gloss, nouns, qualifiers), expected)


class Templates(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.first = nature.generate()
        cls.questions = by_question(cls.first)

    def test_the_best_known_name_is_asked_and_its_alternatives_are_never_offered(self):
        for question, right, never in [
            ("What is a young horse called?", "Foal", {"Colt", "Filly"}),
            ("What is a female horse called?", "Mare", {"Filly"}),
            ("What is the name for a group of whales?", "Pod", {"Gam", "School", "Herd"}),
        ]:
            with self.subTest(question):
                record = self.questions[question]
                self.assertEqual(record.right, right)
                self.assertFalse(never & set(record.wrong), record.wrong)

    def test_hard_class_questions_offer_the_classes_the_animal_is_taken_for(self):
        record = self.questions["What kind of animal is a lungfish?"]
        self.assertGreaterEqual(record.level, 5)
        self.assertEqual(set(record.wrong), {c.capitalize() for c in nature.CONFUSED["fish"]})

    def test_a_second_run_in_the_same_process_writes_the_same_records(self):
        # a run that changed a shared table in place would give the second run other distractors
        again = nature.generate()
        self.assertEqual(again, self.first)


if __name__ == "__main__":
    unittest.main()
