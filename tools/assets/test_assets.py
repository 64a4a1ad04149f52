#!/usr/bin/env python3
"""Checks the built assets against the picture manifest, the pictures the
project's shared design documents name and the pictures the game code names.

Usage: test_assets.py --assets DIR [--docs DIR] [--game DIR]
"""

import argparse
import glob
import os
import re
import sys
import unittest

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qmassets import fonts, manifest, sounds  # noqa: E402

PNG_NAME = re.compile(r'"(res/[^"\n]*?\.png)"')
THEME_PREFIX = "res/" + manifest.CHRISTMAS_FOLDER
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
CODE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc")

ARGS = argparse.Namespace(assets=None, docs=None, game=None)


def required_files(name, pictures):
    """The files a named picture needs, or an error text when the manifest cannot supply it."""
    themed = name.startswith(THEME_PREFIX)
    base = name[len(THEME_PREFIX):] if themed else name[len("res/"):]
    picture = pictures.get(base)
    if picture is None:
        return None, f"{name}: not in the manifest"
    if themed and not picture.themed:
        return None, f"{name}: {base} is not a themed picture"
    return ["res/" + rel for rel, _ in manifest.files(picture)], None


def names_in_text(text):
    """Literal picture names; printf patterns such as "res/audience%d.png" are left out."""
    return sorted({n for n in PNG_NAME.findall(text) if "%" not in n})


def names_in_code(folder):
    found = set()
    for root, _, files in os.walk(folder):
        for f in files:
            if f.endswith(CODE_SUFFIXES):
                with open(os.path.join(root, f), encoding="utf-8", errors="replace") as src:
                    found.update(names_in_text(src.read()))
    return sorted(found)


def png_size(path):
    with open(path, "rb") as f:
        if f.read(8) != PNG_SIGNATURE:
            raise ValueError("not a PNG file")
    surface = cairo.ImageSurface.create_from_png(path)
    return surface.get_width(), surface.get_height()


class ResolutionTest(unittest.TestCase):
    """The name rule itself: a Christmas name needs a themed picture of the same name."""

    def test_names(self):
        pictures = manifest.by_name()
        cases = [
            ("res/background.png", ["res/background.png", THEME_PREFIX + "background.png"], None),
            (THEME_PREFIX + "timnguoichoi/timnguoichoi.png",
             ["res/timnguoichoi/timnguoichoi.png", THEME_PREFIX + "timnguoichoi/timnguoichoi.png"], None),
            ("res/ansa.png", ["res/ansa.png"], None),
            (THEME_PREFIX + "ansa.png", None, "not a themed picture"),
            ("res/nothing_like_this.png", None, "not in the manifest"),
        ]
        for name, files, error in cases:
            with self.subTest(name=name):
                got, why = required_files(name, pictures)
                self.assertEqual(got, files)
                if error:
                    self.assertIn(error, why)

    def test_patterns_and_quotes(self):
        text = 'a "res/x.png" b "res/audience%d.png" c "res/sub/y.png" "res/x.png"'
        self.assertEqual(names_in_text(text), ["res/sub/y.png", "res/x.png"])


class BuiltAssetsTest(unittest.TestCase):

    def _check_names(self, names):
        pictures = manifest.by_name()
        problems = []
        for name in names:
            files, error = required_files(name, pictures)
            if error:
                problems.append(error)
                continue
            problems += [f"{name}: {f} missing" for f in files
                         if not os.path.isfile(os.path.join(ARGS.assets, f))]
        self.assertEqual(problems, [])

    def test_manifest_pictures_decode_at_their_size(self):
        problems = []
        for picture in manifest.PICTURES:
            for rel, _ in manifest.files(picture):
                path = os.path.join(ARGS.assets, "res", rel)
                try:
                    size = png_size(path)
                except (OSError, ValueError, cairo.Error) as error:
                    problems.append(f"res/{rel}: {error}")
                    continue
                if size != (picture.width, picture.height):
                    problems.append(f"res/{rel}: {size}, manifest says {(picture.width, picture.height)}")
        self.assertEqual(problems, [])

    def test_manifest_has_no_duplicates(self):
        names = [p.name for p in manifest.PICTURES]
        self.assertEqual(len(names), len(set(names)))

    def test_pictures_named_in_the_design_documents(self):
        documents = sorted(glob.glob(os.path.join(ARGS.docs, "*.md"))) if ARGS.docs else []
        if not documents:
            self.skipTest(f"no design documents in {ARGS.docs}; their picture names are not checked")
        names = set()
        for document in documents:
            with open(document, encoding="utf-8") as f:
                names |= set(names_in_text(f.read()))
        self.assertGreater(len(names), 100)
        self._check_names(names)

    def test_pictures_named_by_the_game(self):
        names = names_in_code(ARGS.game) if ARGS.game and os.path.isdir(ARGS.game) else []
        print(f"\n  the game code names {len(names)} pictures", file=sys.stderr)
        self._check_names(names)

    def test_fonts_with_licences(self):
        for name, _, _ in fonts.FONTS:
            path = os.path.join(ARGS.assets, "fonts", name)
            with self.subTest(font=name), open(path, "rb") as f:
                self.assertIn(f.read(4), (b"\x00\x01\x00\x00", b"true", b"OTTO"))
                self.assertTrue(os.path.getsize(os.path.join(ARGS.assets, "fonts", fonts.licence_name(name))) > 0)

    def test_sounds_are_mp3(self):
        for name in sounds.SOUNDS:
            path = os.path.join(ARGS.assets, "sound", name + ".mp3")
            with self.subTest(sound=name), open(path, "rb") as f:
                head = f.read(3)
                self.assertTrue(head == b"ID3" or (head[0] == 0xFF and head[1] & 0xE0 == 0xE0), head)
                self.assertGreater(os.path.getsize(path), 2000)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True)
    parser.add_argument("--docs")
    parser.add_argument("--game")
    args, rest = parser.parse_known_args()
    ARGS.__dict__.update(vars(args))
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
