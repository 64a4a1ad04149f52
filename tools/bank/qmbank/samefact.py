"""Which records ask the same fact, whatever the wording, and where a question gives an answer away.

A round draws one question from each of the fifteen level tables and category
mode draws fifteen from one category table, so the scopes are the whole level
bank and each category table:

- a fact is asked at most once in a scope. Two records ask the same fact when
  they share a fact key (F:); when their right answers agree once articles,
  plurals, number formats, units and aliases are set aside, and the shorter
  question's content words nearly all stand in the other; or when each right
  answer stands in the other's question (the fact asked the other way round:
  "What is the capital of Peru?" / "Lima is the capital of which country?").
  Two records of one template with different keys ask different facts;
- a question may not state another question's fact: its text holds the other's
  right answer together with nearly all the other's content words (a leak).
  A text that merely names another question's answer is counted, not refused;
- above level 3 a question may not hold its own answer's distinctive word
  ("young eagle" for Eaglet) when no wrong answer shares it (a give-away).
"""

import re

from .checks import words
from .rules import normal
from .source import SourceError

OBVIOUS_LEVEL = 3
# Two questions with the same right answer ask the same fact when at least this
# share of the shorter one's content words stands in the other too.
SAME_WORDS = 0.75
# Two questions, each holding the other's right answer, ask one fact the other way
# round when at least this share of the shorter one's remaining content words
# stands in the other ("capital" in both Peru questions; nothing shared by "Which
# bird lays the largest eggs?" and "What kind of animal is an ostrich?").
REVERSED_WORDS = 0.5
# A question states another's fact when it holds the other's answer and at least
# this many of the other's content words, and at least SAME_WORDS of them.
LEAK_WORDS = 2
# The longest answer looked for inside another question's text, in words.
LONGEST_ANSWER = 6
# Two names agree when they share this many leading letters (China, Chinese).
NAME_PREFIX = 4
# A give-away word shares this many leading letters with an answer word at least.
GIVE_AWAY_PREFIX = 5
ARTICLES = ("the", "a", "an")
# Words that say what kind of answer is asked for, not what about.
GENERIC = {"kind", "type", "sort", "animal"}
STOP_WORDS = set("""a an the of in on at to by for from with and or as is are was were be been has have had do does
did what which who whom whose where when how many much its it this that these those called name named known
used usually most first""".split())
SYNONYMS = {"baby": "young", "babie": "young", "offspring": "young"}
NUMBERS = {w: str(n) for n, w in enumerate("zero one two three four five six seven eight nine ten eleven twelve".split())}
NUMBERS.update({"twenty": "20", "thirty": "30", "forty": "40", "fifty": "50", "hundred": "100", "thousand": "1000"})
UNITS = {
    "metre": "m", "meter": "m", "kilometre": "km", "kilometer": "km", "centimetre": "cm", "millimetre": "mm",
    "kilogram": "kg", "kilo": "kg", "gram": "g", "mile": "mi", "foot": "ft", "feet": "ft", "inch": "in",
    "second": "s", "sec": "s", "minute": "min", "hour": "h", "hr": "h", "degree": "deg", "percent": "%",
    "cent": "%", "kph": "km/h", "mph": "mph", "year": "yr",
}
NUMBER = re.compile(r"^\d[\d,]*(?:\.\d+)?$")
NUMBER_AND_UNIT = re.compile(r"^(\d[\d,]*(?:\.\d+)?)([a-z%]+)$")


def stem(word):
    """A word's singular as far as its spelling shows it: Tadpoles, Greeks, Species stay comparable."""
    if len(word) <= 3 or not word.endswith("s") or word.endswith(("ss", "us", "is")):
        return word
    if word.endswith("ies") and len(word) > 4:
        return word[:-3] + "y"
    if word.endswith(("ches", "shes", "xes", "sses")):
        return word[:-2]
    return word[:-1]


def _number_or_unit(word):
    """Digits without thousands separators; a unit by its symbol; other words as they are."""
    if NUMBER.match(word):
        return [word.replace(",", "")]
    joined = NUMBER_AND_UNIT.match(word)
    if joined:
        return [joined.group(1).replace(",", ""), UNITS.get(stem(joined.group(2)), joined.group(2))]
    if word in NUMBERS:
        return [NUMBERS[word]]
    return [UNITS.get(stem(word), stem(word))]


def plain_words(text):
    """The words of a text as facts are compared by: numbers as digits, units as symbols, plurals as singulars."""
    return [out for word in words(text) for out in _number_or_unit(word)]


def without_article(found):
    """Words without a leading article, unless the article is the only word."""
    return found[1:] if len(found) > 1 and found[0] in ARTICLES else found


def answer_words(answer, aliases):
    """A right answer's words without a leading article, one name for each alias group."""
    found = without_article(words(answer))
    named = aliases.get(normal(" ".join(found))) or aliases.get(normal(answer))
    if named is not None:
        found = words(named)
    return tuple(out for word in found for out in _number_or_unit(word))


def content_words(text):
    """The words that carry a question's meaning, hyphenated ones split ("fairy-tale" as "fairy tale")."""
    return {SYNONYMS.get(part, part) for word in words(text) if word not in STOP_WORDS
            for plain in _number_or_unit(word) for part in plain.split("-") if part not in STOP_WORDS}


def proper_names(text):
    """The words a text capitalises after its first word: the names that say what it is about."""
    found = re.findall(r"\w+", text)[1:]
    return {w for name in found if name[0].isupper() for w in plain_words(name)}


def _runs(sequence, longest):
    return {tuple(sequence[i:i + n]) for n in range(1, longest + 1) for i in range(len(sequence) - n + 1)}


class Entry:
    """One question as the checks see it: its answer's words, its text's words and runs of words."""

    def __init__(self, question, aliases):
        self.question = question
        self.answer = answer_words(question.answers[question.right], aliases)
        self.text = plain_words(question.text)
        self.runs = _runs(self.text, LONGEST_ANSWER)
        self.content = content_words(question.text)
        self.proper = proper_names(question.text)

    def names(self, answer):
        return bool(answer) and answer in self.runs

    def distinctive(self):
        """True when the answer is worth looking for in other texts: not a lone number, letter or stop word."""
        letters = "".join(w for w in self.answer if not w.isdigit())
        return len(self.answer) > 1 or (len(letters) >= 4 and self.answer[0] not in STOP_WORDS)


def _matched(name, names):
    return any(_prefix(name, other) >= min(NAME_PREFIX, len(name), len(other)) for other in names)


def _different_names(one, two):
    """True when each text names something the other does not (Sicily, Sardinia); China and Chinese agree."""
    return any(not _matched(n, two) for n in one) and any(not _matched(n, one) for n in two)


def _share(small, big):
    return len(small & big) / len(small) if small else 0.0


def _one_template(one, two):
    return bool(one.template) and one.template == two.template


def same_fact(one, two):
    """Why two entries ask the same fact, or None."""
    a, b = one.question, two.question
    if a.fact and b.fact and a.fact == b.fact:
        return "same fact key"
    if a.fact and b.fact and _one_template(a, b):
        return None
    if one.answer == two.answer and one.answer:
        shorter, longer = sorted((one.content, two.content), key=len)
        if shorter and _share(shorter, longer) >= SAME_WORDS and not _different_names(one.proper, two.proper):
            return "same answer to nearly the same words"
    if one.distinctive() and two.distinctive() and one.answer != two.answer \
            and one.names(two.answer) and two.names(one.answer):
        rest = sorted((e.content - set(one.answer) - set(two.answer) - GENERIC for e in (one, two)), key=len)
        if rest[0] and _share(rest[0], rest[1]) >= REVERSED_WORDS:
            return "the same fact asked the other way round"
    return None


def states_fact(one, other):
    """True when `one`'s text holds `other`'s right answer and nearly all its content words."""
    if not other.distinctive() or not one.names(other.answer):
        return False
    asked = other.content - set(other.answer)
    numbers = {w for w in asked if w[0].isdigit()}
    return len(asked & one.content) >= LEAK_WORDS and _share(asked, one.content) >= SAME_WORDS \
        and numbers <= one.content


class Scope:
    """The questions of one scope (the level bank, or a category table), indexed for the checks."""

    def __init__(self, name, questions, aliases):
        self.name = name
        self.entries = [Entry(q, aliases) for q in questions]
        self.by_answer, self.by_fact = {}, {}
        for entry in self.entries:
            self.by_answer.setdefault(entry.answer, []).append(entry)
            if entry.question.fact:
                self.by_fact.setdefault(entry.question.fact, []).append(entry)

    def named_in(self, entry):
        """Entries whose right answer stands in `entry`'s text, other than itself."""
        return [o for run in entry.runs for o in self.by_answer.get(run, []) if o is not entry]

    def candidates(self, entry):
        found = self.by_fact.get(entry.question.fact, []) if entry.question.fact else []
        return found + self.by_answer.get(entry.answer, []) + self.named_in(entry)

    def pairs(self):
        """(earlier, later, why) for every later entry that asks an earlier one's fact, once per later entry."""
        found, order = [], {id(e): n for n, e in enumerate(self.entries)}
        for entry in self.entries:
            earlier = sorted((c for c in self.candidates(entry) if order[id(c)] < order[id(entry)]),
                             key=lambda c: order[id(c)])
            for other in earlier:
                why = same_fact(other, entry)
                if why:
                    found.append((other, entry, why))
                    break
        return found

    def leaks(self):
        """(stating, stated) for every entry whose text states another entry's fact."""
        return [(entry, other) for entry in self.entries for other in self.named_in(entry)
                if states_fact(entry, other) and not same_fact(entry, other)]

    def mentions(self):
        """How many (text, answer) pairs there are where a text names another question's distinctive answer."""
        return sum(1 for entry in self.entries for other in self.named_in(entry) if other.distinctive())


def give_away(entry):
    """The question's word that gives its answer away, or None."""
    question = entry.question
    if question.level <= OBVIOUS_LEVEL:
        return None
    right = question.answers[question.right]
    wrong = [w for a in question.answers if a != right for w in plain_words(a)]
    for word in (w for w in words(right) if len(w) >= GIVE_AWAY_PREFIX):
        for asked in entry.content - set(entry.answer):
            if _prefix(word, asked) >= GIVE_AWAY_PREFIX and not any(
                    _prefix(word, w) >= GIVE_AWAY_PREFIX for w in wrong):
                return asked
    return None


def _prefix(one, two):
    n = 0
    while n < min(len(one), len(two)) and one[n] == two[n]:
        n += 1
    return n


def generated(*entries):
    """True when every entry comes from a generator template: a leak between those is left to the
    generators, whose templated wordings name each other's answers without giving them away."""
    return all(e.question.template for e in entries)


def scopes(questions, category_tables, aliases):
    """The level bank and each category table, as scopes."""
    return [Scope("the level bank", questions, aliases)] + \
        [Scope(f"table {name}", rows, aliases) for name, rows in category_tables.items()]


def _error(entry, message):
    return SourceError.at(entry.question.where, message)


def errors(all_scopes):
    """A SourceError for every repeated fact, every leak outside the generators' own and every give-away."""
    found = []
    for scope in all_scopes:
        found += [_error(later, f"same fact as {earlier.question.where} in {scope.name} ({why})")
                  for earlier, later, why in scope.pairs()]
        found += [_error(stating, f"states the answer of {stated.question.where} in {scope.name} "
                                  f"('{stated.question.answers[stated.question.right]}')")
                  for stating, stated in scope.leaks() if not generated(stating, stated)]
    found += [_error(entry, f"the question's word '{word}' gives its answer away at level {entry.question.level}")
              for entry in all_scopes[0].entries for word in [give_away(entry)] if word]
    return found
