"""Borders and coasts are asked only where the World Factbook and world-countries agree; a written
question's fact is never asked again by a generated one."""

import os
import random
import sys
import unittest

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, HERE)
from factgen import borders  # noqa: E402
from factgen.countries import Country  # noqa: E402

NODE = os.path.join(HERE, "node_modules")


def country(code, name, tier=1, region="Middle Lands"):
    place = Country(code, {"name": name, "capital": "", "continent": "EU", "currency": [], "phone": []}, tier)
    place.region = region
    return place


# A small map: Aland borders Borland in both sources, Corland only in the Factbook (and by 150 metres),
# Dorland only in the Factbook, Eland only in world-countries; Forland and Aland are listed by both but
# through a disputed strip. Gorland, Horland, Iland and Jorland border none of them.
MAP = [country("AA", "Aland"), country("BB", "Borland"), country("CC", "Corland"), country("DD", "Dorland"),
       country("EE", "Eland"), country("FF", "Forland"), country("GG", "Gorland"), country("HH", "Horland"),
       country("II", "Iland"), country("JJ", "Jorland")]
FACTBOOK = {frozenset(("AA", "BB")): 400.0, frozenset(("AA", "CC")): 0.15, frozenset(("AA", "DD")): 120.0,
            frozenset(("AA", "FF")): 60.0, frozenset(("BB", "GG")): 300.0}
WORLD = {frozenset(("AA", "BB")), frozenset(("AA", "CC")), frozenset(("AA", "EE")), frozenset(("AA", "FF")),
         frozenset(("BB", "GG"))}
DISPUTED = {frozenset(("AA", "FF")): "only through a disputed strip"}


class Borders(unittest.TestCase):
    def setUp(self):
        self.contested = dict(borders.CONTESTED_BORDERS)
        borders.CONTESTED_BORDERS.update(DISPUTED)
        self.facts = borders.BorderFacts(FACTBOOK, WORLD)

    def tearDown(self):
        borders.CONTESTED_BORDERS.clear()
        borders.CONTESTED_BORDERS.update(self.contested)

    def records(self, written=()):
        return [r for r in borders.border_questions(MAP, self.facts, list(written), random.Random(1)) if r]

    def test_only_a_border_both_sources_list_at_length_and_undisputed_is_asked(self):
        self.assertEqual(self.facts.agreed, {frozenset(("AA", "BB")), frozenset(("BB", "GG"))})
        asked = {r.fact for r in self.records()}
        self.assertEqual(asked, {"land border AA BB", "land border BB GG"})

    def test_a_wrong_answer_is_a_country_neither_source_lists_as_a_neighbour(self):
        about_aland = [r for r in self.records() if "Aland" in r.question]
        self.assertTrue(about_aland)
        for record in about_aland:
            with self.subTest(record.question):
                self.assertFalse({"Borland", "Corland", "Dorland", "Eland", "Forland"} & set(record.wrong))

    def test_a_border_a_written_question_asks_is_not_asked_again(self):
        written = ["Which river forms the border between Aland and Borland? The Flux"]
        self.assertEqual({r.fact for r in self.records(written)}, {"land border BB GG"})

    def test_factbook_neighbours_are_read_without_qualifiers_and_an_unknown_name_stops_the_run(self):
        names = {"aland": "AA", "borland": "BB", "spain": "ES"}
        for text, expected in [
            ("Aland 2,646 km (of which 225 km is the boundary of discontiguous Cabinda Province), Borland 231 km",
             [("AA", 2646.0), ("BB", 231.0)]),
            ("Spain (Ceuta) 8 km, Borland (Kaliningrad Oblast) 10.5 km", [("ES", 8.0), ("BB", 10.5)]),
            ("Western Sahara 41 km, Aland 989 km", [("AA", 989.0)]),
            ("US Naval Base at Guantanamo Bay 28.5 km", []),
        ]:
            with self.subTest(text):
                self.assertEqual(borders.factbook_neighbours(text, names), expected)
        with self.assertRaises(ValueError):
            borders.factbook_neighbours("Atlantis 12 km", names)


class Coasts(unittest.TestCase):
    CASES = [
        # the Factbook's coastline text, km or None (left out)
        ("0 km (landlocked)", 0.0),
        ("0 km (doubly landlocked)", 0.0),
        ("0 km (landlocked); note - Kazakhstan borders the Aral Sea (1,070 km), and the Caspian Sea (1,894 km)", None),
        ("0 km; note - Turkmenistan borders the Caspian Sea (1,768 km)", None),
        ("2,440 km; note - Iran also borders the Caspian Sea (740 km)", 2440.0),
        ("20 km", 20.0),
    ]

    def test_a_shore_on_an_inland_sea_is_counted_neither_way(self):
        for text, km in self.CASES:
            with self.subTest(text):
                coasts = borders.factbook_coasts([("XX", {"Geography": {"Coastline": {"text": text}}})])
                self.assertEqual(coasts.get("XX"), km)

    def test_a_country_the_sources_disagree_on_is_neither_asked_nor_offered(self):
        # Aland's neighbours: Borland is landlocked in both, Corland only in world-countries (the Factbook
        # gives it 20 km of coast); Dorland, Eland and Forland have coasts in both
        factbook = {"AA": 300.0, "BB": 0.0, "CC": 20.0, "DD": 80.0, "EE": 900.0, "FF": 40.0}
        world = [{"cca2": code, "landlocked": code in ("BB", "CC")} for code in factbook]
        coasts = borders.agreed_coasts(factbook, world)
        self.assertNotIn("CC", coasts)
        pairs = {frozenset(("AA", code)): 100.0 for code in ("BB", "CC", "DD", "EE", "FF")}
        facts = borders.BorderFacts(pairs, set(pairs))
        records = [r for r in borders.coast_questions(MAP, coasts, facts, [], random.Random(1)) if r]
        self.assertEqual([(r.question, r.right) for r in records],
                         [("Which of these neighbours of Aland is landlocked?", "Borland")])
        self.assertEqual(set(records[0].wrong), {"Dorland", "Eland", "Forland"})


@unittest.skipUnless(os.path.isdir(NODE), "needs the npm data (npm ci in tools/factgen)")
class FactbookProfiles(unittest.TestCase):
    def test_each_profile_is_filed_under_its_own_country(self):
        # France's internet code reads "metropolitan France - .fr; French Guiana - .gf; ..."
        from factgen.countries import _factbook
        profiles = _factbook()
        for code, name in [("FR", "France"), ("ET", "Ethiopia"), ("GB", "United Kingdom")]:
            with self.subTest(code):
                short = profiles[code]["Government"]["Country name"]["conventional short form"]["text"]
                self.assertEqual(short, name)


class WrittenFacts(unittest.TestCase):
    def test_a_generated_record_that_asks_a_written_fact_is_left_out(self):
        import generate
        from factgen.questions import Generated
        from qmbank import source
        text = "Q: Apart from Bolivia, which South American country is landlocked?\nA: Paraguay\nB: Peru\n" \
               "C: Chile\nD: Ecuador\nR: A\nL: 6\nK: geography\nS: written\nF: landlocked paraguay\n"
        facts = generate.WrittenFacts(source.read_records("fixture.txt", text, []))
        for right, clash in [("Paraguay", True), ("Laos", False)]:
            record = Generated("Which of these countries is landlocked?", right, ["Peru", "Chile", "Uruguay"], 6,
                               "geography", "fixture", "landlocked", f"landlocked {right}")
            with self.subTest(right):
                self.assertEqual(facts.clash(record), clash)

    def test_of_two_generated_records_the_builder_takes_for_one_fact_the_later_is_left_out(self):
        import generate
        from factgen.questions import Generated

        def border(country, right, wrong):
            return Generated(f"Which of these countries shares a land border with {country}?", right, wrong, 8,
                             "geography", "fixture", "land-border", f"border {country} {right}")
        niger = border("Niger", "Chad", ["Ghana", "Guinea", "Ivory Coast"])
        kenya = border("Kenya", "Uganda", ["Ghana", "Mali", "Togo"])
        nigeria = Generated("With which of these countries does Nigeria share a land border?", "Chad",
                            ["Mali", "Togo", "Burkina Faso"], 8, "geography", "fixture", "neighbour-of",
                            "border Nigeria Chad")
        self.assertEqual(generate.without_lookalikes([niger, kenya, nigeria]), [niger, kenya])


if __name__ == "__main__":
    unittest.main()
