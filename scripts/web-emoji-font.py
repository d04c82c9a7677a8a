#!/usr/bin/python3
"""Cuts the colour-emoji font down to the characters the game can draw with it.

usage: web-emoji-font.py FONT OUT DIR...

Every character above U+00FF found in the text files under the folders (the
content, and game code that names emoji) is kept, with the font's sequences
(skin tones, flags, joined emoji) that those characters form. The web build
ships this cut instead of the whole 11 MB font.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TEXT = (".json", ".csv", ".txt", ".cpp", ".h")


def used(dirs):
    chars = set()
    for root in dirs:
        for folder, _, files in os.walk(root):
            for name in files:
                if not name.endswith(TEXT):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(ord(c) for c in f.read() if ord(c) > 0xFF)
    return chars


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font, out, dirs = sys.argv[1], sys.argv[2], sys.argv[3:]
    chars = used(dirs)
    cmap = TTFont(font, lazy=True).getBestCmap()
    keep = sorted(c for c in chars if c in cmap)
    # Sequence parts: joiner, variation selector, skin tones, keycap, tags.
    keep += [0x200D, 0xFE0F, 0x20E3] + list(range(0x1F3FB, 0x1F400))
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables = []
    s = subset.Subsetter(options)
    f = TTFont(font)
    s.populate(unicodes=[c for c in keep if c in cmap])
    s.subset(f)
    f.save(out)
    print(f"web-emoji-font: {len(keep)} characters, {os.path.getsize(out) // 1024} KiB")


if __name__ == "__main__":
    main()
