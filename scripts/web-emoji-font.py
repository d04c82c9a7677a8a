#!/usr/bin/python3
"""Cuts the colour-emoji font down to the characters the game can draw with it.

usage: web-emoji-font.py FONT OUT CONTENT_DIR DIR...

Every character above U+00FF found in the text files under the folders (the
content, and game code that names emoji) is kept, except in sprite sources
("emoji:X") whose picture is an SVG under CONTENT_DIR/art/emoji, with the font's sequences
(skin tones, flags, joined emoji) that those characters form. The web build
ships this cut instead of the whole 11 MB font.
"""
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TEXT = (".json", ".csv", ".txt", ".cpp", ".h")
# A sprite source naming an emoji picture: "emoji:🐘".
SPRITE = re.compile(r'emoji:([^"\\\s,\]]+)')


def art_file(emoji):
    """The picture's file under content/art/emoji, named as engine/render/VectorArt.cpp names it."""
    cps = [ord(c) for c in emoji]
    joined = 0x200D in cps
    return "-".join(f"{cp:x}" for cp in cps if joined or cp != 0xFE0F) + ".svg"


def used(dirs, art):
    """Characters the font may have to draw: all but sprites that have their SVG picture."""
    chars = set()
    drawn = lambda m: "" if os.path.isfile(os.path.join(art, art_file(m.group(1)))) else m.group(0)
    for root in dirs:
        for folder, _, files in os.walk(root):
            for name in files:
                if not name.endswith(TEXT):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                    text = SPRITE.sub(drawn, f.read())
                    chars.update(ord(c) for c in text if ord(c) > 0xFF)
    return chars


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font, out, dirs = sys.argv[1], sys.argv[2], sys.argv[3:]
    art = os.path.join(dirs[0], "art", "emoji")
    chars = used(dirs, art)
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
