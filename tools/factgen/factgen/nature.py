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
# Tuples, so that no question can change the list the next one reads.
CONFUSED = {"mammal": ("fish", "bird", "reptile"), "bird": ("mammal", "reptile", "insect"),
            "reptile": ("amphibian", "mammal", "fish"), "amphibian": ("reptile", "fish", "mammal"),
            "fish": ("mammal", "amphibian", "reptile"), "insect": ("arachnid", "crustacean", "bird"),
            "arachnid": ("insect", "crustacean", "mollusc"), "crustacean": ("insect", "mollusc", "fish"),
            "mollusc": ("crustacean", "fish", "arachnid")}
# Words a gloss puts before an animal to narrow it; a gloss names "a young horse"
# only when these words before the animal are exactly the question's.
QUALIFIERS = ("young", "male", "female")
# Ancestors too wide to say which animal a gloss means ("a group of hunting animals").
TOO_WIDE = {"animal", "animate being", "beast", "brute", "creature", "fauna", "organism", "being", "living thing",
            "animate thing", "whole", "unit", "object", "physical object", "entity", "physical entity",
            "chordate", "vertebrate", "craniate", "mammal", "mammalian", "person", "individual", "someone",
            "somebody", "mortal", "soul", "causal agent", "cause", "causal agency", "large person"}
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
        others = list(CONFUSED[kind]) if level >= 5 else \
            [c for c in CLASS_WORDS if c not in CONFUSED[kind] and c != kind]
        rng.shuffle(others)
        others = others + [c for c in CLASS_WORDS if c not in others]
        out.append(make(rng, f"What kind of animal is {article(name)}?", kind.capitalize(),
                        [c.capitalize() for c in others], level, "nature", f"familiar animals list; {WORDNET}",
                        template="animal-class", fact=f"class of {name}"))
    return out


def names_with(clause, nouns, qualifiers):
    """True when the gloss clause names one of `nouns` with exactly `qualifiers` (of QUALIFIERS) before it:
    "a young horse" names a young horse, "a young female horse" does not name a female horse."""
    text = clause.lower()
    for noun in nouns:
        found = re.search(rf"\b{re.escape(noun.lower())}(?:e?s)?\b", text)
        if found and set(re.findall(r"[a-z]+", text[:found.start()])) & set(QUALIFIERS) == set(qualifiers):
            return True
    return False


def _is_animal(wordnet, word):
    return any("animal" in {w for a in wordnet.ancestors(sense) for w in a.words} for sense in wordnet.senses(word))


def _familiar():
    with open(os.path.join(HERE, "familiar_terms.txt"), encoding="utf-8") as data:
        return {w for line in data if not line.startswith("#") for w in line.split()}


class Terms:
    """Names (young, group, sex) that the BSD quiz gives an animal and WordNet's glosses confirm."""

    def __init__(self, wordnet, qualifiers):
        self.wordnet, self.qualifiers = wordnet, qualifiers
        self.familiar = _familiar()

    def nouns(self, animal):
        """The animal and its narrower ancestors, the animal first: what a gloss may call it."""
        singular = animal[:-1] if animal.endswith("s") and not animal.endswith("ss") else animal
        found = [animal, singular]
        for sense in self.wordnet.senses(singular):
            above = [w for a in self.wordnet.ancestors(sense) for w in a.words]
            if "animal" in above:
                found += [w for w in above if w not in TOO_WIDE]
        return found

    def confirms(self, term, animal):
        nouns = self.nouns(animal)
        return any(names_with(g.split(";")[0], nouns, self.qualifiers) for g in self.wordnet.glosses(term))

    def best(self, terms, animal):
        """The confirmed name to ask: a familiar one first, otherwise the first the quiz lists."""
        confirmed = [t for t in terms if self.confirms(t, animal)]
        familiar = [t for t in confirmed if t in self.familiar]
        return (familiar or confirmed or [None])[0]


def _term_questions(rng, terms, accepted, text, level_of, template, sources):
    """accepted: animal -> every name the sources accept for it. None of those is offered as wrong,
    nor any name whose gloss also fits the animal."""
    pool_terms = sorted({t for names in accepted.values() for t in names})
    out = []
    for subject, names in accepted.items():
        right = terms.best(names, subject)
        if right is None:
            continue
        pool = [t.capitalize() for t in pool_terms if t not in names and not terms.confirms(t, subject)]
        rng.shuffle(pool)
        out.append(make(rng, text.format(subject), right.capitalize(), pool, level_of(right, subject), "nature",
                        sources, template=template, fact=text.format(subject)))
    return out


def young_questions(wordnet, rng):
    accepted = {}
    for young, adults in bsdquiz.read("babies"):
        for adult in bsdquiz.variants(adults):
            if adult not in ("bird", "fish"):
                accepted.setdefault(adult, []).extend(bsdquiz.variants(young))
    common = ("cat", "dog", "duck", "sheep", "pig", "cow", "lion", "frog", "kangaroo")
    return _term_questions(rng, Terms(wordnet, ("young",)), accepted, "What is a young {} called?",
                           lambda t, a: 2 if a in common else 4, "young", f"{BSD}; {WORDNET}")


def group_questions(wordnet, rng):
    accepted = {}
    for members, groups in bsdquiz.read("collectives"):
        for plural in bsdquiz.variants(members):
            singular = plural[:-1] if plural.endswith("s") else plural
            if " " not in plural and _is_animal(wordnet, singular):
                accepted.setdefault(plural, []).extend(bsdquiz.variants(groups))
    common = ("herd", "flock", "pack", "swarm", "school", "pride", "pod")
    return _term_questions(rng, Terms(wordnet, ()), accepted, "What is the name for a group of {}?",
                           lambda g, m: 4 if g in common else 8, "group", f"{BSD}; {WORDNET}")


def _sexed_animal(wordnet, term, sex):
    """The animal a gloss names as "<sex> <animal>" without "young" (a filly is no plain female horse)."""
    for gloss in wordnet.glosses(term):
        clause = gloss.split(";")[0].lower()
        match = re.search(rf"\b{sex} (?:of (?:a |the )?)?(?:wild or domestic )?([a-z]+)\b", clause)
        if match and "young" not in clause[:match.start()].split() and _is_animal(wordnet, match.group(1)):
            return match.group(1)
    return None


def sex_questions(wordnet, rng):
    """'What is a male duck called?' where WordNet's glosses name the sex and the animal. A gloss
    may name a wider kind ("female equine animal" for a mare) when the pair's other name gives the
    animal ("adult male horse" for a stallion) and that animal is of the wider kind."""
    accepted = {}
    for male, female in bsdquiz.read("sexes"):
        names = {"male": bsdquiz.variants(male), "female": bsdquiz.variants(female)}
        found = {sex: _sexed_animal(wordnet, names[sex][0], sex) for sex in names}
        for sex, other in (("male", "female"), ("female", "male")):
            animal = found[sex]
            if animal in ("mammal", "cattle", None):
                continue
            if found[other] and found[other] != animal and animal in Terms(wordnet, ()).nouns(found[other]):
                animal = found[other]
            accepted.setdefault(f"{sex} {animal}", []).extend(names[sex])
    terms = SexTerms(wordnet)
    return _term_questions(rng, terms, accepted, "What is a {} called?", lambda t, a: 6, "sex",
                           f"{BSD}; {WORDNET}")


class SexTerms(Terms):
    """Terms for "male horse" and the like: the sex is the qualifier, the animal the noun."""

    def __init__(self, wordnet):
        super().__init__(wordnet, ())

    def confirms(self, term, subject):
        sex, animal = subject.split(" ", 1)
        nouns = self.nouns(animal)
        for gloss in self.wordnet.glosses(term):
            if names_with(gloss.split(";")[0], nouns, (sex,)):
                return True
        return False


def generate():
    rng = new_rng("nature")
    wordnet = WordNet()
    groups = {
        "nature-animal-classes": class_questions(wordnet, rng),
        "nature-young-animals": young_questions(wordnet, rng) + sex_questions(wordnet, rng),
        "nature-animal-groups": group_questions(wordnet, rng),
    }
    return {name: [q for q in qs if q] for name, qs in groups.items()}
