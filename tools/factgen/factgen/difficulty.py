"""The measured difficulty of a generated question (the model is written down in README.md).

A level is the sum of two measured parts:
- how well known the subject is: its tier in a stated list (famous_countries.txt,
  familiar_elements.txt, the rulers' tables), or a stated measure where a list ends
  (a country's population, an element's atomic number);
- how close the distractors are: for a number, the smallest gap between the right
  number and a wrong one, relative to the right one (82 against 80, 83, 84 is close;
  against 6, 26, 47 it is far); for a code, whether the code's letters single the
  right answer out (the letter test); for a name (a capital, a state), how many wrong
  options are well known enough that a player can rule them out.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bank"))
from qmbank import lettertest  # noqa: E402

# Levels a question whose right answer alone fits the code's letters is played at, by subject tier.
LETTER_LEVELS = (2, 3, 4, 5)
# A wrong option whose own question plays at this level or below is one a player knows belongs
# elsewhere, and can rule out.
RULED_OUT = 6


def number_closeness(right, wrong):
    """0 (far) .. 3 (close): how near the nearest wrong number stands to the right one.
    Close means within 2 or within 5 % of the right number; far means more than half of it away."""
    gap = min(abs(int(w) - int(right)) for w in wrong)
    share = gap / max(1, int(right))
    if gap <= 2 or share <= 0.05:
        return 3
    if share <= 0.2:
        return 2
    if share <= 0.5:
        return 1
    return 0


def fits_letters(code, name):
    return lettertest.fits(code, name)


def letter_solvable(code, options, right, code_asked):
    """The builder's letter test on one record: options are names when the code is asked, codes otherwise."""
    fit = [lettertest.fits(code, o) if code_asked else lettertest.fits(o, code) for o in options]
    return fit[options.index(right)] and sum(fit) == 1


def letter_level(level, tier, solvable):
    """A record that the code's letters give away is played at an easy level."""
    return min(level, LETTER_LEVELS[tier]) if solvable else level


def ruled_out_level(fame, wrong_fames):
    """The subject's fame, less one level for each wrong option a player can rule out (the guess grows
    easier), yet no easier than the hardest option ruled out, which the player must know to rule it
    out; with all three ruled out, the question is exactly that hard (never harder than its fame)."""
    ruled_out = [f for f in wrong_fames if f <= RULED_OUT]
    if not ruled_out:
        return fame
    if len(ruled_out) == len(wrong_fames):
        return min(fame, max(ruled_out))
    return min(fame, max(fame - len(ruled_out), *ruled_out))
