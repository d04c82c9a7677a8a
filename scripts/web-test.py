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
     page holds the lock that keeps a second tab off the saves; a real
     second tab is refused, and shown, hidden and closed it leaves the first
     tab's progress as it was;
  4. at twice the pixel density the canvas has twice the pixels, and follows
     a change of density while the game runs;
  5. a player's page (no command line) starts the game at once; on a phone
     (touch, density 3, the browser under a phone's autoplay policy) the
     first touch starts the sound and the music fades in;
  6. level 1 is won by a real mouse click (with the site's saves cleared
     under the running game: said on the page, the store made again), and
     again (saves cleared) by a real touch, through the browser's events;
  7. HttpRequest on the browser's fetch (fetch-test.html): a body, a 404, a
     refused scheme, a refused connection, a body over the limit, an abort;
  8. in Japanese and in Korean, the texts of level 1 (and the daily reward
     over it) match the desktop's picture, where the system's CJK fonts draw
     them (the page's are cut down to the characters the texts use);
  10. a player's first session by mouse, in normal mode: the daily reward's
     Claim, the earn button's rewarded ad run to its end and paid, a hint
     bought with the points, level 1 won (the analytics say each);
  11. the page is installable (its manifest) and its service worker keeps the
     build: a second visit downloads nothing, and with the server gone a
     reload still plays.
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

_found = importlib.util.spec_from_file_location(
    "web_serve", os.path.join(os.path.dirname(os.path.abspath(__file__)), "web-serve.py"))
web_serve = importlib.util.module_from_spec(_found)
_found.loader.exec_module(web_serve)

FIRST_FRAME = 600  # splash over, level 1 on screen
WIDTH, HEIGHT = 540, 960
# Per picture: the share of pixels allowed to differ by more than the channel
# tolerance (text and edges are antialiased by different GL drivers).
CHANNEL_TOLERANCE = 48
DIFF_SHARE = 0.02
# What a player downloads before the first level, compressed.
DOWNLOAD_BUDGET = 4 * 1000 * 1000
# Bytes of a saved file as IndexedDB holds it (0: not there).
# The text of a saved file as IndexedDB holds it ('': not there). The look
# neither makes the store (an upgrade is refused) nor keeps it open, so it
# never stands in the game's way.
IDB_FILE_TEXT = """new Promise(function(done) {
  var open = indexedDB.open('/save');
  open.onupgradeneeded = function(e) { e.target.transaction.abort(); };
  open.onerror = function() { done(''); };
  open.onsuccess = function() {
    var db = open.result;
    var answer = function(t) { db.close(); done(t); };
    try {
      var get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA')
          .get('/save/' + NAME);
      get.onsuccess = function() {
        answer(get.result && get.result.contents ?
               new TextDecoder().decode(get.result.contents) : '');
      };
      get.onerror = function() { answer(''); };
    } catch (e) { answer(''); }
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


def idb_file_text(name):
    """The expression for the text of a saved file in the page's IndexedDB ('': none)."""
    return IDB_FILE_TEXT.replace("NAME", json.dumps(name))


def idb_file_size(name):
    """The expression for the length of a saved file in the page's IndexedDB (0: none)."""
    return idb_file_text(name) + ".then(function(t) { return t.length; })"


def idb_set_pref(key, value):
    return IDB_SET_PREF.replace("KEY", json.dumps(key)).replace("VALUE", json.dumps(value))


# What a site keeps, cleared between the cases ("all" also takes storage the
# page never uses, and after it Chromium leaves the next page's IndexedDB
# waiting for ever once a service worker has run).
SITE_DATA = ("cookies,file_systems,indexeddb,local_storage,shader_cache,websql,"
             "service_workers,cache_storage")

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
            # A phone's policy: sound only after a gesture that counts as one.
            "--autoplay-policy=document-user-activation-required",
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
        """A new tab, made the one the other calls drive; returns its target id."""
        target = self.send("Target.createTarget", browser=True, url="about:blank")["targetId"]
        self.session = self.send("Target.attachToTarget", browser=True, targetId=target,
                                 flatten=True)["sessionId"]
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.target = target
        return target, self.session

    def use(self, tab):
        """Drive another tab (a pair from open_page)."""
        self.target, self.session = tab

    def front(self, tab):
        """Brings a tab to the front, as a player switching tabs does: the
        others are hidden."""
        self.send("Target.activateTarget", browser=True, targetId=tab[0])

    def close_tab(self, tab):
        self.send("Target.closeTarget", browser=True, targetId=tab[0])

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

        browser.send("Storage.clearDataForOrigin", origin=origin, storageTypes=SITE_DATA)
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


def wait_for(browser, expr, timeout, what, promise=False):
    """Waits until expr is true in the page; fails naming what it waited for."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if browser.eval(expr, promise=promise):
            return
        time.sleep(0.1)
    fail(f"waited {timeout} s for {what}; the page's log:\n{browser.log()[-2000:]}")


def tap(browser, x, y, how):
    if how == "mouse":
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            browser.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                         clickCount=1)
    else:
        browser.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def tap_until(browser, where, done, timeout, what, pause):
    """Taps `where` by mouse every `pause` s until done() holds; fails saying what did not happen."""
    deadline = time.time() + timeout
    while not done():
        if time.time() > deadline:
            fail(f"{what}:\n{browser.log()[-2000:]}")
        tap(browser, *where, "mouse")
        time.sleep(pause)


def win_level_1(browser, how, timeout=40):
    """Taps the daily reward's close and the elephant until level 1 is won."""
    deadline = time.time() + timeout
    while "RIGHT True" not in browser.log():
        if time.time() > deadline:
            fail(f"a {how} tap on the elephant did not win level 1:\n{browser.log()[-2000:]}")
        for (px, py) in (DAILY_CLOSE, ELEPHANT):
            tap(browser, px, py, how)
            time.sleep(0.4)


def popup_count(log):
    """The game core's count of open popups, as its last log line says."""
    counts = re.findall(r"popupShow[-+=]: (\d+)", log)
    return int(counts[-1]) if counts else None


# A player's first session on the 540x960 page, by mouse: the daily reward's
# Claim, the earn button's rewarded ad to its end, a hint paid with what it
# brought, and the win.
CLAIM = (162, 717)
EARN = (503, 36)
AD_CLOSE = (490, 50)
HINT = (485, 830)
GOT_IT = (270, 652)


def check_session(browser, base, origin):
    browser.send("Storage.clearDataForOrigin", origin=origin, storageTypes=SITE_DATA)
    browser.goto(f"{base}?--size={WIDTH}x{HEIGHT}")
    # The splash hides (no popup), then the daily reward opens over level 1.
    wait_for(browser, "/popupShow-: 0[\\s\\S]*popupShow\\+: 1/.test("
             "document.getElementById('log').textContent)", 60, "the daily reward to open")
    time.sleep(1)  # its panel's show animation
    tap_until(browser, CLAIM, lambda: popup_count(browser.log()) == 0, 10,
              "Claim did not close the daily reward", 0.5)
    wait_for(browser, "document.getElementById('log').textContent"
             ".indexOf('RewardOnReady True') >= 0", 30, "a rewarded ad to be ready")
    # The card's hide animation may still take the first tap.
    asked = browser.log().count("please wait!")
    tap_until(browser, EARN, lambda: browser.log().count("please wait!") != asked, 15,
              "the earn button showed no ad", 1)
    wait_for(browser, "document.getElementById('log').textContent"
             ".indexOf('AdReceivedRewardEvent') >= 0", 30, "the rewarded ad to pay")
    tap_until(browser, AD_CLOSE, lambda: "AdHiddenEvent" in browser.log(), 15,
              "the rewarded ad's close did not end it", 1)
    def analytics():
        return browser.eval(idb_file_text("analytics.jsonl"), promise=True) or ""

    # A hint bought with the points (50: the purchase saves), read in its
    # popup and put away.
    saves = browser.log().count("[SaveData] Done")
    tap_until(browser, HINT, lambda: browser.log().count("[SaveData] Done") != saves, 20,
              "the hint button sold no hint", 1.5)
    tap_until(browser, GOT_IT, lambda: popup_count(browser.log()) in (0, None)
              and "popupShow" in browser.log(), 15, "the hint's popup did not close", 1)
    tap(browser, *GOT_IT, "mouse")
    time.sleep(1)
    tap_until(browser, ELEPHANT, lambda: "RIGHT True" in browser.log(), 15,
              "level 1 was not won after its hint", 0.5)
    # What the session did, as its analytics say: the player switches to
    # another tab, and the page writes its buffered events as it is hidden.
    time.sleep(3)  # the win's sequence, then its record
    game = (browser.target, browser.session)
    other = browser.open_page()
    browser.front(other)
    time.sleep(1)
    browser.close_tab(other)
    browser.use(game)
    browser.front(game)
    wanted = ['"name":"ads_reward"', '"add_brain_point"', '"name":"level_hint"',
              '"name":"level_pass"', '"UseHint","_yes"']
    deadline = time.time() + 10
    events = ""
    while time.time() < deadline:
        events = analytics()
        if all(w in events for w in wanted):
            break
        time.sleep(0.5)
    else:
        fail(f"the session's analytics lack {[w for w in wanted if w not in events]}:\n"
             f"{events[-2000:]}")
    print("web-test: a first session on the page: Claim, the rewarded ad paid, a hint bought "
          "with it, level 1 won", flush=True)


def check_second_tab(browser, base):
    """Tab A plays; tab B opens and is refused; A wins level 1; B is shown,
    hidden and closed; A is closed. A new tab finds A's progress."""
    first = (browser.target, browser.session)
    origin = base.rsplit("/", 1)[0]
    browser.send("Storage.clearDataForOrigin", origin=origin, storageTypes=SITE_DATA)
    browser.goto(f"{base}?--size={WIDTH}x{HEIGHT}")
    wait_for(browser, "document.getElementById('log').textContent.indexOf('INIT Level_1') >= 0",
             60, "level 1 to start in the first tab")
    second = browser.open_page()
    browser.goto(base)
    wait_for(browser, "document.body.getAttribute('data-exit') === 'busy'", 30,
             "the second tab to be refused")
    text = browser.eval("document.getElementById('status-text').textContent")
    if "another tab" not in (text or ""):
        fail(f"the refused tab says {text!r}")
    browser.use(first)
    browser.front(first)
    win_level_1(browser, "mouse")
    wait_for(browser, idb_file_size("GameData.gd"), 30, "the first tab's win saved", promise=True)
    # The player switches to the refused tab and away, then closes both.
    browser.front(second)
    time.sleep(0.5)
    browser.front(first)
    time.sleep(0.5)
    browser.close_tab(second)
    time.sleep(0.5)
    browser.close_tab(first)
    time.sleep(1)
    browser.open_page()
    browser.goto(f"{base}?--fixed-step&--frames=30")
    browser.wait_exit(120)
    started = re.findall(r"INIT (\S+)", browser.log())
    if not started or started[0] != "Level_2":
        fail(f"after a refused second tab, a new tab starts at {started[:1] or 'nothing'}, "
             "not at level 2 where the first tab got to")
    print("web-test: a second tab is refused and, shown, hidden and closed, keeps the first "
          "tab's progress", flush=True)


PHONE = (390, 844, 3)


def check_first_touch(browser, base, out):
    w, h, density = PHONE
    browser.send("Emulation.setDeviceMetricsOverride", width=w, height=h,
                 deviceScaleFactor=density, mobile=True)
    browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    try:
        browser.goto(base)
        wait_for(browser, "document.getElementById('log').textContent.indexOf('INIT ') >= 0", 60,
                 "the game to start without a tap")
        wait_for(browser, "!!(Module.SDL2 && Module.SDL2.audioContext)", 30, "the sound device")
        state = browser.eval("Module.SDL2.audioContext.state")
        if state == "running":
            fail("the sound runs before any gesture: the autoplay policy is not in force")
        # Longer than the music's wait for a moving device.
        time.sleep(6)
        browser.send("Input.dispatchTouchEvent", type="touchStart",
                     touchPoints=[{"x": w // 2, "y": h // 3}])
        browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        wait_for(browser, "Module.SDL2.audioContext.state === 'running'", 10,
                 "the sound to run after the first touch")
        time.sleep(7)
        log = browser.log()
        if "wait latency failed" in log or "Play Music failed" in log:
            fail(f"the music did not start after the first touch:\n{log[-2000:]}")
        browser.screenshot(os.path.join(out, "web-phone.png"))
        print("web-test: a phone's page starts the game at once; its first touch starts the "
              "sound and the music", flush=True)
    finally:
        browser.send("Emulation.setTouchEmulationEnabled", enabled=False)
        browser.metrics(1)


CACHED = """caches.keys().then(function(keys) {
  var mine = keys.filter(function(k) { return k.indexOf('headscratch-') === 0; });
  if (mine.length !== 1) return 0;
  return caches.open(mine[0]).then(function(c) { return c.keys(); })
      .then(function(r) { return r.length; });
})"""


def check_offline(browser, base, origin, httpd, out):
    browser.send("Storage.clearDataForOrigin", origin=origin, storageTypes=SITE_DATA)
    browser.goto(f"{base}?--fixed-step&--frames=30")
    browser.wait_exit(120)
    manifest = browser.eval("fetch('manifest.webmanifest').then(r => r.json())"
                            ".then(m => [m.name, m.display, m.orientation, m.icons.length]"
                            ".join(','))", promise=True)
    if not manifest or not manifest.startswith("Headscratch,standalone,portrait,"):
        fail(f"the web app manifest says {manifest!r}")
    wait_for(browser, "navigator.serviceWorker.ready.then(function(r) { return !!r.active; })",
             60, "the service worker to be active", promise=True)
    wait_for(browser, CACHED + ".then(function(n) { return n >= 8; })", 60,
             "the service worker to keep the build's files", promise=True)
    # A second visit: nothing downloaded (an unchanged worker costs a 304).
    handler = httpd.RequestHandlerClass.func
    handler.body_bytes = 0
    browser.goto(f"{base}?--fixed-step&--frames=30")
    if browser.wait_exit(120) != "0":
        fail(f"the second visit did not play:\n{browser.log()[-2000:]}")
    if not browser.eval("!!navigator.serviceWorker.controller"):
        fail("the second visit was not served by the service worker")
    sent = handler.body_bytes
    print(f"web-test: a second visit downloads {sent} bytes", flush=True)
    if sent > 0:
        fail(f"a second visit downloaded {sent} bytes")
    # No network at all: the server is gone.
    httpd.shutdown()
    httpd.server_close()
    httpd.stopped = True
    browser.goto(f"{base}?--fixed-step&--frames={FIRST_FRAME}")
    code = browser.wait_exit(120)
    browser.screenshot(os.path.join(out, "web-offline.png"))
    if code != "0" or "INIT " not in browser.log():
        fail(f"with no network the page did not play (exit {code}):\n{browser.log()[-2000:]}")
    print("web-test: with no network a reload still plays", flush=True)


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
        # The services' files too: the analytics and the remote config the
        # game activated (the workers' jobs run between frames, inline).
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
        # A second tab is refused and says why; hidden, shown and closed, it
        # never writes its older copy of the saves over the first tab's.
        check_second_tab(browser, base)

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
        # A phone's density 3 draws at 2, where the frame keeps its budget.
        browser.metrics(3)
        browser.goto(f"{base}?--fixed-step&--frames=5")
        browser.wait_exit(120)
        w = browser.eval("document.getElementById('canvas').width")
        cw = browser.eval("document.getElementById('canvas').clientWidth")
        if not w or not cw or abs(w / cw - 2) > 0.01:
            fail(f"at density 3 the canvas has {w} pixels for {cw} CSS pixels, not twice")
        browser.metrics(2)
        # A zoom back to density 1 while the game runs: the canvas follows.
        browser.goto(f"{base}?--fixed-step&--frames=100000")
        wait_for(browser, "document.getElementById('canvas').width === "
                 "2 * document.getElementById('canvas').clientWidth", 30, "density 2")
        browser.metrics(1)
        wait_for(browser, "document.getElementById('canvas').width === "
                 "document.getElementById('canvas').clientWidth", 30,
                 "the canvas to follow the density from 2 to 1")
        print("web-test: a density change from 2 to 1 while playing is followed", flush=True)

        # 5. A player's page starts the game at once; the sound waits for the
        # first touch that counts as a gesture under a phone's autoplay policy,
        # and the music fades in then, however long that took.
        check_first_touch(browser, base, out)

        # 6. Mouse and touch, as the browser delivers them, win level 1.
        origin = f"http://127.0.0.1:{httpd.server_address[1]}"
        for how in ("mouse", "touch"):
            browser.send("Storage.clearDataForOrigin", origin=origin, storageTypes=SITE_DATA)
            browser.goto(f"{base}?--size={WIDTH}x{HEIGHT}")
            if how == "mouse":
                # The site's data cleared while the game runs (a player in the
                # browser's settings): the next save finds no store, says so
                # on the page, and makes the store again.
                wait_for(browser, "document.getElementById('log').textContent"
                         ".indexOf('INIT Level_1') >= 0", 60, "level 1 to start")
                wait_for(browser, idb_file_size("prefs.json"), 30, "the first start's save",
                         promise=True)
                browser.send("Storage.clearDataForOrigin", origin=origin,
                             storageTypes="indexeddb")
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
            if how == "mouse":
                wait_for(browser, idb_file_size("GameData.gd"), 30,
                         "the win's save in the store made again", promise=True)
                problems = browser.eval("Module.hsSaveProblems || 0")
                if not problems:
                    fail("a save into the cleared store was not said to the player")
                print(f"web-test: saves cleared under the game: said on the page ({problems}x) "
                      "and the store made again", flush=True)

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

        # 10. A player's first session, in normal mode.
        check_session(browser, base, origin)

        # 11. Installable; a second visit downloads nothing; no network, and it
        # still plays.
        check_offline(browser, base, origin, httpd, out)
    finally:
        browser.close()
        if not getattr(httpd, "stopped", False):
            httpd.shutdown()
            httpd.server_close()
        shutil.rmtree(tmp, ignore_errors=True)
    print(f"web-test: done in {time.time() - t_all:.0f} s", flush=True)
    print("web-test: 11 passed, 0 failed", flush=True)


if __name__ == "__main__":
    main()
