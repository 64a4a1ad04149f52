"""Measured levels: wrong options a player can rule out, state and province capitals, and areas that
references give two ways."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from factgen import difficulty, regions  # noqa: E402

NODE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "node_modules")


class RuledOut(unittest.TestCase):
    CASES = [
        # fame, the wrong options' fames, level
        (10, [7, 10, 12], 10),  # nothing to rule out
        (10, [2, 10, 12], 9),  # one ruled out: a guess among three
        (10, [2, 4, 12], 8),
        (10, [2, 4, 4], 4),  # all three ruled out: as hard as the hardest of them
        (4, [2, 2, 4], 4),  # never easier than an option the player must know to rule it out
        (3, [6, 6, 6], 3),  # never harder than the subject's own fame
    ]

    def test_each_option_a_player_can_rule_out_makes_the_question_easier(self):
        for fame, wrong, level in self.CASES:
            with self.subTest(fame=fame, wrong=wrong):
                self.assertEqual(difficulty.ruled_out_level(fame, wrong), level)


class RegionCapitals(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.records = regions.generate()["geography-states-provinces"]

    def test_every_place_asked_has_a_stated_level(self):
        asked = {r.fact.split(" ", 4)[-1] for r in self.records}
        self.assertGreater(len(asked), 50)
        for record in self.records:
            kind = "US state" if "US state" in record.fact else "Canadian province"
            place = record.fact.split(f"{kind} ", 1)[1]
            with self.subTest(record.question):
                self.assertIn(place, regions.KNOWN[kind])
                self.assertLessEqual(record.level, regions.KNOWN[kind][place] + regions.REVERSE)

    def test_a_small_capital_of_a_little_known_state_plays_harder_than_a_famous_one(self):
        levels = {r.question: r.level for r in self.records}
        self.assertGreater(levels["What is the capital of the US state of South Dakota?"],
                           levels["What is the capital of the US state of Massachusetts?"] + 5)


@unittest.skipUnless(os.path.isdir(NODE), "needs the npm data (npm ci in tools/factgen)")
class ContestedAreas(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        from factgen import areas, countries
        cls.names = {c.code: c.name for c in countries.load_countries()}
        cls.records = areas.generate()["geography-areas"]

    def test_countries_whose_figures_stand_far_apart_are_neither_asked_nor_offered(self):
        for code in ("MA", "DK", "NO", "SD", "SO", "CY", "GE", "MD", "PK"):
            name = self.names[code]
            with self.subTest(name):
                for record in self.records:
                    self.assertNotIn(name, record.question)
                    self.assertNotIn(name, [record.right] + record.wrong)


if __name__ == "__main__":
    unittest.main()
