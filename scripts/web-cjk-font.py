#!/usr/bin/python3
"""Cuts the Japanese face of a Noto Sans CJK collection down to the characters
the game's texts draw with it.

usage: web-cjk-font.py FONT OUT --letters LETTERFONT... -- DIR...

Kept: every character of the text files under the folders (the text table,
the levels, the game's own labels) that the letter fonts lack, so that the
text drawing falls back to this font for it (a character every letter font
holds never reaches it). OUT is a collection of that one face under the name
the desktop's font lookup already knows (NotoSansCJK-Regular.ttc, -Bold.ttc);
the whole collection is 19 MB, the cut about 200 KB.
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

TEXT = (".json", ".csv", ".txt", ".cpp", ".h")
# The text drawing lays out horizontally and in no particular language: the
# vertical forms and the other regions' local forms are never asked for.
UNUSED_FEATURES = {"vert", "vrt2", "valt", "vkrn", "vpal", "vhal", "vchw", "locl"}


def used(dirs):
    chars = set()
    for root in dirs:
        for folder, _, files in os.walk(root):
            for name in files:
                if name.endswith(TEXT):
                    with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                        chars.update(ord(c) for c in f.read())
    return chars


def main():
    parser = argparse.ArgumentParser(usage="web-cjk-font.py FONT OUT --letters LETTERFONT... -- DIR...")
    parser.add_argument("font")
    parser.add_argument("out")
    parser.add_argument("--letters", nargs="+", required=True)
    parser.add_argument("dirs", nargs="+")
    args = parser.parse_args()

    # A collection's first face, as the desktop opens it (the Japanese one,
    # which also holds Hangul).
    face = TTFont(args.font, fontNumber=0)
    cmap = face.getBestCmap()
    letters = [TTFont(p, lazy=True).getBestCmap() for p in args.letters]
    kept = sorted(c for c in used(args.dirs) if c in cmap and not all(c in m for m in letters))

    options = subset.Options()
    options.layout_features = [f for f in options.layout_features if f not in UNUSED_FEATURES]
    options.notdef_outline = True
    # The hints stay: without them the glyphs come out unlike the desktop's
    # (for some 50 KB less on the compressed download).
    options.hinting = True
    s = subset.Subsetter(options)
    s.populate(unicodes=kept)
    s.subset(face)
    out = TTCollection()
    out.fonts = [face]
    out.save(args.out)
    print(f"web-cjk-font: {os.path.basename(args.out)} {len(kept)} characters, "
          f"{os.path.getsize(args.out) // 1024} KiB")


if __name__ == "__main__":
    sys.exit(main())
