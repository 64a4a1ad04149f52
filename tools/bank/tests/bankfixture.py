"""Small content folders for the builder's tests."""

import os
import subprocess
import sys

TOOL = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "build_banks.py")

FIELDS = ("Q", "A", "B", "C", "D", "R", "L", "K", "S", "T", "F", "V")


def record(n=1, **fields):
    """A valid record's text, numbered n, with fields replaced (None drops a field)."""
    values = {"Q": f"Which number is this, question {n}?", "A": f"Right {n}", "B": f"Wrong one {n}",
              "C": f"Wrong two {n}", "D": f"Wrong three {n}", "R": "A", "L": "1", "K": "science",
              "S": "written"}
    values.update(fields)
    return "".join(f"{k}: {values[k]}\n" for k in FIELDS if values.get(k) is not None)


def records(count, **fields):
    return "\n".join(record(n, **fields) for n in range(1, count + 1))


def write_content(root, files):
    """files: path below content/ -> text (str) or bytes."""
    content = os.path.join(root, "content")
    for name, text in files.items():
        path = os.path.join(content, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(text.encode("utf-8") if isinstance(text, str) else text)
    return content


def run_builder(content, out=None, *options):
    command = [sys.executable, TOOL, "--content", content] + (["--out", out] if out else []) + list(options)
    return subprocess.run(command, capture_output=True, text=True)
