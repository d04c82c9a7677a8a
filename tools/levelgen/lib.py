"""Building blocks for the level pieces in content/Level.

Each level module describes its levels with these helpers; build.py writes
the piece files, the stage catalog and the level rows of the localisation
table. Positions are world units (the play field is about x -2.8..2.8,
y -4.9..3.2 on a 9:16 screen; the question card sits above 3.2).
"""

LANGS = ["English", "Vietnamese", "Spanish", "Portuguese", "French", "German",
         "Indonesian", "Russian", "Japanese", "Korean"]

import sys as _sys

LEVELS = []  # filled by the level modules, in play order

# Appended to a magnifier level's first hint (see level()).
REST_GLASS = [" Rest the glass still for a moment to look.", " Giữ kính yên một lúc để nhìn.",
              " Deja la lupa quieta un momento para mirar.", " Deixe a lupa parada um instante para olhar.",
              " Laisse la loupe immobile un instant pour regarder.", " Lass die Lupe kurz ruhen, dann schaut sie.",
              " Diamkan kaca sebentar untuk melihat.", " Задержи лупу на месте, чтобы рассмотреть.",
              "ルーペは少しとめると見えるよ。", " 돋보기를 잠시 멈추면 보여요."]


def level(kind, desc, piece, texts):
    """Adds one level: kind (catalog description prefix), piece (dict
    without its name), texts = dict(q=[10], win=[10], hints=[[10], ...])."""
    for k in ("q", "win"):
        assert len(texts[k]) == 10, (desc, k)
    assert texts["hints"], desc
    for h in texts["hints"]:
        assert len(h) == 10, (desc, h[0])
    # Where the level was written (module, and its place there): the play
    # order (levels_99_order.py) names levels by it, so a level keeps its
    # place when another is added or rewritten.
    if kind.startswith("MAGNIFIER") and "rest the glass" not in texts["hints"][0][0].lower():
        # Players tap and move on; the lens only looks while the glass is held
        # still, so the first hint of every magnifier level says so.
        texts = dict(texts, hints=[[a + b for a, b in zip(texts["hints"][0], REST_GLASS)]] + texts["hints"][1:])
    module = _sys._getframe(1).f_globals.get("__name__", "?")
    place = sum(1 for lv in LEVELS if lv["origin"][0] == module) + 1
    LEVELS.append({"kind": kind, "desc": desc, "piece": piece, "texts": texts, "origin": (module, place)})


def sr(sprite, size, order=10, color=None, **kw):
    c = {"type": "SpriteRenderer", "sprite": sprite, "size": size, "order": order}
    if color is not None:
        c["color"] = color
    c.update(kw)
    return c


def obj(name, pos=None, comps=None, children=None, active=True, **kw):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos)
    o.update(kw)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def e(name, emoji, pos, size, order=10, **kw):
    """An emoji picture."""
    comps = [sr("emoji:" + emoji, size, order, **{k: v for k, v in kw.items() if k in ("color", "flipX")})]
    extra = {k: v for k, v in kw.items() if k not in ("color", "flipX", "children", "active", "comps")}
    return obj(name, pos, comps + kw.get("comps", []), kw.get("children"), kw.get("active", True), **extra)


def rect(name, pos, size, color, order=-90, kind="rect", **kw):
    return obj(name, pos, [sr("shape:" + kind, size, order, color)], **kw)


def bg(color, ground=None, ground_color=None, ground_y=-3.9, ground_h=3.2):
    out = [rect("Background", (0, 0), [8, 16], color, -100)]
    if ground_color:
        top = ground_y + ground_h / 2
        out.append(rect("Ground", (0, top - (ground_h + 4) / 2), [8, ground_h + 4], ground_color, -90))
    return out


def circle(radius):
    return {"type": "CircleCollider2D", "radius": max(radius, 0.46)}


def box(w, h):
    return {"type": "BoxCollider2D", "size": [max(w, 0.92), max(h, 0.92)]}


def act(method, target="/", arg=None):
    a = {"target": target, "method": method}
    if arg is not None:
        a["arg"] = arg
    return a


def react(clip):
    """Plays a reaction clip of the root's skeleton."""
    return act("Play", "/:SkeletonAnimation", clip)


def button(actions):
    return {"type": "Button2D", "action": actions}


def tap(name, emoji, pos, size, actions, radius=None, order=10, **kw):
    comps = [circle(radius if radius else size * 0.5), button(actions)]
    return e(name, emoji, pos, size, order, comps=comps + kw.pop("comps", []), **kw)


def tick(pos=(1.7, 2.3)):
    return e("Tick", "✅", pos, 1.2, 200, active=False)


def glow(pos, size=1.6, name="HintGlow"):
    return obj(name, pos, [sr("shape:circle", size, 5, [1, 0.9, 0.3, 0.55])], active=False)


def marker(pos=(0, 1.0), emoji="👇", size=0.8, order=60):
    """A hint marker: the last child of a hint target."""
    return obj("Marker", pos, [sr("emoji:" + emoji, size, order)], active=False)


def bubble(name, emoji, pos, size=0.9, order=40):
    """A reaction bubble, hidden until a clip shows it."""
    return e(name, emoji, pos, size, order, active=False)


# Clips -----------------------------------------------------------------

def track(path, prop, keys, curve=None):
    t = {"path": path, prop: keys}
    if curve:
        t["curve"] = curve
    return t


def clip(duration, *tracks):
    return {"duration": duration, "tracks": list(tracks)}


def wiggle(path, t0=0.0, amp=14):
    return track(path, "rotation", [[t0, 0], [t0 + 0.1, -amp], [t0 + 0.2, amp], [t0 + 0.3, -amp * 0.6], [t0 + 0.42, 0]])


def hop(path, pos, h=0.4, t0=0.0, d=0.4):
    x, y = pos
    return track(path, "position", [[t0, [x, y]], [t0 + d / 2, [x, y + h]], [t0 + d, [x, y]]], "smooth")


def shake(path, pos, t0=0.0, amp=0.12):
    x, y = pos
    ks = [[t0, [x, y]]]
    for i in range(1, 6):
        ks.append([t0 + i * 0.06, [x + (amp if i % 2 else -amp), y]])
    ks.append([t0 + 0.36, [x, y]])
    return track(path, "position", ks)


def show(path, t_on=0.0, t_off=1.0):
    return track(path, "active", [[0, False], [t_on, True], [t_off, False]])


def show_stay(path, t_on=0.0):
    return track(path, "active", [[0, False], [t_on, True]])


def swap(path, temp, back, t_off=0.9):
    return track(path, "sprite", [[0, "emoji:" + temp], [t_off, "emoji:" + back]])


def pulse(path, s=1.0, k=1.25, t0=0.0, d=0.4):
    return track(path, "scale", [[t0, s], [t0 + d / 2, s * k], [t0 + d, s]], "smooth")


def grow(path, s0, s1, d=0.6):
    return track(path, "scale", [[0, s0], [d * 0.7, s1 * 1.12], [d, s1]], "smooth")


def move(path, a, b, d=0.6, t0=0.0):
    return track(path, "position", [[t0, list(a)], [t0 + d, list(b)]], "smooth")


def stay(path, pos):
    return track(path, "position", [[0, list(pos)]])


def bob(path, pos, h=0.12, d=1.0):
    x, y = pos
    return track(path, "position", [[0, [x, y]], [d / 2, [x, y + h]], [d, [x, y]]], "smooth")


def rock(path, amp=8, d=1.0):
    return track(path, "rotation", [[0, -amp], [d / 2, amp], [d, -amp]], "smooth")


def breathe(path, s=1.0, k=1.06, d=1.0):
    return track(path, "scale", [[0, s], [d / 2, s * k], [d, s]], "smooth")


def skel(clips, **kw):
    c = {"type": "SkeletonAnimation", "clips": clips}
    c.update(kw)
    return c


def root_skel(clips):
    """The root's skeleton: reaction clips played on demand (track 1)."""
    return skel(clips)


# Kinds ------------------------------------------------------------------

import json as _json
import math as _math
import os as _os

_HERE = _os.path.dirname(_os.path.abspath(__file__))


def reused(name):
    with open(_os.path.join(_HERE, "reused", name + ".json"), encoding="utf-8") as f:
        d = _json.load(f)
    d.pop("name", None)
    for c in d.get("children", []):
        if c["name"] == "Background":
            c["components"][0]["size"] = [8, 16]
    return d


def child(node, path):
    for part in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == part)
    return node


def bg_fade(name="BgFade"):
    return obj(name, (0, 0), [sr("shape:rect", [8, 16], 99, [0, 0, 0, 0.7]), {"type": "BoxCollider2D", "size": [8, 16]},
                              {"type": "Button2D"}], active=False)


def evidence(name, emoji, pos, shown=2.6, small=0.7, order=10, rot=0, fade="BgFade", extra=None, mark=(0, 1.0),
             kids=None, hit=None, color=None):
    """A piece of evidence drawn `small` units, shown `shown` units when opened.
    `kids` are details shown only while it is open, placed in its opened
    frame; `hit` = (dx, dy, r) in that frame puts its tap circle on the part
    that shows (a piece half hidden behind a prop)."""
    k = small / shown
    actions = [act("TouchEvidence", name + ":Evidence")] + (extra or [])
    col = circle(max(0.47 / k, shown * 0.5))
    if hit:
        col = {"type": "CircleCollider2D", "radius": max(hit[2], 0.47 / k), "offset": [hit[0], hit[1]]}
    o = obj(name, pos, [sr("emoji:" + emoji, shown, order, color), col,
                        button(actions), {"type": "Evidence", "bgFade": fade + ":Button2D"}],
            children=(kids or []) + [obj("Marker", (mark[0] / k, mark[1] / k), [sr("emoji:👇", 0.8 / k, order + 1)],
                                         active=False)],
            scale=round(k, 4))
    if rot:
        o["rotation"] = rot
    return o


def tray(slots, emoji=None, pos=(0, 2.55), gap=1.1, size=0.75):
    n = len(slots) if isinstance(slots, list) else slots
    emos = slots if isinstance(slots, list) else [emoji] * n
    w = gap * n + 0.3
    kids = []
    for i in range(n):
        x = (i - (n - 1) / 2) * gap
        kids.append(obj("Slot%d" % i, (x, 0), [sr("emoji:" + emos[i], size, 51, [0.25, 0.25, 0.35, 0.45])],
                        children=[e("Got", emos[i], (0, 0), size * 1.05, 52, active=False)]))
    return obj("Tray", pos, [sr("shape:roundrect", [w, 1.0], 50, [1, 1, 1, 0.55]),
                             skel({"2": clip(0.4, pulse("", 1, 1.15, 0, 0.4)), "3": clip(1.0, breathe("", 1, 1.08))})], children=kids)


def ring(r, n=48):
    return [[round(r * _math.cos(2 * _math.pi * i / n), 3), round(r * _math.sin(2 * _math.pi * i / n), 3)] for i in range(n)]


def glass(pos=(0, -2.75), extra=None):
    comps = [circle(1.0), {"type": "DragDrop", "autoBack": False}] + (extra or [])
    return obj("Glass", pos, comps, children=[
        obj("Handle", (0.78, -0.78), [sr("shape:roundrect", [0.42, 1.1], 29, "#6d4c41")], rotation=45),
        obj("Ring", (0, 0), [{"type": "LineRenderer", "width": 0.16, "color": "#37474f", "loop": True,
                              "useWorldSpace": False, "order": 32, "positions": ring(0.96)}]),
        obj("LensBg", (0, 0), [sr("shape:circle", 1.85, 31, "#e3f2fd")]),
        obj("Lens", (0, 0), [{"type": "SpriteMask", "radius": 0.92}]),
        obj("Shine", (-0.45, 0.45), [sr("shape:circle", 0.35, 60, [1, 1, 1, 0.5])]),
    ])


def drop_reaction(target, actions, distance=1.2):
    return {"type": "DropReaction", "target": target, "distance": distance, "action": actions}


def scratch(name, pos, size, sprite="shape:circle", color=None, order=20, brush=0.4, kids=None, extra=None):
    c = {"type": "ScratchSurface", "sprite": sprite, "size": size, "brushRadius": brush, "order": order}
    if color:
        c["color"] = color
    return obj(name, pos, [c] + (extra or []), children=kids)


def scratch_reaction(actions, share=0.3):
    return {"type": "ScratchReaction", "share": share, "action": actions}


def option_box(i, emoji, pos, color="#ffffff", scale=None):
    kw = {"scale": scale} if scale else {}
    return obj("Option%d" % i, pos, [sr("shape:roundrect", [1.5, 1.5], 20, color), box(1.5, 1.5),
                                     button([act("ChoseOption", "/", i)])],
               children=[e("Icon", emoji, (0, 0), 1.1, 21)], **kw)


# Three options in a row left of the HUD's hint button (bottom right), 1.3
# units each: still a big target.
OPTION_ROW = [(-2.0, -3.5), (-0.5, -3.5), (1.0, -3.5)]
OPTION_SCALE = 0.87


def lib_row(i):
    """Where option i's box is: its item starts there."""
    return OPTION_ROW[i - 1]


def line_dots(points, name="HintPath"):
    return obj(name, None, None, children=[
        obj("Dot%d" % i, p, [sr("shape:circle", 0.22, 3, [0.3, 0.5, 0.9, 0.85])]) for i, p in enumerate(points)],
        active=False)


def sponge():
    return e("Sponge", "🧽", (0, 0), 0.8, 40, active=False)


def option_level(desc, variant, hero, items, lose_face, win_show, win_hide, bg_children, hint_at=(0, -2.3),
                 winning=None):
    """An option level: three options, each tried on the hero by clip n of
    the Stage skeleton; the first pick loses (a face pops over the hero),
    the next one wins (win_show appears, win_hide goes). With `winning`
    (1..3) only that option wins, at any pick, for a reason the picture shows.
    hero = (name, emoji, pos, size); items = [(emoji, start, end), ...]."""
    hname, hemoji, hpos, hsize = hero
    stage_clips = {}
    stage_kids = []
    for i, (emo, a, b) in enumerate(items, 1):
        stage_kids.append(e("Item%d" % i, emo, a, 1.0, 25, active=False))
        stage_clips[str(i)] = clip(1.2, track("Item%d" % i, "active", [[0, True], [1.2, False]]),
                                   move("Item%d" % i, a, b, 0.8),
                                   track("Item%d" % i, "rotation", [[0, 0], [0.8, 360]]))
    hero_clips = {str(i): clip(1.2, wiggle("", 0.75, 8)) for i in (1, 2, 3)}
    if variant == 2:
        stage_clips["idle"] = clip(1.2)
    win = [{"anim": p + ":SkeletonAnimation", "animName": "idle", "isShow": False, "delay": 0} for p in win_hide]
    win += [{"anim": p + ":SkeletonAnimation", "animName": "dance", "isShow": True, "delay": 0} for p in win_show]
    comps = [{"type": "LevelCreativeOne", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintHand",
              "variant": variant, "optionCount": 3, "optionAnimMain": "Stage:SkeletonAnimation",
              "optionAnimSub": hname + ":SkeletonAnimation",
              # Variant 2 hides an entry with a delay after the loss, keeps the others.
              "optionAnimLose": [{"anim": "Refuse:SkeletonAnimation", "animName": "pop", "isShow": True,
                                  "delay": 0.05 if variant == 2 else 0}],
              "optionAnimWin": win}]
    children = bg_children + [
        obj("Stage", None, [skel(stage_clips)], children=stage_kids),
        e(hname, hemoji, hpos, hsize, 10, comps=[skel(hero_clips)]),
        obj("Refuse", (hpos[0], hpos[1] + hsize * 0.5 + 0.6), [sr("shape:roundrect", [1.3, 1.1], 30, "#ffffff"),
            skel({"pop": clip(0.9, track("", "scale", [[0, 0.2], [0.2, 1.15], [0.35, 1], [0.9, 1]])),
                  "idle": clip(0.5)})],
            children=[e("Face", lose_face, (0, 0), 0.8, 31)], active=False),
    ] + [option_box(i, emo, OPTION_ROW[i - 1], scale=OPTION_SCALE) for i, (emo, a, b) in enumerate(items, 1)] + [
        e("HintHand", "👇", hint_at, 0.8, 25, active=False), tick((1.8, 2.3))]
    if winning:
        comps[0]["winningOption"] = winning
        return {"components": comps, "children": children,
                "wrong": [{"tap": "Option%d" % i} for i in (1, 2, 3) if i != winning],
                "solution": [{"tap": "Option%d" % winning}]}
    return {"components": comps, "children": children,
            "wrong": [{"tap": "Option1"}], "solution": [{"tap": "Option3"}]}


def dance_clip(pos=None):
    return {"dance": clip(0.8, track("", "rotation", [[0, -10], [0.4, 10], [0.8, -10]], "smooth")),
            "idle": clip(1.0, breathe("", 1, 1.03))}


def rooster_look(node, size):
    """Makes a rooster emoji read as a rooster, not a hen: a russet body, a
    tall red comb and wattle on his head (the emoji faces left)."""
    node["components"][0]["color"] = "#ffb070"
    hx, hy = -0.3 * size, 0.3 * size
    comb = [obj("Comb%d" % i, (hx + dx * size, hy + dy * size), [sr("shape:circle", r * size, 12, "#e53935")])
            for i, (dx, dy, r) in enumerate(((-0.05, 0.12, 0.13), (0.05, 0.15, 0.14), (0.14, 0.11, 0.12)))]
    wattle = obj("Wattle", (hx - 0.07 * size, hy - 0.14 * size), [sr("shape:circle", [0.09 * size, 0.14 * size], 12, "#e53935")])
    node.setdefault("children", []).extend(comb + [wattle])


def lens_level(targets, scenery, outside, inside, wrongs=(), clips=None, inside_clips=None, glass_at=(0, -2.75),
               hint_at=(0, 0), hint_emoji="👇", tick_at=(1.8, 2.3), tray_group=None, extra=None):
    """A magnifier piece whose lens is clear glass: `scenery` (root level,
    behind the lens) looks the same through it; `outside` holds what the
    lens sees through, `inside` what it shows there instead (and everywhere
    once solved). targets: names of inside children the lens must rest on
    (each gets the target layer and a collider). wrongs: (path from the
    root, clip name) pairs, each a refused rest of the glass that plays the
    root's clip. The hint hand points at the clue, not at the answer."""
    inside = [dict(c) for c in inside]
    for c in inside:
        if c["name"] in targets:
            c["layer"] = 8
            c.setdefault("components", []).append(circle(0.55))
    comp = {"type": "LevelMagnifier", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintHand",
            "glass": "Glass:DragDrop", "magnifier": "Glass/Lens", "targetLayer": 256,
            "listTarget": [{"transform": "Inside/" + t, "index": i} for i, t in enumerate(targets)],
            "showAnim": ["Inside:SkeletonAnimation"], "hideAnim": ["Outside:SkeletonAnimation"]}
    if tray_group:
        comp["collectionGroup"] = tray_group
    g = glass(glass_at, [drop_reaction(w, [react(c), act("WrongOption")], 0.8) for w, c in wrongs])
    # Clear glass with a faint sheen: the scenery behind it stays in view.
    for k in g["children"]:
        if k["name"] == "LensBg":
            k["components"][0]["color"] = [1, 1, 1, 0.12]
    children = scenery + [
        obj("Outside", None, [skel({})], children=outside),
        obj("Inside", None, [skel(dict({"2": clip(0.6), "3": clip(1.0)}, **(inside_clips or {})),
                                  maskInteraction="VisibleInsideMask")], children=inside),
    ] + (extra or []) + [g, e("HintHand", hint_emoji, hint_at, 0.8, 70, active=False), tick(tick_at)]
    return {"components": [comp, root_skel(clips or {})], "children": children,
            "wrong": [{"glass": w} for w, _ in wrongs],
            "solution": [{"glass": "Inside/" + t} for t in targets]}


def shadow(pos, w=1.4, h=0.3, a=0.18, order=-5, name=None):
    """A soft shadow under a prop standing on the ground."""
    return obj(name or "Shadow", pos, [sr("shape:circle", [w, h], order, [0, 0, 0, a])])


def line_rule(start=None, end=None, runner=None, hint=False, wall=False, run=1.6, near=1.0, max_len=0, wrong=None,
              both_ways=False):
    """A line level's rule: where a good stroke starts and ends, what it must
    touch or miss, who runs along it, how the scene answers a refused one."""
    r = {"type": "LineRule", "requireHint": hint, "forbidWall": wall, "minLength": 1.0, "nearRadius": near,
         "runTime": run}
    for k, v in (("start", start), ("end", end), ("runner", runner)):
        if v:
            r[k] = v
    if max_len:
        r["maxLength"] = max_len
    if both_ways:
        r["bothWays"] = True
    if wrong:
        r["wrongAction"] = wrong
    return r


def line_root(rule, show_anim=(), show_art=(), hide_art=(), clips=None):
    """The components of a line level's root: the plain level and its rule."""
    lv = {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintPath"}
    if show_anim:
        lv["showAnim"] = [p + ":SkeletonAnimation" for p in show_anim]
    if show_art:
        lv["showArt"] = [p + ":SpriteRenderer" for p in show_art]
    if hide_art:
        lv["hideArt"] = [p + ":SpriteRenderer" for p in hide_art]
    out = [lv, rule]
    if clips:
        out.append(root_skel(clips))
    return out


def drawn_evidence(name, pos, parts, small, shown=2.6, order=10, rot=0, fade="BgFade", extra=None, mark=(0, 1.0),
                   hit=None):
    """A piece of evidence drawn from shapes, in its opened frame (about
    `shown` units): parts = [(sprite, size, (x, y), color), ...]; the first
    sits at the piece's origin and is its own sprite, the others are its
    direct children (an opened piece lifts only those over the dimmed
    background), drawn in list order."""
    k = small / shown
    actions = [act("TouchEvidence", name + ":Evidence")] + (extra or [])
    sprite, size, _, color = parts[0]
    col = circle(max(0.47 / k, shown * 0.5))
    if hit:
        col = {"type": "CircleCollider2D", "radius": max(hit[2], 0.47 / k), "offset": [hit[0], hit[1]]}
    kids = [obj("Part%d" % i, at, [sr(s, sz, order, c)]) for i, (s, sz, at, c) in enumerate(parts[1:], 1)]
    o = obj(name, pos, [sr(sprite, size, order, color), col, button(actions),
                        {"type": "Evidence", "bgFade": fade + ":Button2D"}],
            children=kids + [obj("Marker", (mark[0] / k, mark[1] / k), [sr("emoji:👇", 0.8 / k, order + 1)],
                                 active=False)],
            scale=round(k, 4))
    if rot:
        o["rotation"] = rot
    return o
