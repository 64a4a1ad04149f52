"""The fact-key proposer: two wordings of one fact get one key, and the keys land in the records."""

import os
import subprocess
import sys
import tempfile
import unittest

from bankfixture import record, write_content

TOOL = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "fact_keys.py")


def question(n, text, right, wrong, **fields):
    return record(n, Q=text, A=right, B=wrong[0], C=wrong[1], D=wrong[2], **fields)


def common(*words):
    """Records that make `words` common, as they are in the bank: a key is built from a question's rarest word."""
    return [record(n, Q=f"Which {' '.join(words)} is this, question {n}?") for n in range(10, 13)]


class FactKeys(unittest.TestCase):
    def run_tool(self, files):
        with tempfile.TemporaryDirectory() as root:
            content = write_content(root, files)
            reading = os.path.join(root, "reading.txt")
            result = subprocess.run([sys.executable, TOOL, "--content", content, "--write", "--reading", reading],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(os.path.join(content, "written", "a.txt"), encoding="utf-8") as written, \
                    open(reading, encoding="utf-8") as groups:
                return written.read(), groups.read()

    def test_reversed_wordings_share_a_key_and_a_kept_key_stays(self):
        text, groups = self.run_tool({"written/a.txt": "\n".join([
            question(1, "What is the capital of Peru?", "Lima", ["Quito", "La Paz", "Bogota"]),
            question(2, "Lima is the capital of which country?", "Peru", ["Chile", "Ecuador", "Bolivia"]),
            question(3, "Which planet is known as the Red Planet?", "Mars", ["Venus", "Jupiter", "Saturn"],
                     F="planet called the Red Planet")] + common("capital", "country"))})
        self.assertEqual(text.count("F: lima / peru\n"), 2, text)
        self.assertEqual(text.count("F: "), 6, text)
        self.assertIn("S: written\nF: lima / peru\n", text)
        self.assertIn("== key 'lima / peru'", groups)

    def test_same_answer_sharing_a_rare_word_is_listed_for_reading(self):
        _, groups = self.run_tool({"written/a.txt": "\n".join([
            question(1, "Which people built the Parthenon in Athens?", "Greeks", ["Romans", "Celts", "Huns"]),
            question(2, "Which people built the Parthenon on the Acropolis?", "The Greeks",
                     ["The Romans", "The Celts", "The Huns"])] + common("people", "built"))})
        self.assertIn("== answer 'greek', word 'parthenon'", groups)


if __name__ == "__main__":
    unittest.main()
