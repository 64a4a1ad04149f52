"""The bank builder on small content folders: refusals, answer spread, row numbering."""

import collections
import json
import os
import sqlite3
import sys
import tempfile
import unittest

from bankfixture import record, records, run_builder, write_content

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from qmbank.textfit import Measure  # noqa: E402

GOOD = record(100)  # nine lines and a blank: the record under test starts on line 11
LONG_WORD = "Uncharacteristically"


def read_table(path, table):
    with sqlite3.connect(path) as db:
        return db.execute(f'SELECT * FROM "{table}" ORDER BY rowid').fetchall()


class Refusals(unittest.TestCase):
    CASES = [
        # name, record fields, line of the fault, expected reason
        ("repeated answer", dict(B="right 1"), 13, "answer B repeats answer A"),
        ("repeated answer ignoring spaces", dict(D="Wrong  one 1"), 15, "answer D repeats answer B"),
        ("empty answer", dict(C=""), 14, "answer C is empty"),
        ("missing answer", dict(D=None), 11, "lacks field(s) D"),
        ("missing level", dict(L=None), 11, "lacks field(s) L"),
        ("right answer E", dict(R="E"), 16, "right answer 'E'"),
        ("right answer as number", dict(R="1"), 16, "right answer '1'"),
        ("level 0", dict(L="0"), 17, "level '0'"),
        ("level 16", dict(L="16"), 17, "level '16'"),
        ("level not a number", dict(L="easy"), 17, "level 'easy'"),
        ("unknown category", dict(K="music"), 18, "unknown category 'music'"),
        ("five wrapped lines", dict(Q=" ".join([LONG_WORD] * 5)), 11, "does not fit"),
        ("word wider than the board", dict(Q=LONG_WORD * 2), 11, "does not fit"),
        ("answer wider than its button", dict(B="Democratic Republic of the Congo"), 13, "wider than its button"),
    ]

    def refusal(self, text):
        with tempfile.TemporaryDirectory() as root:
            content = write_content(root, {"written/topic.txt": text})
            out = os.path.join(root, "assets")
            result = run_builder(content, out)
            self.assertNotEqual(result.returncode, 0)
            self.assertFalse(os.path.exists(out), "a refused build must write nothing")
            return result.stderr

    def test_each_broken_rule_is_refused_with_file_and_line(self):
        for name, fields, line, reason in self.CASES:
            with self.subTest(name):
                stderr = self.refusal(GOOD + "\n" + record(1, **fields))
                self.assertIn(f"content/written/topic.txt:{line}: ", stderr)
                self.assertIn(reason, stderr)

    def test_malformed_lines(self):
        for name, line_text, reason in [
            ("no colon", "Which planet is red?", "expected 'KEY: value'"),
            ("unknown key", "X: something", "expected 'KEY: value'"),
            ("key twice", "A: again", "field A given twice (first on line 12)"),
        ]:
            with self.subTest(name):
                stderr = self.refusal(GOOD + "\n" + record(1) + line_text + "\n")
                self.assertIn(f"content/written/topic.txt:20: {reason}", stderr)

    def test_repeated_question_names_both_places(self):
        with tempfile.TemporaryDirectory() as root:
            content = write_content(root, {
                "written/a.txt": GOOD,
                "generated/b.txt": record(2) + "\n" + record(3, Q="which NUMBER is this,  question 100?"),
            })
            result = run_builder(content)
        self.assertNotEqual(result.returncode, 0)
        # generated/ is read before written/
        self.assertIn("content/written/a.txt:1: question repeated; first at content/generated/b.txt:11",
                      result.stderr)

    def test_text_that_is_not_utf8(self):
        stderr = self.refusal(GOOD.encode() + b"\nQ: Caf\xe9?\n")
        self.assertIn("content/written/topic.txt:11: not UTF-8 text", stderr)

    def test_every_refusal_is_reported_in_one_run(self):
        stderr = self.refusal(record(1, R="X") + "\n" + record(2, L="99"))
        self.assertIn("topic.txt:6:", stderr)
        self.assertIn("topic.txt:17:", stderr)


def question(n, text, right, wrong, **fields):
    """A record asking `text` with `right` as A and three wrong answers."""
    return record(n, Q=text, A=right, B=wrong[0], C=wrong[1], D=wrong[2], **fields)


def fillers(count, start, **fields):
    """Unrelated records that pad a table without breaking any rule."""
    return "\n".join(record(n, **fields) for n in range(start, start + count))


class MeaningRefusals(unittest.TestCase):
    """Flaws a record can pass the form rules with: each fixture is one that shipped once."""

    CASES = [
        # name, files below content/, expected reason; None: the fixture must build
        ("wrong answer is a word of the right one",
         {"generated/money.txt": question(1, "What is the currency of Benin?", "CFA franc",
                                          ["Franc", "Dinar", "Rand"])},
         "content/generated/money.txt:1: wrong answer B 'Franc' is a whole-word part of the right answer"),
        ("wrong answer holds the right one",
         {"generated/money.txt": question(1, "What is the currency of Rwanda?", "Franc",
                                          ["CFA franc", "Dinar", "Rand"])},
         "wrong answer B 'CFA franc' contains the right answer 'Franc'"),
        ("a known alias of the right answer",
         {"aliases.txt": "Rial = Riyal\n",
          "generated/money.txt": question(1, "What is the currency of Qatar?", "Riyal", ["Dinar", "Rial", "Rand"])},
         "wrong answer C 'Rial' is an alias of the right answer 'Riyal'"),
        ("a hyphenated word is one word",
         {"written/music.txt": question(1, "What is the highest female singing voice?", "Soprano",
                                        ["Mezzo-soprano", "Alto", "Tenor"])},
         None),
        ("a number with a point is one word",
         {"written/gems.txt": question(1, "How much does a metric carat weigh?", "0.2 grams",
                                       ["2 grams", "1 gram", "5 grams"])},
         None),
        ("capital spelled inside its country above level 3",
         {"generated/capitals.txt": question(1, "What is the capital of Tunisia?", "Tunis",
                                             ["Algiers", "Rabat", "Tripoli"], L="4")},
         "capital is spelled in the place's name, too plain for level 4"),
        ("country spelled inside its capital, asked the other way",
         {"generated/capitals.txt": question(1, "Bissau is the capital of which country?", "Guinea-Bissau",
                                             ["Guinea", "Senegal", "Gambia"], L="12")},
         "too plain for level 12"),
        ("capital spelled inside its country at level 3",
         {"generated/capitals.txt": question(1, "What is the capital of Djibouti?", "Djibouti",
                                             ["Asmara", "Mogadishu", "Addis Ababa"], L="3")},
         None),
        ("malformed alias line",
         {"aliases.txt": "Rial\n", "written/a.txt": record(1)},
         "content/aliases.txt:1: an alias line needs two names"),
    ]

    def test_each_flaw_is_refused_and_its_near_misses_are_not(self):
        for name, files, reason in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                result = run_builder(write_content(root, files))
                if reason is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(reason, result.stderr)


class SameFact(unittest.TestCase):
    """The same fact asked twice in the level bank or in one category table, however it is worded."""

    CASES = [
        # name, two records, refused
        ("reworded: baby and young",
         question(1, "What is a baby cat called?", "Kitten", ["Puppy", "Foal", "Lamb"]),
         question(2, "What is a young cat called?", "Kitten", ["Cub", "Kid", "Calf"]), True),
        ("reworded, one with more words, answer as word and as digit",
         question(1, "On a standard six-sided die, what do the numbers on opposite faces add up to?",
                  "Seven", ["Six", "Eight", "Twelve"]),
         question(2, "On a standard die, what do opposite faces add up to?", "7", ["6", "8", "9"]), True),
        ("answers differ by a leading article",
         question(1, "Which ancient people built the Parthenon in Athens?", "Greeks", ["Romans", "Persians", "Celts"]),
         question(2, "Which ancient people built the Parthenon?", "The Greeks", ["The Romans", "The Celts", "The Huns"]),
         True),
        ("answers differ by a plural",
         question(1, "What is a young frog called?", "Tadpole", ["Froglet", "Kit", "Cub"]),
         question(2, "What are young frogs called?", "Tadpoles", ["Kits", "Cubs", "Joeys"]), True),
        ("answers differ by number format and unit",
         question(1, "Over what distance is the Olympic steeplechase run?", "3000 m", ["1500 m", "5000 m", "800 m"]),
         question(2, "In the Olympics, over what distance is the steeplechase run?", "3,000 metres",
                  ["1,500 metres", "5,000 metres", "10,000 metres"]), True),
        ("answers are aliases",
         question(1, "Which Indian city was known as Bombay until 1995?", "Mumbai", ["Delhi", "Chennai", "Pune"]),
         question(2, "Which Indian city was called Bombay until 1995?", "Bombay", ["Madras", "Calcutta", "Poona"]),
         True),
        ("same fact key, asked the other way round",
         question(1, "What is the capital of Peru?", "Lima", ["Quito", "La Paz", "Bogota"], F="capital of PE"),
         question(2, "Lima is the capital of which country?", "Peru", ["Chile", "Ecuador", "Bolivia"],
                  F="capital of PE"), True),
        ("asked the other way round, no keys",
         question(1, "Lima is the capital of which country?", "Peru", ["Chile", "Ecuador", "Bolivia"]),
         question(2, "What is the capital of Peru?", "Lima", ["Quito", "La Paz", "Bogota"]), True),
        ("asked the other way round, a number and a name",
         question(1, "Don Bradman finished his Test career with what batting average?", "99.94",
                  ["89.94", "100.00", "95.14"]),
         question(2, "Which cricketer ended his Test career with a batting average of 99.94?", "Don Bradman",
                  ["Jack Hobbs", "Wally Hammond", "Garfield Sobers"]), True),
        ("each answer in the other's text, but nothing else shared",
         question(1, "Which bird lays the largest eggs of any living bird?", "Ostrich", ["Emu", "Rhea", "Cassowary"]),
         question(2, "What kind of animal is an ostrich?", "Bird", ["Mammal", "Reptile", "Fish"]), False),
        ("one template, two subjects with the same answer",
         question(1, "What kind of animal is a lion?", "Mammal", ["Bird", "Fish", "Insect"], F="class of lion"),
         question(2, "What kind of animal is a tiger?", "Mammal", ["Bird", "Fish", "Insect"], F="class of tiger"),
         False),
        ("same answer and words, different places",
         question(1, "To which country does the island of Sicily belong?", "Italy", ["Greece", "Malta", "Spain"]),
         question(2, "To which country does the island of Sardinia belong?", "Italy", ["France", "Spain", "Malta"]),
         False),
        ("same answer, different facts, no keys",
         question(1, "Which planet is known as the Red Planet?", "Mars", ["Venus", "Jupiter", "Saturn"]),
         question(2, "Olympus Mons, the tallest volcano known, is on which planet?", "Mars",
                  ["Venus", "Jupiter", "Saturn"]), False),
    ]

    def build(self, *texts, aliases="Mumbai = Bombay\n"):
        with tempfile.TemporaryDirectory() as root:
            return run_builder(write_content(root, {"aliases.txt": aliases, "written/a.txt": "\n".join(texts)}))

    def test_same_fact_in_one_table(self):
        for name, one, two, refused in self.CASES:
            with self.subTest(name):
                result = self.build(one, two)
                self.assertEqual(result.returncode != 0, refused, result.stderr)
                if refused:
                    self.assertIn(": same fact as content/written/a.txt:1 in the level bank", result.stderr)

    def test_the_level_bank_is_one_scope_and_each_category_table_another(self):
        for name, category, tables in [("shared category", "nature", ["the level bank", "table natques"]),
                                       ("level bank only", None, ["the level bank"])]:
            with self.subTest(name):
                one = question(1, "What is a group of lions called?", "Pride", ["Pack", "Herd", "Flock"], L="3",
                               K=category)
                two = question(2, "What is the name for a group of lions?", "Pride", ["Army", "Pack", "Dule"],
                               L="9", K=category)
                stderr = self.build(one, two).stderr
                self.assertEqual(stderr.count("same fact as"), len(tables), stderr)
                for table in tables:
                    self.assertIn(f"in {table}", stderr)

    def test_two_wordings_of_a_generated_fact_are_refused_too(self):
        with tempfile.TemporaryDirectory() as root:
            result = run_builder(write_content(root, {"generated/capitals.txt": "\n".join([
                question(1, "What is the capital of Peru?", "Lima", ["Quito", "La Paz", "Bogota"], L="2",
                         F="capital of PE", T="capital-of", K=None),
                question(2, "Lima is the capital of which country?", "Peru", ["Chile", "Ecuador", "Bolivia"], L="5",
                         F="capital of PE", T="capital-is", K=None)]),
                "written/other.txt": fillers(4, 100, L="2") + "\n" + fillers(4, 110, L="5")}), None, "--report")
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("content/generated/capitals.txt:12: same fact as content/generated/capitals.txt:1 in the "
                      "level bank (same fact key)", result.stderr)


class GiveAways(unittest.TestCase):
    """A question that states another's fact, or holds its own answer's distinctive word."""

    CANBERRA = question(1, "What is the capital of Australia?", "Canberra", ["Sydney", "Melbourne", "Perth"], L="4")
    CASES = [
        # name, records, expected refusal (None: builds)
        ("states another question's fact",
         [CANBERRA, question(2, "Which city was the capital of Australia before Canberra, until 1927?", "Melbourne",
                             ["Sydney", "Perth", "Adelaide"], L="13")],
         "content/written/a.txt:11: states the answer of content/written/a.txt:1 in the level bank ('Canberra')"),
        ("names another answer without its fact",
         [CANBERRA, question(2, "Which lake lies at the heart of Canberra?", "Lake Burley Griffin",
                             ["Lake Eyre", "Lake Taupo", "Lake Argyle"], L="13")], None),
        ("holds the words of another question but not its year",
         [question(1, "Which country won the 2010 FIFA World Cup?", "Spain", ["Netherlands", "Germany", "Brazil"]),
          question(2, "Which country won the 1982 FIFA World Cup in Spain?", "Italy",
                   ["West Germany", "Brazil", "Poland"])], None),
        ("the answer's word in the question",
         [question(1, "What is a young eagle called?", "Eaglet", ["Cygnet", "Owlet", "Squab"], L="4")],
         "content/written/a.txt:1: the question's word 'eagle' gives its answer away at level 4"),
        ("the answer's stem in the question",
         [question(1, 'The word "mausoleum" comes from the tomb of which ancient ruler?', "Mausolus",
                   ["Xerxes", "Croesus", "Darius"], L="14")], "the question's word 'mausoleum' gives its answer away"),
        ("the answer's word in the question at an easy level",
         [question(1, "What is a young eagle called?", "Eaglet", ["Cygnet", "Owlet", "Squab"], L="3")], None),
        ("a wrong answer shares the word too",
         [question(1, "What is a young duck called?", "Duckling", ["Ducklet", "Cygnet", "Gosling"], L="4")], None),
    ]

    def test_each_give_away_is_refused_and_its_near_misses_are_not(self):
        for name, texts, reason in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                result = run_builder(write_content(root, {"written/a.txt": "\n".join(texts)}))
                if reason is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(reason, result.stderr)


class TemplateShare(unittest.TestCase):
    def build(self, templated, others):
        with tempfile.TemporaryDirectory() as root:
            content = write_content(root, {
                "generated/codes.txt": fillers(templated, 1, L="14", T="calling-code"),
                "written/other.txt": fillers(others, 100, L="14"),
            })
            return run_builder(content)

    def test_a_template_may_fill_a_quarter_of_a_level_table_and_no_more(self):
        self.assertEqual(self.build(5, 15).returncode, 0)
        result = self.build(6, 15)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("content/generated/codes.txt:1: template 'calling-code' fills 6 of 21 rows of Questions14",
                      result.stderr)


class LetterTest(unittest.TestCase):
    """A code question whose right answer is the only option that fits the code's letters, in order."""

    CASES = [
        # name, question, right, wrong, level, refused
        ("domain fitting only the right country", "Which country has the internet domain .cv?", "Cabo Verde",
         ["Chad", "Comoros", "Cuba"], "12", True),
        ("the same at an easy level", "Which country has the internet domain .cv?", "Cabo Verde",
         ["Chad", "Comoros", "Cuba"], "5", False),
        ("domain the right country does not fit", "Which country has the internet domain .ch?", "Switzerland",
         ["Chile", "China", "Chad"], "12", False),
        ("symbol fitting only the right element", "Which element has the chemical symbol Tb?", "Terbium",
         ["Technetium", "Tellurium", "Thulium"], "12", True),
        ("symbol that another element fits too", "Which element has the chemical symbol Tm?", "Thulium",
         ["Titanium", "Tantalum", "Terbium"], "12", False),
        ("domain options, one fitting the name", "What is the internet domain of Cabo Verde?", ".cv",
         [".km", ".td", ".cu"], "12", True),
        ("symbol options, two fitting the name", "What is the chemical symbol for terbium?", "Tb",
         ["Te", "Tc", "Ti"], "12", False),
    ]

    def build(self, files):
        with tempfile.TemporaryDirectory() as root:
            return run_builder(write_content(root, files), None, "--report")

    def test_letter_solvable_records_above_level_5_are_refused(self):
        for name, text, right, wrong, level, refused in self.CASES:
            with self.subTest(name):
                result = self.build({"generated/codes.txt": question(1, text, right, wrong, L=level, T="codes"),
                                     "written/other.txt": fillers(3, 100, L=level)})
                self.assertEqual(result.returncode != 0, refused, result.stderr)
                if refused:
                    self.assertIn("content/generated/codes.txt:1: template 'codes': 1 of 1 records above level 5 "
                                  "are letter-solvable", result.stderr)

    def coded(self, solvable, count):
        """count domain questions on levels 6..15, the first `solvable` of them fitting only the right answer."""
        out = []
        for n in range(count):
            code = f".q{'abcdefghijklmnopqrstuvwxyz'[n % 26]}{'abcdefghijklmnopqrstuvwxyz'[n // 26]}"
            right = f"Q{code[2:]} land" if n < solvable else f"Right land {n}"
            out.append(question(n, f"Which country has the internet domain {code}?", right,
                                [f"Wrong land {n}", f"Other land {n}", f"Far land {n}"], L=str(6 + n % 10),
                                T="domain-country"))
        return "\n".join(out)

    def test_a_template_may_hold_2_percent_letter_solvable_records_above_level_5(self):
        padding = "\n".join(fillers(15, 1000 + 20 * level, L=str(level)) for level in range(6, 16))
        for solvable, refused in [(1, False), (2, True)]:
            with self.subTest(solvable=solvable):
                result = self.build({"generated/codes.txt": self.coded(solvable, 50),
                                     "written/other.txt": padding})
                self.assertEqual(result.returncode != 0, refused, result.stderr)
        self.assertIn("| domain-country | 50 | 6 | 10 | 15 |", self.build(
            {"generated/codes.txt": self.coded(1, 50), "written/other.txt": padding}).stdout)

    def test_report_counts_letter_solvable_records_by_level(self):
        result = self.build({
            "generated/codes.txt": question(1, "Which country has the internet domain .cv?", "Cabo Verde",
                                            ["Chad", "Comoros", "Cuba"], L="4", T="domain-country") + "\n" +
            question(2, "Which country has the internet domain .ch?", "Switzerland", ["Chile", "China", "Chad"],
                     L="12", T="domain-country"),
            "written/other.txt": fillers(6, 100, L="12") + "\n" + fillers(3, 200, L="4")})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("| domain-country | 2 | 1 | 0 of 1 | 4: 1 |", result.stdout)


class Report(unittest.TestCase):
    def test_report_and_trace(self):
        with tempfile.TemporaryDirectory() as root:
            content = write_content(root, {
                "generated/codes.txt": fillers(2, 1, L="2", T="calling-code", S="country-data"),
                "written/other.txt": fillers(4, 100, L="2", V="second reading by the writer") + "\n" +
                fillers(2, 104, L="2", V="independent second reader, checked against a reference"),
            })
            trace = os.path.join(root, "trace.tsv")
            result = run_builder(content, None, "--report", "--trace", trace)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(trace) as rows:
                lines = rows.read().splitlines()
        self.assertIn("8 records: 6 written, 2 generated; 6 written ones carry a second reader's check (V:), "
                      "2 of them by an independent reader", result.stdout)
        self.assertIn("by source: country-data 2, written 6", result.stdout)
        self.assertIn("| Questions2 | 8 | 75% | 2 | 2 | 2 | 2 | calling-code | 25% | other.txt | 75% |", result.stdout)
        self.assertIn("Questions2\t1\tcontent/generated/codes.txt:1", lines)
        self.assertIn("sciques\t8\tcontent/written/other.txt:56", lines)


class Wrapping(unittest.TestCase):
    def test_wraps_at_spaces_like_a_label(self):
        measure = Measure()
        # Each word takes more than half a line, so n words need n lines although
        # their total width is far below four full lines.
        for words, lines in [(1, 1), (4, 4), (5, 5)]:
            with self.subTest(words=words):
                self.assertEqual(measure.question_lines(" ".join([LONG_WORD] * words)), lines)
        self.assertEqual(measure.question_lines("What is two plus two?"), 1)


class Output(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.TemporaryDirectory()
        cls.content = write_content(cls.root.name, {
            # 40 level-3 science questions, every right answer written as A
            "written/science.txt": "# a comment line\n\n" + records(40, L="3"),
            "generated/mixed.txt": "\n".join([
                record(50, L="15", K="history", R="C"),
                record(51, L="15", K=None, R="D"),
                record(52, L="7", K="Sport", R="B"),
            ]),
        })
        cls.out = os.path.join(cls.root.name, "assets")
        result = run_builder(cls.content, cls.out)
        assert result.returncode == 0, result.stderr

    @classmethod
    def tearDownClass(cls):
        cls.root.cleanup()

    def bank(self, name):
        return os.path.join(self.out, name)

    def test_right_answers_spread_evenly_and_still_point_at_the_right_text(self):
        for bank, table in [("DB_Anh.sqlite", "Questions3"), ("subject_quiz.sqlite", "sciques")]:
            with self.subTest(table):
                rows = read_table(self.bank(bank), table)
                self.assertEqual(collections.Counter(row[6] for row in rows), {1: 10, 2: 10, 3: 10, 4: 10})
                for row in rows:
                    n = row[1].split()[-1].rstrip("?")
                    self.assertEqual(row[1 + row[6]], f"Right {n}")
                    wrong = [a for i, a in enumerate(row[2:6], start=1) if i != row[6]]
                    self.assertEqual(wrong, [f"Wrong one {n}", f"Wrong two {n}", f"Wrong three {n}"])

    def test_rows_are_numbered_from_one_without_gaps(self):
        for bank, table, count in [("DB_Anh.sqlite", "Questions3", 40), ("subject_quiz.sqlite", "sciques", 40),
                                   ("DB_Anh.sqlite", "Questions15", 2), ("subject_quiz.sqlite", "hisques", 1)]:
            with self.subTest(table):
                self.assertEqual([row[0] for row in read_table(self.bank(bank), table)], list(range(1, count + 1)))

    def test_tables_and_parameter_files(self):
        with open(self.bank("dblevel_param.json")) as counts:
            self.assertEqual(json.load(counts), [0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2])
        with open(self.bank("dbsubject_param.json")) as counts:
            self.assertEqual(json.load(counts), [0, 40, 1, 0, 0, 1])
        with sqlite3.connect(self.bank("subject_quiz.sqlite")) as db:
            tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid")]
        self.assertEqual(tables, ["geoques", "sciques", "hisques", "entques", "natques", "spoques"])

    def test_record_without_category_is_only_in_the_level_bank(self):
        level15 = [row[1] for row in read_table(self.bank("DB_Anh.sqlite"), "Questions15")]
        self.assertIn("Which number is this, question 51?", level15)
        with sqlite3.connect(self.bank("subject_quiz.sqlite")) as db:
            found = db.execute("SELECT count(*) FROM (" + " UNION ALL ".join(
                f'SELECT question FROM "{t}"' for t in
                ["geoques", "sciques", "hisques", "entques", "natques", "spoques"]) +
                ") WHERE question LIKE '%question 51?'").fetchone()[0]
        self.assertEqual(found, 0)

    def test_same_sources_give_the_same_bytes(self):
        again = os.path.join(self.root.name, "again")
        self.assertEqual(run_builder(self.content, again).returncode, 0)
        for name in ["DB_Anh.sqlite", "dblevel_param.json", "subject_quiz.sqlite", "dbsubject_param.json"]:
            with self.subTest(name), open(self.bank(name), "rb") as one, \
                    open(os.path.join(again, name), "rb") as two:
                self.assertEqual(one.read(), two.read())


if __name__ == "__main__":
    unittest.main()
