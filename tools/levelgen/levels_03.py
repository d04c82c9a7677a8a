# Levels 11-20.
from lib import *

L = lambda *s: list(s)  # noqa: E731
import math as _math


def card(name, text, pos, right, clipname=None, w=1.4):
    actions = [act("RightOption")] if right else [act("WrongOption"), react(clipname or name)]
    return obj(name, pos, [sr("shape:roundrect", [w, 1.3], 20, "#ffffff"), box(w, 1.3), button(actions)],
               children=[obj("Label", (0, 0), [sr("text:" + text, 0.8, 21, "#37474f")])])


# 11 --------------------------------------------------------------- tap
# Three candles, equal when new and lit together: the one blown out first
# had the least time to burn, so it is the tallest now. The stub that looks
# "finished" burned the longest.
BASE, FULL = -1.7, 2.8


def candle(name, x, h, actions, extra=None):
    return obj(name, (x, BASE + h / 2), [sr("shape:roundrect", [0.62, h], 10, "#fff3e0"),
                                         box(0.95, h + 0.4), button(actions)] + (extra or []),
               children=[obj("Wick", (0, h / 2 + 0.1), [sr("shape:rect", [0.07, 0.22], 11, "#4e342e")]),
                         obj("Drip", (0.2, h / 2 - 0.25), [sr("shape:roundrect", [0.14, 0.4], 11, "#ffe0b2")]),
                         obj("Saucer", (0, -h / 2), [sr("shape:roundrect", [1.15, 0.2], 12, "#90a4ae")]),
                         e("Flame", "🔥", (0, h / 2 + 0.45), 0.6, 13, active=False)])


CANDLES = (("Tall", -1.6, 2.3), ("Short", 0.1, 0.55), ("Middle", 1.6, 1.35))
level("NORMAL", "three equal candles lit together: the tallest one now was blown out first, it burned the shortest time", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Tall:SkeletonAnimation"], "showArt": ["Puff:SpriteRenderer"]},
        root_skel({n: clip(1.2, show(n + "/Flame", 0, 1.1), wiggle(n, 0.1, 6), track(n + "/Flame", "scale", [
            [0, 0.6], [0.3, 1.1], [0.6, 0.9], [0.9, 1.1], [1.1, 0.3]], "smooth")) for n in ("Short", "Middle")}),
    ],
    "children": bg("#ede7f6", True, "#a1887f", -3.3) + [
        rect("TableEdge", (0, -1.75), [8, 0.12], "#6d4c41", -85),
        e("Clock", "🕰️", (1.5, 1.8), 1.1, 2),
        obj("HintGlow", None, None, active=False, children=[
            obj("Was%d" % i, (x, BASE + FULL / 2), [sr("shape:roundrect", [0.7, FULL], 9, [1, 1, 1, 0.6])])
            for i, (n, x, h) in enumerate(CANDLES)]),
        candle("Tall", -1.6, 2.3, [act("RightOption")], [skel({"2": clip(0.6, pulse("", 1, 1.12, 0, 0.6)),
                                                              "3": clip(1.2, rock("", 3, 1.2))})]),
        candle("Short", 0.1, 0.55, [act("WrongOption"), react("Short")]),
        candle("Middle", 1.6, 1.35, [act("WrongOption"), react("Middle")]),
        e("Puff", "🌬️", (-0.55, 1.0), 0.9, 20, active=False, flipX=True),
        tick((-0.2, 1.6)),
    ],
    "wrong": [{"tap": "Short"}, {"tap": "Middle"}],
    "solution": [{"tap": "Tall"}],
}, dict(
    q=["Equal candles, lit at once. Which was blown out first?",
       "Nến bằng nhau, thắp cùng lúc. Cây nào bị thổi tắt trước?",
       "Velas iguales, encendidas a la vez. ¿Cuál apagaron primero?",
       "Velas iguais, acesas juntas. Qual foi apagada primeiro?",
       "Bougies pareilles, allumées ensemble. Laquelle fut soufflée en premier ?",
       "Gleiche Kerzen, zugleich angezündet. Welche wurde zuerst ausgepustet?",
       "Lilin sama, dinyalakan bersamaan. Mana yang ditiup mati duluan?",
       "Одинаковые свечи зажгли вместе. Какую задули первой?",
       "同じろうそくに同時に火をつけた。最初にふき消されたのは？",
       "똑같은 초에 함께 불을 붙였어요. 가장 먼저 끈 초는?"],
    win=["Blown out first, it burned the least: the tallest one!", "Bị thổi tắt sớm nhất nên cháy ít nhất: cây cao nhất!",
         "La primera en apagarse ardió menos: ¡la más alta!", "A primeira a apagar queimou menos: a mais alta!",
         "Soufflée en premier, elle a le moins brûlé : la plus grande !", "Zuerst ausgepustet, am wenigsten gebrannt: die größte!",
         "Yang pertama ditiup paling sedikit terbakar: yang paling tinggi!", "Первую задули раньше всех — она сгорела меньше всех: самая высокая!",
         "最初に消えたから、いちばん燃えていない。いちばん長いの！", "제일 먼저 꺼져서 가장 덜 탔어요. 가장 긴 초!"],
    hints=[["They were all this tall at the start. Which burned the least?", "Lúc đầu cây nào cũng cao thế này. Cây nào cháy ít nhất?",
            "Al principio todas medían esto. ¿Cuál ardió menos?", "No começo todas tinham esta altura. Qual queimou menos?",
            "Au début, elles étaient toutes aussi grandes. Laquelle a le moins brûlé ?",
            "Am Anfang waren alle so groß. Welche hat am wenigsten gebrannt?",
            "Awalnya semua setinggi ini. Mana yang paling sedikit terbakar?", "Вначале все были такой высоты. Какая сгорела меньше всех?",
            "はじめはみんなこの長さ。いちばん燃えていないのは？", "처음엔 모두 이만큼 길었어요. 가장 덜 탄 건?"],
           ["The shorter a candle is, the longer it burned.", "Nến càng ngắn thì cháy càng lâu.", "Cuanto más corta, más tiempo ardió.",
            "Quanto mais curta, mais tempo queimou.", "Plus une bougie est courte, plus elle a brûlé longtemps.",
            "Je kürzer die Kerze, desto länger hat sie gebrannt.", "Makin pendek lilinnya, makin lama ia terbakar.",
            "Чем короче свеча, тем дольше она горела.", "短いろうそくほど長く燃えた。", "짧은 초일수록 오래 탔어요."]]))

# 12 ------------------------------------------------------------- erase
level("ERASE", "the rain stops when you rub away the cloud itself; the puddle is a decoy", {
    "components": [
        {"type": "LevelErase", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainEraseList": ["Cloud:ScratchSurface"],
         "subEraseList": ["Puddle:ScratchSurface"], "eraser": "Sponge", "percentpass": 0.5,
         "showAnim": ["Sun:SkeletonAnimation"], "hideArt": ["Drops/D1:SpriteRenderer", "Drops/D2:SpriteRenderer",
                                                             "Drops/D3:SpriteRenderer", "Kid:SpriteRenderer"],
         "showArt": ["HappyKid:SpriteRenderer", "Rainbow:SpriteRenderer"]},
        root_skel({"puddle": clip(0.9, hop("Frog", (1.2, -3.2), 0.6, 0, 0.6), show("Frog/Ribbit", 0, 0.9))}),
    ],
    "children": bg("#cfd8dc", True, "#a5d6a7", -3.8) + [
        e("Sun", "☀️", (0, 2.0), 1.6, 5, comps=[skel({"2": clip(0.6, grow("", 0.6, 1.2, 0.6)),
                                                     "3": clip(1.0, breathe("", 1.2, 1.08), rock("", 10))})]),
        # A whole rainbow over the scene, its feet in two little clouds (the
        # rainbow emoji is a quarter arc cut at the picture's edge).
        e("Rainbow", "☁️", (-2.2, -0.65), 0.9, 6, active=False, children=[
            obj("Bands", (2.2, -0.05), None, children=[
                obj("Band%d" % i, None, [{"type": "LineRenderer", "width": 0.095, "color": c, "useWorldSpace": False,
                                          "order": 4, "positions": [[round(r * _math.cos(_math.pi * k / 32), 3),
                                                                     round(r * _math.sin(_math.pi * k / 32), 3)]
                                                                    for k in range(33)]}])
                for i, (r, c) in enumerate(zip((2.45, 2.36, 2.27, 2.18, 2.09, 2.0),
                                               ("#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#8e24aa")))]),
            e("Foot", "☁️", (4.4, 0), 0.9, 6)]),
        obj("Drops", None, [skel({"fall": clip(0.8, *[track("D%d" % i, "position", [[0, [x, 0.6]], [0.8, [x, -1.4]]])
                                                       for i, x in ((1, -0.9), (2, 0.1), (3, 0.9))])},
                                 animation="fall", loop=True)],
            children=[e("D%d" % i, "💧", (x, 0.6), 0.45, 6) for i, x in ((1, -0.9), (2, 0.1), (3, 0.9))]),
        scratch("Cloud", (0, 2.0), [3.4, 2.0], "emoji:☁️", order=20, brush=0.45, kids=[marker((0, -1.2), "👆")]),
        e("Kid", "☔", (-0.4, -2.2), 1.6, 10), e("HappyKid", "😎", (-0.4, -2.2), 1.4, 10, active=False),
        scratch("Puddle", (0.7, -3.6), [2.0, 0.8], color="#64b5f6", order=8, brush=0.4),
        e("Frog", "🐸", (1.2, -3.2), 0.9, 12, children=[e("Ribbit", "💬", (0.6, 0.6), 0.6, 30, active=False)]),
        sponge(), tick((1.8, 1.0)),
    ],
    "wrong": [{"scratch": "Puddle", "share": 0.6}],
    "solution": [{"scratch": "Cloud", "share": 0.7}],
}, dict(
    q=["Make the rain stop", "Làm cho mưa tạnh đi", "Haz que deje de llover", "Faça a chuva parar", "Fais cesser la pluie",
       "Lass den Regen aufhören", "Hentikan hujannya", "Останови дождь", "雨をやませて", "비를 그치게 해 주세요"],
    win=["No cloud, no rain. You wiped it right off the sky!", "Không mây thì không mưa. Bạn lau sạch nó khỏi bầu trời!",
         "Sin nube no hay lluvia. ¡La borraste del cielo!", "Sem nuvem, sem chuva. Você apagou ela do céu!",
         "Pas de nuage, pas de pluie. Tu l'as effacé du ciel !", "Keine Wolke, kein Regen. Einfach vom Himmel gewischt!",
         "Tak ada awan, tak ada hujan. Kamu menghapusnya dari langit!", "Нет тучи — нет дождя. Ты стёр её с неба!",
         "雲がなければ雨もなし。空からふき取っちゃった！", "구름이 없으면 비도 없죠. 하늘에서 싹 지웠어요!"],
    hints=[["Where does the rain come from?", "Mưa từ đâu ra?", "¿De dónde sale la lluvia?", "De onde vem a chuva?",
            "D'où vient la pluie ?", "Woher kommt der Regen?", "Dari mana hujan berasal?", "Откуда берётся дождь?",
            "雨はどこから来る？", "비는 어디서 올까요?"],
           ["Rub the cloud away.", "Chà cho đám mây biến mất.", "Frota la nube hasta borrarla.", "Esfregue a nuvem até sumir.",
            "Frotte le nuage pour l'effacer.", "Rubbel die Wolke weg.", "Gosok awannya sampai hilang.", "Сотри тучу.",
            "雲をこすって消して。", "구름을 문질러 지워요."]]))

# 13 -------------------------------------------------------------- drag
# Shade only slows the melting on a hot day; an ice cream that has been
# eaten never melts at all.
KID = (1.2, 0.0)
level("DRAG", "shade only slows it down on a scorching day; an eaten ice cream can't melt: feed it to the kid", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "IceCream:DragDrop",
         "subDrags": ["Parasol:DragDrop"], "distance": 1.0, "isChangePosition": True, "targetChange": "Mouth",
         "InteractionInfo": {"target": "Mouth", "anims": ["Kid:SkeletonAnimation"]},
         "showAnim": ["Kid:SkeletonAnimation"],
         "hideArt": ["IceCream:SpriteRenderer", "IceCream/Drip:SpriteRenderer", "Sweat:SpriteRenderer"],
         "showArt": ["Yum:SpriteRenderer"]},
        root_skel({"shade": clip(1.2, show("StillDrips", 0, 1.2), hop("StillDrips", (-1.0, -2.0), -0.3, 0, 0.6),
                                 wiggle("IceCream", 0, 8), show("Hot", 0, 1.2)),
                   "held": clip(1.0, wiggle("IceCream", 0, 10), show("Hot", 0, 1.0))}),
    ],
    "children": bg("#fff3e0", True, "#ffe082", -3.9) + [
        e("Sun", "☀️", (1.5, 2.2), 1.6, 5),
        e("Thermo", "🌡️", (-2.1, 2.2), 1.0, 5),
        e("Hot", "🔥", (-1.6, 2.4), 0.6, 30, active=False),
        obj("Body", (KID[0], KID[1] - 1.4), [sr("shape:roundrect", [1.2, 1.3], 9, "#ef5350")], children=[
            obj("LegL", (-0.28, -0.95), [sr("shape:roundrect", [0.4, 0.8], 8, "#5c6bc0")]),
            obj("LegR", (0.28, -0.95), [sr("shape:roundrect", [0.4, 0.8], 8, "#5c6bc0")])]),
        e("Kid", "🧒", KID, 1.6, 10, comps=[skel({"2": clip(0.6, pulse("", 1, 1.15, 0, 0.6)),
                                                 "3": clip(1.0, rock("", 5))})]),
        e("Yum", "😋", (KID[0] - 0.95, KID[1] + 0.75), 0.7, 30, active=False),
        obj("Mouth", (KID[0], KID[1] - 0.2)),
        obj("Table", (-1.0, -1.75), [sr("shape:roundrect", [1.8, 0.18], 8, "#8d6e63")], children=[
            obj("Leg", (0, -0.45), [sr("shape:rect", [0.16, 0.8], 7, "#6d4c41")]),
            obj("Holder", (0, 0.22), [sr("shape:roundrect", [0.55, 0.3], 9, "#b0bec5")])]),
        e("Sweat", "💦", (-0.2, -0.2), 0.6, 21),
        e("StillDrips", "💧", (-1.0, -2.0), 0.5, 30, active=False),
        e("Parasol", "⛱️", (-1.9, -3.1), 1.3, 20, comps=[circle(0.6), {"type": "DragDrop"},
                                                      drop_reaction("IceCream", [react("shade"), act("WrongOption")], 1.5)]),
        e("IceCream", "🍦", (-1.0, -0.9), 1.7, 20, comps=[circle(0.8), {"type": "DragDrop"},
                                                        drop_reaction("Thermo", [react("held"), act("WrongOption"),
                                                                                 act("BackToOriginPos", "IceCream:DragDrop")], 1.2)],
          children=[e("Drip", "💧", (0.45, -0.8), 0.45, 21), marker((0.9, 0.3), "👈")]),
        tick((2.0, 1.0)),
    ],
    "wrong": [{"drag": "Parasol", "to": "IceCream"}],
    "solution": [{"drag": "IceCream", "to": "Mouth"}],
}, dict(
    q=["Stop the ice cream from melting!", "Đừng để kem tan chảy!", "¡Que no se derrita el helado!", "Não deixe o sorvete derreter!",
       "Empêche la glace de fondre !", "Rette das Eis vorm Schmelzen!", "Jangan biarkan es krimnya meleleh!", "Не дай мороженому растаять!",
       "アイスがとけないようにして！", "아이스크림이 녹지 않게 해 주세요!"],
    win=["Shade only slows it down. Eaten ice cream never melts!", "Bóng râm chỉ làm chậm thôi. Kem đã ăn thì không bao giờ tan!",
         "La sombra solo lo retrasa. ¡Un helado comido nunca se derrite!", "A sombra só atrasa. Sorvete comido nunca derrete!",
         "L'ombre ne fait que ralentir. Une glace mangée ne fond jamais !", "Schatten bremst nur. Gegessenes Eis schmilzt nie!",
         "Teduh hanya memperlambat. Es krim yang dimakan tak akan meleleh!", "Тень только замедляет. Съеденное мороженое не тает!",
         "日かげでもおそくなるだけ。食べたアイスは、もうとけない！", "그늘은 늦출 뿐이에요. 먹은 아이스크림은 절대 안 녹아요!"],
    hints=[["It is far too hot for shade to save it.", "Trời quá nóng, bóng râm không cứu nổi đâu.",
            "Hace demasiado calor para que la sombra lo salve.", "Está quente demais para a sombra salvar.",
            "Il fait bien trop chaud pour que l'ombre la sauve.", "Es ist viel zu heiß, Schatten rettet es nicht.",
            "Terlalu panas, teduh tak bisa menyelamatkannya.", "Слишком жарко: тень его не спасёт.",
            "暑すぎて、日かげじゃ助からない。", "너무 더워서 그늘로는 못 구해요."],
           ["Who would love to make it disappear?", "Ai muốn làm nó biến mất nào?", "¿Quién estaría feliz de hacerlo desaparecer?",
            "Quem adoraria fazer ele sumir?", "Qui adorerait la faire disparaître ?", "Wer würde es gern verschwinden lassen?",
            "Siapa yang senang membuatnya hilang?", "Кто с радостью заставит его исчезнуть?", "よろこんで消してくれるのはだれ？",
            "누가 기꺼이 없애 줄까요?"]]))

# 14 ------------------------------------------------------------ option
# The alarm clock on the shelf is already ringing and Dad sleeps on in his
# earmuffs: the picture shows that noise has failed, so a louder one will
# not do. A smell gets past earmuffs: the coffee wakes him.
d = reused("wake_dad")
dad = d["components"][0]
dad["winningOption"] = 3
dad["optionAnimSub"] = "Ringing:SkeletonAnimation"
d["children"] = [c for c in d["children"] if c["name"] != "Rooster"]
# Wall and floor reach the screen's edges on a tall phone too.
child(d, "Wall").update(position=[0, 1.9])
child(d, "Wall")["components"][0]["size"] = [8, 8.2]
child(d, "Floor").update(position=[0, -4.9])
child(d, "Floor")["components"][0]["size"] = [8, 6.2]
# Head on the pillow, not above it.
child(d, "Dad/Face")["position"] = [-0.95, -1.45]
child(d, "Dad/Zzz")["position"] = [-0.15, -0.55]
for t in child(d, "Dad")["components"][0]["clips"]["idle"]["tracks"]:
    if t["path"] == "Zzz" and "position" in t:
        t["position"] = [[0, [-0.15, -0.55]], [0.8, [0.05, -0.25]], [1.6, [-0.15, -0.55]]]
awake = child(d, "AwakeDad")
awake["position"] = [-0.95, -1.2]
awake["components"][1]["clips"]["3"]["tracks"][0]["position"] = [[0, [-0.95, -1.2]], [0.4, [-0.95, -0.95]], [0.8, [-0.95, -1.2]]]


def earmuffs():
    band = obj("Band", (0, 0), [{"type": "LineRenderer", "width": 0.1, "color": "#5e35b1", "useWorldSpace": False, "order": 13,
                                  "positions": [[round(0.5 * _math.cos(a), 3), round(0.5 * _math.sin(a), 3)]
                                                for a in [_math.radians(180 - 15 * k) for k in range(13)]]}])
    return [band] + [obj("Muff%d" % i, (x, 0), [sr("shape:circle", [0.34, 0.42], 14, "#ec407a")]) for i, x in enumerate((-0.5, 0.5))]


child(d, "Dad/Face")["children"] = earmuffs()
awake["children"] = earmuffs()
child(d, "Window")["children"] = [e("Sun", "☀️", (0, 0), 0.9, -70)]
# The alarm on the shelf rings on its own now and then; the option picks make it jump.
RING = (1.0, 0.35)
d["children"][4:4] = [
    rect("Shelf", (1.0, -0.25), [1.5, 0.14], "#8d6e63", 2),
    obj("Ringing", RING, [skel({"1": clip(0.6, pulse("", 1, 1.25, 0, 0.6)), "2": clip(0.6, pulse("", 1, 1.25, 0, 0.6)),
                                "3": clip(0.6, pulse("", 1, 1.1, 0, 0.6))})],
        children=[e("Clock", "⏰", (0, 0), 1.0, 5, comps=[skel({"ring": clip(2.0, *[track("", "rotation", [[0, 0], [0.08, 14], [0.16, -14], [0.24, 14],
                                                                                                   [0.32, -14], [0.4, 14], [0.48, -14], [0.56, 0],
                                                                                                   [2.0, 0]])])},
                                                                 animation="ring", loop=True)]),
                  obj("WaveL", (-0.72, 0.05), [sr("text:((", 0.5, 6, "#e53935")]),
                  obj("WaveR", (0.72, 0.05), [sr("text:))", 0.5, 6, "#e53935")]),
                  ]),
]
child(d, "HintHand")["position"] = [1.0, 1.2]
# The snore bubble after a failed pick sits over Dad, clear of the ringing alarm.
child(d, "Snore")["position"] = [-1.3, 1.05]
d["solution"] = [{"tap": "Option3"}]
d["wrong"] = [{"tap": "Option1"}, {"tap": "Option2"}]
level("OPTION variant 2", "Dad sleeps in earmuffs through the ringing alarm, so no noise will wake him; the smell of coffee does", d, dict(
    q=["Wake up Dad!", "Đánh thức bố dậy!", "¡Despierta a papá!", "Acorde o papai!", "Réveille papa !", "Weck Papa auf!",
       "Bangunkan Ayah!", "Разбуди папу!", "パパを起こして！", "아빠를 깨워 주세요!"],
    win=["Earmuffs stop every noise. Not the smell of coffee!", "Bịt tai chặn mọi tiếng ồn. Nhưng không chặn được mùi cà phê!",
         "Las orejeras paran todo ruido. ¡Pero no el olor a café!", "Protetor de orelha barra todo barulho. Mas não o cheiro de café!",
         "Les cache-oreilles arrêtent le bruit. Pas l'odeur du café !", "Ohrenschützer halten jeden Lärm ab. Aber nicht Kaffeeduft!",
         "Penutup telinga menahan semua suara. Tapi bukan aroma kopi!", "Наушники глушат любой шум. Но не запах кофе!",
         "耳あてはどんな音もふせぐ。でもコーヒーの香りはふせげない！", "귀마개는 모든 소리를 막아요. 커피 냄새는 못 막죠!"],
    hints=[["The alarm is already ringing. Look at his ears.", "Đồng hồ báo thức đang reo rồi. Nhìn tai bố xem.",
            "El despertador ya está sonando. Mírale las orejas.", "O despertador já está tocando. Olhe as orelhas dele.",
            "Le réveil sonne déjà. Regarde ses oreilles.", "Der Wecker klingelt schon. Schau auf seine Ohren.",
            "Alarmnya sudah berbunyi. Lihat telinganya.", "Будильник уже звенит. Посмотри на его уши.",
            "目ざましはもう鳴ってる。耳を見て。", "알람은 벌써 울리고 있어요. 귀를 봐요."],
           ["Noise won't work. Try his nose.", "Tiếng ồn vô ích. Thử cái mũi của bố xem.", "El ruido no sirve. Prueba con su nariz.",
            "Barulho não adianta. Tente o nariz dele.", "Le bruit ne marche pas. Essaie son nez.", "Lärm hilft nicht. Versuch's mit seiner Nase.",
            "Suara tak mempan. Coba lewat hidungnya.", "Шум не поможет. Попробуй через нос.", "音はムダ。鼻をねらって。",
            "소리는 소용없어요. 코를 노려 봐요."]]))

# 15 -------------------------------------------------------------- line
# The tunnel is the short way, and a car comes out of it: the car shows how
# low it is. The giraffe walks round the end of the mountains.
level("LINE", "the short way runs through a car tunnel, and the giraffe is far too tall for it; walk round the mountains", {
    "components": line_root(line_rule("Giraffe", "Tree", "Giraffe", wall=True, run=1.8, wrong=[react("bonk")]),
                            show_anim=["Giraffe"],
                            clips={"bonk": clip(1.0, wiggle("Giraffe", 0, 10), show("Ouch", 0, 1.0))}),
    "children": bg("#b3e5fc", True, "#aed581", 0.1, 3.2) + [
        rect("Road", (-0.9, -3.5), [0.85, 6.0], "#9e9e9e", -80),
        obj("Range", (-0.8, 0.15), [box(4.2, 1.7)], tag="Wall", children=[
            e("Mountain%d" % i, "⛰️", (x + 0.8, 0.1), 1.95, 2) for i, x in enumerate((-2.2, -0.9, 0.4))] + [
            obj("Tunnel", (-0.1, -0.62), [sr("shape:circle", [0.82, 0.95], 3, "#37474f")]),
            e("Car", "🚙", (-0.1, -1.0), 0.62, 4)]),
        e("Tree", "🌳", (0.5, 2.25), 1.5, 1, comps=[circle(0.6)]),
        e("Giraffe", "🦒", (-1.8, -2.5), 1.8, 10, comps=[circle(0.6), skel({
            "2": clip(0.6, wiggle("", 0, 8)), "3": clip(2.0, rock("", 4, 2.0))})]),
        bubble("Ouch", "🤕", (-0.9, -0.2), 0.8),
        obj("HintPath", None, None, children=[e("Ruler", "📏", (-0.15, -0.75), 0.7, 60, rotation=90)], active=False),
        tick((1.6, 2.4)),
    ],
    "wrong": [{"draw": [[-1.8, -2.5], [-0.9, -1.8], [-0.9, 0.2], [0.5, 2.2]]}],
    "solution": [{"draw": [[-1.8, -2.5], [-0.5, -2.6], [1.2, -2.2], [2.1, -1.2], [2.2, 0.3], [1.8, 1.5], [0.6, 2.2]]}],
}, dict(
    q=L("Walk the giraffe to the tree for lunch!", "Dẫn hươu cao cổ tới cái cây ăn trưa!", "¡Lleva a la jirafa al árbol a comer!",
        "Leve a girafa até a árvore para almoçar!", "Emmène la girafe déjeuner à l'arbre !", "Bring die Giraffe zum Mittagessen an den Baum!",
        "Antar jerapah ke pohon untuk makan siang!", "Отведи жирафа к дереву пообедать!", "キリンを木までつれていって。お昼ごはんだよ！",
        "기린을 나무까지 데려가 점심을 먹여요!"),
    win=L("Mind your head! That tunnel was made for cars.", "Coi chừng cái đầu! Đường hầm đó dành cho ô tô.",
          "¡Cuidado con la cabeza! Ese túnel es para coches.", "Cuidado com a cabeça! Aquele túnel é para carros.",
          "Attention à la tête ! Ce tunnel est fait pour les voitures.", "Kopf einziehen! Der Tunnel ist für Autos.",
          "Awas kepala! Terowongan itu untuk mobil.", "Береги голову! Этот туннель для машин.", "頭に気をつけて！あのトンネルは車用。",
          "머리 조심! 그 터널은 자동차용이에요."),
    hints=[L("Who was that tunnel made for?", "Đường hầm đó làm cho ai đi?", "¿Para quién está hecho ese túnel?",
             "Para quem foi feito aquele túnel?", "Ce tunnel est fait pour qui ?", "Für wen ist der Tunnel gebaut?",
             "Terowongan itu dibuat untuk siapa?", "Для кого сделан этот туннель?", "あのトンネルはだれのため？", "그 터널은 누구를 위한 걸까요?"),
           L("The giraffe won't fit. Walk round the end of the mountains.", "Hươu không lọt đâu. Đi vòng qua cuối dãy núi.",
             "La jirafa no cabe. Rodea el final de las montañas.", "A girafa não cabe. Contorne o fim das montanhas.",
             "La girafe ne passe pas. Fais le tour du bout des montagnes.", "Die Giraffe passt nicht durch. Geh um das Ende der Berge herum.",
             "Jerapah tak muat. Memutarlah di ujung pegunungan.", "Жираф не пролезет. Обойди горы с краю.",
             "キリンは入らない。山のはしを回って。", "기린은 못 들어가요. 산 끝을 돌아가요.")]))

# 16 --------------------------------------------------------- magnifier
L = lambda *s: list(s)  # noqa: E731  ten texts, in lib.LANGS order
# Three trails of specks cross the cloth; through the lens the specks are
# marching ants, and each trail ends where an ant carries its prize home.
ANTHILL = (-2.0, -3.05)
ANT_END = {"Ant1": (-1.05, 0.85), "Ant2": (1.15, 0.55), "Ant3": (1.45, -1.3)}
ANT_VIA = {"Ant1": (-2.3, -0.8), "Ant2": (0.2, -2.2), "Ant3": (-0.4, -2.3)}


def _ant_trail(a, via, b, gap=0.24):
    """Points along a bend from a to b, evenly enough for a line of ants."""
    raw = []
    for i in range(201):
        t = i / 200
        x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * via[0] + t * t * b[0]
        y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * via[1] + t * t * b[1]
        raw.append((x, y))
    pts, last = [], None
    for p in raw[12:-30]:
        if last is None or _math.hypot(p[0] - last[0], p[1] - last[1]) >= gap:
            pts.append((round(p[0], 3), round(p[1], 3)))
            last = p
    return pts


TRAILS = {n: _ant_trail(ANTHILL, ANT_VIA[n], ANT_END[n]) for n in ANT_END}
_specks, _marchers = [], []
for n, pts in TRAILS.items():
    for i, p in enumerate(pts):
        _specks.append(obj("%sSpeck%d" % (n, i), p, [sr("shape:circle", 0.1, 12, "#3e2723")]))
        _marchers.append(e("%sAnt%d" % (n, i), "🐜", p, 0.24, 42))


def _line(n):
    """A whole trail as one target: resting the glass anywhere on its ants,
    or on the ant at its end, counts that line."""
    pts = TRAILS[n] + [ANT_END[n]]
    mid = pts[len(pts) * 2 // 3]
    # The first collider sits at the object itself: that is where a finger aims.
    cols = [{"type": "CircleCollider2D", "radius": 0.34, "offset": [round(x - mid[0], 3), round(y - mid[1], 3)]}
            for x, y in [mid] + pts[::2] + [pts[-1]]]
    return obj("Line" + n[-1], mid, cols)


level("MAGNIFIER tray", "three trails of specks on the picnic cloth are lines of tiny ants: each line counts, wherever the glass rests on it", lens_level(
    ["Line1", "Line2", "Line3"],
    bg("#9ccc65") + [
        rect("Cloth", (0.1, -0.55), [4.9, 5.0], "#ef9a9a", -80, "roundrect"),
        *[rect("StripeV%d" % i, (-1.9 + i * 1.0, -0.55), [0.45, 5.0], [1, 1, 1, 0.35], -79) for i in range(5)],
        *[rect("StripeH%d" % i, (0.1, 1.45 - i * 1.0), [4.9, 0.45], [1, 1, 1, 0.35], -79) for i in range(5)],
        obj("Anthill", ANTHILL, [sr("shape:circle", [1.3, 0.8], 5, "#8d6e63")],
            children=[obj("Hole", (0, 0.05), [sr("shape:circle", [0.36, 0.2], 6, "#3e2723")])]),
        shadow((-1.05, 0.75), 1.5, 0.35), e("Melon", "🍉", (-1.05, 1.2), 1.4, 10),
        shadow((1.15, 0.45), 1.2, 0.3), e("Cake", "🍰", (1.15, 0.95), 1.3, 10),
        shadow((1.45, -1.4), 1.0, 0.3), e("Honey", "🍯", (1.45, -0.9), 1.2, 10),
        e("Sandwich", "🥪", (-0.7, -1.1), 1.3, 10), e("Salt", "🧂", (-0.05, 0.35), 0.9, 10),
    ],
    _specks,
    [e(n, "🐜", p, 0.55, 44) for n, p in ANT_END.items()] + _marchers + [_line(n) for n in ANT_END],
    wrongs=[("Sandwich", "nope"), ("Salt", "nope2")],
    clips={"nope": clip(0.9, wiggle("Sandwich", 0, 8), show("Shrug", 0, 0.9)),
           "nope2": clip(0.9, wiggle("Salt", 0, 8), show("Shrug", 0, 0.9))},
    glass_at=(0.5, -2.95), hint_at=(-1.75, -2.2), hint_emoji="👉", tick_at=(-1.9, -0.9), tray_group="Tray",
    extra=[tray(3, "🐜", (0, 2.6)), e("Shrug", "🤷", (-1.9, 1.9), 0.8, 70, active=False)]), dict(
    q=L("Three ant parades came to the picnic. Find all three!", "Ba đoàn kiến diễu hành đến buổi dã ngoại. Tìm cả ba!",
        "Tres desfiles de hormigas llegaron al pícnic. ¡Encuentra los tres!", "Três desfiles de formigas vieram ao piquenique. Ache os três!",
        "Trois défilés de fourmis sont venus au pique-nique. Trouve-les tous !",
        "Drei Ameisenparaden kamen zum Picknick. Finde alle drei!", "Tiga pawai semut datang ke piknik. Temukan ketiganya!",
        "Три муравьиных парада пришли на пикник. Найди все три!", "アリの行進が3つピクニックに来た。ぜんぶさがして！",
        "개미 행진 세 줄이 소풍에 왔어요. 셋 다 찾아보세요!"),
    win=L("Those dots were ants marching in a row, one line to each treat!", "Mấy chấm đó là kiến đi thành hàng, mỗi hàng tới một món!",
          "Esos puntitos eran hormigas en fila, ¡una fila por golosina!", "Aqueles pontinhos eram formigas em fila, uma fila por doce!",
          "Ces points étaient des fourmis en file, une file par gourmandise !",
          "Die Pünktchen waren Ameisen in Reihe, eine Reihe pro Leckerei!",
          "Titik-titik itu semut yang berbaris, satu barisan per makanan!",
          "Эти точки — муравьи гуськом, по цепочке к каждому лакомству!", "あの点々はアリの行列。ごちそうごとに一列！",
          "그 점들은 줄 선 개미들, 간식마다 한 줄씩이었어요!"),
    hints=[L("Where do those little dots on the cloth lead? Rest the glass on them and wait.",
             "Mấy chấm nhỏ trên khăn dẫn tới đâu? Đặt kính lên đó và chờ.",
             "¿Adónde llevan esos puntitos del mantel? Deja la lupa sobre ellos y espera.",
             "Para onde levam os pontinhos da toalha? Pare a lupa sobre eles e espere.",
             "Où mènent les petits points sur la nappe ? Pose la loupe dessus et attends.",
             "Wohin führen die Pünktchen auf der Decke? Lass die Lupe darauf ruhen.",
             "Ke mana titik-titik kecil di kain itu menuju? Diamkan kaca di atasnya.",
             "Куда ведут точки на скатерти? Задержи на них лупу.",
             "シートの上の点々はどこへ続いてる？ルーペをのせて待って。", "천 위의 작은 점들은 어디로 이어질까요? 돋보기를 올리고 기다려요."),
           L("Follow each line of dots from the anthill to its end.", "Lần theo mỗi hàng chấm từ tổ kiến đến cuối.",
             "Sigue cada fila de puntos desde el hormiguero hasta el final.", "Siga cada fila de pontos do formigueiro até o fim.",
             "Suis chaque file de points depuis la fourmilière jusqu'au bout.", "Folge jeder Punktreihe vom Ameisenhügel bis zum Ende.",
             "Ikuti tiap barisan titik dari sarang semut sampai ujungnya.", "Пройди по каждой цепочке точек от муравейника до конца.",
             "アリの巣から点々の列を最後までたどって。", "개미집에서 점들의 줄을 끝까지 따라가 봐요."),
           L("Each line of dots is one parade. One of them goes to the honey.", "Mỗi hàng chấm là một đoàn. Một đoàn tới hũ mật ong.",
             "Cada fila de puntos es un desfile. Uno va a la miel.", "Cada fila de pontos é um desfile. Um vai até o mel.",
             "Chaque file de points est un défilé. L'un va au miel.", "Jede Punktreihe ist eine Parade. Eine geht zum Honig.",
             "Tiap barisan titik adalah satu pawai. Salah satunya ke madu.", "Каждая цепочка точек — парад. Один идёт к мёду.",
             "点々の列ひとつが行進ひとつ。ひとつははちみつへ。", "점들의 줄 하나가 행진 하나예요. 하나는 꿀로 가요.")]))

# 17 --------------------------------------------------------------- tap
# Eggs in a hole on the beach. The gull stands right beside them and the crab
# scuttles past, but a trail of flipper marks runs from the nest down to the
# sea, where the turtle swims away: she laid them and went home.
NEST = (-1.05, -2.35)
SEA_EDGE = (1.35, 0.2)


def _flipper_trail(a, b, n=9, half=0.32):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    ln = _math.hypot(dx, dy)
    nx, ny = -dy / ln, dx / ln
    ang = _math.degrees(_math.atan2(dy, dx))
    marks = []
    for i in range(1, n + 1):
        t = i / (n + 1)
        cx, cy = ax + dx * t, ay + dy * t
        for side in (-1, 1):
            marks.append(obj("Mark%d%s" % (i, "LR"[side > 0]), (round(cx + nx * half * side, 3), round(cy + ny * half * side, 3)),
                             [sr("shape:roundrect", [0.34, 0.1], -60, "#c8a46e")], rotation=round(ang + 90 - 30 * side, 1)))
    drag = obj("Drag", None, [{"type": "LineRenderer", "width": 0.06, "color": "#d2b27c", "order": -61,
                                "positions": [[ax + dx * 0.06, ay + dy * 0.06], [bx, by]]}])
    return obj("Trail", None, children=[drag] + marks)


level("NORMAL", "eggs in a hole on the beach: the gull stands beside them, but the flipper tracks lead from the nest to the turtle in the sea", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Turtle:SkeletonAnimation"], "showArt": ["Heart:SpriteRenderer"]},
        root_skel({"gull": clip(1.0, hop("Gull", (-1.9, -1.45), 0.35), show("Gull/Shrug", 0, 1.0)),
                   "crab": clip(1.0, shake("Crab", (1.2, -2.7), 0, 0.15), show("Crab/No", 0, 1.0))}),
    ],
    "children": bg("#b3e5fc", True, "#ffe0b2", 0.3 - 1.6, 3.2) + [
        rect("Sea", (0, 1.25), [8, 2.0], "#4fc3f7", -80),
        rect("Foam", (0, 0.3), [8, 0.12], [1, 1, 1, 0.8], -79),
        e("Sun", "☀️", (-1.8, 2.65), 0.9, -85),
        _flipper_trail((NEST[0] + 0.4, NEST[1] + 0.3), SEA_EDGE),
        obj("Hole", NEST, [sr("shape:circle", [1.6, 0.7], -50, "#d7b47a")]),
    ] + [obj("Egg%d" % i, (NEST[0] + dx, NEST[1] + dy), [sr("shape:circle", 0.42, -40 + i, "#fffdf5")])
         for i, (dx, dy) in enumerate(((-0.35, -0.02), (0.0, 0.08), (0.35, -0.02), (-0.17, -0.15), (0.18, -0.15)))] + [
        glow(((NEST[0] + SEA_EDGE[0]) / 2 + 0.2, (NEST[1] + SEA_EDGE[1]) / 2 + 0.1), 1.6),
        shadow((-1.9, -2.05), 1.0, 0.22),
        tap("Gull", "🐦", (-1.9, -1.45), 1.3, [act("WrongOption"), react("gull")], flipX=True,
            children=[e("Shrug", "🤷", (0.75, 0.7), 0.6, 30, active=False)]),
        shadow((1.2, -3.05), 1.0, 0.22),
        tap("Crab", "🦀", (1.2, -2.7), 1.1, [act("WrongOption"), react("crab")],
            children=[e("No", "🙅", (0.7, 0.65), 0.55, 30, active=False)]),
        tap("Turtle", "🐢", (1.6, 1.08), 1.2, [act("RightOption")], order=-70, flipX=True, comps=[skel({
            "2": clip(0.5, hop("", (1.6, 1.08), 0.35, 0, 0.5)), "3": clip(1.2, rock("", 6, 1.2))})]),
        # The sea comes up over her legs: she is swimming away.
        rect("Wave", (0, 0.6), [8, 0.5], [0.31, 0.76, 0.97, 0.9], -65),
        e("Heart", "💛", (0.75, 1.35), 0.6, 30, active=False),
        tick((-0.3, 1.0)),
    ],
    "wrong": [{"tap": "Gull"}, {"tap": "Crab"}],
    "solution": [{"tap": "Turtle"}],
}, dict(
    q=["Who laid these eggs? Tap the mum", "Ai đã đẻ những quả trứng này? Chạm vào mẹ", "¿Quién puso estos huevos? Toca a la mamá",
       "Quem botou estes ovos? Toque na mamãe", "Qui a pondu ces œufs ? Touche la maman", "Wer hat die Eier gelegt? Tippe auf die Mama",
       "Siapa yang bertelur di sini? Ketuk induknya", "Кто отложил эти яйца? Нажми на маму", "このたまごを産んだのはだれ？ママをタップ",
       "이 알들을 낳은 건 누구? 엄마를 누르세요"],
    win=["The tracks lead from the nest to the sea. Mum is the turtle!", "Dấu vết dẫn từ tổ ra biển. Mẹ là con rùa!",
         "Las huellas van del nido al mar. ¡La mamá es la tortuga!", "As pegadas vão do ninho ao mar. A mamãe é a tartaruga!",
         "Les traces vont du nid à la mer. La maman, c'est la tortue !", "Die Spur führt vom Nest ins Meer. Die Mama ist die Schildkröte!",
         "Jejaknya dari sarang ke laut. Induknya si penyu!", "Следы ведут от гнезда к морю. Мама — черепаха!",
         "あしあとは巣から海へ。ママはカメだよ！", "발자국이 둥지에서 바다로 이어져요. 엄마는 거북이예요!"],
    hints=[["Being close to the eggs proves nothing. Look at the sand.", "Đứng gần trứng chẳng chứng minh gì. Nhìn cát xem.",
            "Estar cerca de los huevos no prueba nada. Mira la arena.", "Estar perto dos ovos não prova nada. Olhe a areia.",
            "Être près des œufs ne prouve rien. Regarde le sable.", "Nah an den Eiern zu sein beweist nichts. Schau in den Sand.",
            "Dekat telur tidak membuktikan apa-apa. Lihat pasirnya.", "Стоять рядом с яйцами — не доказательство. Посмотри на песок.",
            "たまごの近くにいても証拠にならない。砂を見て。", "알 옆에 있다고 엄마는 아니에요. 모래를 봐요."],
           ["Follow the tracks from the nest.", "Lần theo dấu vết từ cái tổ.", "Sigue las huellas desde el nido.",
            "Siga as pegadas a partir do ninho.", "Suis les traces depuis le nid.", "Folge der Spur vom Nest aus.",
            "Ikuti jejak dari sarangnya.", "Иди по следам от гнезда.", "巣からのあしあとをたどって。", "둥지에서 시작된 발자국을 따라가요."]]))

# 18 -------------------------------------------------------------- line
# An apple does not walk: a path from it to the hedgehog is refused (the
# apple only swings). The line is a cut: across the stalk, and it drops
# onto the hedgehog's spines.
APPLE = (0.9, 0.45)
level("LINE", "an apple can't walk down a path; the line is a cut across its stalk, and it drops onto the hedgehog's spines", {
    "components": line_root(line_rule(hint=True, wrong=[react("swing")]), show_anim=["Apple", "Hedgehog"],
                            show_art=["Yum"], hide_art=["Stalk"],
                            clips={"swing": clip(1.0, wiggle("Apple", 0, 16), show("Hedgehog/Huh", 0, 1.0))}),
    "children": bg("#e3f2fd", True, "#9ccc65", -1.6, 3.2) + [
        rect("Trunk", (-1.3, -0.6), [0.7, 3.4], "#6d4c41", -20, "roundrect"),
        rect("Crown", (-1.3, 1.9), [2.9, 2.1], "#43a047", -19, "circle"),
        rect("Branch", (0.0, 1.95), [2.4, 0.26], "#6d4c41", -18, "roundrect"),
        e("Leaf", "🍃", (0.95, 2.15), 0.55, -17),
        obj("Stalk", (APPLE[0], 1.42), [sr("shape:roundrect", [0.1, 0.95], -16, "#5d4037"), box(0.92, 0.9)], tag="Hint"),
        e("Apple", "🍎", APPLE, 1.0, 10, comps=[skel({
            "2": clip(0.7, track("", "position", [[0, list(APPLE)], [0.45, [0.95, -1.65]], [0.55, [0.95, -1.5]],
                                                  [0.7, [0.95, -1.65]]])),
            "3": clip(1.0, stay("", (0.95, -1.65)))})]),
        e("Hedgehog", "🦔", (0.95, -2.35), 1.5, 9, comps=[skel({
            "2": clip(0.7, track("", "rotation", [[0.45, 0], [0.55, -8], [0.7, 0]])), "3": clip(1.2, breathe("", 1, 1.04, 1.2))})],
          children=[bubble("Huh", "❓", (-0.9, 0.9), 0.6)]),
        e("Yum", "😋", (-0.4, -1.4), 0.8, 30, active=False),
        obj("HintPath", None, None, children=[e("Scissors", "✂️", (1.75, 1.45), 0.75, 60)], active=False),
        tick((-1.6, -2.2)),
    ],
    "wrong": [{"draw": [[0.9, 0.45], [0.9, -0.7], [0.95, -2.3]]}],
    "solution": [{"draw": [[0.2, 1.3], [0.9, 1.35], [1.7, 1.4]]}],
}, dict(
    q=["The hedgehog is hungry. Get it the apple!", "Nhím đang đói. Đưa quả táo cho nhím!", "El erizo tiene hambre. ¡Dale la manzana!",
       "O ouriço está com fome. Dê a maçã a ele!", "Le hérisson a faim. Donne-lui la pomme !", "Der Igel hat Hunger. Bring ihm den Apfel!",
       "Landak lapar. Berikan apelnya!", "Ёжик голоден. Достань ему яблоко!", "ハリネズミはおなかぺこぺこ。リンゴをあげて！",
       "고슴도치가 배고파요. 사과를 주세요!"],
    win=["Snip! It dropped right onto the spines.", "Tách! Quả táo rơi trúng lưng đầy gai.", "¡Zas! Cayó justo sobre las púas.",
         "Zás! Caiu bem em cima dos espinhos.", "Clac ! Elle tombe pile sur les piquants.", "Schnipp! Er fiel genau auf die Stacheln.",
         "Kres! Apelnya jatuh tepat di durinya.", "Чик! Яблоко упало прямо на иголки.", "チョキン！リンゴがトゲにぴったり。",
         "싹둑! 사과가 가시 위로 쏙 떨어졌어요."],
    hints=[["Apples don't walk. How does one leave a tree?", "Táo đâu biết đi. Táo rời cây bằng cách nào?",
            "Las manzanas no caminan. ¿Cómo bajan del árbol?", "Maçãs não andam. Como elas saem da árvore?",
            "Les pommes ne marchent pas. Comment quittent-elles l'arbre ?", "Äpfel laufen nicht. Wie kommen sie vom Baum?",
            "Apel tak bisa berjalan. Bagaimana ia turun dari pohon?", "Яблоки не ходят. Как они покидают дерево?",
            "リンゴは歩かない。どうやって木から落ちる？", "사과는 못 걸어요. 나무에서 어떻게 내려올까요?"],
           ["Draw a line across the stalk to snip it.", "Vẽ một đường cắt ngang cuống táo.", "Dibuja una línea que corte el tallo.",
            "Desenhe uma linha cortando o cabinho.", "Trace un trait en travers de la queue pour la couper.",
            "Zieh einen Strich quer über den Stiel.", "Gambar garis memotong tangkainya.", "Проведи линию поперёк черешка.",
            "軸を横切る線をひいて切って。", "꼭지를 가로지르는 선을 그어 잘라요."]]))

# 19 ------------------------------------------------------------- erase
d = reused("kitten_tail")
d["components"].append(root_skel({"box": clip(1.0, show("Spider", 0, 1.0), hop("Spider", (-1.2, 1.2), 0.4))}))
d["children"].insert(-2, e("Spider", "🕷️", (-1.2, 1.2), 0.7, 30, active=False))
# The kitten is the punchline: the card comes down from the top, the tick
# beside her.
d["components"][0]["showArt"] = ["Kitten:SpriteRenderer"]
child(d, "Tick")["position"] = [2.0, -0.7]
# A rubbed-open box shows an empty box (its dark inside, the flaps, the front
# lip), not a flat brown square.
child(d, "BoxInside")["components"][0].update({"color": "#4e342e", "size": [1.5, 1.4]})
child(d, "BoxInside")["children"] += [
    obj("FlapL", (-0.5, 0.62), [sr("shape:roundrect", [0.7, 0.22], 3, "#c68b59")], rotation=20),
    obj("FlapR", (0.5, 0.62), [sr("shape:roundrect", [0.7, 0.22], 3, "#c68b59")], rotation=-20),
    obj("Lip", (0, -0.45), [sr("shape:roundrect", [1.5, 0.5], 3, "#d9a066")])]
# A quilt with a rounded lump where the kitten lies, and a striped tail that
# curls up out of its side: a cat's tail, not a handle.
blanket = child(d, "Blanket")
blanket["components"][0].update({"sprite": "shape:roundrect", "size": [3.0, 1.9], "color": "#5c8dd6"})
TAIL = [[round(-0.75 * _math.sin(a) - 0.05 * a, 3), round(0.55 - 0.55 * _math.cos(a), 3)]
        for a in [i * 0.26 for i in range(12)]]
tail = child(d, "Tail")
tail.update({"position": [-0.8, -2.55], "rotation": 0, "components": []})
# Her body lies under the blanket between her head and her tail.
d["children"].insert(d["children"].index(child(d, "Kitten")), obj("KittenBody", (-0.05, -2.3), [sr("shape:circle", [2.0, 1.0], 4, "#ffcc4d")],
    children=[obj("Stripe%d" % i, (x, 0.3), [sr("shape:roundrect", [0.1, 0.35], 4, "#e0a030")]) for i, x in enumerate((-0.5, -0.2, 0.1))]))
tail["children"] = [
    obj("Edge", None, [{"type": "LineRenderer", "width": 0.34, "color": "#b7791f", "useWorldSpace": False, "order": 18,
                        "positions": TAIL}]),
    obj("Fur", None, [{"type": "LineRenderer", "width": 0.24, "color": "#ffcc4d", "useWorldSpace": False, "order": 19,
                       "positions": TAIL}]),
    obj("Stripe1", (-0.5, 0.02), [sr("shape:roundrect", [0.08, 0.26], 19, "#e0a030")], rotation=-15),
    obj("Stripe2", (-0.78, 0.45), [sr("shape:roundrect", [0.26, 0.08], 19, "#e0a030")], rotation=-10)]
child(d, "Box")["components"].append(scratch_reaction([react("box"), act("WrongOption")], 0.3))
level("ERASE", "the box is empty; the tail under the blanket gives the kitten away", d, dict(
    q=["Where is the kitten hiding?", "Mèo con đang trốn ở đâu?", "¿Dónde se esconde el gatito?", "Onde o gatinho está escondido?",
       "Où se cache le chaton ?", "Wo versteckt sich das Kätzchen?", "Di mana anak kucing bersembunyi?", "Где прячется котёнок?",
       "子ネコはどこにかくれてる？", "아기 고양이는 어디에 숨었을까요?"],
    win=["The box was empty. The tail gave the kitten away!", "Cái hộp trống trơn. Cái đuôi đã tố cáo mèo con!",
         "La caja estaba vacía. ¡La cola delató al gatito!", "A caixa estava vazia. O rabo entregou o gatinho!",
         "La boîte était vide. La queue a trahi le chaton !", "Die Kiste war leer. Der Schwanz hat das Kätzchen verraten!",
         "Kotaknya kosong. Ekornya membongkar si anak kucing!", "Коробка пустая. Хвост выдал котёнка!",
         "箱はからっぽ。しっぽでバレバレ！", "상자는 비어 있었어요. 꼬리 때문에 들켰죠!"],
    hints=[["Cats love boxes, but look at the blanket.", "Mèo mê hộp, nhưng hãy nhìn tấm chăn.",
            "A los gatos les encantan las cajas, pero mira la manta.", "Gatos amam caixas, mas olhe o cobertor.",
            "Les chats adorent les boîtes, mais regarde la couverture.", "Katzen lieben Kisten, aber schau auf die Decke.",
            "Kucing suka kotak, tapi lihat selimutnya.", "Кошки любят коробки, но посмотри на плед.",
            "ネコは箱が好き。でも毛布を見て。", "고양이는 상자를 좋아하지만, 담요를 보세요."],
           ["A tail is sticking out. Rub the blanket away!", "Có cái đuôi thò ra kìa. Chà tấm chăn đi!",
            "Asoma una cola. ¡Frota la manta!", "Tem um rabo aparecendo. Esfregue o cobertor!",
            "Une queue dépasse. Frotte la couverture !", "Da schaut ein Schwanz raus. Rubbel die Decke weg!",
            "Ada ekor mencuat. Gosok selimutnya!", "Торчит хвост. Сотри плед!", "しっぽが出てる。毛布をこすって！",
            "꼬리가 삐죽 나왔어요. 담요를 문질러요!"]]))

# 20 -------------------------------------------------------------- drag
# The bird sleeps on top of its branch; a bat sleeps hanging upside down
# under one. Put on top, the bat topples off.
BRANCH = (0.55, 0.35)
level("DRAG side", "the bird sleeps on top of its branch, but a bat put on top topples off: bats sleep hanging upside down under the branch", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Bat:DragDrop",
         "distance": 1.1, "restrictDirection": 2, "isChangePosition": True, "targetChange": "HangSpot",
         "InteractionInfo": {"target": "Branch", "anims": ["Bat:SkeletonAnimation"]},
         "showAnim": ["Bat:SkeletonAnimation"], "showArt": ["Zzz:SpriteRenderer"]},
        root_skel({"top": clip(1.0, show("Dizzy", 0, 1.0), track("Bat", "rotation", [[0, 0], [0.2, 30], [0.4, -30], [0.6, 40], [1.0, 0]]))}),
    ],
    "children": bg("#b39ddb", True, "#7e57c2", -3.7) + [
        e("Moon", "🌙", (1.9, 2.3), 0.9, 2),
        obj("Trunk", (-1.3, -0.6), [sr("shape:roundrect", [0.55, 4.2], 3, "#6d4c41")]),
        obj("Branch", BRANCH, [sr("shape:roundrect", [3.0, 0.26], 4, "#795548")], children=[
            e("Leaf1", "🍃", (1.35, 0.15), 0.5, 5), e("Leaf2", "🍃", (0.2, 0.2), 0.4, 5)]),
        obj("BirdBranch", (-2.0, 1.5), [sr("shape:roundrect", [1.6, 0.22], 4, "#795548")]),
        e("Bird", "🐦", (-2.15, 1.95), 0.8, 6, children=[e("BirdZzz", "💤", (0.55, 0.45), 0.45, 7)]),
        obj("Top", (BRANCH[0], BRANCH[1] + 0.7)),
        obj("HangSpot", (BRANCH[0] + 0.3, BRANCH[1] - 0.6)),
        e("Dizzy", "💫", (BRANCH[0] + 0.9, BRANCH[1] + 1.2), 0.6, 30, active=False),
        e("Zzz", "💤", (BRANCH[0] + 1.1, BRANCH[1] - 0.6), 0.55, 30, active=False),
        e("Bat", "🦇", (0.4, -2.4), 1.1, 20, comps=[circle(0.55), {"type": "DragDrop"},
                                                  drop_reaction("Top", [react("top"), act("WrongOption"),
                                                                        act("BackToOriginPos", "Bat:DragDrop")], 0.9),
                                                  skel({"2": clip(0.6, track("", "rotation", [[0, 0], [0.6, 180]])),
                                                        "3": clip(1.6, track("", "rotation", [[0, 174], [0.8, 186], [1.6, 174]], "smooth"))})],
          children=[marker((0.9, -0.4), "👈")]),
        tick((-0.3, -1.3)),
    ],
    "wrong": [{"drag": "Bat", "to": "Top"}],
    "solution": [{"drag": "Bat", "to": [BRANCH[0] + 0.3, BRANCH[1] - 0.6]}],
}, dict(
    q=["Help the bat go to sleep", "Giúp chú dơi đi ngủ", "Ayuda al murciélago a dormirse", "Ajude o morcego a dormir",
       "Aide la chauve-souris à s'endormir", "Hilf der Fledermaus beim Einschlafen", "Bantu kelelawar tidur", "Помоги летучей мыши уснуть",
       "コウモリをねかせてあげて", "박쥐가 잠들게 도와주세요"],
    win=["Birds sleep on top. Bats sleep hanging upside down!", "Chim ngủ trên cành. Dơi ngủ treo ngược!",
         "Los pájaros duermen encima. ¡Los murciélagos, colgados boca abajo!", "Pássaros dormem em cima. Morcegos, pendurados de cabeça para baixo!",
         "Les oiseaux dorment dessus. Les chauves-souris, la tête en bas !", "Vögel schlafen oben drauf. Fledermäuse hängen kopfüber!",
         "Burung tidur di atas dahan. Kelelawar tidur tergantung terbalik!", "Птицы спят сверху. А летучие мыши — вниз головой!",
         "鳥は枝の上でねる。コウモリはさかさまにぶら下がってねる！", "새는 가지 위에서, 박쥐는 거꾸로 매달려 자요!"],
    hints=[["A bat doesn't sleep like the bird.", "Dơi không ngủ giống chim.", "El murciélago no duerme como el pájaro.",
            "O morcego não dorme como o pássaro.", "La chauve-souris ne dort pas comme l'oiseau.", "Eine Fledermaus schläft nicht wie der Vogel.",
            "Kelelawar tidak tidur seperti burung.", "Летучая мышь спит не так, как птица.", "コウモリは鳥とはちがうねかた。",
            "박쥐는 새처럼 자지 않아요."],
           ["Bats hang by their feet: try under the branch.", "Dơi treo bằng chân: thử ở dưới cành.",
            "Se cuelgan de las patas: prueba debajo de la rama.", "Eles se penduram pelos pés: tente embaixo do galho.",
            "Elles s'accrochent par les pieds : essaie sous la branche.", "Sie hängen an den Füßen: versuch's unter dem Ast.",
            "Mereka bergantung dengan kaki: coba di bawah dahan.", "Они висят на лапках: попробуй под веткой.",
            "足でぶら下がるよ。枝の下へ。", "발로 매달려요. 가지 아래에 놓아 봐요."]]))
