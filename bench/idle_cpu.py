#!/usr/bin/env python3
"""CPU a real window spends on still screens: opens the game under Xvfb on a
fresh data folder, plays to a still level 1 (reward claimed, a wrong tap
ending the tutorial hand) and to the level map, and reads the process's CPU
time over 10 s on each. Prints "still level: N % of a core" and "level map: ...".

    bench/idle_cpu.py [--bin build-release/headscratch] [--seconds 10]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

GOAL = 3.0  # per cent of a core


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", default="build-release/headscratch")
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--display", default=":93")
    a = ap.parse_args()
    data = tempfile.mkdtemp(prefix="hs-idle-")
    xvfb = subprocess.Popen(["Xvfb", a.display, "-screen", "0", "1080x1920x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=a.display)
    game = None
    try:
        time.sleep(1)
        game = subprocess.Popen([a.bin, "--data-dir", data, "--offline"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        win = subprocess.run(["xdotool", "search", "--sync", "--name", "Headscratch"], env=env,
                             capture_output=True, text=True, timeout=30).stdout.split()[0]

        def tap(x, y, wait):
            subprocess.run(["xdotool", "mousemove", "--window", win, str(x), str(y), "click", "1"],
                           env=env, check=True)
            time.sleep(wait)

        def measure(name):
            t0 = cpu_seconds(game.pid)
            time.sleep(a.seconds)
            pct = (cpu_seconds(game.pid) - t0) / a.seconds * 100
            print(f"{name}: {pct:.1f} % of a core (goal <= {GOAL:g} %)", flush=True)
            return pct

        time.sleep(9)       # splash, then the daily reward
        tap(115, 420, 3)    # claim day 1
        tap(210, 400, 3)    # a wrong pick: the tutorial hand goes
        level = measure("still level")
        tap(40, 37, 2)      # settings
        tap(270, 645, 3)    # level map
        level_map = measure("level map")
        return 0 if max(level, level_map) <= GOAL else 1
    finally:
        if game:
            game.terminate()
            game.wait(10)
        xvfb.terminate()
        xvfb.wait(10)
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
