"""Writes a bank as SQLite and its row counts as JSON."""

import json
import os
import sqlite3

COLUMNS = '"_id" INTEGER PRIMARY KEY, "question" TEXT NOT NULL, "a" TEXT NOT NULL, "b" TEXT NOT NULL, ' \
          '"c" TEXT NOT NULL, "d" TEXT NOT NULL, "answer" INTEGER NOT NULL'


def _replace(path, write):
    """Writes through a temporary file so that a failed build leaves no half-made bank."""
    temporary = path + ".tmp"
    if os.path.exists(temporary):
        os.remove(temporary)
    write(temporary)
    os.replace(temporary, path)


def write_sqlite(path, tables):
    """tables: name -> rows, written in the given order."""
    def write(target):
        connection = sqlite3.connect(target)
        with connection:
            for name, table_rows in tables.items():
                connection.execute(f'CREATE TABLE "{name}" ({COLUMNS})')
                connection.executemany(f'INSERT INTO "{name}" VALUES (?, ?, ?, ?, ?, ?, ?)', table_rows)
        connection.close()
    _replace(path, write)


def write_counts(path, tables):
    def write(target):
        with open(target, "w", encoding="utf-8") as out:
            out.write(json.dumps([len(table_rows) for table_rows in tables.values()]) + "\n")
    _replace(path, write)
