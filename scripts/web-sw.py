#!/usr/bin/python3
"""Writes the page's service worker for one build: BUILD is a hash of the
files the page is made of, FILES their names, so that each build's worker
keeps a cache of its own (engine/platform/web/app/sw.js says why).

usage: web-sw.py WEB_BUILD TEMPLATE FILE...
"""
import hashlib
import json
import os
import sys


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    web, template, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(web, name), "rb") as f:
            digest.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    out = os.path.join(web, "sw.js")
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
