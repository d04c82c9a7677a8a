#!/usr/bin/python3
"""Plays the web build in headless Chromium and checks what a player sees.

usage: web-test.py WEB_BUILD NATIVE_BUILD [--keep DIR]

Serves WEB_BUILD on 127.0.0.1 (compressed, as a static host would) and drives
Chromium over its debugging pipe:
  0. the download to the first level (index.html and the compressed .js,
     .wasm, .data) stays within DOWNLOAD_BUDGET;
  1. the page at 540x960 on the manual clock stops at a fixed frame; its
     picture must match the desktop build's offscreen one of the same frame;
  2. the autoplay plays every stage of content/stages.json; the page's log
     must report each one solved and the run ending with 0;
  3. a reload finds the progress the autoplay saved (IndexedDB), and the
     page holds the lock that keeps a second tab off the saves (a second
     copy in a frame is refused);
  4. at twice the pixel density the canvas has twice the pixels;
  5. a player's page (no command line) waits for the first tap, then starts
     the game with its sound running and the music fading in;
  6. level 1 is won by a real mouse click, and again (saves cleared) by a
     real touch, through the browser's events;
  7. HttpRequest on the browser's fetch (fetch-test.html): a body, a 404, a
     refused scheme, a refused connection, a body over the limit, an abort;
  8. in Japanese and in Korean, the texts of level 1 (and the daily reward
     over it) match the desktop's picture, where the system's CJK fonts draw
     them (the page's are cut down to the characters the texts use).
The server and the browser stop at the end, whatever happened. --keep DIR
leaves the pictures there.
"""
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import importlib.util  # noqa: E402

_spec = importlib.util.spec_from_file_location(
    "web_serve", os.path.join(os.path.dirname(os.path.abspath(__file__)), "web-serve.py"))
web_serve = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(web_serve)

FIRST_FRAME = 600  # splash over, level 1 on screen
WIDTH, HEIGHT = 540, 960
# Per picture: the share of pixels allowed to differ by more than the channel
# tolerance (text and edges are antialiased by different GL drivers).
CHANNEL_TOLERANCE = 48
DIFF_SHARE = 0.02
# What a player downloads before the first level, compressed.
DOWNLOAD_BUDGET = 4 * 1000 * 1000
# Bytes of a saved file as IndexedDB holds it (0: not there).
IDB_FILE_SIZE = """new Promise(function(done) {
  var open = indexedDB.open('/save');
  open.onerror = function() { done(0); };
  open.onsuccess = function() {
    try {
      var get = open.result.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA')
          .get('/save/' + NAME);
      get.onsuccess = function() {
        done(get.result && get.result.contents ? get.result.contents.length : 0);
      };
      get.onerror = function() { done(0); };
    } catch (e) { done(0); }
  };
})"""


# Sets one preference in the saved prefs.json, as IndexedDB holds it; run on a
# page of the origin that is not the game, so that no flush of the game's own
# copy writes over it.
IDB_SET_PREF = """new Promise(function(done) {
  var open = indexedDB.open('/save');
  open.onerror = function() { done('cannot open the saves'); };
  open.onsuccess = function() {
    var db = open.result, path = '/save/prefs.json';
    try {
      var tx = db.transaction(['FILE_DATA'], 'readwrite'), store = tx.objectStore('FILE_DATA');
      var get = store.get(path);
      get.onsuccess = function() {
        var r = get.result;
        if (!r || !r.contents) { done('no prefs.json saved'); tx.abort(); return; }
        var prefs = JSON.parse(new TextDecoder().decode(r.contents));
        prefs[KEY] = {s: VALUE};
        r.contents = new TextEncoder().encode(JSON.stringify(prefs));
        r.timestamp = new Date();
        store.put(r, path);
      };
      tx.oncomplete = function() { db.close(); done('ok'); };
      tx.onerror = function() { done('cannot write: ' + tx.error); };
    } catch (e) { done('cannot write: ' + e); }
  };
})"""


def idb_file_size(name):
    """The expression for the size of a saved file in the page's IndexedDB (0: none)."""
    return IDB_FILE_SIZE.replace("NAME", json.dumps(name))


def idb_set_pref(key, value):
    return IDB_SET_PREF.replace("KEY", json.dumps(key)).replace("VALUE", json.dumps(value))


# Level 1's answer on the 540x960 page.
ELEPHANT = (125, 700)
# The daily reward's close button: the popup opens over level 1 on a first start.
DAILY_CLOSE = (484, 206)


def fail(msg):
    print(f"web-test: FAILED: {msg}", flush=True)
    sys.exit(1)


class Browser:
    """Chromium over --remote-debugging-pipe: JSON messages ending in NUL on
    file descriptors 3 (to the browser) and 4 (from it)."""

    def __init__(self, profile):
        to_r, self.to_w = os.pipe()
        self.from_r, from_w = os.pipe()
        # The child wants its ends on 3 and 4.
        env = dict(os.environ)
        cmd = [
            "chromium", "--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader",
            "--use-angle=swiftshader", "--remote-debugging-pipe", f"--user-data-dir={profile}",
            "--no-first-run",
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            f"--window-size={WIDTH},{HEIGHT}", "about:blank",
        ]

        def child_fds():
            os.dup2(to_r, 3)
            os.dup2(from_w, 4)

        # preexec_fn runs before the child's descriptors are closed: keep 3, 4.
        self.proc = subprocess.Popen(cmd, pass_fds=(3, 4), preexec_fn=child_fds, env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_r)
        os.close(from_w)
        self.buf = b""
        self.next_id = 0
        self.events = []
        self.session = None

    def close(self):
        try:
            self.send("Browser.close", browser=True, wait=False)
        except OSError:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        for fd in (self.to_w, self.from_r):
            try:
                os.close(fd)
            except OSError:
                pass

    def _read_message(self, deadline):
        while b"\0" not in self.buf:
            if time.time() > deadline:
                fail("the browser stopped answering")
            chunk = os.read(self.from_r, 1 << 20)
            if not chunk:
                fail("the browser went away")
            self.buf += chunk
        raw, self.buf = self.buf.split(b"\0", 1)
        return json.loads(raw)

    def send(self, method, browser=False, wait=True, timeout=60, **params):
        self.next_id += 1
        msg = {"id": self.next_id, "method": method, "params": params}
        if self.session and not browser:
            msg["sessionId"] = self.session
        os.write(self.to_w, json.dumps(msg).encode() + b"\0")
        if not wait:
            return None
        deadline = time.time() + timeout
        while True:
            m = self._read_message(deadline)
            if m.get("id") == self.next_id:
                if "error" in m:
                    fail(f"{method}: {m['error']}")
                return m.get("result", {})
            self.events.append(m)

    def open_page(self):
        target = self.send("Target.createTarget", browser=True, url="about:blank")["targetId"]
        self.session = self.send("Target.attachToTarget", browser=True, targetId=target,
                                 flatten=True)["sessionId"]
        self.send("Page.enable")
        self.send("Runtime.enable")

    def metrics(self, scale, width=WIDTH, height=HEIGHT):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=False)

    def eval(self, expr, promise=False):
        r = self.send("Runtime.evaluate", expression=expr, returnByValue=True,
                      awaitPromise=promise)
        return r.get("result", {}).get("value")

    def goto(self, url):
        self.send("Page.navigate", url=url)
        # Until the new page is the one answering, the old one's exit mark
        # would be read.
        deadline = time.time() + 30
        while self.eval("location.href") != url:
            if time.time() > deadline:
                fail(f"the page {url} did not open")
            time.sleep(0.05)

    def wait_exit(self, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            v = self.eval("document.body && document.body.getAttribute('data-exit')")
            if v is not None:
                return v
            time.sleep(0.25)
        fail(f"the page did not finish within {timeout} s; its log:\n{self.log()[-3000:]}")

    def log(self):
        return self.eval("document.getElementById('log') ? "
                         "document.getElementById('log').textContent : ''") or ""

    def screenshot(self, path):
        import base64
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


def compare(a, b):
    from PIL import Image, ImageChops
    ia = Image.open(a).convert("RGB")
    ib = Image.open(b).convert("RGB")
    if ia.size != ib.size:
        fail(f"picture sizes differ: {a} {ia.size}, {b} {ib.size}")
    diff = ImageChops.difference(ia, ib).convert("L")
    hist = diff.histogram()
    off = sum(hist[CHANNEL_TOLERANCE:])
    share = off / (ia.size[0] * ia.size[1])
    # A blank or one-colour page is no match for a drawn level.
    colours = len(ia.getcolors(1 << 16) or range(1 << 16))
    return share, colours


# Languages the page draws with its own cut of the CJK fonts. The texts' box
# is where the two languages' pictures differ; there the page may draw this
# share of pixels differently from the desktop (by more than TEXT_TOLERANCE,
# low enough to see the question line dimmed behind the daily reward). The
# same glyphs come out alike (0.0% here; the fonts cut without their hints,
# 2%); a missing-glyph box for each character differs by about 15%.
CJK_LANGUAGES = ("Japanese", "Korean")
TEXT_TOLERANCE = 16
CJK_DIFF_SHARE = 0.05


def text_box(a, b):
    """The box where two pictures differ beyond the tolerance (None: nowhere)."""
    from PIL import Image, ImageChops
    diff = ImageChops.difference(Image.open(a).convert("RGB"), Image.open(b).convert("RGB"))
    return diff.convert("L").point(lambda v: 255 if v >= TEXT_TOLERANCE else 0).getbbox()


def share_in(a, b, box):
    from PIL import Image, ImageChops
    ia = Image.open(a).convert("RGB").crop(box)
    ib = Image.open(b).convert("RGB").crop(box)
    hist = ImageChops.difference(ia, ib).convert("L").histogram()
    return sum(hist[TEXT_TOLERANCE:]) / (ia.size[0] * ia.size[1])


def check_cjk(browser, base, origin, native, tmp, out):
    """Level 1 in each CJK language on the page and on the desktop: a first
    start (30 frames) saves the preferences, the language is set in them, a
    second start draws level 1 under the daily reward (no app-open ad: no
    fill)."""
    browser.metrics(1)
    pictures = {}
    for lang in CJK_LANGUAGES:
        data = os.path.join(tmp, "native-" + lang)
        shot = os.path.join(out, f"native-{lang.lower()}.png")
        run = [os.path.join(native, "headscratch"), "--headless", "--render", "--size",
               f"{WIDTH}x{HEIGHT}", "--data-dir", data]
        r = subprocess.run(run + ["--frames", "30"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=120)
        prefs_path = os.path.join(data, "prefs.json")
        if r.returncode != 0 or not os.path.isfile(prefs_path):
            fail("the desktop build's first start saved no preferences")
        with open(prefs_path, encoding="utf-8") as f:
            prefs = json.load(f)
        prefs["CurrentLanguage"] = {"s": lang}
        with open(prefs_path, "w", encoding="utf-8") as f:
            json.dump(prefs, f)
        r = subprocess.run(run + ["--ads-fill", "0", "--frames", str(FIRST_FRAME),
                                  "--screenshot", shot], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=120)
        if r.returncode != 0:
            fail(f"the desktop build could not take its picture of level 1 in {lang}")

        browser.send("Storage.clearDataForOrigin", origin=origin, storageTypes="all")
        browser.goto(f"{base}?--fixed-step&--frames=30")
        if browser.wait_exit(120) != "0":
            fail(f"the page's first start failed:\n{browser.log()[-2000:]}")
        # Away from the game first: the page flushes its saves as it goes.
        browser.goto(origin + "/no-game-here")
        set_pref = browser.eval(idb_set_pref("CurrentLanguage", lang), promise=True)
        if set_pref != "ok":
            fail(f"the page's saved preferences could not be set to {lang}: {set_pref}")
        browser.goto(f"{base}?--fixed-step&--ads-fill=0&--frames={FIRST_FRAME}")
        code = browser.wait_exit(120)
        web_shot = os.path.join(out, f"web-{lang.lower()}.png")
        browser.screenshot(web_shot)
        if code != "0":
            fail(f"the page in {lang} ended with {code}:\n{browser.log()[-3000:]}")
        pictures[lang] = (shot, web_shot)

    box = text_box(*(pictures[lang][0] for lang in CJK_LANGUAGES))
    if not box or (box[2] - box[0]) * (box[3] - box[1]) < 2000:
        fail(f"the desktop's pictures in {' and '.join(CJK_LANGUAGES)} show no texts apart ({box})")
    for lang in CJK_LANGUAGES:
        shot, web_shot = pictures[lang]
        share = share_in(shot, web_shot, box)
        print(f"web-test: level 1 in {lang}: {share * 100:.2f}% of the texts' pixels differ "
              "from the desktop picture", flush=True)
        if share > CJK_DIFF_SHARE:
            fail(f"the page draws the {lang} texts unlike the desktop ({share * 100:.1f}% of "
                 f"the pixels in {box}: missing glyphs, or not in {lang}?); see {out}" +
                 ("" if out != tmp else " (rerun with --keep DIR)"))


def main():
    args = sys.argv[1:]
    keep = None
    if "--keep" in args:
        i = args.index("--keep")
        keep = args[i + 1]
        del args[i:i + 2]
    if len(args) != 2:
        sys.exit(__doc__)
    web, native = args
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "content", "stages.json"), encoding="utf-8") as f:
        stages = json.load(f)
    stage_list = stages if isinstance(stages, list) else stages.get("stages", stages.get("list", []))
    n_stages = len(stage_list)
    if n_stages == 0:
        fail("content/stages.json lists no stage")

    sizes = {}
    for name in ("index.html", "index.js.gz", "index.wasm.gz", "index.data.gz"):
        path = os.path.join(web, name)
        if not os.path.isfile(path):
            fail(f"{path} is missing (make web)")
        sizes[name] = os.path.getsize(path)
    total = sum(sizes.values())
    print("web-test: download " + ", ".join(f"{n} {v / 1e3:.0f} kB" for n, v in sizes.items()) +
          f"; {total / 1e6:.2f} MB in all", flush=True)
    if total > DOWNLOAD_BUDGET:
        fail(f"the first level needs {total / 1e6:.2f} MB, over {DOWNLOAD_BUDGET / 1e6:.0f} MB")

    tmp = tempfile.mkdtemp(prefix="hs-web-test-")
    out = keep or tmp
    os.makedirs(out, exist_ok=True)
    handler = functools.partial(web_serve.Handler, directory=web)
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{httpd.server_address[1]}/index.html"
    browser = Browser(os.path.join(tmp, "profile"))
    t_all = time.time()
    try:
        browser.open_page()
        browser.metrics(1)

        # 1. The first level, against the desktop build's picture.
        native_png = os.path.join(out, "native-level1.png")
        r = subprocess.run([os.path.join(native, "headscratch"), "--headless", "--render",
                            "--size", f"{WIDTH}x{HEIGHT}", "--frames", str(FIRST_FRAME),
                            "--screenshot", native_png, "--data-dir", os.path.join(tmp, "native")],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        if r.returncode != 0:
            fail("the desktop build could not take its picture of level 1")
        t0 = time.time()
        browser.goto(f"{base}?--fixed-step&--frames={FIRST_FRAME}")
        code = browser.wait_exit(120)
        web_png = os.path.join(out, "web-level1.png")
        browser.screenshot(web_png)
        if code != "0":
            fail(f"the page ended with {code}:\n{browser.log()[-3000:]}")
        share, colours = compare(native_png, web_png)
        print(f"web-test: level 1 after {FIRST_FRAME} frames in {time.time() - t0:.1f} s: "
              f"{share * 100:.2f}% of pixels differ from the desktop picture, {colours} colours",
              flush=True)
        if colours < 16:
            fail("the page's picture is (nearly) one colour")
        if share > DIFF_SHARE:
            fail(f"the page's level 1 differs from the desktop's ({share * 100:.1f}% of pixels); "
                 f"see {out}" + ("" if keep else " (rerun with --keep DIR)"))
        if "Level_1" not in browser.log():
            fail("the log does not show level 1 starting")

        # 2. Every level by autoplay, on a small page: the software GL driver's
        # time goes with the pixels, and the layout refits to any size.
        browser.metrics(1, WIDTH // 2, HEIGHT // 2)
        t0 = time.time()
        browser.goto(f"{base}?--autoplay&--fixed-step")
        code = browser.wait_exit(900)
        log = browser.log()
        solved = re.findall(r"^autoplay\s+\d+\s+(\S+)\s+\S+\s+solved", log, re.M)
        summary = re.search(r"^autoplay: (\d+)/(\d+) levels solved.*$", log, re.M)
        browser.screenshot(os.path.join(out, "web-autoplay-end.png"))
        if code != "0" or not summary or len(solved) != n_stages or \
                summary.group(1) != str(n_stages):
            fail(f"autoplay did not solve all {n_stages} levels (exit {code}):\n{log[-4000:]}")
        print(f"web-test: {summary.group(0)} (page: {time.time() - t0:.1f} s)", flush=True)
        # Written through as it was saved, with the page still open (not by
        # the flush when the page goes away).
        # The services' files too: the analytics (a timer writes them, there
        # is no writer thread) and the remote config the game activated (its
        # jobs run between frames).
        for name in ("GameData.gd", "analytics.jsonl", "remote_config.json"):
            stored = None
            for _ in range(20):
                stored = browser.eval(idb_file_size(name), promise=True)
                if stored:
                    break
                time.sleep(0.25)
            if not stored:
                fail(f"{name} is not in IndexedDB while the page is still open")

        # 3. A reload keeps the progress: the saved current stage, not level 1.
        browser.metrics(1)
        browser.goto(f"{base}?--fixed-step&--frames=30")
        browser.wait_exit(120)
        log = browser.log()
        if "GameData NOT found" in log:
            fail(f"the reload found no save:\n{log[-3000:]}")
        started = re.findall(r"INIT (\S+)", log)
        if not started or started[0] == "Level_1":
            fail(f"the reload started at {started[:1] or 'nothing'}, not where the autoplay got to")
        print(f"web-test: after a reload the game goes on at {started[0]}", flush=True)
        # The tab owns the saves: it holds the browser's lock on them.
        held = browser.eval("navigator.locks.query().then(s => s.held.map(l => l.name).join(','))",
                            promise=True)
        if "headscratch-saves" not in (held or ""):
            fail(f"the page does not hold the saves' lock (held: {held!r})")
        # A second copy in the same browser (a frame here, a tab for a player)
        # is refused and says why.
        browser.eval("var f = document.createElement('iframe'); f.id = 'second';"
                     "f.src = 'index.html?--fixed-step&--frames=30'; document.body.appendChild(f);")
        deadline = time.time() + 30
        second = None
        while time.time() < deadline:
            second = browser.eval("(function(){ var d = document.getElementById('second')"
                                  ".contentDocument; return d && d.body ? "
                                  "d.body.getAttribute('data-exit') : null; })()")
            if second:
                break
            time.sleep(0.2)
        if second != "busy":
            fail(f"a second copy beside the first one ended as {second!r}, not refused")
        print("web-test: a second copy in the same browser is kept off the saves", flush=True)

        # 4. Sharp on high-density screens.
        browser.metrics(2)
        browser.goto(f"{base}?--fixed-step&--frames=5")
        browser.wait_exit(120)
        w = browser.eval("document.getElementById('canvas').width")
        cw = browser.eval("document.getElementById('canvas').clientWidth")
        if not w or not cw or abs(w / cw - 2) > 0.01:
            fail(f"at density 2 the canvas has {w} pixels for {cw} CSS pixels")
        print(f"web-test: at density 2 the canvas draws {w} pixels across {cw} CSS pixels",
              flush=True)

        # 5. The first tap starts the game and its sound.
        browser.metrics(1)
        browser.goto(base)
        deadline = time.time() + 60
        while browser.eval("document.getElementById('status-text').textContent") != "Tap to play":
            if time.time() > deadline:
                fail("the page never asked for the first tap")
            time.sleep(0.1)
        if "INIT " in browser.log():
            fail("the game started before the first tap")
        for kind in ("mousePressed", "mouseReleased"):
            browser.send("Input.dispatchMouseEvent", type=kind, x=WIDTH // 2, y=HEIGHT // 2,
                         button="left", clickCount=1)
        deadline = time.time() + 30
        state = None
        while time.time() < deadline:
            state = browser.eval("Module.SDL2 && Module.SDL2.audioContext ? "
                                 "Module.SDL2.audioContext.state : null")
            if state == "running" and "INIT " in browser.log():
                break
            time.sleep(0.1)
        else:
            fail(f"after the tap: sound {state}, log:\n{browser.log()[-2000:]}")
        # The music waits up to 5 s for the device to move, then fades in.
        time.sleep(6)
        if "wait latency failed" in browser.log() or "Play Music failed" in browser.log():
            fail(f"the music did not start after the tap:\n{browser.log()[-2000:]}")
        print("web-test: the first tap started the game with its sound running", flush=True)

        # 6. Mouse and touch, as the browser delivers them, win level 1.
        origin = f"http://127.0.0.1:{httpd.server_address[1]}"
        for how in ("mouse", "touch"):
            browser.send("Storage.clearDataForOrigin", origin=origin, storageTypes="all")
            browser.goto(f"{base}?--size={WIDTH}x{HEIGHT}")
            x, y = ELEPHANT
            deadline = time.time() + 40
            # Taps while the splash is up do not count; keep tapping until won
            # (level 2 starts only once level 1 is won). The daily reward that
            # opens after the splash is closed first, as a player would.
            # Won: the level logs its right answer (the next level then waits
            # for the victory popup's continue).
            while "RIGHT True" not in browser.log():
                if time.time() > deadline:
                    fail(f"a {how} tap on the elephant did not win level 1:\n"
                         f"{browser.log()[-2000:]}")
                for (px, py) in (DAILY_CLOSE, (x, y)):
                    if how == "mouse":
                        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                            browser.send("Input.dispatchMouseEvent", type=kind, x=px, y=py,
                                         button="left", clickCount=1)
                    else:
                        browser.send("Input.dispatchTouchEvent", type="touchStart",
                                     touchPoints=[{"x": px, "y": py}])
                        browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
                    time.sleep(0.4)
            print(f"web-test: a {how} tap on the elephant won level 1", flush=True)

        # 7. Downloads through the browser's fetch.
        browser.goto(base.replace("index.html", "fetch-test.html"))
        code = browser.wait_exit(60)
        log = browser.log()
        m = re.search(r"^fetch: (\d+) passed, (\d+) failed$", log, re.M)
        if not m or m.group(2) != "0" or m.group(1) != "6":
            fail(f"HttpRequest on fetch:\n{log[-2000:]}")
        print(f"web-test: HttpRequest on fetch: {m.group(1)} cases passed", flush=True)

        # 8. Japanese and Korean in the page's own CJK fonts.
        check_cjk(browser, base, origin, native, tmp, out)
    finally:
        browser.close()
        httpd.shutdown()
        httpd.server_close()
        shutil.rmtree(tmp, ignore_errors=True)
    print(f"web-test: done in {time.time() - t_all:.0f} s", flush=True)
    print("web-test: 9 passed, 0 failed", flush=True)


if __name__ == "__main__":
    main()
