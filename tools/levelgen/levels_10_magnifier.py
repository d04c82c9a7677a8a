# Magnifier levels added after level 60 for now: a shelf that gives the full
# piggy bank away, a lens that catches the sun, and a map of the very room.
from lib import *
import math as _math

L = lambda *s: list(s)  # noqa: E731  ten texts, in lib.LANGS order


def _sag(x0, x1, y, dip_at, dip, half=0.75, step=0.1):
    """The shelf's top edge: straight, sagging by `dip` around `dip_at`."""
    pts, x = [], x0
    while x <= x1 + 1e-6:
        d = abs(x - dip_at)
        k = 0.5 * (1 + _math.cos(_math.pi * d / half)) if d < half else 0
        pts.append([round(x, 3), round(y - dip * k, 3)])
        x += step
    return pts


# 61 --------------------------------------------------------- magnifier
# Three piggy banks on a shelf: the big one is the obvious pick, but the shelf
# only bends under the little one. Through the lens: a moth in the big one, a
# button in the middle one, coins packed in the small one.
SHELF_Y = 0.2
PIGS = {"Big": (-1.3, 1.7), "Middle": (0.05, 1.2), "Small": (1.15, 0.85)}
DIP = 0.3


def _pig_y(name):
    x, size = PIGS[name]
    return SHELF_Y - (DIP if name == "Small" else 0) + size * 0.4


def _pig(name, emoji_color=None, order=10):
    x, size = PIGS[name]
    y = _pig_y(name)
    kids = [obj("Slot", (0.02 * size, 0.17 * size), [sr("shape:roundrect", [0.28 * size, 0.06 * size], order + 1, "#880e4f")])]
    return e(name, "🐖", (x, y), size, order, children=kids, **({"color": emoji_color} if emoji_color else {}))


_xray = []
for n in PIGS:
    x, size = PIGS[n]
    _xray.append(e(n + "Xray", "🐖", (x, _pig_y(n)), size, 40, color=[0.25, 0.3, 0.6, 0.9],
                   children=[obj("Slot", (0.02 * size, 0.17 * size), [sr("shape:roundrect", [0.28 * size, 0.06 * size], 41, "#880e4f")])]))
_xray += [e("Moth", "🦋", (PIGS["Big"][0], _pig_y("Big")), 0.55, 41, color=[0.8, 0.8, 0.8, 1]),
          e("Button", "🔘", (PIGS["Middle"][0], _pig_y("Middle") - 0.1), 0.3, 41)]
_sx, _ss = PIGS["Small"]
_coins = [(dx, dy) for dy in (-0.22, 0.0, 0.2) for dx in (-0.22, 0.0, 0.22)]
_xray += [e("Coin%d" % i, "🪙", (_sx + dx, _pig_y("Small") + dy), 0.28, 41 + i % 2) for i, (dx, dy) in enumerate(_coins)]
_xray.append(obj("Coins", (_sx, _pig_y("Small")), [sr("shape:circle", 0.1, 39, [0, 0, 0, 0])]))
XRAY_PIG = [0.25, 0.3, 0.6, 0.9]
_pink = [track(n + "Xray", "color", [[0, XRAY_PIG], [0.35, [1, 1, 1, 1]]]) for n in PIGS]
_pink_stay = [track(n + "Xray", "color", [[0, [1, 1, 1, 1]]]) for n in PIGS]
_coin_in = [(_sx + dx, _pig_y("Small") + dy) for dx, dy in _coins]
# Six coins heap up on the shelf right of the little pig; the rest stay inside.
_base = SHELF_Y - 0.02 + 0.14
_heap = [(1.78, _base), (2.04, _base), (2.3, _base), (1.91, _base + 0.2), (2.17, _base + 0.2), (2.04, _base + 0.4)]
_tidy = [track("Button", "active", [[0, False]])] + [track("Coin%d" % i, "active", [[0, False]])
                                                     for i in range(len(_heap), len(_coins))]
_moth_in = (PIGS["Big"][0], _pig_y("Big"))
_moth_out = (PIGS["Big"][0] - 0.3, _pig_y("Big") + 1.0)

level("MAGNIFIER", "the big piggy bank holds a moth; the shelf sags under the little one, packed with coins", lens_level(
    ["Coins"],
    [rect("Background", (0, 0), [8, 16], "#fff3e0", -100), rect("Wainscot", (0, -4.0), [8, 6.0], "#ffcc80", -95),
     rect("Rail", (0, -1.0), [8, 0.12], "#e65100", -94),
     rect("Poster", (-1.4, 2.3), [1.3, 1.0], "#b3e5fc", -60, "roundrect"),
     e("PosterStar", "⭐", (-1.4, 2.3), 0.6, -59),
     obj("Shelf", None, [{"type": "LineRenderer", "width": 0.22, "color": "#795548", "useWorldSpace": True, "order": 6,
                          "positions": _sag(-2.4, 2.4, SHELF_Y - 0.11, PIGS["Small"][0], DIP)}]),
     obj("ShelfShade", None, [{"type": "LineRenderer", "width": 0.06, "color": "#4e342e", "useWorldSpace": True, "order": 6,
                               "positions": _sag(-2.4, 2.4, SHELF_Y - 0.25, PIGS["Small"][0], DIP)}]),
     rect("BracketL", (-2.0, SHELF_Y - 0.55), [0.16, 0.6], "#5d4037", 5),
     rect("BracketR", (2.05, SHELF_Y - 0.55), [0.16, 0.6], "#5d4037", 5),
     rect("Floor", (0, -4.6), [8, 5.0], "#a1887f", -93),
     shadow((-1.6, -2.75), 1.3, 0.3), e("Teddy", "🧸", (-1.6, -2.2), 1.2, 10),
     shadow((1.45, -2.6), 0.8, 0.22), e("Ball", "⚽", (1.45, -2.3), 0.7, 10)],
    [_pig("Big"), _pig("Middle"), _pig("Small")],
    _xray,
    wrongs=[("Outside/Big", "big"), ("Outside/Middle", "middle")],
    clips={"big": clip(1.2, wiggle("Outside/Big", 0, 5), show("MothOut", 0, 1.2),
                       move("MothOut", (PIGS["Big"][0], 1.4), (PIGS["Big"][0] + 0.6, 2.4), 1.2)),
           "middle": clip(0.9, wiggle("Outside/Middle", 0, 8), show("Shrug", 0, 0.9))},
    # Solved (the outside pigs are gone): the X-ray fades back to pink, the
    # moth flutters off and the coins hop out into a little heap on the shelf.
    inside_clips={"2": clip(0.9, *_pink, *_tidy, move("Moth", _moth_in, _moth_out, 0.6),
                            *[move("Coin%d" % i, _coin_in[i], _heap[i], 0.5, 0.1 + 0.04 * i) for i in range(len(_heap))]),
                  "3": clip(1.2, *_pink_stay, *_tidy, stay("Moth", _moth_out), rock("Moth", 12, 1.2),
                            *[stay("Coin%d" % i, _heap[i]) for i in range(len(_heap))])},
    glass_at=(-0.6, -2.7), hint_at=(0.2, -0.55), hint_emoji="👆", tick_at=(-1.3, -1.2),
    extra=[e("MothOut", "🦋", (PIGS["Big"][0], 1.4), 0.5, 70, active=False),
           e("Shrug", "🤷", (0.9, 2.2), 0.8, 70, active=False)]), dict(
    q=L("Which piggy bank is full of coins?", "Con heo đất nào đầy tiền xu?", "¿Qué hucha está llena de monedas?",
        "Qual cofrinho está cheio de moedas?", "Quelle tirelire est pleine de pièces ?", "Welches Sparschwein ist voller Münzen?",
        "Celengan babi mana yang penuh koin?", "Какая копилка полна монет?", "コインでいっぱいのブタの貯金箱はどれ？",
        "동전이 가득 든 돼지 저금통은 어느 것일까요?"),
    win=L("Coins are heavy: the shelf bent under the little one!", "Tiền xu nặng lắm: cái kệ cong dưới con heo nhỏ!",
          "Las monedas pesan: ¡la balda se dobló bajo la pequeña!", "Moeda pesa: a prateleira entortou embaixo do pequeno!",
          "Les pièces, c'est lourd : l'étagère plie sous la petite !", "Münzen sind schwer: das Brett biegt sich unter dem kleinen!",
          "Koin itu berat: raknya melengkung di bawah yang kecil!", "Монеты тяжёлые: полка прогнулась под маленькой!",
          "コインは重い。小さいのの下でたながしなってた！", "동전은 무거워요. 작은 저금통 밑에서 선반이 휘었죠!"),
    hints=[L("Size isn't everything. What is holding them up?", "Kích thước không phải tất cả. Cái gì đang đỡ chúng?",
             "El tamaño no lo es todo. ¿Qué las sostiene?", "Tamanho não é tudo. O que os segura?",
             "La taille ne fait pas tout. Qu'est-ce qui les porte ?", "Größe ist nicht alles. Was trägt sie?",
             "Ukuran bukan segalanya. Apa yang menopangnya?", "Дело не в размере. Что их держит?",
             "大きさがすべてじゃない。なにが支えてる？", "크기가 전부는 아니에요. 무엇이 받치고 있죠?"),
           L("The shelf bends under one of them.", "Cái kệ cong xuống dưới một con.", "La balda se dobla bajo una de ellas.",
             "A prateleira entorta embaixo de um deles.", "L'étagère plie sous l'une d'elles.", "Das Brett biegt sich unter einem.",
             "Raknya melengkung di bawah salah satunya.", "Полка прогибается под одной из них.", "たなはひとつの下でしなってる。",
             "선반이 하나 밑에서 휘어 있어요.")]))

# 62 --------------------------------------------------------- magnifier
# No matches: a magnifying glass lights a fire, but only in the sun. The logs
# lie in the tree's shade; the dry leaves beside them lie in the sunshine.
LOGS = (-0.75, -0.95)
LEAVES = (0.75, -1.15)
level("MAGNIFIER", "no matches: the lens lights a fire only in the sun; the logs lie in the shade, the dry leaves beside them in the sunshine", lens_level(
    ["Spark"],
    bg("#b3e5fc", True, "#aed581", -0.6, 3.2) + [
        rect("SkyLow", (0, 1.35), [8, 0.7], "#e1f5fe", -95),
        e("Sun", "☀️", (1.75, 2.45), 1.2, -80),
        obj("Beam", None, [{"type": "LineRenderer", "width": 1.0, "color": [1, 0.95, 0.45, 0.22], "useWorldSpace": True,
                            "order": -75, "positions": [[1.65, 2.2], [LEAVES[0] + 0.1, LEAVES[1] + 0.1]]}]),
        obj("SunPatch", (LEAVES[0] + 0.2, LEAVES[1] - 0.15), [sr("shape:circle", [2.1, 1.0], -70, [1, 0.97, 0.6, 0.55])]),
        e("Tree", "🌳", (-1.55, 1.5), 2.5, -30),
        obj("Shade", (-1.2, -0.8), [sr("shape:circle", [3.4, 1.6], -65, [0.1, 0.25, 0.05, 0.32])]),
        e("Tent", "⛺", (0.1, 1.15), 1.1, -20),
        *[obj("Stone%d" % i, (LOGS[0] + dx, LOGS[1] - 0.35 + dy), [sr("shape:circle", [0.32, 0.22], 9, "#9e9e9e")])
          for i, (dx, dy) in enumerate([(-0.6, 0.05), (-0.3, -0.1), (0.05, -0.14), (0.4, -0.1), (0.65, 0.05)])],
        shadow((1.5, -2.35), 1.0, 0.25),
    ],
    [e("Logs", "🪵", LOGS, 1.2, 10), e("Leaves", "🍂", LEAVES, 0.9, 10),
     e("Camper", "🧍", (1.5, -1.6), 1.5, 10), e("Cold", "🥶", (1.5, -0.45), 0.6, 11)],
    [e("LogsToo", "🪵", LOGS, 1.2, 40), e("LeavesToo", "🍂", LEAVES, 0.9, 40),
     e("CamperToo", "🧍", (1.5, -1.6), 1.5, 40),
     obj("SparkGlow", (LEAVES[0], LEAVES[1] + 0.05), [sr("shape:circle", 0.6, 42, [1, 0.8, 0.2, 0.5])]),
     obj("Spark", (LEAVES[0], LEAVES[1] + 0.05), [sr("shape:circle", 0.3, 43, [1, 1, 0.85, 1])]),
     e("Smoke", "💨", (LEAVES[0] + 0.3, LEAVES[1] + 0.5), 0.45, 44),
     e("Flame", "🔥", (LEAVES[0], LEAVES[1] + 0.25), 0.9, 45, active=False),
     e("Flame2", "🔥", (LOGS[0], LOGS[1] + 0.35), 1.2, 45, active=False),
     e("Warm", "😊", (1.5, -0.45), 0.6, 44, active=False)],
    wrongs=[("Outside/Logs", "logs"), ("Tent", "tent")],
    clips={"logs": clip(1.0, wiggle("Outside/Logs", 0, 6), show("Puff", 0, 1.0), pulse("Outside/Cold", 1, 1.3, 0, 0.5)),
           "tent": clip(0.9, wiggle("Tent", 0, 5), show("Shrug", 0, 0.9))},
    inside_clips={"2": clip(0.9, show_stay("Flame", 0.1), show_stay("Flame2", 0.45), show_stay("Warm", 0.6),
                            track("Smoke", "active", [[0, True], [0.3, False]]), grow("Flame2", 0.3, 1.0, 0.8)),
                  # A new clip puts the last one's setup back: the lit fire stays lit here too.
                  "3": clip(1.0, *[track(p, "active", [[0, True]]) for p in ("Flame", "Flame2", "Warm")],
                            track("Smoke", "active", [[0, False]]), breathe("Flame", 1, 1.12), breathe("Flame2", 1, 1.08))},
    glass_at=(-0.6, -2.75), hint_at=(1.0, 2.05), hint_emoji="👉", tick_at=(-1.7, -0.2),
    extra=[e("Puff", "💨", (LOGS[0] - 0.5, LOGS[1] + 0.6), 0.6, 70, active=False),
           e("Shrug", "🤷", (0.6, 1.3), 0.8, 70, active=False)]), dict(
    q=L("The matches got wet. Light the campfire!", "Diêm bị ướt rồi. Hãy nhóm lửa trại!",
        "Las cerillas se mojaron. ¡Enciende la fogata!", "Os fósforos molharam. Acenda a fogueira!",
        "Les allumettes sont mouillées. Allume le feu de camp !", "Die Streichhölzer sind nass. Mach das Lagerfeuer an!",
        "Korek apinya basah. Nyalakan api unggun!", "Спички промокли. Разожги костёр!",
        "マッチがぬれちゃった。たき火をつけて！", "성냥이 젖었어요. 모닥불을 피워요!"),
    win=L("A lens turns sunshine into a hot spot. In the shade it can't!", "Kính lúp biến nắng thành đốm nóng. Trong bóng râm thì chịu!",
          "Una lupa convierte el sol en un punto caliente. ¡A la sombra no puede!", "A lupa faz do sol um ponto quente. Na sombra, não dá!",
          "Une loupe fait du soleil un point brûlant. À l'ombre, impossible !", "Eine Lupe macht Sonne zum heißen Punkt. Im Schatten nicht!",
          "Kaca pembesar mengubah sinar matahari jadi titik panas. Di tempat teduh tak bisa!",
          "Лупа собирает солнце в горячую точку. В тени — никак!", "ルーペは日の光を熱い点にする。日かげではむり！",
          "돋보기는 햇빛을 뜨거운 점으로 모아요. 그늘에선 안 돼요!"),
    hints=[L("A magnifying glass can catch the sun's rays.", "Kính lúp có thể gom tia nắng.", "Una lupa puede atrapar los rayos del sol.",
             "Uma lupa pode juntar os raios de sol.", "Une loupe peut capter les rayons du soleil.", "Eine Lupe kann Sonnenstrahlen bündeln.",
             "Kaca pembesar bisa menangkap sinar matahari.", "Лупа умеет собирать солнечные лучи.", "ルーペは日の光を集められる。",
             "돋보기는 햇빛을 모을 수 있어요."),
           L("The logs are in the shade. What lies in the sunshine?", "Củi nằm trong bóng râm. Cái gì đang ở chỗ nắng?",
             "La leña está a la sombra. ¿Qué hay al sol?", "A lenha está na sombra. O que está no sol?",
             "Les bûches sont à l'ombre. Qu'y a-t-il au soleil ?", "Die Scheite liegen im Schatten. Was liegt in der Sonne?",
             "Kayunya di tempat teduh. Apa yang kena sinar matahari?", "Дрова в тени. А что лежит на солнце?",
             "まきは日かげ。日なたにあるのはなに？", "장작은 그늘에 있어요. 햇볕 아래엔 뭐가 있죠?")]))


# 63 --------------------------------------------------------- magnifier
# Harder: the note on the wall is too small to read. Through the lens it is a
# map of this very room, seen from above, with a cross by the drum; the key
# lies under the drum, where only the lens shows its tip.
ROOM = {"Bed": ((-1.2, 0.4), "🛏️", 2.0), "Plant": ((1.3, 0.4), "🪴", 1.2), "Chest": ((1.1, -1.35), "🧰", 1.2),
        "Teddy": ((-0.35, -2.35), "🧸", 1.0), "Drum": ((-1.35, -1.3), "🥁", 1.1), "Rug": ((0.55, -2.7), None, 0)}
NOTE = (0.15, 1.95)
MAP_K = 0.2  # the map draws the room at a fifth of its size


def _on_map(p, k=MAP_K, centre=(0.05, -0.9)):
    return (round(NOTE[0] + (p[0] - centre[0]) * k, 3), round(NOTE[1] - 0.05 + (p[1] - centre[1]) * k, 3))


_map = [rect("MapPaper", NOTE, [1.45, 1.15], "#fff8e1", 40, "roundrect"),
        rect("MapEdge", NOTE, [1.55, 1.25], "#8d6e63", 39, "roundrect")]
for n, (p, emo, size) in ROOM.items():
    if emo:
        _map.append(e("Map" + n, emo, _on_map(p), max(size * MAP_K * 1.15, 0.26), 41))
_map.append(obj("MapRug", _on_map(ROOM["Rug"][0]), [sr("shape:circle", [2.2 * MAP_K, 0.8 * MAP_K], 41, "#ce93d8")]))
_dx, _dy = _on_map(ROOM["Drum"][0])
# The cross sits right on the drum's little picture: nothing else is near it.
_map.append(e("MapCross", "❌", (_dx, _dy), 0.24, 42))
DRUM = ROOM["Drum"][0]

level("MAGNIFIER", "the tiny note on the wall is a map of this very room with a cross by the drum: the key lies under the drum", lens_level(
    ["Key"],
    [rect("Background", (0, 0), [8, 16], "#e8eaf6", -100), rect("Floor", (0, -3.3), [8, 8.0], "#bcaaa4", -90),
     rect("Skirting", (0, 0.7), [8, 0.12], "#8d6e63", -89),
     rect("Window", (-1.55, 2.05), [1.3, 1.2], "#81d4fa", -60, "roundrect"),
     rect("WindowBar", (-1.55, 2.05), [0.08, 1.2], "#ffffff", -59),
     obj("Rug", ROOM["Rug"][0], [sr("shape:circle", [2.2, 0.8], -80, "#ce93d8")]),
     rect("Pin", (NOTE[0], NOTE[1] + 0.33), [0.14, 0.14], "#e53935", 14, "circle"),
     shadow((ROOM["Bed"][0][0], ROOM["Bed"][0][1] - 0.75), 2.2, 0.35), e("Bed", "🛏️", ROOM["Bed"][0], 2.0, 10),
     shadow((1.3, -0.15), 0.9, 0.25), e("Plant", "🪴", ROOM["Plant"][0], 1.2, 10),
     shadow((1.1, -1.9), 1.3, 0.3), e("Chest", "🧰", ROOM["Chest"][0], 1.2, 10),
     shadow((ROOM["Teddy"][0][0], ROOM["Teddy"][0][1] - 0.45), 0.9, 0.25), e("Teddy", "🧸", ROOM["Teddy"][0], 1.0, 10),
     shadow((DRUM[0], DRUM[1] - 0.5), 1.2, 0.3), e("Drum", "🥁", DRUM, 1.1, 12)],
    [rect("Note", NOTE, [0.62, 0.5], "#fff8e1", 12, "roundrect"),
     *[rect("Scribble%d" % i, (NOTE[0], NOTE[1] + 0.12 - i * 0.1), [0.42 - 0.08 * (i % 2), 0.03], "#9e9e9e", 13) for i in range(3)]],
    # Only the key's tip shows past the drum's foot (drawn behind the drum);
    # once found it slides out onto the floor in front of it.
    _map + [e("Key", "🔑", (DRUM[0] - 0.45, DRUM[1] - 0.4), 0.45, 11, rotation=30),
            obj("KeyOut", (DRUM[0] - 0.95, DRUM[1] - 0.2), [], active=False, children=[
                shadow((0, -0.2), 0.8, 0.16, 0.2, 43), e("KeyArt", "🔑", (0, 0), 0.75, 44, rotation=-20)])],
    wrongs=[("Chest", "chest"), ("Bed", "bed"), ("Teddy", "teddy"), ("Plant", "plant")],
    clips={"chest": clip(0.9, shake("Chest", ROOM["Chest"][0]), show("Shrug", 0, 0.9)),
           "bed": clip(0.9, wiggle("Bed", 0, 4), show("Shrug", 0, 0.9)),
           "teddy": clip(0.9, wiggle("Teddy", 0, 12), show("Shrug", 0, 0.9)),
           "plant": clip(0.9, wiggle("Plant", 0, 8), show("Shrug", 0, 0.9))},
    inside_clips={"2": clip(0.8, track("Key", "active", [[0, True], [0.2, False]]), show_stay("KeyOut", 0.2),
                            grow("KeyOut", 0.4, 1.0, 0.6)),
                  "3": clip(1.0, track("Key", "active", [[0, False]]), track("KeyOut", "active", [[0, True]]), rock("KeyOut/KeyArt", 8))},
    glass_at=(0.35, -2.75), hint_at=(NOTE[0] - 0.75, NOTE[1]), hint_emoji="👉", tick_at=(0.4, -0.6),
    extra=[e("Shrug", "🤷", (-0.3, 0.9), 0.8, 70, active=False)]), dict(
    q=L("Grandpa hid a key in this room. Find it!", "Ông giấu một chiếc chìa khóa trong phòng này. Tìm nó!",
        "El abuelo escondió una llave en este cuarto. ¡Encuéntrala!", "O vovô escondeu uma chave neste quarto. Encontre-a!",
        "Papi a caché une clé dans cette chambre. Trouve-la !", "Opa hat in diesem Zimmer einen Schlüssel versteckt. Finde ihn!",
        "Kakek menyembunyikan kunci di kamar ini. Temukan!", "Дедушка спрятал в этой комнате ключ. Найди его!",
        "おじいちゃんがこの部屋にかぎをかくした。さがして！", "할아버지가 이 방에 열쇠를 숨겼어요. 찾아보세요!"),
    win=L("The note was a map of this very room. X marked the drum!", "Mẩu giấy là bản đồ của chính căn phòng này. Dấu X ở cái trống!",
          "La nota era un mapa de este mismo cuarto. ¡La X marcaba el tambor!", "O bilhete era um mapa deste quarto. O X marcava o tambor!",
          "Le mot était un plan de cette chambre. La croix marquait le tambour !",
          "Der Zettel war eine Karte genau dieses Zimmers. Das Kreuz war an der Trommel!",
          "Kertas itu peta kamar ini sendiri. Tanda X ada di drum!", "Записка была планом этой самой комнаты. Крестик — у барабана!",
          "メモはこの部屋の地図だった。×じるしはたいこ！", "쪽지는 바로 이 방의 지도였어요. X 표시는 북 옆!"),
    hints=[L("Grandpa left a note. It's tiny: rest the glass on it and wait.", "Ông để lại một mẩu giấy tí hon: đặt kính lên và chờ.",
             "El abuelo dejó una nota diminuta: deja la lupa encima y espera.", "O vovô deixou um bilhete minúsculo: pare a lupa nele e espere.",
             "Papi a laissé un mot minuscule : pose la loupe dessus et attends.", "Opa hat einen winzigen Zettel dagelassen: lass die Lupe darauf ruhen.",
             "Kakek meninggalkan catatan mungil: diamkan kaca di atasnya.", "Дедушка оставил крошечную записку: задержи на ней лупу.",
             "おじいちゃんは小さなメモをのこした。ルーペをのせて待って。", "할아버지가 작은 쪽지를 남겼어요. 돋보기를 올리고 기다려요."),
           L("The note is a map. Which room does it show?", "Mẩu giấy là bản đồ. Nó vẽ căn phòng nào?", "La nota es un mapa. ¿Qué cuarto muestra?",
             "O bilhete é um mapa. Que quarto ele mostra?", "Le mot est un plan. Quelle pièce montre-t-il ?", "Der Zettel ist eine Karte. Welches Zimmer zeigt sie?",
             "Catatan itu peta. Kamar mana yang digambar?", "Записка — это план. Какой комнаты?", "メモは地図。どの部屋の地図？",
             "쪽지는 지도예요. 어느 방을 그렸을까요?"),
           L("Match the cross on the map to the room.", "Đối chiếu dấu X trên bản đồ với căn phòng.", "Busca en el cuarto dónde cae la X del mapa.",
             "Procure no quarto onde fica o X do mapa.", "Cherche dans la chambre où tombe la croix du plan.", "Such im Zimmer, wo das Kreuz der Karte liegt.",
             "Cocokkan tanda X di peta dengan kamar.", "Найди в комнате место крестика с плана.", "地図の×じるしを部屋とくらべて。",
             "지도의 X 표시를 방과 맞춰 봐요.")]))
