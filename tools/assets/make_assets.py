#!/usr/bin/env python3
"""Generates the game's shipped assets: pictures, fonts and sounds.

Usage: make_assets.py --out DIR [--sheet FILE] [--preview DIR] [--only pictures,fonts,sounds]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qmassets import fonts, preview, render, sounds  # noqa: E402


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="the assets folder to write into")
    parser.add_argument("--sheet", help="also draw the contact sheet of all pictures into this PNG")
    parser.add_argument("--preview", help="also compose screen mock-ups of the pictures into this folder")
    parser.add_argument("--only", default="pictures,fonts,sounds", help="comma-separated kinds to make")
    args = parser.parse_args(argv)
    kinds = set(args.only.split(","))
    os.makedirs(args.out, exist_ok=True)
    if "pictures" in kinds:
        surfaces = render.write_pictures(args.out)
        print(f"assets: {len(surfaces)} pictures")
        if args.sheet:
            render.contact_sheet(surfaces, args.sheet)
        if args.preview:
            preview.write_all(surfaces, args.preview)
    if "fonts" in kinds:
        fonts.install(args.out)
    if "sounds" in kinds:
        sounds.make_all(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
