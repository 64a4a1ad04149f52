"""Animal questions: classes of familiar animals, young animals, groups, males and females.

Each fact needs two sources that agree: the hand-kept list of familiar animals
or the BSD quiz files, and WordNet's noun database.
"""

import os
import re

from . import bsdquiz
from .questions import make, new_rng
from .wordnet import WordNet

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLASS_WORDS = {"mammal": "mammal", "bird": "bird", "reptile": "reptile", "amphibian": "amphibian",
               "fish": "fish", "insect": "insect", "arachnid": "arachnid", "crustacean": "crustacean",
               "mollusc": "mollusk"}
# Classes an animal is most often mistaken for: the distractors of hard questions.
CONFUSED = {"mammal": ["fish", "bird", "reptile"], "bird": ["mammal", "reptile", "insect"],
            "reptile": ["amphibian", "mammal", "fish"], "amphibian": ["reptile", "fish", "mammal"],
            "fish": ["mammal", "amphibian", "reptile"], "insect": ["arachnid", "crustacean", "bird"],
            "arachnid": ["insect", "crustacean", "mollusc"], "crustacean": ["insect", "mollusc", "fish"],
            "mollusc": ["crustacean", "fish", "arachnid"]}
WORDNET = "WordNet"
BSD = "bsdgames quiz"


def article(word):
    return ("an " if word[0] in "aeiou" else "a ") + word


def animal_class(wordnet, name):
    """The classes WordNet gives the animal senses of a name."""
    found = set()
    for sense in wordnet.senses(name):
        above = {w for s in wordnet.ancestors(sense) for w in s.words}
        if "animal" in above:
            found |= {c for c, word in CLASS_WORDS.items() if word in above}
    return found


def class_questions(wordnet, rng):
    out = []
    with open(os.path.join(HERE, "familiar_animals.txt"), encoding="utf-8") as data:
        rows = [line.split() for line in data if line.strip() and not line.startswith("#")]
    for *words, kind, level in rows:
        name = " ".join(words)
        if kind not in animal_class(wordnet, name):
            continue
        level = int(level)
        others = CONFUSED[kind] if level >= 5 else [c for c in CLASS_WORDS if c not in CONFUSED[kind] + [kind]]
        rng.shuffle(others)
        others += [c for c in CLASS_WORDS if c not in others]
        out.append(make(rng, f"What kind of animal is {article(name)}?", kind.capitalize(),
                        [c.capitalize() for c in others], level, "nature", f"familiar animals list; {WORDNET}"))
    return out


def _gloss_mentions(wordnet, term, animal):
    pattern = re.compile(rf"\b{re.escape(animal.lower())}s?\b")
    return any(pattern.search(g.split(";")[0].lower()) for g in wordnet.glosses(term))


def _is_animal(wordnet, word):
    return any("animal" in {w for a in wordnet.ancestors(sense) for w in a.words} for sense in wordnet.senses(word))


def _one_answer(pairs):
    """(answer, subject) pairs whose subject has a single answer; a subject with two is left out."""
    answers = {}
    for answer, subject in pairs:
        answers.setdefault(subject, set()).add(answer)
    return [(a, s) for a, s in pairs if len(answers[s]) == 1]


def _term_questions(rng, pairs, all_terms, text, level_of, sources):
    out, seen = [], set()
    for term, subject in _one_answer(pairs):
        if subject in seen:
            continue
        seen.add(subject)
        pool = [t.capitalize() for t in sorted(all_terms) if t != term]
        rng.shuffle(pool)
        out.append(make(rng, text.format(subject), term.capitalize(), pool, level_of(term, subject), "nature",
                        sources))
    return out


def young_questions(wordnet, rng):
    pairs = []
    for young, adults in bsdquiz.read("babies"):
        term = bsdquiz.first(young)
        pairs += [(term, a) for a in bsdquiz.variants(adults)
                  if a not in ("bird", "fish") and _gloss_mentions(wordnet, term, a)]
    common = ("cat", "dog", "duck", "sheep", "pig", "cow", "lion", "frog", "kangaroo")
    return _term_questions(rng, pairs, {t for t, _ in pairs}, "What is a young {} called?",
                           lambda t, a: 2 if a in common else 4, f"{BSD}; {WORDNET}")


def group_questions(wordnet, rng):
    pairs = []
    rows = bsdquiz.read("collectives")
    for members, groups in rows:
        group = bsdquiz.first(groups)
        for plural in bsdquiz.variants(members):
            singular = plural[:-1] if plural.endswith("s") else plural
            if " " not in plural and _is_animal(wordnet, singular) and _gloss_mentions(wordnet, group, singular):
                pairs.append((group, plural))
    common = ("herd", "flock", "pack", "swarm", "school", "pride")
    return _term_questions(rng, pairs, {bsdquiz.first(g) for _, g in rows}, "What is the name for a group of {}?",
                           lambda g, m: 4 if g in common else 8, f"{BSD}; {WORDNET}")


def sex_questions(wordnet, rng):
    """'What is a male duck called?' where WordNet's gloss names the sex and an animal."""
    pairs = []
    for male, female in bsdquiz.read("sexes"):
        for sex, term in (("male", bsdquiz.first(male)), ("female", bsdquiz.first(female))):
            for gloss in wordnet.glosses(term):
                match = re.search(rf"\b{sex} (?:of (?:a |the )?)?(?:wild or domestic )?([a-z]+)\b", gloss.split(";")[0])
                if match and _is_animal(wordnet, match.group(1)) and match.group(1) not in ("mammal", "equine"):
                    pairs.append((term, f"{sex} {match.group(1)}"))
                    break
    return _term_questions(rng, pairs, {t for t, _ in pairs}, "What is a {} called?", lambda t, a: 6,
                           f"{BSD}; {WORDNET}")


def generate():
    rng = new_rng("nature")
    wordnet = WordNet()
    groups = {
        "nature-animal-classes": class_questions(wordnet, rng),
        "nature-young-animals": young_questions(wordnet, rng) + sex_questions(wordnet, rng),
        "nature-animal-groups": group_questions(wordnet, rng),
    }
    return {name: [q for q in qs if q] for name, qs in groups.items()}
