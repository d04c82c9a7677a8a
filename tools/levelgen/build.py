#!/usr/bin/env python3
"""Writes content/Level/Level_N.json, content/stages.json and the level rows
of content/Localization.csv from the level modules (levels_*.py, in name
order). Rows of other keys in the table are kept as they are, where they are.

    python3 tools/levelgen/build.py [--out DIR] [TWEMOJI_SVG_DIR]

--out DIR writes the same files under DIR instead (the levelgen test compares
them with the committed ones).

With the folder of an unpacked Twemoji SVG package (npm pack @twemoji/svg),
it also refreshes content/art/emoji to the SVGs the content uses.
"""
import argparse
import csv
import glob
import importlib.util
import io
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import lib  # noqa: E402

# Rows the generator owns; all others are the table's own (the interface
# texts, and each language's name as written in every language).
GENERATED_PREFIXES = ("Text_Level_", "Win_Level_", "Hint_Level_")

# Each language's own name: the first row of names a language added to LANGS
# gets, in every column, until the table's translations replace it.
LANGUAGE_NAMES = {
    "English": "English", "Vietnamese": "Tiếng Việt", "Spanish": "Español",
    "Portuguese": "Português", "French": "Français", "German": "Deutsch",
    "Indonesian": "Bahasa Indonesia", "Russian": "Русский", "Japanese": "日本語",
    "Korean": "한국어",
}

# Said once the last level is solved.
END_CARD = [
    "More levels soon!\nYou solved every puzzle. New ones are on their way.",
    "Sắp có màn mới!\nBạn đã giải hết câu đố. Màn mới đang trên đường tới.",
    "¡Pronto habrá más niveles!\nResolviste todos los acertijos. Vienen más en camino.",
    "Mais níveis em breve!\nVocê resolveu todos os enigmas. Novos estão a caminho.",
    "D'autres niveaux arrivent !\nTu as résolu toutes les énigmes. La suite est en route.",
    "Bald gibt es mehr Level!\nDu hast alle Rätsel gelöst. Neue sind unterwegs.",
    "Level baru segera hadir!\nKamu sudah memecahkan semua teka-teki. Yang baru sedang dibuat.",
    "Скоро новые уровни!\nТы решил все загадки. Новые уже в пути.",
    "新しいステージをお楽しみに！\n全部のなぞを解いたね。次のなぞを準備中！",
    "새 레벨이 곧 나와요!\n모든 퍼즐을 풀었어요. 새 퍼즐이 오고 있어요.",
]


def load_modules():
    for path in sorted(glob.glob(os.path.join(HERE, "levels_*.py"))):
        found = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        mod = importlib.util.module_from_spec(found)
        found.loader.exec_module(mod)


def find_path(node, path):
    for part in path.split("/"):
        node = next((c for c in node.get("children", []) if c["name"] == part), None)
        if node is None:
            return None
    return node


def keep_main_drag_where_dropped(piece):
    """A solved drag level keeps its main item where the answer put it: no
    spring back (the level's poll judges an item that stays)."""
    for comp in piece.get("components", []):
        if comp.get("type") == "LevelDrag":
            item = find_path(piece, comp["mainDrag"].split(":")[0])
            for c in item.get("components", []):
                if c.get("type") == "DragDrop":
                    c["autoBack"] = False


def answer_is_punchline(piece):
    """The victory card keeps clear of the level's punchline (its showArt and
    tick): what the solution taps or drags, and where a drag ends, is the
    answer the player wants to see, so it joins the punchline. Only pictures
    the win leaves showing: an object the win hides stays out, and so does
    found evidence (collected: gone from the picture)."""
    comps = [c for c in piece.get("components", []) if c.get("type", "").startswith("Level")]
    if not comps or comps[0]["type"] == "LevelCreativeOne":
        return  # an option's button is not its answer
    comp = comps[0]
    hidden = {ref.split(":")[0] for key in ("hideArt", "hideAnim") for ref in comp.get(key, [])}
    paths = []
    for step in piece.get("solution", []):
        for verb in ("tap", "drag", "to"):
            v = step.get(verb)
            if isinstance(v, str) and v not in hidden and v not in paths:
                paths.append(v)
    art = comp.setdefault("showArt", [])
    for path in paths:
        node = find_path(piece, path)
        if node is None or not node.get("active", True):
            continue
        if any(c.get("type") == "SpriteRenderer" for c in node.get("components", [])):
            ref = path + ":SpriteRenderer"
            if ref not in art:
                art.append(ref)
    if not art:
        del comp["showArt"]


def hint_key(name, n):
    return "Hint_" + name if n == 0 else "Hint_%s_%d" % (name, n + 1)


def generated(key, rows):
    return key == "EndCard" or key in rows or key.startswith(GENERATED_PREFIXES)


def table_rows(source, rows):
    """The table's rows in its own order: the level rows (and the end card)
    replaced as one block where the first of them stood, every other row kept
    in place with its cells in LANGS order; a language of LANGS without a row
    of names gets one, under the other language rows."""
    kept = []
    block_at = None
    with open(source, encoding="utf-8", newline="") as f:
        reader = csv.reader(f)
        header = next(reader)
        for row in reader:
            if not row:
                continue
            if generated(row[0], rows):
                if block_at is None:
                    block_at = len(kept)
                continue
            cells = dict(zip(header[1:], row[1:]))
            kept.append([row[0]] + [cells.get(lang, cells.get("English", "")) for lang in lib.LANGS])
    named = [i for i, r in enumerate(kept) if r[0] in lib.LANGS]
    after = named[-1] + 1 if named else 0
    have = {kept[i][0] for i in named}
    missing = [[lang] + [LANGUAGE_NAMES.get(lang, lang)] * len(lib.LANGS)
               for lang in lib.LANGS if lang not in have]
    kept[after:after] = missing
    if block_at is None:
        block_at = len(kept)
    elif block_at >= after:
        block_at += len(missing)
    block = [[key] + cells for key, cells in rows.items()]
    return [["Key"] + lib.LANGS] + kept[:block_at] + block + kept[block_at:]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("twemoji", nargs="?", help="folder of an unpacked Twemoji SVG package")
    parser.add_argument("--out", help="write the level pieces, the stage catalog and the table "
                        "into this folder instead of content/ (the table's other rows still come "
                        "from content/Localization.csv)")
    args = parser.parse_args()
    content = os.path.join(ROOT, "content")
    out_dir = args.out or content
    load_modules()
    levels = lib.LEVELS
    level_dir = os.path.join(out_dir, "Level")
    os.makedirs(level_dir, exist_ok=True)
    for old in glob.glob(os.path.join(level_dir, "Level_*.json")):
        os.remove(old)
    stages = []
    rows = {}
    for i, lv in enumerate(levels):
        name = "Level_%d" % (i + 1)
        piece = dict(name=name)
        piece.update(lv["piece"])
        keep_main_drag_where_dropped(piece)
        answer_is_punchline(piece)
        with open(os.path.join(level_dir, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(piece, f, ensure_ascii=False, indent=1)
            f.write("\n")
        stages.append({
            "name": name, "id": name, "idThumb": "level_%d" % (i + 1), "index": i, "level": i + 1,
            "description": lv["kind"] + ": " + lv["desc"], "unlockType": "Star",
            "unlockPrice": 2 * i, "isUnlocked": i == 0, "percentPass": round(0.95 - i * 0.012, 3),
        })
        t = lv["texts"]
        rows["Text_" + name] = t["q"]
        rows["Win_" + name] = t["win"]
        for n, h in enumerate(t["hints"]):
            rows[hint_key(name, n)] = h
    rows["EndCard"] = END_CARD

    with open(os.path.join(out_dir, "stages.json"), "w", encoding="utf-8") as f:
        f.write('{\n  "associatedSheetId": "",\n  "associatedWorksheet": "",\n  "stages": [\n')
        f.write(",\n".join("    " + json.dumps(s, ensure_ascii=False) for s in stages))
        f.write("\n  ]\n}\n")

    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(
        table_rows(os.path.join(content, "Localization.csv"), rows))
    with open(os.path.join(out_dir, "Localization.csv"), "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())
    print("%d levels written" % len(levels))
    if args.twemoji:
        copy_art(args.twemoji)


def emoji_file(emoji):
    cps = [ord(c) for c in emoji]
    if 0x200D not in cps:
        cps = [c for c in cps if c != 0xFE0F]
    return "-".join("%x" % c for c in cps) + ".svg"


def emoji_sources(value, found):
    """Every "emoji:X" string inside a parsed JSON value (escaped or not in the file)."""
    if isinstance(value, str):
        if value.startswith("emoji:") and len(value) > 6:
            found.add(value[6:])
    elif isinstance(value, dict):
        for k, v in value.items():
            emoji_sources(k, found)
            emoji_sources(v, found)
    elif isinstance(value, list):
        for v in value:
            emoji_sources(v, found)


def copy_art(twemoji_dir):
    """Keeps under content/art/emoji exactly the SVGs the content and the game's
    code draw, taken from an unpacked copy of the Twemoji SVG package."""
    import re
    import shutil
    used = set()
    for path in glob.glob(os.path.join(ROOT, "content", "**", "*.json"), recursive=True):
        with open(path, encoding="utf-8") as f:
            emoji_sources(json.load(f), used)
    for folder in ("game", "engine"):
        for path in glob.glob(os.path.join(ROOT, folder, "**", "*.cpp"), recursive=True):
            with open(path, encoding="utf-8") as f:
                used.update(re.findall(r'"emoji:([^"\\]+)"', f.read()))
    art = os.path.join(ROOT, "content", "art", "emoji")
    os.makedirs(art, exist_ok=True)
    wanted = {emoji_file(e): e for e in used}
    for old in glob.glob(os.path.join(art, "*.svg")):
        if os.path.basename(old) not in wanted:
            os.remove(old)
    missing = []
    for name, e in sorted(wanted.items()):
        src = os.path.join(twemoji_dir, name)
        if os.path.exists(src):
            shutil.copyfile(src, os.path.join(art, name))
        else:
            missing.append(e)
    print("%d SVGs kept, no art for: %s" % (len(wanted) - len(missing), " ".join(missing) or "-"))


if __name__ == "__main__":
    main()
