"""Rules over a question's meaning and over whole tables, beyond the per-record form rules.

- a wrong answer may not name the same thing as the right one: a whole-word part
  of it ("Franc" beside "CFA franc") or a known alias ("Rial" beside "Riyal");
- above level 3 a capital question may not spell the capital inside the country's
  name (Tunis, Tunisia) or the country inside the capital (Kuwait City, Kuwait);
- one table may not ask the same fact twice, whatever the wording: by the records'
  fact keys (F:) where both give one, otherwise by the same right answer to a
  question made of nearly the same words;
- no template (T:) may fill more than a quarter of a level table.
"""

import re
import unicodedata

from .rules import normal
from .source import SourceError

OBVIOUS_CAPITAL_LEVEL = 3
TEMPLATE_SHARE = 0.25
# Two questions with the same right answer ask the same fact when at least this
# share of the shorter one's content words stands in the other too.
SAME_WORDS = 0.75
STOP_WORDS = set("""a an the of in on at to by for from with and or as is are was were be been has have had do does
did what which who whom whose where when how many much its it this that these those called name named known
used usually most first""".split())
SYNONYMS = {"baby": "young", "babie": "young", "offspring": "young"}
NUMBERS = {w: str(n) for n, w in enumerate("zero one two three four five six seven eight nine ten eleven twelve".split())}
CAPITAL_OF = re.compile(r"^What is the capital of (?:the )?(?:(?:US state|Canadian province) of )?(.+)\?$")
CAPITAL_IS = re.compile(r"^(.+) is the capital of which (?:country|US state|Canadian province)\?$")


def letters(text):
    """Lower-case letters only, accents dropped: the spelling two names are compared by."""
    plain = unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode()
    return re.sub(r"[^a-z]", "", plain.lower())


def words(text):
    plain = unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode()
    return re.findall(r"[a-z0-9+]+(?:[-.,'][a-z0-9]+)*", plain.lower().replace("'s ", " "))


def read_aliases(path):
    """Groups of names for one thing, one group a line: 'Rial = Riyal'. Returns name -> group key."""
    groups = {}
    with open(path, encoding="utf-8") as data:
        for number, line in enumerate(data, start=1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            names = [normal(n) for n in line.split("=") if n.strip()]
            if len(names) < 2:
                raise SourceError(path, number, "an alias line needs two names or more, separated by '='")
            for name in names:
                groups[name] = names[0]
    return groups


def _contains_words(longer, shorter):
    """True when the words of `shorter` stand in `longer` as a run of whole words."""
    big, small = words(longer), words(shorter)
    return 0 < len(small) < len(big) and any(big[i:i + len(small)] == small for i in range(len(big)))


def same_thing(right, wrong, aliases):
    """Why `wrong` names what `right` names, or None."""
    if _contains_words(right, wrong) or _contains_words(wrong, right):
        return "is a whole-word part of the right answer" if _contains_words(right, wrong) \
            else "contains the right answer"
    key = aliases.get(normal(right))
    if key is not None and aliases.get(normal(wrong)) == key:
        return "is an alias of the right answer"
    return None


def capital_and_place(question):
    """(capital, place) when the question asks a capital of a named place, else None."""
    right = question.answers[question.right]
    asked = CAPITAL_OF.match(question.text)
    if asked:
        return right, asked.group(1)
    asked = CAPITAL_IS.match(question.text)
    if asked:
        return asked.group(1), right
    return None


def capital_spelled_in_name(question):
    pair = capital_and_place(question)
    if pair is None or question.level <= OBVIOUS_CAPITAL_LEVEL:
        return False
    capital, place = (letters(t) for t in pair)
    return bool(capital) and bool(place) and (capital in place or place in capital)


def meaning_errors(question, aliases):
    """A SourceError for each wrong answer that names the right one, and for a giveaway capital."""
    errors = []
    path, line = question.where.rsplit(":", 1)
    right = question.answers[question.right]
    for letter, wrong in zip("ABCD", question.answers):
        if wrong == right:
            continue
        why = same_thing(right, wrong, aliases)
        if why:
            errors.append(SourceError(path, line, f"wrong answer {letter} '{wrong}' {why} '{right}'"))
    if capital_spelled_in_name(question):
        errors.append(SourceError(path, line, f"the capital is spelled in the place's name, "
                                              f"too plain for level {question.level}"))
    return errors


def _stem(word):
    return word[:-1] if len(word) > 3 and word.endswith("s") and not word.endswith("ss") else word


def content_words(text):
    return {SYNONYMS.get(_stem(w), _stem(w)) for w in words(text) if w not in STOP_WORDS}


def answer_key(question):
    """The right answer as a fact is compared by: number words read as digits."""
    return " ".join(NUMBERS.get(w, w) for w in words(question.answers[question.right]))


def _same_fact(one, two):
    if one.fact and two.fact:
        return one.fact == two.fact
    if answer_key(one) != answer_key(two):
        return False
    a, b = content_words(one.text), content_words(two.text)
    return bool(a and b) and len(a & b) / min(len(a), len(b)) >= SAME_WORDS


def fact_duplicates(table, questions):
    """A SourceError for every question of one table that asks a fact an earlier one asks."""
    errors, by_fact, by_answer = [], {}, {}
    for question in questions:
        candidates = by_fact.get(question.fact, []) if question.fact else []
        candidates = candidates + by_answer.get(answer_key(question), [])
        earlier = next((c for c in candidates if _same_fact(c, question)), None)
        if earlier is not None:
            path, line = question.where.rsplit(":", 1)
            errors.append(SourceError(path, line, f"same fact as {earlier.where} in table {table}"))
            continue
        if question.fact:
            by_fact.setdefault(question.fact, []).append(question)
        by_answer.setdefault(answer_key(question), []).append(question)
    return errors


def largest_template(questions):
    """(template, count) of the template with most rows, or (None, 0) when no row names one."""
    counts = {}
    for question in questions:
        if question.template:
            counts[question.template] = counts.get(question.template, 0) + 1
    if not counts:
        return None, 0
    template = max(sorted(counts), key=counts.get)
    return template, counts[template]


def template_errors(table, questions):
    template, count = largest_template(questions)
    if not questions or count <= TEMPLATE_SHARE * len(questions):
        return []
    first = next(q for q in questions if q.template == template)
    path, line = first.where.rsplit(":", 1)
    return [SourceError(path, line, f"template '{template}' fills {count} of {len(questions)} rows of {table}, "
                                    f"more than a quarter")]
