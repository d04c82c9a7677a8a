# New tap, drag, scratch and option levels; the last of them is the finale.
# They join the end of the list; the play order is set after every module.
from lib import *

L = lambda *s: list(s)  # noqa: E731  ten texts, in lib.LANGS order

# ------------------------------------------------------------------ tap
# Which apple is real? Each fake has one tell an apple never has: the shiny
# one a wick (a candle), the perfect one a frame (a painting), the fat one a
# coin slot (a money box). The plain one with a leaf is the fruit.
level("NORMAL", "the shiny apple is a candle, the perfect one a painting, the fat one a money box; the plain one is real", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Real:SkeletonAnimation"], "showArt": ["Real/Bite:SpriteRenderer", "Real/Bite2:SpriteRenderer"]},
        root_skel({"candle": clip(0.9, show("Candle/Flame", 0, 0.9), wiggle("Candle", 0, 6)),
                   "painting": clip(0.9, wiggle("Frame", 0, 5), show("Frame/Flat", 0, 0.9)),
                   "bank": clip(0.9, wiggle("Bank", 0, 6), show("Bank/Coin", 0, 0.9))}),
    ],
    "children": bg("#fff8e1", True, "#bcaaa4", -3.3) + [
        rect("Shelf", (0, -1.75), [5.4, 0.3], "#8d6e63", 4, "roundrect"),
        obj("Frame", (0.0, 1.1), [sr("shape:roundrect", [2.2, 2.2], 4, "#a1887f"), box(2.2, 2.2),
                                  button([act("WrongOption"), react("painting")])], children=[
            obj("Canvas", (0, 0), [sr("shape:rect", [1.8, 1.8], 5, "#e3f2fd")]),
            e("Painted", "🍎", (0, -0.05), 1.3, 6), e("Flat", "🖼️", (0.9, 0.9), 0.5, 30, active=False)]),
        tap("Candle", "🍎", (-1.7, -1.0), 1.2, [act("WrongOption"), react("candle")], children=[
            obj("Wick", (-0.2, 0.58), [sr("shape:roundrect", [0.08, 0.34], 11, "#212121")]),
            obj("Wax", (-0.2, 0.42), [sr("shape:circle", [0.3, 0.14], 11, "#ffebee")]),
            obj("Gloss", (-0.26, 0.18), [sr("shape:circle", 0.28, 11, [1, 1, 1, 0.7])]),
            e("Flame", "🔥", (-0.2, 0.92), 0.45, 12, active=False)]),
        tap("Bank", "🍎", (1.65, -0.95), 1.45, [act("WrongOption"), react("bank")], children=[
            obj("Slot", (0.05, 0.05), [sr("shape:roundrect", [0.5, 0.11], 11, "#3e2723")]),
            e("Coin", "🪙", (0.05, 0.45), 0.45, 12, active=False)]),
        glow((-1.9, -0.35), 0.9),  # the hint lights a tell (the wick), not the answer
        tap("Real", "🍎", (0.0, -1.0), 1.2, [act("RightOption")], comps=[skel({
            "2": clip(0.6, pulse("", 1, 1.15, 0, 0.6)), "3": clip(1.0, rock("", 5))})], children=[
            obj("Bite", (0.5, 0.0), [sr("shape:circle", 0.36, 11, "#fff8e1")], active=False),
            obj("Bite2", (0.48, -0.3), [sr("shape:circle", 0.26, 11, "#fff8e1")], active=False)]),
        tick((-1.6, -2.5)),
    ],
    "wrong": [{"tap": "Candle"}, {"tap": "Frame"}, {"tap": "Bank"}],
    "solution": [{"tap": "Real"}],
}, dict(
    q=L("Only one of these apples is real. Which?", "Chỉ có một quả táo là thật. Quả nào?", "Solo una de estas manzanas es de verdad. ¿Cuál?",
        "Só uma destas maçãs é de verdade. Qual?", "Une seule de ces pommes est vraie. Laquelle ?", "Nur einer dieser Äpfel ist echt. Welcher?",
        "Hanya satu apel yang asli. Yang mana?", "Только одно из этих яблок настоящее. Какое?", "本物のリンゴはひとつだけ。どれ？",
        "진짜 사과는 하나뿐이에요. 어느 것일까요?"),
    win=L("A candle, a painting and a money box. This one you can eat!", "Một cây nến, một bức tranh, một con heo đất. Quả này ăn được!",
          "Una vela, un cuadro y una hucha. ¡Esta sí se come!", "Uma vela, um quadro e um cofrinho. Esta dá para comer!",
          "Une bougie, un tableau et une tirelire. Celle-ci se mange !", "Eine Kerze, ein Bild und eine Spardose. Diesen kann man essen!",
          "Lilin, lukisan, dan celengan. Yang ini bisa dimakan!", "Свеча, картина и копилка. А это можно съесть!",
          "ろうそく、絵、ちょきん箱。これは食べられる！", "양초, 그림, 저금통. 이건 먹을 수 있어요!"),
    hints=[L("Look for what no apple ever has.", "Tìm thứ mà quả táo nào cũng không có.", "Busca lo que ninguna manzana tiene.",
             "Procure o que nenhuma maçã tem.", "Cherche ce qu'aucune pomme n'a jamais.", "Such, was kein Apfel je hat.",
             "Cari yang tak pernah dimiliki apel.", "Ищи то, чего у яблок не бывает.", "リンゴには絶対ないものをさがして。",
             "사과에는 절대 없는 걸 찾아요."),
           L("A wick, a frame, a coin slot... which apple has none?", "Bấc nến, khung tranh, khe bỏ xu... quả nào không có?",
             "Una mecha, un marco, una ranura... ¿cuál no tiene nada?", "Um pavio, uma moldura, uma fenda... qual não tem nada?",
             "Une mèche, un cadre, une fente... laquelle n'a rien ?", "Ein Docht, ein Rahmen, ein Schlitz... welcher hat nichts davon?",
             "Sumbu, bingkai, celah koin... apel mana yang tak punya?", "Фитиль, рамка, щель для монет... у какого ничего нет?",
             "しん、がくぶち、コインの穴…なにもないのはどれ？", "심지, 액자, 동전 구멍... 아무것도 없는 건?")]))

# ------------------------------------------------------------------ tap
# Never needs watering: the water lily already lives in the pond. The cactus
# and the sunflower both drink, the cactus only rarely.
level("NORMAL", "the plant that never needs watering is the water lily: it lives in the pond", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Lily:SkeletonAnimation"], "showArt": ["Frog:SpriteRenderer"]},
        root_skel({"cactus": clip(0.9, wiggle("Cactus", 0, 8), show("Cactus/Thirsty", 0, 0.9)),
                   "sun": clip(0.9, wiggle("Sunflower", 0, 8), show("Sunflower/Thirsty", 0, 0.9))}),
    ],
    "children": bg("#b3e5fc", True, "#aed581", -3.0) + [
        tap("Cactus", "🌵", (-1.6, 0.3), 1.7, [act("WrongOption"), react("cactus")], order=10,
            children=[e("Thirsty", "💧", (0.8, 0.8), 0.55, 30, active=False)]),
        rect("CactusPot", (-1.6, -0.75), [1.1, 0.7], "#bf6f4a", 9, "roundrect"),
        tap("Sunflower", "🌻", (1.5, 0.6), 1.9, [act("WrongOption"), react("sun")], order=10,
            children=[e("Thirsty", "💧", (0.9, 0.9), 0.55, 30, active=False)]),
        rect("SunPot", (1.5, -0.7), [1.1, 0.8], "#8d6e63", 9, "roundrect"),
        rect("Pond", (0, -2.4), [4.6, 1.5], "#4fc3f7", 6, "circle"),
        rect("PondEdge", (0, -2.45), [4.9, 1.75], "#8d9e63", 5, "circle"),
        glow((-0.9, -2.3), 1.4),
        obj("Lily", (-0.9, -2.3), [sr("emoji:🪷", 1.2, 8), circle(0.7), button([act("RightOption")]),
                                   skel({"2": clip(0.6, pulse("", 1, 1.25, 0, 0.6)), "3": clip(1.0, rock("", 6))})]),
        obj("Pad", (0.6, -2.5), [sr("shape:circle", [1.0, 0.5], 7, "#43a047")]),
        e("Fish", "🐟", (1.5, -2.3), 0.6, 8),
        e("Frog", "🐸", (0.6, -2.2), 0.7, 9, active=False),
        tick((-1.8, 2.0)),
    ],
    "wrong": [{"tap": "Cactus"}, {"tap": "Sunflower"}],
    "solution": [{"tap": "Lily"}],
}, dict(
    q=L("Which plant never needs watering?", "Cây nào không bao giờ cần tưới nước?", "¿Qué planta nunca hay que regar?",
        "Qual planta nunca precisa ser regada?", "Quelle plante n'a jamais besoin d'être arrosée ?", "Welche Pflanze muss man nie gießen?",
        "Tanaman mana yang tidak pernah perlu disiram?", "Какое растение никогда не нужно поливать?", "水やりがいらない植物はどれ？",
        "물을 줄 필요가 없는 식물은?"),
    win=L("The water lily lives in the pond. It is never thirsty!", "Hoa súng sống trong ao. Nó chẳng bao giờ khát!",
          "El nenúfar vive en el estanque. ¡Nunca tiene sed!", "O lírio-d'água mora no lago. Nunca tem sede!",
          "Le nénuphar vit dans la mare. Il n'a jamais soif !", "Die Seerose lebt im Teich. Sie hat nie Durst!",
          "Teratai hidup di kolam. Ia tak pernah haus!", "Кувшинка живёт в пруду. Ей никогда не хочется пить!",
          "スイレンは池にすんでる。のどがかわかない！", "수련은 연못에 살아요. 목마를 일이 없죠!"),
    hints=[L("Even a cactus needs a drink now and then.", "Cả xương rồng thỉnh thoảng cũng cần uống nước.",
             "Hasta un cactus necesita beber de vez en cuando.", "Até um cacto precisa beber de vez em quando.",
             "Même un cactus a besoin de boire de temps en temps.", "Sogar ein Kaktus muss ab und zu trinken.",
             "Kaktus pun kadang perlu minum.", "Даже кактусу иногда нужно пить.", "サボテンだって、たまには水がいる。",
             "선인장도 가끔은 물이 필요해요."),
           L("Which plant is never dry?", "Cây nào không bao giờ bị khô?", "¿Qué planta nunca está seca?", "Qual planta nunca fica seca?",
             "Quelle plante n'est jamais au sec ?", "Welche Pflanze ist nie trocken?", "Tanaman mana yang tak pernah kering?",
             "Какое растение никогда не бывает сухим?", "いつもぬれている植物は？", "절대 마르지 않는 식물은?")]))

# ----------------------------------------------------------------- drag
# No wind today (the flag hangs, the smoke rises straight): thrown up, the
# kite drops; tied to the girl on her bike, it flies.
BIKE = (-0.9, -1.5)
RODE = (0.3, -1.5)
# Two miss zones that neither overlap nor reach the bike's: a wide one over
# the sky and the house, a small one in the corner below the bike.
MISS = [(c, round(((c[0] - BIKE[0]) ** 2 + (c[1] - BIKE[1]) ** 2) ** 0.5 - 1.15, 2)) for c in ((6.0, 6.0), (-2.7, -4.8))]
level("DRAG", "there is no wind (the flag hangs, the smoke goes straight up): the kite flies tied to the girl on the bike", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Kite:DragDrop",
         "subDrags": [], "distance": 1.1, "isChangePosition": True, "targetChange": "KiteUp",
         "InteractionInfo": {"target": "Rider", "anims": ["Rider:SkeletonAnimation"]},
         "showArt": ["Rider/Line:SpriteRenderer", "Rider/Glad:SpriteRenderer"]},
        root_skel({"sky": clip(1.0, show("Flop", 0, 1.0))}),
    ],
    "children": bg("#e3f2fd", True, "#aed581", -3.3) + [
        rect("Pole", (-1.9, 0.6), [0.08, 2.6], "#616161", 2),
        obj("Flag", (-1.72, 1.25), [sr("shape:rect", [0.32, 1.0], 3, "#e53935")]),
        e("Chimney", "🏠", (1.6, 1.3), 1.2, 2),
        obj("Smoke", (1.85, 2.15), None, children=[
            obj("S%d" % i, (0, 0.25 * i), [sr("shape:circle", 0.22 + 0.03 * i, 3, [0.8, 0.8, 0.85, 0.7])]) for i in range(3)]),
        e("Tree", "🌳", (2.15, -1.0), 1.6, 3),
        obj("Sky", (0.0, 1.6)),
        e("Flop", "😩", (0.9, 0.7), 0.6, 30, active=False),
        # She rides forwards (to the right, the way she faces); the kite trails up behind her.
        e("Rider", "🚴", BIKE, 1.4, 10, flipX=True, comps=[skel({"2": clip(0.8, move("", BIKE, RODE, 0.8)),
                                                                "3": clip(1.0, stay("", RODE))})],
          children=[obj("Line", (-0.3, 1.2), [sr("shape:roundrect", [0.04, 2.1], 9, "#616161")], rotation=35, active=False),
                    e("Glad", "😄", (0.6, 0.8), 0.5, 30, active=False)]),
        obj("KiteUp", (-0.6, 1.0)),
        # Let go anywhere but on the bike, the kite just falls back down (a
        # reaction must never follow the win: the zones keep clear of the bike).
        obj("Miss", None, None, children=[obj("M%d" % i, p) for i, (p, r) in enumerate(MISS)]),
        e("Kite", "🪁", (0.9, -0.3), 1.1, 20, comps=[circle(0.6), {"type": "DragDrop"}] + [
            drop_reaction("Miss/M%d" % i, [react("sky"), act("WrongOption"), act("BackToOriginPos", "Kite:DragDrop")], r)
            for i, (p, r) in enumerate(MISS)],
          children=[marker((0.8, 0.0), "👈")]),
        tick((1.7, -0.6)),
    ],
    "wrong": [{"drag": "Kite", "to": "Sky"}],
    "solution": [{"drag": "Kite", "to": "Rider"}],
}, dict(
    q=L("Fly the kite!", "Thả diều lên nào!", "¡Haz volar la cometa!", "Faça a pipa voar!", "Fais voler le cerf-volant !",
        "Lass den Drachen steigen!", "Terbangkan layang-layangnya!", "Запусти воздушного змея!", "たこをあげて！", "연을 날려요!"),
    win=L("No wind today, so the bike made some!", "Hôm nay không có gió, nên xe đạp tự tạo gió!", "Hoy no hay viento, ¡así que la bici lo hizo!",
          "Hoje não tem vento, então a bicicleta fez vento!", "Pas de vent aujourd'hui, alors le vélo en a fait !",
          "Heute ist kein Wind, also macht das Fahrrad welchen!", "Hari ini tak ada angin, jadi sepeda yang membuatnya!",
          "Сегодня нет ветра, так что его сделал велосипед!", "今日は風がない。だから自転車で風を作った！",
          "오늘은 바람이 없어서 자전거가 바람을 만들었어요!"),
    hints=[L("Look at the flag and the smoke. Is there any wind?", "Nhìn lá cờ và làn khói. Có gió không?", "Mira la bandera y el humo. ¿Hay viento?",
             "Olhe a bandeira e a fumaça. Tem vento?", "Regarde le drapeau et la fumée. Y a-t-il du vent ?", "Schau auf Fahne und Rauch. Gibt es Wind?",
             "Lihat bendera dan asapnya. Adakah angin?", "Посмотри на флаг и дым. Есть ли ветер?", "旗とけむりを見て。風はふいてる？",
             "깃발과 연기를 봐요. 바람이 있나요?"),
           L("Who here is moving fast?", "Ai ở đây đang di chuyển nhanh?", "¿Quién se mueve rápido aquí?", "Quem aqui está se movendo rápido?",
             "Qui va vite, ici ?", "Wer ist hier schnell unterwegs?", "Siapa yang bergerak cepat di sini?", "Кто здесь быстро едет?",
             "ここで速く動いているのはだれ？", "여기서 빨리 움직이는 건 누구일까요?")]))

# ---------------------------------------------------------------- erase
# The ghost wears sneakers: under the sheet is little brother. The creaking
# wardrobe only holds coats.
GH = (0.6, -0.4)


def kid(head, shirt, shorts, shoes, order=7):
    """A child drawn standing: legs, shorts, shirt, arms, an emoji head."""
    part = lambda n, pos, size, color, o, **kw: obj(n, pos, [sr("shape:roundrect", size, order + o, color)], **kw)  # noqa: E731
    return [part("LegL", (-0.2, -0.72), [0.17, 0.4], "#ffcc80", 0), part("LegR", (0.2, -0.72), [0.17, 0.4], "#ffcc80", 0),
            part("Shorts", (0, -0.45), [0.8, 0.35], shorts, 1), part("Shirt", (0, -0.05), [0.9, 0.75], shirt, 1),
            part("ArmL", (-0.47, -0.1), [0.2, 0.6], shirt, 0, rotation=-10),
            part("ArmR", (0.47, -0.1), [0.2, 0.6], shirt, 0, rotation=10),
            e("Head", head, (0, 0.7), 0.95, order + 1)] + shoes
level("ERASE", "the ghost wears sneakers under its sheet: it is little brother; the creaky wardrobe only holds coats", {
    "components": [
        {"type": "LevelErase", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainEraseList": ["Sheet:ScratchSurface"],
         "subEraseList": ["Doors:ScratchSurface"], "eraser": "Sponge", "percentpass": 0.55,
         "showAnim": ["Brother:SkeletonAnimation"], "showArt": ["Boo:SpriteRenderer"],
         "hideArt": ["Sis/Scared:SpriteRenderer"]},
        root_skel({"wardrobe": clip(1.0, wiggle("Wardrobe", 0, 3))}),  # the coats stay in view once found
    ],
    "children": bg("#37474f", True, "#5d4037", -3.3) + [
        rect("Window", (-1.3, 2.1), [1.4, 1.2], "#1a237e", -80, "roundrect"), e("Moon", "🌕", (-1.1, 2.2), 0.6, -79),
        obj("Wardrobe", (-1.5, 0.2), [sr("shape:roundrect", [1.9, 3.0], 4, "#6d4c41")], children=[
            obj("Gap", (0, 0), [sr("shape:rect", [0.05, 2.8], 5, "#3e2723")])]),
        e("Coats", "🧥", (-1.5, 0.3), 1.1, 6),
        scratch("Doors", (-1.5, 0.2), [1.8, 2.9], "shape:roundrect", "#795548", order=7, brush=0.5,
                extra=[scratch_reaction([react("wardrobe"), act("WrongOption")], 0.3)], kids=[
            obj("Knob1", (-0.15, 0), [sr("shape:circle", 0.14, 8, "#ffd54f")]), obj("Knob2", (0.15, 0), [sr("shape:circle", 0.14, 8, "#ffd54f")])]),
        # One child, one scale: the toes of the same sneakers peek out under the sheet.
        obj("Brother", (GH[0], GH[1] - 0.03), [skel({"2": clip(0.6, hop("", (GH[0], GH[1] - 0.03), 0.3, 0, 0.6)),
                                                    "3": clip(1.0, breathe("", 1, 1.04))})],
            children=kid("🧒", "#43a047", "#1e88e5", [e("ShoeL", "👟", (-0.25, -0.98), 0.42, 8),
                                                     e("ShoeR", "👟", (0.25, -0.98), 0.42, 8, flipX=True)])),
        scratch("Sheet", (GH[0], GH[1] + 0.1), 2.3, "emoji:👻", order=10, brush=0.45, kids=[marker((0, 1.5), "👇")]),
        obj("Sis", (1.95, -1.75), None, children=kid("👧", "#ec407a", "#ec407a", [
            obj("ShoeL", (-0.24, -0.95), [sr("shape:rect", [0.32, 0.16], 13, "#5d4037")]),
            obj("ShoeR", (0.24, -0.95), [sr("shape:rect", [0.32, 0.16], 13, "#5d4037")])], 12) + [
            e("Scared", "😱", (0.0, 1.45), 0.5, 16)]),
        e("Boo", "😜", (GH[0] + 0.9, GH[1] + 1.0), 0.6, 30, active=False),
        sponge(), tick((-0.2, 2.3)),
    ],
    "wrong": [{"scratch": "Doors", "share": 0.6}],
    "solution": [{"scratch": "Sheet", "share": 0.75}],
}, dict(
    q=L("A ghost in the bedroom! Who is it really?", "Có ma trong phòng ngủ! Thật ra là ai?", "¡Un fantasma en el cuarto! ¿Quién es en realidad?",
        "Um fantasma no quarto! Quem é de verdade?", "Un fantôme dans la chambre ! Qui est-ce vraiment ?", "Ein Geist im Kinderzimmer! Wer ist es wirklich?",
        "Ada hantu di kamar! Siapa sebenarnya?", "В спальне привидение! Кто это на самом деле?", "へやにおばけ！本当はだれ？",
        "방에 유령이! 사실은 누구일까요?"),
    win=L("Ghosts don't wear sneakers. Boo, little brother!", "Ma đâu có đi giày thể thao. Hù, em trai!", "Los fantasmas no llevan zapatillas. ¡Bu, hermanito!",
          "Fantasma não usa tênis. Buu, irmãozinho!", "Les fantômes ne portent pas de baskets. Bouh, petit frère !",
          "Geister tragen keine Turnschuhe. Buh, kleiner Bruder!", "Hantu tidak pakai sepatu kets. Bwaa, adik!", "Привидения не носят кроссовки. Бу, братишка!",
          "おばけはスニーカーをはかない。ばあ、弟だ！", "유령은 운동화를 안 신어요. 왁, 동생이었네!"),
    hints=[L("Look at the ghost's feet.", "Nhìn chân của con ma.", "Mira los pies del fantasma.", "Olhe os pés do fantasma.", "Regarde les pieds du fantôme.",
             "Schau auf die Füße des Geists.", "Lihat kaki hantunya.", "Посмотри на ноги привидения.", "おばけの足もとを見て。", "유령의 발을 봐요."),
           L("Pull the sheet off.", "Kéo tấm ga ra.", "Quítale la sábana.", "Tire o lençol.", "Enlève le drap.", "Zieh das Laken weg.", "Tarik kainnya.",
             "Сними простыню.", "シーツをとって。", "이불을 벗겨요.")]))

# ---------------------------------------------------------------- erase
# The clown cannot stop smiling: the smile is painted on. Popping his balloon
# changes nothing; rubbing off the paint shows his real, bored face.
CL = (0.0, 0.2)
level("ERASE", "the clown's smile is face paint: rub it off to stop him smiling; popping the balloon changes nothing", {
    "components": [
        {"type": "LevelErase", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainEraseList": ["Paint:ScratchSurface"],
         "subEraseList": ["Balloon:ScratchSurface"], "eraser": "Sponge", "percentpass": 0.55,
         "showAnim": ["Real:SkeletonAnimation"], "showArt": ["Yawn:SpriteRenderer"]},
        root_skel({"balloon": clip(1.0, show("Pop", 0, 0.6), show("Still", 0.2, 1.0))}),
    ],
    "children": bg("#ede7f6", True, "#b39ddb", -3.3) + [
        rect("Stripe1", (-2.0, 1.05), [0.9, 5.5], [1, 0.8, 0.8, 0.5], -80), rect("Stripe2", (0.0, 1.05), [0.9, 5.5], [1, 0.8, 0.8, 0.5], -80),
        rect("Stripe3", (2.0, 1.05), [0.9, 5.5], [1, 0.8, 0.8, 0.5], -80),
        e("Real", "😒", CL, 2.4, 10, comps=[skel({"2": clip(0.6, pulse("", 1, 1.1, 0, 0.6)), "3": clip(1.0, rock("", 4))})]),
        scratch("Paint", CL, 2.45, "emoji:🤡", order=12, brush=0.45, kids=[marker((0, 1.6), "👇")]),
        obj("String", (1.72, -0.25), [sr("shape:roundrect", [0.05, 1.5], 5, "#616161")]),
        scratch("Balloon", (1.7, 1.1), 1.3, "emoji:🎈", order=8, brush=0.4,
                extra=[scratch_reaction([react("balloon"), act("WrongOption")], 0.3)]),
        e("Pop", "💥", (1.7, 1.2), 0.9, 30, active=False), e("Still", "😁", (-0.9, 1.5), 0.6, 30, active=False),
        e("Yawn", "🥱", (-1.2, 1.4), 0.7, 30, active=False),
        e("Pie", "🥧", (-1.9, -2.4), 0.9, 10),
        sponge(), tick((1.6, -1.6)),
    ],
    "wrong": [{"scratch": "Balloon", "share": 0.7}],
    "solution": [{"scratch": "Paint", "share": 0.75}],
}, dict(
    q=L("Make the clown stop smiling", "Làm chú hề thôi cười", "Haz que el payaso deje de sonreír", "Faça o palhaço parar de sorrir",
        "Fais arrêter le clown de sourire", "Bring den Clown dazu, nicht mehr zu lächeln", "Buat badut itu berhenti tersenyum",
        "Сделай так, чтобы клоун перестал улыбаться", "ピエロの笑顔をやめさせて", "광대가 웃음을 멈추게 해요"),
    win=L("The smile was only face paint. Underneath, he is bored!", "Nụ cười chỉ là sơn vẽ. Bên dưới, chú đang chán!",
          "La sonrisa era pintura. ¡Debajo, está aburrido!", "O sorriso era só pintura. Por baixo, ele está entediado!",
          "Le sourire n'était que du maquillage. Dessous, il s'ennuie !", "Das Lächeln war nur Schminke. Darunter ist ihm langweilig!",
          "Senyumnya cuma cat wajah. Di baliknya, dia bosan!", "Улыбка была нарисована. А под ней — скука!",
          "笑顔はただのメイク。その下は、たいくつ顔！", "웃음은 분장이었어요. 그 아래는 심심한 얼굴!"),
    hints=[L("Can he stop even if he wants to?", "Dù muốn, chú có thôi cười được không?", "¿Podría dejar de sonreír aunque quisiera?",
             "Ele conseguiria parar mesmo se quisesse?", "Pourrait-il arrêter, même s'il le voulait ?", "Könnte er aufhören, selbst wenn er wollte?",
             "Bisakah dia berhenti meski dia mau?", "А он может перестать, даже если захочет?", "やめたくても、やめられる？",
             "그만 웃고 싶어도 멈출 수 있을까요?"),
           L("That smile is painted on. Rub it off.", "Nụ cười đó được vẽ lên. Chà nó đi.", "Esa sonrisa está pintada. Frótala.",
             "Esse sorriso é pintado. Esfregue.", "Ce sourire est peint. Frotte-le.", "Das Lächeln ist aufgemalt. Rubbel es ab.",
             "Senyum itu dicat. Gosok saja.", "Эта улыбка нарисована. Сотри её.", "その笑顔はかいてある。こすって消して。",
             "그 웃음은 그려진 거예요. 문질러 지워요.")]))

# ---------------------------------------------------------------- erase
# Three cars under snow: Dad has just driven home, and the warm engine has
# melted the snow on one bonnet.
CARS = {"Car1": (-1.2, 1.1), "Car2": (1.1, -0.5), "Car3": (-0.9, -2.2)}
level("ERASE", "dad just drove home: his car is the one whose bonnet snow has melted off the warm engine", {
    "components": [
        {"type": "LevelErase", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainEraseList": ["Snow2:ScratchSurface"],
         "subEraseList": ["Snow1:ScratchSurface", "Snow3:ScratchSurface"], "eraser": "Sponge", "percentpass": 0.5,
         "showAnim": ["Car2:SkeletonAnimation"], "showArt": ["Dad:SpriteRenderer"],
         "hideArt": ["Snow2/Melt:SpriteRenderer", "Snow2/Drip1:SpriteRenderer", "Snow2/Drip2:SpriteRenderer"]},
        root_skel({"other": clip(1.0, show("Neighbour/Nope", 0, 1.0), wiggle("Neighbour", 0, 8))}),
    ],
    "children": bg("#cfd8dc", True, "#eceff1", -3.6) + [
        e("Flake1", "❄️", (-2.2, 2.6), 0.5, 2), e("Flake2", "❄️", (2.2, 2.0), 0.4, 2), e("House", "🏠", (1.5, 2.2), 1.3, 1),
        e("Car1", "🚗", CARS["Car1"], 1.6, 10),
        e("Car2", "🚙", CARS["Car2"], 1.6, 10, comps=[skel({"2": clip(0.6, hop("", CARS["Car2"], 0.25, 0, 0.6)),
                                                           "3": clip(1.0, stay("", CARS["Car2"]))})]),
        e("Car3", "🚗", CARS["Car3"], 1.6, 10, color=[0.7, 0.85, 1, 1]),
        scratch("Snow1", (CARS["Car1"][0], CARS["Car1"][1] + 0.15), [2.2, 1.3], "shape:circle", "#ffffff", order=20, brush=0.45,
                extra=[scratch_reaction([react("other"), act("WrongOption")], 0.3)]),
        scratch("Snow3", (CARS["Car3"][0], CARS["Car3"][1] + 0.15), [2.2, 1.3], "shape:circle", "#ffffff", order=20, brush=0.45,
                extra=[scratch_reaction([react("other"), act("WrongOption")], 0.3)]),
        # One pile with a wet, melted patch where the engine is, and drips.
        scratch("Snow2", (CARS["Car2"][0], CARS["Car2"][1] + 0.15), [2.2, 1.3], "shape:circle", "#ffffff", order=20, brush=0.45,
                kids=[obj("Melt", (-0.55, -0.15), [sr("shape:circle", [0.8, 0.5], 21, [0.55, 0.7, 0.8, 0.55])]),
                      obj("Drip1", (-0.8, -0.7), [sr("emoji:💧", 0.25, 21)]), obj("Drip2", (-0.4, -0.75), [sr("emoji:💧", 0.2, 21)]),
                      marker((0, 1.1), "👇")]),
        e("Neighbour", "🧑", (0.9, 1.5), 0.9, 11, children=[e("Nope", "😠", (0.0, 0.8), 0.5, 30, active=False)]),
        e("Dad", "👨", (1.9, -1.5), 0.9, 11, active=False),
        sponge(), tick((1.0, -2.4)),
    ],
    "wrong": [{"scratch": "Snow1", "share": 0.6}, {"scratch": "Snow3", "share": 0.6}],
    "solution": [{"scratch": "Snow2", "share": 0.7}],
}, dict(
    q=L("Dad just drove home. Which car is his?", "Bố vừa lái xe về. Xe nào là của bố?", "Papá acaba de llegar en coche. ¿Cuál es el suyo?",
        "O papai acabou de chegar de carro. Qual é o dele?", "Papa vient de rentrer en voiture. Laquelle est la sienne ?",
        "Papa ist gerade heimgefahren. Welches Auto ist seins?", "Ayah baru pulang naik mobil. Mobil mana miliknya?",
        "Папа только что приехал. Какая машина его?", "パパが車で帰ってきたところ。パパの車はどれ？", "아빠가 방금 차를 타고 왔어요. 아빠 차는?"),
    win=L("A warm engine melts the snow. Dad's car just got home!", "Động cơ còn ấm làm tan tuyết. Xe của bố vừa về!",
          "Un motor caliente derrite la nieve. ¡El coche de papá acaba de llegar!", "Motor quente derrete a neve. O carro do papai acabou de chegar!",
          "Un moteur chaud fait fondre la neige. La voiture de Papa vient d'arriver !", "Ein warmer Motor schmilzt den Schnee. Papas Auto ist gerade angekommen!",
          "Mesin yang hangat melelehkan salju. Mobil Ayah baru tiba!", "Тёплый мотор растопил снег. Папина машина только что приехала!",
          "あたたかいエンジンが雪をとかした。パパの車だ！", "따뜻한 엔진이 눈을 녹였어요. 방금 온 아빠 차예요!"),
    hints=[L("A car that just drove is still warm.", "Xe vừa chạy xong vẫn còn ấm.", "Un coche que acaba de circular sigue caliente.",
             "Um carro que acabou de rodar ainda está quente.", "Une voiture qui vient de rouler est encore chaude.",
             "Ein Auto, das gerade fuhr, ist noch warm.", "Mobil yang baru dipakai masih hangat.", "Машина, которая только что ехала, ещё тёплая.",
             "走ったばかりの車はまだあたたかい。", "방금 달린 차는 아직 따뜻해요."),
           L("Look for snow that is melting.", "Tìm chỗ tuyết đang tan.", "Busca la nieve que se derrite.", "Procure a neve que está derretendo.",
             "Cherche la neige qui fond.", "Such den Schnee, der schmilzt.", "Cari salju yang sedang meleleh.", "Ищи снег, который тает.",
             "とけている雪をさがして。", "녹고 있는 눈을 찾아요.")]))

# --------------------------------------------------------------- option
# The prince tries to storm the castle; there is a doorbell by the gate.
def royal(size):
    """A crown and a red cape that make a standing figure a prince."""
    return [obj("Cape", (0, 0.02 * size), [sr("shape:roundrect", [0.42 * size, 0.62 * size], 9, "#c62828")]),
            e("Crown", "👑", (0, 0.5 * size), 0.3 * size, 11)]


PRINCE = (-1.45, -1.15)
d = option_level("the prince need not climb or throw: ringing the doorbell by the gate opens the castle", 1,
                 ("Prince", "🧍", PRINCE, 2.0),
                 [("🪜", lib_row(1), (0.0, -0.6)), ("🪨", lib_row(2), (0.2, 0.2)), ("🔔", lib_row(3), (1.15, -1.15))],
                 "😓", ["Inside", "Ding", "Hooray"], ["Prince"],
                 bg("#bbdefb", True, "#9ccc65", -3.4) + [
                     shadow((0.5, -1.8), 3.4, 0.3, name="CastleShadow"),
                     e("Castle", "🏰", (0.5, 0.0), 3.6, 2),
                     obj("Bellpush", (1.15, -1.15), [sr("shape:roundrect", [0.34, 0.5], 4, "#ffd54f"), box(0.9, 0.9),
                                                     button([act("ChoseOption", "/", 3)])],
                         children=[obj("Button", (0, 0.05), [sr("shape:circle", 0.16, 5, "#e65100")])]),
                     e("Inside", "🧍", (0.5, -1.05), 1.7, 12, active=False, comps=[skel(dance_clip())], children=royal(1.7)),
                     e("Hooray", "🎉", (-0.4, 0.4), 0.8, 12, active=False, comps=[skel(dance_clip())]),
                     e("Ding", "🎶", (1.7, -0.4), 0.6, 12, active=False, comps=[skel(dance_clip())])],
                 hint_at=(1.15, -0.45), winning=3)
# His shadow goes with him when he walks in.
child(d, "Prince").setdefault("children", []).extend(royal(2.0) + [shadow((0, -1.0), 1.0, 0.22, name="PrinceShadow")])
level("OPTION", "the prince need not climb or throw: ringing the doorbell by the gate opens the castle", d, dict(
    q=L("Get the prince into the castle", "Đưa hoàng tử vào lâu đài", "Haz que el príncipe entre en el castillo", "Leve o príncipe para dentro do castelo",
        "Fais entrer le prince dans le château", "Bring den Prinzen in die Burg", "Bawa pangeran masuk ke istana", "Помоги принцу попасть в замок",
        "王子をお城の中に入れて", "왕자를 성 안으로 들여보내요"),
    win=L("Why climb the walls? Just ring the bell!", "Sao phải trèo tường? Cứ bấm chuông là xong!", "¿Para qué trepar? ¡Basta con tocar el timbre!",
          "Para que escalar? É só tocar a campainha!", "Pourquoi escalader ? Il suffit de sonner !", "Wozu klettern? Einfach klingeln!",
          "Buat apa memanjat? Tekan saja belnya!", "Зачем лезть на стену? Просто позвони!", "かべをのぼらなくても、ベルをならせばいい！",
          "벽을 왜 올라요? 초인종을 누르면 되죠!"),
    hints=[L("Good princes have good manners.", "Hoàng tử giỏi thì lịch sự.", "Un buen príncipe tiene buenos modales.", "Um bom príncipe tem bons modos.",
             "Un bon prince a de bonnes manières.", "Gute Prinzen haben gute Manieren.", "Pangeran yang baik itu sopan.", "У хорошего принца хорошие манеры.",
             "りっぱな王子はお行儀がいい。", "훌륭한 왕자는 예의가 발라요."),
           L("Look beside the gate.", "Nhìn bên cạnh cổng.", "Mira junto a la puerta.", "Olhe ao lado do portão.", "Regarde à côté de la porte.",
             "Schau neben das Tor.", "Lihat di samping gerbang.", "Посмотри рядом с воротами.", "門のよこを見て。", "성문 옆을 봐요.")]))

# --------------------------------------------------------------- option
# The robot is sad in the rain: its joints are going rusty. Its battery is
# full (the chest says so), and a teddy does nothing for rust; an umbrella does.
def rain(name, xs, top=1.5, bottom=-1.8):
    return obj(name, None, [skel({"idle": clip(1.0), "fall": clip(0.7, *[track("R%d" % i, "position", [[0, [x, top]], [0.7, [x, bottom]]])
                                                                      for i, x in enumerate(xs)])}, animation="fall", loop=True)],
               children=[obj("R%d" % i, (x, top), [sr("emoji:💧", 0.3, 4)]) for i, x in enumerate(xs)])


def mouth(name, up, active=True, clips=None):
    """A mouth drawn over the robot's grille: a frown (up=False) or a smile."""
    t, y = (-30, 0.05) if up else (30, -0.05)
    bar = lambda n, x, yy, r: obj(n, (x, yy), [sr("shape:roundrect", [0.2, 0.07], 16, "#263238")], rotation=r)  # noqa: E731
    return obj(name, (0, -0.3), [skel(clips or {"idle": clip(1.0)})], active=active, children=[
        bar("A", -0.16, y, t), bar("M", 0, 0, 0), bar("B", 0.16, y, -t)])


ROBOT = (0, -0.1)
d = option_level("the robot is sad in the rain because it rusts; its battery is full, so the umbrella cheers it up", 1,
                 ("Robot", "🤖", ROBOT, 1.4),
                 [("🔋", lib_row(1), (-1.2, -1.0)), ("🧸", lib_row(2), (-1.1, -1.3)), ("☂️", lib_row(3), (0.75, 0.8))],
                 "😐", ["Brolly", "Body/ArmUp", "Robot/Smile"], ["RainIn", "Body/ArmR", "Robot/Frown"],
                 bg("#b0bec5", True, "#90a4ae", -3.4) + [
                     e("Cloud", "🌧️", (0.0, 2.05), 1.6, 3),
                     rain("RainOut", (-1.8, 1.8)), rain("RainIn", (-0.55, 0.55)),
                     shadow((0, -1.85), 1.6, 0.25, name="RobotShadow"),
                     obj("Body", (0, -1.15), [sr("shape:roundrect", [1.3, 0.95], 9, "#78909c")], children=[
                         obj("LegL", (-0.35, -0.6), [sr("shape:roundrect", [0.26, 0.4], 8, "#546e7a")]),
                         obj("LegR", (0.35, -0.6), [sr("shape:roundrect", [0.26, 0.4], 8, "#546e7a")]),
                         obj("ArmL", (-0.78, 0.0), [sr("shape:roundrect", [0.22, 0.8], 8, "#546e7a")]),
                         obj("ArmR", (0.78, 0.0), [sr("shape:roundrect", [0.22, 0.8], 8, "#546e7a"), skel({"idle": clip(1.0)})]),
                         # Raised only to hold the umbrella up.
                         obj("ArmUp", (0.78, 0.35), [sr("shape:roundrect", [0.22, 0.8], 8, "#546e7a"), skel({"dance": clip(0.8), "idle": clip(1.0)})],
                             rotation=-15, active=False, children=[obj("Hand", (0.0, 0.42), [sr("shape:circle", 0.26, 8, "#546e7a")])])]),
                     e("Full", "🔋", (0, -1.15), 0.55, 14),
                     obj("Rust1", (-0.45, -0.9), [sr("shape:circle", 0.2, 14, "#a0522d")]),
                     obj("Rust2", (0.5, 0.25), [sr("shape:circle", 0.15, 14, "#a0522d")]),
                     obj("Rust3", (0.42, -1.4), [sr("shape:circle", 0.12, 14, "#a0522d")]),
                     # The robot holds the umbrella up in its raised hand.
                     e("Brolly", "☂️", (0.75, 0.8), 2.0, 15, active=False, rotation=12,
                       comps=[skel({"dance": clip(0.8, track("", "rotation", [[0, 12], [0.4, 16], [0.8, 12]], "smooth")), "idle": clip(1.0)})])],
                 hint_at=(0.5, 0.9), winning=3)
# The spare battery flies to the chest, and the full one there flashes: no room.
# Its face changes: the frown drawn over its mouth turns into a smile.
child(d, "Robot")["children"] = [
    obj("FacePatch", (0, -0.3), [sr("shape:roundrect", [0.8, 0.38], 15, "#55acee")]),
    mouth("Frown", False), mouth("Smile", True, False, {"dance": clip(0.8, pulse("", 1, 1.2, 0, 0.8)), "idle": clip(1.0)})]
stage = child(d, "Stage")
full = next(c for c in d["children"] if c["name"] == "Full")
d["children"].remove(full)
stage["children"].append(full)
stage["components"][0]["clips"]["1"]["tracks"].append(pulse("Full", 1, 1.4, 0.7, 0.5))
level("OPTION", "the robot is sad in the rain because it rusts; its battery is full, so the umbrella cheers it up", d, dict(
    q=L("Cheer up the sad robot!", "Làm chú rô-bốt buồn vui lên!", "¡Anima al robot triste!", "Anime o robô triste!", "Remonte le moral du robot triste !",
        "Mach den traurigen Roboter wieder froh!", "Hibur robot yang sedih!", "Развесели грустного робота!", "しょんぼりロボットを元気にして！",
        "슬픈 로봇의 기운을 북돋아 줘요!"),
    win=L("Its battery was full. It just hates going rusty in the rain!", "Pin vẫn đầy. Nó chỉ sợ bị gỉ dưới mưa thôi!",
          "Tenía la batería llena. ¡Solo odia oxidarse con la lluvia!", "A bateria estava cheia. Ele só odeia enferrujar na chuva!",
          "Sa batterie était pleine. Il déteste juste rouiller sous la pluie !", "Der Akku war voll. Er hasst es nur, im Regen zu rosten!",
          "Baterainya penuh. Ia cuma tak mau berkarat kena hujan!", "Батарейка была полной. Он просто не хочет ржаветь под дождём!",
          "電池は満タン。雨でさびるのがいやだったんだ！", "배터리는 가득했어요. 비에 녹스는 게 싫었던 거죠!"),
    hints=[L("Its battery is full. What else is falling on it?", "Pin đầy rồi. Còn thứ gì đang rơi lên nó?", "Su batería está llena. ¿Qué más le cae encima?",
             "A bateria está cheia. O que mais está caindo nele?", "Sa batterie est pleine. Qu'est-ce qui lui tombe dessus ?",
             "Der Akku ist voll. Was fällt sonst auf ihn?", "Baterainya penuh. Apa lagi yang jatuh ke atasnya?", "Батарейка полная. Что ещё на него падает?",
             "電池は満タン。ほかに何がふってきてる？", "배터리는 가득해요. 그 위에 뭐가 떨어지고 있나요?"),
           L("See the rust spots? Keep it dry.", "Thấy vết gỉ không? Giữ cho nó khô.", "¿Ves el óxido? Mantenlo seco.", "Viu a ferrugem? Deixe-o seco.",
             "Tu vois la rouille ? Garde-le au sec.", "Siehst du den Rost? Halt ihn trocken.", "Lihat karatnya? Jaga ia tetap kering.",
             "Видишь ржавчину? Держи его сухим.", "さびが見える？ぬらさないで。", "녹 보이죠? 젖지 않게 해요.")]))

# --------------------------------------------------------------- option
# The snowman longs to see summer: the sun or a trip to the beach would melt
# him; on the TV he can watch a summer beach and stay frozen.
d = option_level("the snowman wants to see summer: the sun or swimming trunks would melt him, the TV shows him a beach", 1,
                 ("Snowman", "⛄", (-0.7, -1.3), 2.2),
                 [("☀️", lib_row(1), (-0.7, 1.4)), ("🩳", lib_row(2), (-0.6, -1.8)), ("📺", lib_row(3), (1.35, -0.5))],
                 "😰", ["TV", "Happy"], ["Wish"],
                 bg("#e3f2fd", True, "#eceff1", -3.3) + [
                     e("Flake1", "❄️", (-2.0, 2.4), 0.5, 2), e("Flake2", "❄️", (1.8, 2.2), 0.4, 2),
                     e("Pine", "🌲", (1.9, 1.0), 1.3, 3),
                     obj("Wish", (0.4, 1.0), [sr("shape:roundrect", [1.5, 1.1], 20, "#ffffff"), skel({"idle": clip(1.0)})],
                         children=[e("Beach", "🏖️", (0, 0), 0.85, 21)]),
                     # The TV stands upright on a little cabinet in the snow.
                     obj("TV", (1.35, -1.0), [skel({"dance": clip(0.8, pulse("", 1, 1.06, 0, 0.8)), "idle": clip(1.0)})], active=False,
                         children=[shadow((0, -0.72), 1.5, 0.22, name="TVShadow"),
                                   obj("Cabinet", (0, -0.45), [sr("shape:roundrect", [1.3, 0.55], 24, "#8d6e63")], children=[
                                       obj("Knob", (0, 0), [sr("shape:circle", 0.12, 25, "#ffd54f")])]),
                                   e("Set", "📺", (0, 0.5), 1.3, 25, children=[e("OnScreen", "🏖️", (-0.08, 0.0), 0.55, 26)])]),
                     e("Happy", "😍", (0.1, 0.2), 0.6, 26, active=False, comps=[skel(dance_clip())])],
                 hint_at=(0.4, 1.9), winning=3)
level("OPTION", "the snowman wants to see summer: the sun or swimming trunks would melt him, the TV shows him a beach", d, dict(
    q=L("The snowman dreams of summer. Help him see it!", "Người tuyết mơ về mùa hè. Giúp cậu ấy được thấy nó!",
        "El muñeco de nieve sueña con el verano. ¡Ayúdalo a verlo!", "O boneco de neve sonha com o verão. Ajude-o a ver!",
        "Le bonhomme de neige rêve de l'été. Aide-le à le voir !", "Der Schneemann träumt vom Sommer. Hilf ihm, ihn zu sehen!",
        "Manusia salju memimpikan musim panas. Bantu ia melihatnya!", "Снеговик мечтает о лете. Помоги ему его увидеть!",
        "雪だるまは夏にあこがれてる。見せてあげて！", "눈사람이 여름을 꿈꿔요. 보여 주세요!"),
    win=L("He saw summer on TV, and he didn't melt a drop!", "Cậu ấy xem mùa hè trên TV mà chẳng tan giọt nào!",
          "¡Vio el verano en la tele sin derretirse ni una gota!", "Ele viu o verão na TV e não derreteu nem uma gota!",
          "Il a vu l'été à la télé sans fondre d'une goutte !", "Er hat den Sommer im Fernsehen gesehen und ist kein bisschen geschmolzen!",
          "Ia melihat musim panas di TV tanpa meleleh setetes pun!", "Он увидел лето по телевизору и ни капли не растаял!",
          "テレビで夏を見た。ちっともとけなかった！", "TV로 여름을 봤어요. 한 방울도 안 녹았죠!"),
    hints=[L("What happens to snow in real summer?", "Tuyết sẽ ra sao vào mùa hè thật?", "¿Qué le pasa a la nieve en un verano de verdad?",
             "O que acontece com a neve num verão de verdade?", "Que devient la neige en vrai été ?", "Was passiert mit Schnee im echten Sommer?",
             "Apa yang terjadi pada salju di musim panas sungguhan?", "Что происходит со снегом настоящим летом?",
             "本当の夏だと、雪はどうなる？", "진짜 여름에 눈은 어떻게 될까요?"),
           L("He only wants to see it, not feel it.", "Cậu ấy chỉ muốn nhìn, không muốn cảm nhận.", "Solo quiere verlo, no sentirlo.",
             "Ele só quer ver, não sentir.", "Il veut seulement le voir, pas le sentir.", "Er will ihn nur sehen, nicht spüren.",
             "Ia hanya ingin melihat, bukan merasakan.", "Он хочет его только увидеть, а не почувствовать.", "見たいだけで、あつくなりたいわけじゃない。",
             "보고 싶을 뿐, 느끼고 싶은 건 아니에요.")]))

# --------------------------------------------------------------- finale
# Everyone from the game claims the trophy; the one who solved every puzzle
# is the player, and the mirror shows them.
MIRROR = (1.3, 1.2)
FRIENDS = {"Elephant": ("🐘", (-1.9, -2.2), 0.8), "Turtle": ("🐢", (-0.6, -2.6), 1.0), "Owl": ("🦉", (-1.9, 0.6), 1.0),
           "Parrot": ("🦜", (0.1, 1.9), 0.9)}
level("DRAG", "the finale: every friend claims the trophy, but the one who solved every puzzle is in the mirror", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Trophy:DragDrop",
         "subDrags": [], "distance": 1.0, "isChangePosition": True, "targetChange": "Shelf",
         "InteractionInfo": {"target": "Mirror", "anims": ["Mirror:SkeletonAnimation", "Party:SkeletonAnimation"]},
         "showArt": ["Mirror/You:SpriteRenderer", "Confetti:SpriteRenderer", "Confetti2:SpriteRenderer"]},
        root_skel({n.lower(): clip(1.0, wiggle("Party/" + n, 0, 10), show("Party/%s/NotMe" % n, 0, 1.0)) for n in FRIENDS}),
    ],
    "children": bg("#f3e5f5", True, "#ce93d8", -3.3) + [
        e("Mirror", "🪞", MIRROR, 2.2, 5, comps=[skel({"2": clip(0.6, pulse("", 1, 1.12, 0, 0.6)), "3": clip(1.0, breathe("", 1, 1.03))})],
          children=[e("You", "🤩", (0, 0.15), 0.9, 6, active=False)]),
        obj("Shelf", (MIRROR[0], MIRROR[1] - 1.85)),
        obj("Party", None, [skel({"2": clip(0.8, *[hop(n, p, 0.35, 0.1 * i, 0.5) for i, (n, (emo, p, s)) in enumerate(FRIENDS.items())])})],
            children=[e(n, emo, p, s, 10, children=[e("NotMe", "🙅", (0.5, 0.6), 0.5, 30, active=False)])
                      for n, (emo, p, s) in FRIENDS.items()]),
        e("Confetti", "🎉", (-0.4, 0.6), 0.9, 40, active=False), e("Confetti2", "🎊", (1.9, -0.6), 0.8, 40, active=False),
        e("Trophy", "🏆", (0.4, -1.0), 1.2, 20, comps=[circle(0.6), {"type": "DragDrop"},
                                                      *[drop_reaction("Party/" + n, [react(n.lower()), act("WrongOption"), act("BackToOriginPos", "Trophy:DragDrop")], 0.9)
                                                        for n in FRIENDS]],
          children=[marker((0.7, 0.5), "👆")]),
        tick((-1.0, 2.0)),
    ],
    "wrong": [{"drag": "Trophy", "to": "Party/Owl"}],
    "solution": [{"drag": "Trophy", "to": "Mirror"}],
}, dict(
    q=L("Give the trophy to whoever solved every puzzle", "Trao cúp cho người đã giải hết mọi câu đố", "Dale el trofeo a quien resolvió todos los acertijos",
        "Dê o troféu para quem resolveu todos os enigmas", "Donne le trophée à celui qui a résolu toutes les énigmes",
        "Gib den Pokal dem, der alle Rätsel gelöst hat", "Berikan piala kepada yang memecahkan semua teka-teki",
        "Отдай кубок тому, кто решил все загадки", "全部のなぞを解いた人にトロフィーをあげて", "모든 퍼즐을 푼 사람에게 트로피를 줘요"),
    win=L("It was you all along! Thank you for playing.", "Người đó chính là bạn! Cảm ơn bạn đã chơi.", "¡Siempre fuiste tú! Gracias por jugar.",
          "Era você o tempo todo! Obrigado por jogar.", "C'était toi depuis le début ! Merci d'avoir joué.", "Du warst es die ganze Zeit! Danke fürs Spielen.",
          "Ternyata kamu! Terima kasih sudah bermain.", "Это был ты! Спасибо за игру.", "ずっとキミだった！遊んでくれてありがとう。",
          "처음부터 당신이었어요! 플레이해 줘서 고마워요."),
    hints=[L("None of them solved a thing. Who did all the thinking?", "Chẳng ai trong số họ giải câu nào. Ai đã suy nghĩ hết vậy?",
             "Ninguno resolvió nada. ¿Quién pensó todo?", "Nenhum deles resolveu nada. Quem pensou em tudo?",
             "Aucun d'eux n'a rien résolu. Qui a fait tout le travail ?", "Keiner von ihnen hat etwas gelöst. Wer hat das ganze Nachdenken gemacht?",
             "Tak satu pun dari mereka memecahkan apa-apa. Siapa yang berpikir?", "Никто из них ничего не решил. Кто же думал?",
             "みんな、なにも解いていない。考えたのはだれ？", "이 친구들은 아무것도 안 풀었어요. 누가 생각했을까요?"),
           L("Look in the mirror.", "Nhìn vào gương.", "Mírate en el espejo.", "Olhe no espelho.", "Regarde dans le miroir.", "Schau in den Spiegel.",
             "Lihat ke cermin.", "Посмотри в зеркало.", "かがみを見て。", "거울을 봐요.")]))
