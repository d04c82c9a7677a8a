#!/usr/bin/env python3
"""The level generator, run into a temporary folder, must write exactly the
committed level pieces, stage catalog and localisation table: an edit made to
one side only (a text fixed in the table, a level module changed without a
run) fails here instead of being lost at the next run.

usage: levelgen_matches_content.py [REPO]
"""
import difflib
import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def main():
    problems = []
    with tempfile.TemporaryDirectory() as out:
        # -B: nothing is written beside the level modules.
        run = subprocess.run([sys.executable, "-B", os.path.join(ROOT, "tools", "levelgen", "build.py"),
                              "--out", out], capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit("levelgen: build.py failed:\n" + run.stdout + run.stderr)
        levels = lambda d: {os.path.relpath(p, d) for p in glob.glob(os.path.join(d, "Level", "Level_*.json"))}
        made, committed = levels(out), levels(CONTENT)
        for name in sorted(committed - made):
            problems.append("content/%s is committed but not generated" % name)
        for name in sorted(made - committed):
            problems.append("content/%s is generated but not committed" % name)
        for name in ["Localization.csv", "stages.json"] + sorted(made & committed):
            want, got = read(os.path.join(CONTENT, name)), read(os.path.join(out, name))
            if want != got:
                diff = difflib.unified_diff(want.splitlines(), got.splitlines(), "content/" + name,
                                            "generated", lineterm="", n=0)
                problems.append("\n".join(list(diff)[:40]))
    if problems:
        print("\n".join(problems))
        print("levelgen: the generator and the committed content differ; edit the level "
              "modules under tools/levelgen and run tools/levelgen/build.py")
        return 1
    print("levelgen: the generator reproduces content/ (%d levels)" % len(made))
    return 0


if __name__ == "__main__":
    sys.exit(main())
