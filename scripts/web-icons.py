#!/usr/bin/python3
"""Writes the page's icons from the game's own art: the splash's cat and its
sparkle on the splash's blue, as engine/platform/web/app/icon.svg and, drawn
by headless Chromium, icon-192.png and icon-512.png beside it (the PNGs are
committed: the page build does not need a browser).

usage: web-icons.py
"""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "engine", "platform", "web", "app")
EMOJI = os.path.join(ROOT, "content", "art", "emoji")
BLUE = "#30507a"  # the splash's backdrop (content/scenes/Game.json)


def inner(name):
    with open(os.path.join(EMOJI, name), encoding="utf-8") as f:
        svg = f.read()
    m = re.search(r"<svg[^>]*>(.*)</svg>", svg, re.S)
    if not m:
        sys.exit(f"web-icons: {name} is not an SVG")
    return m.group(1)


def icon_svg():
    cat, sparkle = inner("1f431.svg"), inner("2728.svg")
    # A maskable icon keeps its picture inside the middle 80%.
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">'
        f'<rect width="512" height="512" rx="96" fill="{BLUE}"/>'
        f'<svg x="96" y="120" width="320" height="320" viewBox="0 0 36 36">{cat}</svg>'
        f'<svg x="318" y="70" width="120" height="120" viewBox="0 0 36 36">{sparkle}</svg>'
        "</svg>\n")


def render(svg_path, size, png_path, tmp):
    page = os.path.join(tmp, f"icon{size}.html")
    with open(page, "w", encoding="utf-8") as f:
        f.write("<html><body style='margin:0;background:transparent'>"
                f"<img src='file://{svg_path}' width='{size}' height='{size}'></body></html>")
    subprocess.run(["chromium", "--headless=new", "--no-sandbox", "--disable-gpu",
                    "--hide-scrollbars", "--default-background-color=00000000",
                    f"--window-size={size},{size}", f"--screenshot={png_path}",
                    f"file://{page}"], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=60)


def main():
    svg_path = os.path.join(OUT, "icon.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(icon_svg())
    with tempfile.TemporaryDirectory() as tmp:
        for size in (192, 512):
            render(svg_path, size, os.path.join(OUT, f"icon-{size}.png"), tmp)
    print(json.dumps(sorted(os.listdir(OUT))))


if __name__ == "__main__":
    main()
