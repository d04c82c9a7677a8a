#!/usr/bin/python3
"""Cuts a letter font down to the scripts the game's languages write.

usage: web-text-font.py FONT OUT DIR...

Kept: Latin (with its extensions and Vietnamese), combining marks, Greek,
Cyrillic, punctuation, currency and arrows, and every other character found in
the text files under the folders. What a player types stays within these
scripts; CJK text has its own fonts. The web build ships the cut fonts.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TEXT = (".json", ".csv", ".txt", ".cpp", ".h")
RANGES = [(0x20, 0x24F), (0x2B0, 0x36F), (0x370, 0x3FF), (0x400, 0x52F), (0x1E00, 0x1EFF),
          (0x2000, 0x206F), (0x20A0, 0x20CF), (0x2100, 0x21FF), (0x2212, 0x2212), (0x25A0, 0x25FF)]


def used(dirs):
    chars = set()
    for root in dirs:
        for folder, _, files in os.walk(root):
            for name in files:
                if not name.endswith(TEXT):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(ord(c) for c in f.read())
    return chars


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font, out, dirs = sys.argv[1], sys.argv[2], sys.argv[3:]
    chars = used(dirs)
    for lo, hi in RANGES:
        chars.update(range(lo, hi + 1))
    cmap = TTFont(font, lazy=True).getBestCmap()
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = True
    s = subset.Subsetter(options)
    f = TTFont(font)
    s.populate(unicodes=sorted(c for c in chars if c in cmap))
    s.subset(f)
    f.save(out)
    print(f"web-text-font: {os.path.basename(out)} {os.path.getsize(out) // 1024} KiB")


if __name__ == "__main__":
    main()
