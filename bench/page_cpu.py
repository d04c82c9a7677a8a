#!/usr/bin/env python3
"""CPU the page spends on still screens: serves the web build on 127.0.0.1,
opens it in headless Chromium (a fresh profile, as web-test drives it), plays
to a still level 1 (the daily reward claimed, a wrong tap ending the tutorial
hand) and to the level map, and reads the CPU time of all of Chromium's
processes (browser, renderer, GPU and the rest, from /proc) over 10 s on
each. An empty tab, read the same way first, is what headless Chromium costs
on its own. Prints "still level: N % of a core" and "level map: ...", each
with the renderer's and the GPU process's shares.

    bench/page_cpu.py [--web build-web] [--seconds 10] [--threads]

--threads also names the busiest threads of each screen (what to look at
when a figure misses its goal).
"""
import argparse
import functools
import http.server
import importlib.util
import os
import re
import shutil
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from idle_cpu import cpu_seconds  # noqa: E402


def _load(name, path):
    found = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


# The page's driver and its server are web-test's.
web_test = _load("web_test", os.path.join(HERE, "..", "scripts", "web-test.py"))

GOAL = 10.0  # per cent of a core, all of Chromium's processes together

# Where to tap on the 540x960 page.
WRONG_PICK = (400, 560)  # nothing to find there: the tutorial hand goes
SETTINGS = (40, 37)
LEVEL_MAP = (270, 645)


def descendants(root):
    """The process and every process under it."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        children.setdefault(ppid, []).append(int(entry))
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def kind(pid):
    """What a Chromium process is: its --type (a utility by its service), or
    "browser". Chromium rewrites its children's command lines as one string."""
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            line = f.read().replace(b"\0", b" ").decode(errors="replace")
    except OSError:
        return "gone"
    m = re.search(r"--type=(\S+)", line)
    if not m:
        return "browser"
    if m.group(1) == "utility":
        sub = re.search(r"--utility-sub-type=(\S+)", line)
        return sub.group(1).rsplit(".", 1)[-1] if sub else "utility"
    return m.group(1)


def threads(pid):
    """Each thread's CPU seconds, by (pid, tid) with its name."""
    out = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return out
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/stat") as f:
                raw = f.read()
        except OSError:
            continue
        name = raw[raw.index("(") + 1:raw.rindex(")")]
        fields = raw.rsplit(")", 1)[1].split()
        out[(pid, int(tid))] = (name, (int(fields[11]) + int(fields[12])) /
                                os.sysconf("SC_CLK_TCK"))
    return out


def sample(root, with_threads):
    procs = {}
    per_thread = {}
    for pid in descendants(root):
        try:
            procs[pid] = (kind(pid), cpu_seconds(pid))
        except OSError:
            continue
        if with_threads:
            per_thread.update(threads(pid))
    return procs, per_thread


def measure(browser, name, seconds, with_threads, goal=GOAL):
    p0, t0 = sample(browser.proc.pid, with_threads)
    time.sleep(seconds)
    p1, t1 = sample(browser.proc.pid, with_threads)
    by_kind = {}
    for pid, (k, cpu) in p1.items():
        # A process started meanwhile counts from its start.
        by_kind[k] = by_kind.get(k, 0.0) + cpu - p0.get(pid, (k, 0.0))[1]
    total = sum(by_kind.values()) / seconds * 100
    parts = ", ".join(f"{k} {v / seconds * 100:.1f}" for k, v in
                      sorted(by_kind.items(), key=lambda kv: -kv[1]) if v > 0)
    against = f" (goal <= {goal:g} %)" if goal is not None else ""
    print(f"{name}: {total:.1f} % of a core{against}: {parts or 'nothing'}", flush=True)
    if with_threads:
        busy = []
        for key, (tname, cpu) in t1.items():
            used = cpu - t0.get(key, (tname, 0.0))[1]
            if used > 0:
                busy.append((used, p1.get(key[0], ("?", 0))[0], tname))
        for used, k, tname in sorted(busy, reverse=True)[:8]:
            print(f"    {used / seconds * 100:5.1f} %  {k}: {tname}", flush=True)
    return total


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--web", default="build-web")
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--threads", action="store_true")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.web, "index.html")):
        sys.exit(f"{a.web}/index.html is missing (make web)")
    tmp = tempfile.mkdtemp(prefix="hs-page-cpu-")
    handler = functools.partial(web_test.web_serve.Handler, directory=a.web)
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{httpd.server_address[1]}/index.html"
    browser = web_test.Browser(os.path.join(tmp, "profile"))
    try:
        browser.open_page()
        browser.metrics(1)
        time.sleep(2)
        measure(browser, "empty tab", a.seconds, a.threads, goal=None)

        # A player's page: the splash, then the daily reward over level 1.
        browser.goto(base)
        web_test.wait_for(browser, "/popupShow-: 0[\\s\\S]*popupShow\\+: 1/.test("
                          "document.getElementById('log').textContent)", 60,
                          "the daily reward to open")
        time.sleep(1)  # its panel's show animation
        deadline = time.time() + 10
        while web_test.popup_count(browser.log()) != 0:
            if time.time() > deadline:
                web_test.fail(f"Claim did not close the daily reward:\n{browser.log()[-2000:]}")
            web_test.tap(browser, *web_test.CLAIM, "mouse")
            time.sleep(0.5)
        time.sleep(2)
        web_test.tap(browser, *WRONG_PICK, "mouse")
        time.sleep(3)
        if "RIGHT True" in browser.log():
            web_test.fail("the wrong pick won level 1")
        if os.environ.get("HS_PAGE_CPU_SHOTS"):
            browser.screenshot(os.path.join(os.environ["HS_PAGE_CPU_SHOTS"], "level.png"))
        level = measure(browser, "still level", a.seconds, a.threads)

        web_test.tap(browser, *SETTINGS, "mouse")
        time.sleep(2)
        web_test.tap(browser, *LEVEL_MAP, "mouse")
        time.sleep(3)
        if os.environ.get("HS_PAGE_CPU_SHOTS"):
            browser.screenshot(os.path.join(os.environ["HS_PAGE_CPU_SHOTS"], "map.png"))
        level_map = measure(browser, "level map", a.seconds, a.threads)
        return 0 if max(level, level_map) <= GOAL else 1
    finally:
        browser.close()
        httpd.shutdown()
        httpd.server_close()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
