# Levels 21-30.
from lib import *
import math as _math

L = lambda *s: list(s)  # noqa: E731  ten texts, in lib.LANGS order

# 21 --------------------------------------------------------------- tap
# Three star shapes on the beach, none of them a star: the kite, the starfish
# (not even a fish) and the sandcastle's flag. The round sun is the one real
# star there.
STRING = [[-1.3, 1.05], [-1.2, 0.2], [-0.95, -1.2], [-0.75, -2.1]]
level("NORMAL", "three star shapes on the beach (a kite, a starfish, a flag) and none is a star; the round sun is the real one", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Sun:SkeletonAnimation"], "showArt": ["Sun/Shine:SpriteRenderer"]},
        root_skel({"kite": clip(0.9, wiggle("Kite", 0, 16), show("Kid/Oops", 0, 0.9)),
                   "starfish": clip(0.9, wiggle("Starfish", 0, 12), show("Starfish/NotFish", 0, 0.9)),
                   "flag": clip(0.9, wiggle("Castle/Flag", 0, 14), show("Castle/Huh", 0, 0.9))}),
    ],
    "children": bg("#81d4fa", True, "#ffe0b2", -3.6) + [
        rect("Sea", (0, -1.15), [8, 1.2], "#29b6f6", -85),
        rect("Foam", (0, -1.75), [8, 0.12], "#e1f5fe", -84),
        obj("String", None, [{"type": "LineRenderer", "width": 0.04, "color": "#546e7a", "useWorldSpace": True,
                              "order": 9, "positions": STRING}]),
        tap("Kite", "⭐", (-1.3, 1.6), 1.3, [act("WrongOption"), react("kite")], rotation=-12),
        obj("KidBody", (-0.45, -2.45), [sr("shape:roundrect", [0.75, 0.8], 9, "#ab47bc")], children=[
            obj("LegL", (-0.18, -0.6), [sr("shape:roundrect", [0.26, 0.5], 8, "#ffcc80")]),
            obj("LegR", (0.18, -0.6), [sr("shape:roundrect", [0.26, 0.5], 8, "#ffcc80")]),
            obj("Arm", (-0.45, 0.35), [sr("shape:roundrect", [0.2, 0.6], 9, "#ab47bc")], rotation=-30)]),
        e("Kid", "🧒", (-0.45, -1.65), 0.95, 10, children=[e("Oops", "😅", (0.7, 0.6), 0.6, 30, active=False)]),
        obj("Castle", (1.3, -2.35), None, children=[
            e("Body", "🏰", (0, 0), 1.4, 10, color="#ffcc80"),
            obj("Pole", (0.0, 0.95), [sr("shape:rect", [0.05, 0.6], 11, "#6d4c41")]),
            tap("Flag", "⭐", (0.25, 1.2), 0.6, [act("WrongOption"), react("flag")], radius=0.46, order=12),
            e("Huh", "❓", (0.9, 1.2), 0.55, 30, active=False)]),
        tap("Starfish", "⭐", (-1.5, -3.0), 1.1, [act("WrongOption"), react("starfish")], color="#ff8a65", rotation=18,
            children=[e("NotFish", "🐟", (0.75, 0.55), 0.5, 30, active=False,
                        children=[e("No", "🚫", (0, 0), 0.55, 31)])]),
        glow((1.5, 2.1), 2.2),
        tap("Sun", "☀️", (1.5, 2.1), 1.5, [act("RightOption")], order=11, comps=[skel({
            "2": clip(0.7, pulse("", 1, 1.3, 0, 0.7), rock("", 10)),
            "3": clip(1.0, breathe("", 1, 1.06))})],
            children=[e("Shine", "✨", (-0.9, -0.8), 0.7, 12, active=False)]),
        tick((0.2, 2.2)),
    ],
    "wrong": [{"tap": "Kite"}, {"tap": "Starfish"}, {"tap": "Castle/Flag"}],
    "solution": [{"tap": "Sun"}],
}, dict(
    q=L("Tap the real star", "Chạm vào ngôi sao thật", "Toca la estrella de verdad", "Toque na estrela de verdade",
        "Touche la vraie étoile", "Tippe auf den echten Stern", "Ketuk bintang yang asli", "Нажми на настоящую звезду",
        "本物の星をタップ", "진짜 별을 누르세요"),
    win=L("The sun is a real star. The starfish isn't even a fish!", "Mặt trời mới là ngôi sao thật. Sao biển còn chẳng phải cá!",
          "El sol es una estrella de verdad. ¡La estrella de mar ni es pez!", "O sol é uma estrela de verdade. A estrela-do-mar nem peixe é!",
          "Le soleil est une vraie étoile. L'étoile de mer n'est même pas un poisson !",
          "Die Sonne ist ein echter Stern. Der Seestern ist nicht mal ein Fisch!",
          "Matahari itu bintang asli. Bintang laut bahkan bukan ikan!", "Солнце — настоящая звезда. А морская звезда даже не рыба!",
          "太陽こそ本物の星。ヒトデは魚ですらない！", "해가 진짜 별이에요. 불가사리는 물고기도 아니에요!"),
    hints=[L("A star shape doesn't make a star.", "Hình ngôi sao chưa chắc là ngôi sao.", "Tener forma de estrella no la hace estrella.",
             "Ter forma de estrela não faz uma estrela.", "Une forme d'étoile ne fait pas une étoile.", "Sternform macht noch keinen Stern.",
             "Bentuk bintang belum tentu bintang.", "Форма звезды ещё не делает звездой.", "星の形でも、星とはかぎらない。",
             "별 모양이라고 별은 아니에요."),
           L("Which one shines by itself?", "Cái nào tự phát sáng?", "¿Cuál brilla por sí mismo?", "Qual brilha sozinho?",
             "Lequel brille tout seul ?", "Was leuchtet von selbst?", "Yang mana bersinar sendiri?", "Что светит само?",
             "自分で光っているのはどれ？", "스스로 빛나는 건 뭘까요?")]))

# 22 --------------------------------------------------------- magnifier
# Nowhere in the room is the kitten: the switched-off TV's dark screen shows
# it sitting right behind the player (a speck of orange in the glass is the
# only clue).
MIRROR = (0.95, 0.95)
level("MAGNIFIER", "the kitten is in no hiding place of the room: the dark screen of the TV that is off shows it sitting behind the player", lens_level(
    ["Reflection"],
    [rect("Background", (0, 0), [8, 16], "#ffe0b2", -100),
     rect("Floor", (0, -4.4), [8, 6.0], "#a1887f", -90),
     rect("Skirting", (0, -1.45), [8, 0.14], "#6d4c41", -89),
     rect("Window", (-1.5, 1.45), [1.7, 1.9], "#81d4fa", -60, "roundrect"),
     rect("WindowBar", (-1.5, 1.45), [0.1, 1.9], "#fff3e0", -59), rect("WindowBar2", (-1.5, 1.45), [1.7, 0.1], "#fff3e0", -59),
     rect("Curtain", (-2.45, 1.2), [0.55, 2.6], "#e57373", -58, "roundrect"),
     rect("TvCase", MIRROR, [2.0, 1.45], "#37474f", -50, "roundrect"),
     rect("TvScreen", MIRROR, [1.75, 1.2], "#263238", -49, "roundrect"),
     rect("Gleam", (MIRROR[0] - 0.5, MIRROR[1] + 0.25), [0.12, 0.45], [1, 1, 1, 0.25], -48, "roundrect"),
     rect("TvFoot", (MIRROR[0], MIRROR[1] - 0.8), [0.5, 0.18], "#37474f", -50),
     rect("TvTable", (MIRROR[0], MIRROR[1] - 0.95), [2.2, 0.14], "#8d6e63", -51),
     rect("TvLegL", (MIRROR[0] - 0.9, MIRROR[1] - 1.68), [0.12, 1.45], "#6d4c41", -52),
     rect("TvLegR", (MIRROR[0] + 0.9, MIRROR[1] - 1.68), [0.12, 1.45], "#6d4c41", -52),
     shadow((-0.9, -2.45), 2.6, 0.4), e("Couch", "🛋️", (-0.9, -1.7), 2.5, 10),
     shadow((1.55, -2.95), 1.4, 0.3), e("Box", "📦", (1.55, -2.4), 1.3, 10),
     rect("Sill", (-1.5, 0.47), [2.0, 0.14], "#fff3e0", -57), e("Plant", "🪴", (-1.5, 0.92), 0.9, -56),
     obj("Rug", (0.1, -3.25), [sr("shape:circle", [4.2, 1.3], -80, "#80cbc4")]),
     obj("RugRim", (0.1, -3.25), [sr("shape:circle", [3.6, 0.95], -79, "#b2dfdb")])],
    # The speck in the glass: orange, the colour of nothing else in the room.
    [obj("Speck", (MIRROR[0] + 0.1, MIRROR[1] - 0.4), [sr("shape:circle", [0.26, 0.2], 12, "#ef8a00")]),
     obj("SpeckEars", (MIRROR[0] + 0.1, MIRROR[1] - 0.3), [sr("shape:circle", [0.2, 0.1], 12, "#ef8a00")])],
    [e("Reflection", "🐱", (MIRROR[0] + 0.05, MIRROR[1] - 0.2), 0.95, 41, color=[0.85, 0.85, 0.9, 0.9]),
     e("Wave", "👋", (MIRROR[0] + 0.5, MIRROR[1] - 0.45), 0.42, 42, color=[0.85, 0.85, 0.9, 0.9])],
    wrongs=[("Couch", "couch"), ("Box", "box")],
    clips={"couch": clip(0.9, wiggle("Couch", 0, 5), show("Shrug", 0, 0.9)),
           "box": clip(0.9, wiggle("Box", 0, 8), show("Shrug", 0, 0.9))},
    inside_clips={"2": clip(0.6, pulse("Reflection", 1, 1.3, 0, 0.6)), "3": clip(1.0, rock("Wave", 20))},
    glass_at=(0.0, -0.3), hint_at=(0.0, -2.6), hint_emoji="🫵", tick_at=(-0.9, 0.0),
    extra=[e("Shrug", "🤷", (-1.6, -0.2), 0.8, 70, active=False)]), dict(
    q=L("A kitten is hiding in this room. Where?", "Một chú mèo con đang trốn trong phòng này. Ở đâu?",
        "Un gatito se esconde en esta habitación. ¿Dónde?", "Um gatinho está escondido neste quarto. Onde?",
        "Un chaton se cache dans cette pièce. Où ?", "Ein Kätzchen versteckt sich in diesem Zimmer. Wo?",
        "Seekor anak kucing bersembunyi di ruangan ini. Di mana?", "В этой комнате прячется котёнок. Где?",
        "この部屋に子ネコがかくれてる。どこ？", "이 방에 새끼 고양이가 숨어 있어요. 어디일까요?"),
    win=L("It was behind you all along! The dark TV screen showed it.", "Nó ở ngay sau lưng bạn! Màn hình TV tắt đã soi thấy nó.",
          "¡Estaba detrás de ti todo el rato! La pantalla apagada lo reflejaba.", "Estava atrás de você o tempo todo! A tela desligada mostrou.",
          "Il était derrière toi depuis le début ! L'écran éteint le montrait.", "Es saß die ganze Zeit hinter dir! Der dunkle Bildschirm zeigte es.",
          "Dia di belakangmu dari tadi! Layar TV yang mati memantulkannya.", "Он всё время сидел у тебя за спиной! Тёмный экран его отражал.",
          "ずっときみのうしろにいた！消えたテレビの画面に映ってた。", "내내 네 뒤에 있었어요! 꺼진 TV 화면에 비쳤죠."),
    hints=[L("Not every part of the room is in the picture.", "Không phải góc nào của phòng cũng có trong hình.",
             "No toda la habitación sale en el dibujo.", "Nem todo o quarto aparece no desenho.",
             "Toute la pièce n'est pas sur l'image.", "Nicht das ganze Zimmer ist auf dem Bild.",
             "Tidak semua bagian ruangan ada di gambar.", "На картинке видна не вся комната.",
             "部屋のぜんぶが絵に入ってるわけじゃない。", "방 전체가 그림에 나오진 않아요."),
           L("What is that orange speck on the TV screen?", "Đốm cam trên màn hình TV là gì vậy?",
             "¿Qué es esa mancha naranja en la pantalla?", "O que é aquela manchinha laranja na tela da TV?",
             "Quelle est cette tache orange sur l'écran de la télé ?", "Was ist der orange Fleck auf dem Fernseher?",
             "Apa bintik oranye di layar TV itu?", "Что за рыжее пятнышко на экране телевизора?",
             "テレビの画面のオレンジの点はなに？", "TV 화면의 주황색 점은 뭘까요?")]))

# 23 -------------------------------------------------------------- find
# Each sock lies on a surface striped like itself, its stripes lined up with
# the pattern: one on the bedspread, one on the wallpaper. Only its outline
# and the toe give it away. The glove on the radiator is the decoy.
BAND = 0.25
SPREAD = (-1.1, -2.0, 2.8, 2.0)  # x, y, width, height: the bedspread, striped across
PAPER = (1.6, 0.6, 2.4, 2.8)     # the wallpaper, striped up and down


def stripes(name, area, colors, across, order):
    x, y, w, h = area
    n = int(round((h if across else w) / BAND))
    out = []
    for i in range(n):
        c = colors[i % 2]
        if across:
            out.append(rect("%s%d" % (name, i), (x, y - h / 2 + BAND * (i + 0.5)), [w, BAND], c, order))
        else:
            out.append(rect("%s%d" % (name, i), (x - w / 2 + BAND * (i + 0.5), y), [BAND, h], c, order))
    return out


def striped_sock(top, other):
    """A sock drawn in the pattern's bands (world units about the leg's
    middle, scaled to the opened frame): four bands down the leg, the foot
    one more band long to the right; a faint outline behind it."""
    k = 0.5
    s = 1 / k
    shade = [0, 0, 0, 0.28]
    bands = [top, other, top, other]
    # Its own sprite is a clear box round it: an opened piece draws that
    # over its parts, so it must not be the outline.
    parts = [("shape:rect", [1.0 * s, 1.5 * s], (0, 0), [0, 0, 0, 0]),
             ("shape:rect", [0.54 * s, 1.04 * s], (0, 0), shade),
             ("shape:rect", [0.79 * s, 0.29 * s], (0.125 * s, -0.625 * s), shade)]
    for i, c in enumerate(bands):
        parts.append(("shape:rect", [0.5 * s, BAND * s], (0, (0.375 - i * BAND) * s), c))
    parts.append(("shape:roundrect", [0.75 * s, BAND * s], (0.125 * s, -0.625 * s), top))
    return parts


RED, CREAM, BLUE, WHITE = "#e53935", "#fff3e0", "#1e88e5", "#e3f2fd"
level("FIND tray", "each sock lies on a surface striped like itself, its stripes lined up with the pattern; the glove is a decoy", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick",
         "listMainEvidence": ["Sock1:Evidence", "Sock2:Evidence"], "listSubEvidence": ["Glove:Evidence"],
         "collectionGroup": "Tray", "showAnim": ["Tray:SkeletonAnimation"]},
        root_skel({"glove": clip(0.9, wiggle("Kid", 0, 8), show("Kid/No", 0, 0.9))}),
    ],
    "children": bg("#fff8e1", True, "#bcaaa4", -3.8) + stripes("Paper", PAPER, [BLUE, WHITE], False, -60) + [
        rect("PaperEdge", (PAPER[0], PAPER[1] - PAPER[3] / 2 - 0.05), [PAPER[2], 0.1], "#8d6e63", -59),
        # Sock2 lies up the wallpaper: its bands run with the stripes.
        drawn_evidence("Sock2", (1.4, 1.1), striped_sock(WHITE, BLUE), small=1.0, shown=2.0, order=-58, rot=-90),
        rect("Radiator", (1.6, -1.45), [1.6, 0.9], "#eceff1", 5, "roundrect", children=[
            obj("Fin%d" % i, (-0.55 + i * 0.37, 0), [sr("shape:rect", [0.08, 0.7], 6, "#b0bec5")]) for i in range(4)]),
        evidence("Glove", "🧤", (1.6, -0.85), small=0.7, order=9, extra=[react("glove"), act("WrongOption")]),
        rect("BedFrame", (SPREAD[0], SPREAD[1] - SPREAD[3] / 2 - 0.12), [SPREAD[2] + 0.2, 0.25], "#6d4c41", 1),
        rect("BedHead", (SPREAD[0] - SPREAD[2] / 2 - 0.05, SPREAD[1] + 0.2), [0.2, 2.6], "#6d4c41", 1),
    ] + stripes("Spread", SPREAD, [RED, CREAM], True, 2) + [
        drawn_evidence("Sock1", (-1.45, -2.0), striped_sock(CREAM, RED), small=1.0, shown=2.0, order=3),
        rect("Pillow", (-2.05, -0.85), [0.8, 0.45], "#fafafa", 3, "roundrect"),
        e("Kid", "🧒", (0.9, -3.0), 1.3, 10, children=[e("No", "🙅", (0.7, 0.6), 0.5, 120, active=False)]),
        tray(2, "🧦", (0.3, 2.55)), bg_fade(), tick((-1.0, 0.6)),
    ],
    "wrong": [{"open": "Glove"}],
    "solution": [{"open": "Sock1"}, {"open": "Sock2"}],
}, dict(
    q=L("Find the 2 missing socks", "Tìm 2 chiếc tất bị mất", "Encuentra los 2 calcetines perdidos", "Encontre as 2 meias perdidas",
        "Trouve les 2 chaussettes perdues", "Finde die 2 verschwundenen Socken", "Temukan 2 kaus kaki yang hilang",
        "Найди 2 пропавших носка", "なくなったくつ下2つをさがして", "사라진 양말 2짝을 찾으세요"),
    win=L("Striped socks on striped things: the perfect hiding spot!", "Tất sọc trên đồ sọc: chỗ trốn hoàn hảo!",
          "Calcetines a rayas sobre cosas a rayas: ¡escondite perfecto!", "Meias listradas em coisas listradas: esconderijo perfeito!",
          "Des chaussettes rayées sur des rayures : la cachette parfaite !", "Gestreifte Socken auf Streifen: das perfekte Versteck!",
          "Kaus kaki belang di atas benda belang: tempat sembunyi sempurna!", "Полосатые носки на полосатом — лучший тайник!",
          "しましまの上のしましまくつ下。最高のかくれ場所！", "줄무늬 위의 줄무늬 양말. 완벽한 숨을 곳!"),
    hints=[L("Socks can hide without hiding behind anything.", "Tất có thể trốn mà không cần nấp sau thứ gì.",
             "Los calcetines pueden esconderse sin ponerse detrás de nada.", "Meias podem se esconder sem ficar atrás de nada.",
             "Une chaussette peut se cacher sans rien devant elle.", "Socken können sich verstecken, ohne hinter etwas zu liegen.",
             "Kaus kaki bisa sembunyi tanpa di balik apa pun.", "Носок может спрятаться, ни за что не прячась.",
             "くつ下は何のうしろにもかくれずにかくれられる。", "양말은 뭔가의 뒤가 아니어도 숨을 수 있어요."),
           L("Look for a sock-shaped outline in the stripes of the bed.", "Tìm đường viền hình chiếc tất trong các sọc trên giường.",
             "Busca un contorno de calcetín entre las rayas de la cama.", "Procure o contorno de uma meia nas listras da cama.",
             "Cherche un contour de chaussette dans les rayures du lit.", "Such im Streifenmuster des Betts einen Sockenumriss.",
             "Cari garis bentuk kaus kaki di belang ranjang.", "Ищи контур носка в полосках покрывала.", "ベッドのしま模様にくつ下の形の線がある。",
             "침대 줄무늬에서 양말 모양 테두리를 찾아요."),
           L("The wallpaper hides the other one, lying on its side.", "Giấy dán tường giấu chiếc kia, nằm ngang.",
             "El papel pintado esconde el otro, tumbado de lado.", "O papel de parede esconde a outra, deitada de lado.",
             "Le papier peint cache l'autre, couchée sur le côté.", "Die Tapete versteckt die andere, quer liegend.",
             "Kertas dinding menyembunyikan yang satu lagi, dalam posisi miring.", "Обои прячут второй, он лежит на боку.",
             "かべ紙にもう1つ。横向きにかくれてる。", "벽지에 나머지 하나가 옆으로 누워 숨어 있어요.")]))

# 24 ------------------------------------------------------------ option
# The ball sits at the very top of the tree: a ladder is far too short and a
# thrown shoe only sticks up there too. The monkey on the zoo's fence climbs
# up with no trouble.
BALL = (-0.3, 2.0)
d = option_level("the ball sits at the top of the tree: the ladder is too short, a thrown shoe sticks too; the monkey on the zoo fence climbs up for it", 1,
                 ("Kid", "🧒", (-1.9, -1.25), 1.2),
                 [("🪜", lib_row(1), (-0.3, 0.2)), ("👟", lib_row(2), (BALL[0] + 0.5, BALL[1] - 0.1)), ("🐒", lib_row(3), (1.6, 0.2))],
                 "😅", ["MonkeyUp", "Fallen", "HappyKid"], ["Stuck", "Kid", "Monkey"],
                 bg("#e1f5fe", True, "#aed581", -3.8) + [
                     e("Tree", "🌳", (-0.3, 0.3), 4.4, 1),
                     obj("KidBody", (-1.9, -2.15), [sr("shape:roundrect", [0.9, 0.9], 9, "#29b6f6")], children=[
                         obj("LegL", (-0.2, -0.6), [sr("shape:roundrect", [0.3, 0.5], 8, "#37474f")]),
                         obj("LegR", (0.2, -0.6), [sr("shape:roundrect", [0.3, 0.5], 8, "#37474f")])]),
                     e("Monkey", "🐒", (2.05, -0.75), 1.1, 6, comps=[skel({"idle": clip(1.0)})]),
                     obj("Fence", (2.05, -1.7), [sr("shape:rect", [1.8, 0.16], 4, "#8d6e63")], children=[
                         obj("Rail", (0, 0.45), [sr("shape:rect", [1.8, 0.16], 4, "#8d6e63")])] + [
                         obj("Post%d" % i, (x, 0.1), [sr("shape:roundrect", [0.2, 1.3], 5, "#a1887f")]) for i, x in enumerate((-0.7, 0, 0.7))]),
                     e("Stuck", "⚽", BALL, 0.8, 12, comps=[skel({"idle": clip(1.0)})]),
                     # Up in the treetop where the ball was.
                     e("MonkeyUp", "🐒", (0.1, 1.75), 1.2, 12, active=False,
                       comps=[skel({"dance": clip(0.8, rock("", 4, 0.8)), "idle": clip(1.0)})]),
                     e("Fallen", "⚽", (-1.1, -0.7), 0.8, 12, active=False, comps=[skel(dance_clip())]),
                     e("HappyKid", "🤩", (-1.9, -1.25), 1.2, 11, active=False, comps=[skel(dance_clip())])],
                 hint_at=(1.5, 1.2), winning=3)
child(d, "Tick")["position"] = [-1.9, 0.6]
level("OPTION", "the ball sits at the top of the tree: the ladder is too short, a thrown shoe sticks too; the monkey on the zoo fence climbs up for it", d, dict(
    q=L("The ball is stuck in the tree. Get it down!", "Quả bóng mắc trên cây. Lấy nó xuống!", "La pelota se atascó en el árbol. ¡Bájala!",
        "A bola ficou presa na árvore. Tire ela de lá!", "Le ballon est coincé dans l'arbre. Fais-le tomber !",
        "Der Ball hängt im Baum fest. Hol ihn runter!", "Bolanya tersangkut di pohon. Turunkan!", "Мяч застрял на дереве. Сними его!",
        "ボールが木に引っかかった。落として！", "공이 나무에 걸렸어요. 떨어뜨려 주세요!"),
    win=L("Too high for a ladder, easy for a monkey!", "Quá cao với cái thang, dễ ợt với chú khỉ!",
          "Muy alto para la escalera, ¡fácil para un mono!", "Alto demais para a escada, fácil para um macaco!",
          "Trop haut pour l'échelle, facile pour un singe !", "Zu hoch für die Leiter, ein Klacks für den Affen!",
          "Terlalu tinggi untuk tangga, mudah bagi monyet!", "Слишком высоко для лестницы, легко для обезьянки!",
          "はしごには高すぎ、サルにはかんたん！", "사다리엔 너무 높고, 원숭이에겐 식은 죽 먹기!"),
    hints=[L("Look how high the ball is, then look around.", "Xem quả bóng cao cỡ nào, rồi nhìn quanh.",
             "Mira qué alta está la pelota y luego mira alrededor.", "Veja como a bola está alta e olhe em volta.",
             "Regarde comme le ballon est haut, puis regarde autour.", "Schau, wie hoch der Ball ist, dann schau dich um.",
             "Lihat setinggi apa bolanya, lalu lihat sekeliling.", "Посмотри, как высоко мяч, и оглянись вокруг.",
             "ボールの高さを見て、まわりも見て。", "공이 얼마나 높은지 보고, 주위를 둘러봐요."),
           L("Who lives next door and loves to climb?", "Ai ở bên cạnh mà mê leo trèo?", "¿Quién vive al lado y adora trepar?",
             "Quem mora ao lado e adora escalar?", "Qui habite à côté et adore grimper ?", "Wer wohnt nebenan und klettert gern?",
             "Siapa tetangga yang suka memanjat?", "Кто живёт по соседству и любит лазать?", "となりに住んでいる、木登りが大好きなのは？",
             "옆집에 사는, 나무 타기를 좋아하는 친구는?")]))

# 25 -------------------------------------------------------------- line
# A line level that is not a path: a line from the snails to the lettuce
# shows them the way (they cheer). A line across their slimy trail is a
# fence they won't cross.
TRAIL = [(-1.55, -1.65), (-1.25, -1.05), (-0.9, -0.5), (-0.5, 0.05), (-0.1, 0.55), (0.25, 0.95)]
SNAILS = TRAIL[:3]
level("LINE", "the line is not a way but a fence: drawn from the snails to the lettuce it shows them the way; across their trail it stops them", {
    "components": line_root(line_rule(hint=True, wall=True, wrong=[react("cheer")]), show_anim=["Snails"], show_art=["Chalk"],
                            clips={"cheer": clip(1.0, hop("Snails/Snail2", SNAILS[2], 0.3), show("Snails/Snail2/Yay", 0, 1.0),
                                                 wiggle("Lettuce", 0.2, 6))}),
    "children": bg("#dcedc8") + [
        rect("Bed", (0.9, 1.95), [2.7, 1.5], "#795548", -80, "roundrect"),
        e("Sprout1", "🌱", (0.05, 2.35), 0.55, -5), e("Sprout2", "🌱", (1.8, 2.35), 0.55, -5),
        e("Lettuce", "🥬", (0.9, 2.0), 1.4, 10, tag="Wall", comps=[circle(0.7)]),
        e("Daisy1", "🌼", (2.1, -0.3), 0.6, -5), e("Daisy2", "🌼", (-2.2, 1.4), 0.5, -5),
        e("Tuft1", "🌿", (1.6, -2.2), 0.8, -5), e("Tuft2", "🌿", (-0.4, -2.9), 0.7, -5),
        e("Rock", "🪨", (-1.8, -2.35), 1.3, 8),
        obj("Trail", None, None, children=[
            obj("Step%d" % i, p, [sr("shape:circle", 0.3, -50, [0.75, 0.8, 0.9, 0.55]), circle(0.55)], tag="Hint")
            for i, p in enumerate(TRAIL)]),
        obj("Snails", None, [skel({"2": clip(1.2, *[move("Snail%d" % i, p, (p[0] - 0.3, p[1] - 0.5), 1.2) for i, p in enumerate(SNAILS)]),
                                   "3": clip(1.0, *[stay("Snail%d" % i, (p[0] - 0.3, p[1] - 0.5)) for i, p in enumerate(SNAILS)])})],
            children=[e("Snail%d" % i, "🐌", p, 0.75, 12, flipX=True, rotation=25,
                        children=[bubble("Yay", "🥳", (0.55, 0.5), 0.6)] if i == 2 else None) for i, p in enumerate(SNAILS)]),
        obj("Chalk", (-0.3, 0.3), [sr("shape:roundrect", [2.0, 0.14], 8, "#ffffff")], rotation=-32, active=False),
        obj("HintPath", None, None, children=[e("Stop", "✋", (0.5, -0.6), 0.7, 60)], active=False),
        tick((-1.8, 1.2)),
    ],
    "wrong": [{"draw": [[-1.55, -1.65], [-0.5, 0.05], [0.9, 2.0]]}],
    "solution": [{"draw": [[-1.2, 0.95], [-0.3, 0.2], [0.6, -0.55]]}],
}, dict(
    q=L("The snails are coming! Save the lettuce!", "Ốc sên đang tới! Cứu cây xà lách!", "¡Vienen los caracoles! ¡Salva la lechuga!",
        "Os caracóis estão vindo! Salve a alface!", "Les escargots arrivent ! Sauve la salade !", "Die Schnecken kommen! Rette den Salat!",
        "Siput-siput datang! Selamatkan seladanya!", "Улитки ползут! Спаси салат!", "カタツムリが来る！レタスを守って！", "달팽이가 와요! 상추를 지켜요!"),
    win=L("Snails won't cross that line. The salad is safe!", "Ốc sên không chịu bò qua vạch. Xà lách an toàn rồi!",
          "Los caracoles no cruzan esa raya. ¡Lechuga a salvo!", "Caracol não atravessa essa linha. Alface salva!",
          "Les escargots ne franchissent pas ce trait. Salade sauvée !", "Schnecken kriechen nicht über den Strich. Salat gerettet!",
          "Siput tak mau melewati garis itu. Seladanya aman!", "Улитки не ползут через черту. Салат спасён!", "カタツムリは線をこえない。レタスは無事！",
          "달팽이는 선을 넘지 않아요. 상추 무사!"),
    hints=[L("A line can show the way... or stop it.", "Một đường kẻ có thể chỉ đường... hoặc chặn đường.",
             "Una línea puede mostrar el camino... o cerrarlo.", "Uma linha pode mostrar o caminho... ou bloqueá-lo.",
             "Un trait peut montrer le chemin... ou le barrer.", "Ein Strich kann den Weg zeigen... oder versperren.",
             "Garis bisa menunjukkan jalan... atau menutupnya.", "Линия может показать путь... или перекрыть его.",
             "線は道を教えることも…ふさぐこともできる。", "선은 길을 알려 줄 수도… 막을 수도 있어요."),
           L("Draw across the snails' trail, away from the lettuce.", "Vẽ cắt ngang đường ốc sên bò, xa cây xà lách.",
             "Dibuja a través del rastro de los caracoles, lejos de la lechuga.", "Desenhe atravessando o rastro dos caracóis, longe da alface.",
             "Trace en travers du chemin des escargots, loin de la salade.", "Zieh quer über die Schneckenspur, weg vom Salat.",
             "Gambar memotong jejak siput, jauh dari selada.", "Проведи поперёк улиточьей дорожки, подальше от салата.",
             "カタツムリの通り道を横切って線を。レタスからはなれて。", "상추에서 떨어진 곳에서 달팽이 길을 가로질러 그어요.")]))

# 26 -------------------------------------------------------------- drag
# The egg lies in the fridge: the hen brought to it only shivers. Eggs
# hatch warm, so the egg goes to the hen's nest.
FRIDGE = (-1.45, -0.2)
NEST = (1.0, -1.95)
level("DRAG", "the egg lies in the cold fridge: the hen put there only shivers, the egg taken to her warm nest hatches", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Egg:DragDrop",
         "subDrags": ["Hen:DragDrop", "Hammer:DragDrop"], "distance": 1.2, "isChangePosition": True, "targetChange": "EggSpot",
         "InteractionInfo": {"target": "Nest", "anims": ["Chick:SkeletonAnimation"]},
         "showAnim": ["Chick:SkeletonAnimation"], "hideArt": ["Egg:SpriteRenderer"],
         "showArt": ["Chick:SpriteRenderer", "Heart:SpriteRenderer", "Shell:SpriteRenderer"]},
        root_skel({"cold": clip(1.2, show("Brr", 0, 1.2), shake("Hen", (NEST[0], NEST[1] + 0.55), 0, 0.1)),
                   "hammer": clip(1.0, wiggle("Egg", 0, 18), show("Scared", 0, 1.0))}),
    ],
    "children": bg("#fff8e1", True, "#d7ccc8", -3.6) + [
        obj("Fridge", FRIDGE, [sr("shape:roundrect", [2.3, 3.7], 2, "#eceff1")], children=[
            obj("Inside", (0, 0.05), [sr("shape:roundrect", [1.9, 3.3], 3, "#b3e5fc")]),
            obj("Shelf1", (0, 0.9), [sr("shape:rect", [1.9, 0.08], 4, "#e1f5fe")]),
            obj("Shelf2", (0, -0.45), [sr("shape:rect", [1.9, 0.08], 4, "#e1f5fe")]),
            e("Frost1", "❄️", (0.6, 1.35), 0.5, 5), e("Frost2", "❄️", (-0.6, -1.0), 0.45, 5),
            e("Milk", "🥛", (-0.45, 1.3), 0.6, 5), e("Cheese", "🧀", (0.35, -0.9), 0.55, 5)]),
        e("Straw", "🪹", (NEST[0], NEST[1] - 0.05), 1.8, 5),
        obj("Nest", NEST), obj("EggSpot", (NEST[0] - 0.75, NEST[1] + 0.05)),
        e("Shell", "🥚", (NEST[0] - 0.75, NEST[1] - 0.05), 0.45, 6, active=False),
        e("Chick", "🐣", (NEST[0] - 0.8, NEST[1] + 0.35), 0.9, 25, active=False, comps=[skel({
            "2": clip(0.6, grow("", 0.3, 1.0, 0.6)), "3": clip(1.0, rock("", 10))})]),
        e("Heart", "💛", (NEST[0] - 0.1, NEST[1] + 1.9), 0.6, 30, active=False),
        e("Scared", "😨", (FRIDGE[0] + 0.9, FRIDGE[1] + 0.9), 0.6, 30, active=False),
        e("Brr", "🥶", (FRIDGE[0] + 0.9, FRIDGE[1] + 1.3), 0.7, 30, active=False),
        e("Hammer", "🔨", (-0.1, -3.0), 1.0, 20, comps=[circle(0.5), {"type": "DragDrop"},
                                                     drop_reaction("Egg", [react("hammer"), act("WrongOption")], 1.3)]),
        e("Hen", "🐔", (NEST[0], NEST[1] + 0.55), 1.5, 20, comps=[circle(0.75), {"type": "DragDrop"},
                                                  drop_reaction("Fridge", [react("cold"), act("WrongOption")], 1.6)]),
        e("Egg", "🥚", (FRIDGE[0], FRIDGE[1] + 0.25), 0.75, 20, comps=[circle(0.5), {"type": "DragDrop"}],
          children=[marker((0.7, 0.5), "👈")]),
        tick((NEST[0] + 0.1, NEST[1] + 1.9 + 0.9)),
    ],
    "wrong": [{"drag": "Hen", "to": "Fridge"}, {"drag": "Hammer", "to": "Egg"}],
    "solution": [{"drag": "Egg", "to": "Nest"}],
}, dict(
    q=L("Help the egg hatch", "Giúp quả trứng nở", "Ayuda al huevo a romperse", "Ajude o ovo a chocar", "Aide l'œuf à éclore",
        "Hilf dem Ei beim Schlüpfen", "Bantu telurnya menetas", "Помоги яйцу вылупиться", "たまごをかえしてあげて", "알이 부화하게 도와주세요"),
    win=L("A hen can't sit in a fridge, but an egg can go to her nest!", "Gà mái không ngồi trong tủ lạnh được, nhưng trứng thì về tổ được!",
          "Una gallina no cabe en la nevera, ¡pero el huevo sí va a su nido!", "A galinha não cabe na geladeira, mas o ovo vai ao ninho!",
          "Une poule ne couve pas dans un frigo, mais l'œuf peut aller au nid !", "Eine Henne brütet nicht im Kühlschrank, aber das Ei kommt ins Nest!",
          "Induk ayam tak bisa mengeram di kulkas, tapi telur bisa ke sarangnya!", "Курица не высидит в холодильнике, а яйцо можно отнести в гнездо!",
          "メンドリは冷ぞう庫に入れない。たまごを巣に運べばいい！", "암탉은 냉장고에 못 앉지만, 알은 둥지로 갈 수 있어요!"),
    hints=[L("Where is the egg? Feel how cold it is there.", "Quả trứng ở đâu? Chỗ đó lạnh lắm.", "¿Dónde está el huevo? Allí hace mucho frío.",
             "Onde está o ovo? Lá faz muito frio.", "Où est l'œuf ? Il fait très froid là-dedans.", "Wo liegt das Ei? Dort ist es eiskalt.",
             "Di mana telurnya? Di sana dingin sekali.", "Где лежит яйцо? Там очень холодно.", "たまごはどこ？そこはとても寒い。",
             "알이 어디 있나요? 거긴 아주 추워요."),
           L("Bring the egg to the warm hen, not the hen to the egg.", "Mang trứng tới gà mái ấm áp, đừng mang gà tới trứng.",
             "Lleva el huevo a la gallina, no la gallina al huevo.", "Leve o ovo até a galinha, não a galinha até o ovo.",
             "Amène l'œuf à la poule, pas la poule à l'œuf.", "Bring das Ei zur Henne, nicht die Henne zum Ei.",
             "Bawa telur ke induk ayam, bukan induk ke telur.", "Неси яйцо к курице, а не курицу к яйцу.",
             "メンドリをたまごへじゃなく、たまごをメンドリへ。", "암탉을 알에게가 아니라, 알을 암탉에게 데려가요.")]))

# 27 ------------------------------------------------------------- erase
level("ERASE", "a black nose on the snow gives the polar bear away; the snowman is only snow", {
    "components": [
        {"type": "LevelErase", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainEraseList": ["Drift:ScratchSurface"],
         "subEraseList": ["Snowman:ScratchSurface"], "eraser": "Sponge", "percentpass": 0.5,
         "showAnim": ["Bear:SkeletonAnimation"], "hideArt": ["Nose:SpriteRenderer"], "showArt": ["Bear:SpriteRenderer"]},
        root_skel({"snowman": clip(1.0, show("Brr", 0, 1.0), wiggle("Penguin", 0, 10))}),
    ],
    "children": bg("#e3f2fd", True, "#ffffff", -3.0) + [
        e("Bear", "🐻‍❄️", (0.9, -2.15), 1.6, 5, comps=[skel({"2": clip(0.6, grow("", 0.6, 1.2, 0.6)),
                                                           "3": clip(1.0, rock("", 6), stay("", (0.9, -1.95)))})]),
        # The drift is a mound with a blue shadow, so it reads on the white ground.
        rect("DriftShadow", (0.95, -3.05), [2.9, 0.6], [0.55, 0.7, 0.85, 0.45], 4, "circle"),
        scratch("Drift", (0.9, -2.15), [2.6, 2.0], color="#dde8f3", order=20, brush=0.45, kids=[marker((0, 1.3))]),
        # Rubbed away, the snowman leaves the heap of snow it was.
        rect("SnowHeap", (-1.4, -1.0), [2.2, 0.9], "#eceff1", 9, "circle"),
        obj("Nose", (0.9, -2.1), [sr("shape:circle", [0.22, 0.16], 21, "#212121")]),
        scratch("Snowman", (-1.4, 0.2), 2.6, "emoji:⛄", order=20, brush=0.45),
        e("Penguin", "🐧", (-1.7, -2.6), 1.1, 10),
        e("Brr", "🥶", (-0.4, 1.3), 0.8, 30, active=False),
        sponge(), tick((2.1, -0.9)),
    ],
    "wrong": [{"scratch": "Snowman", "share": 0.6}],
    "solution": [{"scratch": "Drift", "share": 0.7}],
}, dict(
    q=L("Someone is hiding in the snow. Who?", "Có ai đó đang trốn trong tuyết. Là ai?", "Alguien se esconde en la nieve. ¿Quién?",
        "Tem alguém escondido na neve. Quem?", "Quelqu'un se cache dans la neige. Qui ?", "Jemand versteckt sich im Schnee. Wer?",
        "Ada yang bersembunyi di salju. Siapa?", "Кто-то прячется в снегу. Кто?", "雪の中にだれかかくれてる。だれ？",
        "누군가 눈 속에 숨어 있어요. 누굴까요?"),
    win=L("White fur hides well, but that black nose gave it away!", "Bộ lông trắng trốn giỏi, nhưng cái mũi đen đã tố cáo!",
          "El pelo blanco camufla, ¡pero la nariz negra lo delató!", "O pelo branco disfarça, mas o nariz preto entregou!",
          "La fourrure blanche le cache, mais son nez noir l'a trahi !", "Weißes Fell tarnt gut, aber die schwarze Nase verrät ihn!",
          "Bulu putih menyamarkannya, tapi hidung hitamnya ketahuan!", "Белый мех прячет, но чёрный нос выдал!",
          "白い毛はかくれ上手。でも黒い鼻でバレた！", "하얀 털은 잘 숨지만 까만 코 때문에 들켰어요!"),
    hints=[L("The snowman is just snow.", "Người tuyết chỉ là tuyết thôi.", "El muñeco es solo nieve.", "O boneco é só neve.",
             "Le bonhomme n'est que de la neige.", "Der Schneemann ist nur Schnee.", "Manusia salju cuma salju.", "Снеговик — просто снег.",
             "雪だるまはただの雪。", "눈사람은 그냥 눈이에요."),
           L("Spot the little black dot, then rub around it.", "Tìm chấm đen nhỏ rồi chà xung quanh.", "Busca el puntito negro y frota alrededor.",
             "Ache o pontinho preto e esfregue em volta.", "Repère le petit point noir et frotte autour.", "Finde den schwarzen Punkt und rubbel drumherum.",
             "Temukan titik hitam kecil, lalu gosok sekitarnya.", "Найди чёрную точку и потри вокруг.", "小さな黒い点を見つけて、まわりをこすって。",
             "작은 까만 점을 찾아 주변을 문질러요.")]))

# 28 --------------------------------------------------------------- tap
level("NORMAL", "the dolphin lives in the sea but is a mammal, not a fish", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Dolphin:SkeletonAnimation"], "showArt": ["Calf:SpriteRenderer", "Air:SpriteRenderer"]},
        root_skel({"shark": clip(0.8, wiggle("Shark", 0, 12), show("Shark/Chomp", 0, 0.8)),
                   "puffer": clip(0.8, pulse("Puffer", 1, 1.4, 0, 0.8)),
                   "fish": clip(0.6, wiggle("Fish", 0, 14)), "tropical": clip(0.6, wiggle("Tropical", 0, 14))}),
    ],
    "children": bg("#b3e5fc") + [
        rect("Sand", (0, -5.2), [8, 3], "#ffe0b2", -90),
        tap("Fish", "🐟", (-1.6, 1.7), 1.3, [act("WrongOption"), react("fish")]),
        tap("Tropical", "🐠", (1.4, 1.9), 1.3, [act("WrongOption"), react("tropical")]),
        tap("Puffer", "🐡", (-1.4, -0.9), 1.4, [act("WrongOption"), react("puffer")]),
        tap("Shark", "🦈", (1.3, -0.3), 1.9, [act("WrongOption"), react("shark")],
            children=[e("Chomp", "💢", (0.9, 0.7), 0.6, 30, active=False)]),
        glow((-0.3, -2.8), 1.8),
        # Tapped, the dolphin leaps where it swims, blows air from its head and
        # its calf comes to nurse: no fish does either.
        tap("Dolphin", "🐬", (-0.3, -2.8), 1.6, [act("RightOption")], comps=[skel({
            "2": clip(0.7, track("", "position", [[0, [-0.3, -2.8]], [0.35, [-0.3, -2.1]], [0.7, [-0.3, -2.6]]], "smooth"),
                      track("", "rotation", [[0, 0], [0.35, 20], [0.7, 0]])),
            "3": clip(1.0, bob("", (-0.3, -2.6), 0.15), rock("", 6))})]),
        e("Air", "💨", (0.1, -1.6), 0.7, 30, active=False),
        e("Calf", "🐬", (0.85, -3.0), 0.8, 11, active=False),
        tick((-1.9, -2.2)),
    ],
    "wrong": [{"tap": "Shark"}, {"tap": "Puffer"}],
    "solution": [{"tap": "Dolphin"}],
}, dict(
    q=L("Tap the one that is not a fish", "Chạm vào con không phải là cá", "Toca el que no es un pez", "Toque no que não é peixe",
        "Touche celui qui n'est pas un poisson", "Tippe auf das Tier, das kein Fisch ist", "Ketuk yang bukan ikan",
        "Нажми на того, кто не рыба", "魚じゃないのをタップ", "물고기가 아닌 것을 누르세요"),
    win=L("Dolphins breathe air and drink milk: mammals, like you!", "Cá heo thở không khí và bú sữa: là thú, giống bạn!",
          "Los delfines respiran aire y toman leche: ¡mamíferos como tú!", "Golfinhos respiram ar e mamam: mamíferos como você!",
          "Les dauphins respirent de l'air et boivent du lait : des mammifères, comme toi !",
          "Delfine atmen Luft und trinken Milch: Säugetiere wie du!", "Lumba-lumba bernapas udara dan menyusu: mamalia seperti kamu!",
          "Дельфины дышат воздухом и пьют молоко: они млекопитающие, как ты!", "イルカは空気を吸ってミルクを飲む。君と同じほ乳類！",
          "돌고래는 공기로 숨 쉬고 젖을 먹어요. 우리처럼 포유류!"),
    hints=[L("The shark is a fish, scary or not.", "Cá mập vẫn là cá, đáng sợ hay không.", "El tiburón es un pez, dé miedo o no.",
             "O tubarão é peixe, assustador ou não.", "Le requin est un poisson, même s'il fait peur.", "Der Hai ist ein Fisch, gruselig oder nicht.",
             "Hiu tetap ikan, seram atau tidak.", "Акула — рыба, хоть и страшная.", "サメはこわくても魚。", "상어는 무서워도 물고기예요."),
           L("Who has to come up to breathe?", "Ai phải ngoi lên để thở?", "¿Quién tiene que subir a respirar?", "Quem precisa subir para respirar?",
             "Qui doit remonter pour respirer ?", "Wer muss zum Atmen auftauchen?", "Siapa yang harus naik untuk bernapas?",
             "Кому нужно всплывать, чтобы дышать?", "息をしに水面に上がるのはだれ？", "숨 쉬러 물 위로 올라와야 하는 건?")]))

# 29 --------------------------------------------------------- magnifier
TEETH = [(-1.8, 0.4), (-0.6, 0.4), (0.6, 0.4), (1.8, 0.4)]
level("MAGNIFIER", "the candy on the first tooth is a decoy; the shiniest tooth hides the germ", {
    "components": [
        {"type": "LevelMagnifier", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintHand",
         "glass": "Glass:DragDrop", "magnifier": "Glass/Lens", "targetLayer": 256,
         "listTarget": [{"transform": "Inside/Germ", "index": 0}], "showArt": ["LensDone:SpriteRenderer"],
         "showAnim": ["Inside:SkeletonAnimation"], "hideAnim": ["Outside:SkeletonAnimation"]},
        root_skel({"candy": clip(0.9, wiggle("Dentist", 0, 10), show("Dentist/Nope", 0, 0.9))}),
    ],
    "children": bg("#fce4ec") + [
        rect("Gum", (0, 0.9), [6.0, 1.2], "#f48fb1", -50, "roundrect"),
        # The teeth stay put at the win (the lens's own disc hides them under it);
        # only the candy and the shine go with the outside view.
        obj("Teeth", None, None, children=[e("T%d" % i, "🦷", p, 1.25, 10) for i, p in enumerate(TEETH)]),
        obj("Outside", None, [skel({})], children=[
            e("Candy", "🍬", (TEETH[0][0] + 0.2, 0.05), 0.6, 11), e("Shine", "✨", (TEETH[2][0] + 0.35, 0.8), 0.5, 11)]),
        # The glass is put away at the win: the dentist's own lens takes its place.
        e("LensDone", "🔍", (TEETH[2][0] + 0.2, -0.75), 0.9, 42, active=False),
        obj("Inside", None, [skel({"2": clip(0.6, pulse("Germ", 1, 1.5, 0, 0.6)), "3": clip(1.0, rock("Germ", 15))},
                                  maskInteraction="VisibleInsideMask")], children=[
            e("Germ", "🦠", (TEETH[2][0], 0.3), 0.6, 41, layer=8, comps=[circle(0.5)])] +
            [e("Clean%d" % i, "🫧", (TEETH[i][0], 0.3), 0.5, 41) for i in (0, 1, 3)]),
        e("Dentist", "🧑‍⚕️", (-1.6, -2.0), 1.7, 10, children=[e("Nope", "🙅", (0.9, 0.9), 0.6, 30, active=False)]),
        e("Brush", "🪥", (1.6, -2.2), 1.2, 10),
        glass((0, -2.75), [drop_reaction("Teeth/T0", [react("candy"), act("WrongOption")], 0.7)]),
        e("HintHand", "👇", (TEETH[2][0], 1.6), 0.8, 70, active=False), tick((1.9, 2.3)),
    ],
    "wrong": [{"glass": "Teeth/T0"}],
    "solution": [{"glass": "Inside/Germ"}],
}, dict(
    q=L("Which tooth has a cavity? Check with the lens", "Răng nào bị sâu? Soi bằng kính lúp", "¿Qué diente tiene caries? Míralo con la lupa",
        "Qual dente tem cárie? Confira com a lupa", "Quelle dent a une carie ? Vérifie à la loupe", "Welcher Zahn hat ein Loch? Prüf mit der Lupe",
        "Gigi mana yang berlubang? Periksa dengan kaca", "Какой зуб с дыркой? Проверь лупой", "むし歯はどれ？ルーペで調べて",
        "어느 이가 썩었을까요? 돋보기로 봐요"),
    win=L("The shiniest tooth hid a germ. Brush them all!", "Cái răng sáng nhất lại giấu vi khuẩn. Đánh hết răng nhé!",
          "El diente más brillante escondía un bicho. ¡Cepíllalos todos!", "O dente mais brilhante escondia um germe. Escove todos!",
          "La dent la plus brillante cachait un microbe. Brosse-les toutes !", "Der glänzendste Zahn versteckte einen Keim. Alle putzen!",
          "Gigi paling mengilap menyembunyikan kuman. Sikat semuanya!", "Самый блестящий зуб прятал микроба. Чисти все!",
          "いちばんピカピカの歯にバイキンが！全部みがこう！", "제일 반짝이는 이에 세균이 숨어 있었어요. 다 닦아요!"),
    hints=[L("Candy is a clue that's too easy.", "Viên kẹo là manh mối quá dễ.", "El caramelo es una pista demasiado fácil.",
             "A bala é uma pista fácil demais.", "Le bonbon est un indice trop facile.", "Das Bonbon ist ein zu einfacher Hinweis.",
             "Permen itu petunjuk yang terlalu mudah.", "Конфета — слишком лёгкая подсказка.", "アメはかんたんすぎる手がかり。",
             "사탕은 너무 쉬운 단서예요."),
           L("Shiny outside doesn't mean clean inside.", "Bóng ngoài chưa chắc sạch trong.", "Brillante por fuera no es limpio por dentro.",
             "Brilhar por fora não é estar limpo por dentro.", "Brillant dehors ne veut pas dire propre dedans.",
             "Außen glänzend heißt nicht innen sauber.", "Mengilap di luar belum tentu bersih di dalam.", "Блестит снаружи — не значит чистый.",
             "外がピカピカでも中はわからない。", "겉이 반짝여도 속은 모를 일이에요.")]))

# 30 -------------------------------------------------------------- find
# Dad searches the room; all three things are on Dad: the glasses pushed up
# on his hair, the pencil behind his ear, the phone in his shirt pocket.
# The sunglasses on the table are the decoy.
level("FIND tray", "Dad's glasses, pencil and phone are all on Dad: on his hair, behind his ear, in his pocket; the sunglasses are a decoy", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick",
         "listMainEvidence": ["Glasses:Evidence", "Pencil:Evidence", "Phone:Evidence"], "listSubEvidence": ["Shades:Evidence"],
         "collectionGroup": "Tray", "showAnim": ["Tray:SkeletonAnimation"], "showArt": ["Dad/Head/Happy:SpriteRenderer"]},
        root_skel({"shades": clip(0.9, wiggle("Dad/Head", 0, 6), show("Dad/Head/No", 0, 0.9))}),
    ],
    "children": bg("#e8eaf6", True, "#c5cae9", -3.8) + [
        rect("Window", (-1.7, 1.3), [1.5, 1.6], "#90caf9", -60, "roundrect"),
        rect("WindowBar", (-1.7, 1.3), [1.5, 0.08], "#ffffff", -59),
        e("Cup", "☕", (-2.1, -1.45), 0.7, 6),
        rect("Table", (-1.8, -1.85), [1.7, 0.18], "#795548", 5), rect("TableLeg", (-1.8, -2.6), [0.2, 1.4], "#6d4c41", 4),
        evidence("Shades", "🕶️", (-1.55, -1.6), small=0.65, order=7, extra=[react("shades"), act("WrongOption")]),
        obj("Dad", (0.9, -0.6), None, children=[
            rect("Body", (0, -1.4), [2.1, 2.0], "#1e88e5", 8, "roundrect"),
            rect("Collar", (0, -0.5), [0.8, 0.3], "#1565c0", 9, "roundrect"),
            rect("Pocket", (-0.55, -1.3), [0.65, 0.6], "#1565c0", 13, "roundrect"),
            e("Head", "👨", (0, 0.45), 2.0, 10, comps=[skel({"3": clip(1.0, rock("", 4))})], children=[
                e("No", "🙅", (1.1, 0.8), 0.6, 120, active=False), e("Happy", "😄", (1.1, 0.8), 0.6, 30, active=False)]),
        ]),
        evidence("Glasses", "👓", (0.9, 0.78), small=0.85, order=11, rot=-6),
        evidence("Pencil", "✏️", (1.72, 0.12), small=0.75, order=9, rot=-30),
        evidence("Phone", "📱", (0.35, -1.6), small=0.65, order=12, hit=(0, 0.8, 1.0)),
        tray(["👓", "✏️", "📱"]), bg_fade(), tick((-1.6, 0.0)),
    ],
    "wrong": [{"open": "Shades"}],
    "solution": [{"open": "Glasses"}, {"open": "Pencil"}, {"open": "Phone"}],
}, dict(
    q=L("Dad lost 3 things. Help him find them!", "Bố làm mất 3 món đồ. Giúp bố tìm nhé!", "Papá perdió 3 cosas. ¡Ayúdale a encontrarlas!",
        "O papai perdeu 3 coisas. Ajude a achar!", "Papa a perdu 3 choses. Aide-le à les trouver !", "Papa hat 3 Sachen verloren. Hilf ihm suchen!",
        "Ayah kehilangan 3 barang. Bantu dia menemukannya!", "Папа потерял 3 вещи. Помоги их найти!", "パパが3つなくしちゃった。さがしてあげて！",
        "아빠가 물건 3개를 잃어버렸어요. 찾아 주세요!"),
    win=L("On his head, behind his ear, in his pocket. Oh, Dad!", "Trên đầu, sau tai, trong túi áo. Ôi bố ơi!",
          "En la cabeza, tras la oreja, en el bolsillo. ¡Ay, papá!", "Na cabeça, atrás da orelha, no bolso. Ai, papai!",
          "Sur sa tête, derrière l'oreille, dans sa poche. Oh, papa !", "Auf dem Kopf, hinterm Ohr, in der Tasche. Ach, Papa!",
          "Di kepala, di balik telinga, di saku. Aduh, Ayah!", "На голове, за ухом и в кармане. Ох, папа!",
          "頭の上、耳のうしろ、ポケットの中。もう、パパったら！", "머리 위, 귀 뒤, 주머니 속. 아빠도 참!"),
    hints=[L("Dad searched the whole room. Well, nearly all of it.", "Bố đã tìm khắp phòng. À, gần như khắp.",
             "Papá buscó en toda la habitación. Bueno, casi toda.", "O papai procurou no quarto todo. Bem, quase todo.",
             "Papa a fouillé toute la pièce. Enfin, presque.", "Papa hat das ganze Zimmer abgesucht. Na ja, fast.",
             "Ayah sudah mencari di seluruh ruangan. Yah, hampir.", "Папа обыскал всю комнату. Ну, почти всю.",
             "パパは部屋じゅうさがした。まあ、ほとんどね。", "아빠는 방을 다 뒤졌어요. 음, 거의 다요."),
           L("Look at the top of his hair.", "Nhìn lên tóc của bố.", "Mira encima de su pelo.", "Olhe em cima do cabelo dele.",
             "Regarde sur ses cheveux.", "Schau oben auf seine Haare.", "Lihat di atas rambutnya.", "Посмотри ему на макушку.",
             "かみの毛の上を見て。", "머리카락 위를 보세요."),
           L("Check behind his ear and in his pocket.", "Xem sau tai và trong túi áo của bố.", "Mira detrás de su oreja y en su bolsillo.",
             "Veja atrás da orelha e no bolso.", "Regarde derrière son oreille et dans sa poche.", "Schau hinter sein Ohr und in seine Tasche.",
             "Periksa di balik telinga dan sakunya.", "Загляни за ухо и в карман.", "耳のうしろとポケットを見て。", "귀 뒤와 주머니를 보세요.")]))

