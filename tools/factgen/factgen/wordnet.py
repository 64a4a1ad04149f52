"""Reads WordNet's noun database (Debian's wordnet-base) for glosses and hypernyms."""

WORDNET_DIR = "/usr/share/wordnet"


class Synset:
    def __init__(self, line):
        head, _, gloss = line.partition(" | ")
        parts = head.split()
        count = int(parts[3], 16)
        self.words = [parts[4 + 2 * k].replace("_", " ") for k in range(count)]
        rest = parts[4 + 2 * count:]
        pointers = int(rest[0])
        self.hypernyms = [rest[1 + 4 * k + 1] for k in range(pointers) if rest[1 + 4 * k] in ("@", "@i")]
        self.gloss = gloss.strip()


class WordNet:
    def __init__(self):
        self._synsets = {}
        with open(f"{WORDNET_DIR}/data.noun", encoding="utf-8") as data:
            for line in data:
                if not line.startswith(" "):
                    self._synsets[line[:8]] = Synset(line)
        self._index = {}
        with open(f"{WORDNET_DIR}/index.noun", encoding="utf-8") as index:
            for line in index:
                if not line.startswith(" "):
                    parts = line.split()
                    self._index[parts[0]] = [p for p in parts if len(p) == 8 and p.isdigit()]

    def senses(self, word):
        """The noun synsets of a word, most common first."""
        return [self._synsets[o] for o in self._index.get(word.lower().replace(" ", "_"), [])]

    def glosses(self, word):
        return [s.gloss for s in self.senses(word)]

    def ancestors(self, synset):
        """Every synset above this one through hypernyms."""
        seen, todo = [], list(synset.hypernyms)
        while todo:
            offset = todo.pop()
            if offset not in seen:
                seen.append(offset)
                todo += self._synsets[offset].hypernyms
        return [self._synsets[o] for o in seen]

    def all_synsets(self):
        return self._synsets.values()
