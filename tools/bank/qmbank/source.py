"""Reads question records from the text sources (format: content/README.md)."""

from dataclasses import dataclass, field

KEYS = ("Q", "A", "B", "C", "D", "R", "L", "K", "S", "T", "F", "V")
REQUIRED = ("Q", "A", "B", "C", "D", "R", "L", "S")


class SourceError(Exception):
    """A refusal that names the file and line at fault."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")
        self.path = path
        self.line = line

    @classmethod
    def at(cls, where, message):
        """A refusal at a "path:line" place, as a question's `where` names it."""
        path, line = where.rsplit(":", 1)
        return cls(path, line, message)


@dataclass
class Record:
    """One record as written: each field's text and the line it stands on."""

    path: str
    line: int
    fields: dict = field(default_factory=dict)
    lines: dict = field(default_factory=dict)

    def where(self, key=None):
        return f"{self.path}:{self.lines.get(key, self.line)}"


def _split_line(path, number, text):
    key, sep, value = text.partition(":")
    key = key.strip()
    if not sep or key not in KEYS:
        raise SourceError(path, number, f"expected 'KEY: value' with KEY one of {', '.join(KEYS)}")
    return key, value.strip()


def _add_field(record, key, value, number):
    if key in record.fields:
        raise SourceError(record.path, number, f"field {key} given twice (first on line {record.lines[key]})")
    record.fields[key] = value
    record.lines[key] = number


def _finish(record, errors):
    missing = [k for k in REQUIRED if k not in record.fields]
    if missing:
        errors.append(SourceError(record.path, record.line, f"record lacks field(s) {', '.join(missing)}"))
        return None
    return record


def read_records(path, text, errors):
    """Returns the records of one source; appends a SourceError per bad line or record."""
    records, current, broken = [], None, False
    for number, raw in enumerate(text.splitlines() + [""], start=1):
        stripped = raw.strip()
        if stripped.startswith("#"):
            continue
        if not stripped:
            if current is not None and not broken:
                done = _finish(current, errors)
                if done:
                    records.append(done)
            current, broken = None, False
            continue
        if current is None:
            current = Record(path, number)
        if broken:
            continue
        try:
            _add_field(current, *_split_line(path, number, stripped), number)
        except SourceError as error:
            errors.append(error)
            broken = True
    return records
