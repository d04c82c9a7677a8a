# Levels 41-50.
from lib import *

L = lambda *s: list(s)  # noqa: E731

# 41 ------------------------------------------------------------- erase
# Mum's note said where the key is, and the dog ate it; the pen pressed the
# words into the page below: a pencil rubbing of the pad brings them back.
# The doormat, where keys usually hide, holds only a cheeky note.
level("ERASE", "the dog ate Mum's note, but a pencil rubbing of the pad below shows it: the key is in the plant pot", {
    "components": [
        {"type": "LevelErase", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainEraseList": ["Page:ScratchSurface"],
         "subEraseList": ["Mat:ScratchSurface"], "eraser": "Pencil", "percentpass": 0.5,
         "showAnim": ["Plant:SkeletonAnimation"], "showArt": ["Plant/Key:SpriteRenderer"]},
        root_skel({"mat": clip(1.0, show("NotHere", 0, 1.0), wiggle("Dog", 0, 6))}),
    ],
    "children": bg("#fff3e0", True, "#a1887f", -3.4) + [
        rect("Desk", (0.3, -0.45), [3.2, 0.35], "#8d6e63", 3, "roundrect"),
        obj("Pad", (-0.4, 0.85), [sr("shape:roundrect", [1.9, 2.1], 4, "#fffde7")], rotation=-4, children=[
            obj("Rubbed", (0, 0), [sr("shape:roundrect", [1.7, 1.9], 5, "#78909c")]),
            e("MsgKey", "🔑", (-0.5, 0.1), 0.55, 6), e("MsgArrow", "➡️", (0.05, 0.1), 0.45, 6), e("MsgPot", "🪴", (0.55, 0.1), 0.55, 6),
            obj("Ring1", (-0.5, 1.0), [sr("shape:circle", 0.16, 8, "#455a64")]),
            obj("Ring2", (0.0, 1.0), [sr("shape:circle", 0.16, 8, "#455a64")]),
            obj("Ring3", (0.5, 1.0), [sr("shape:circle", 0.16, 8, "#455a64")])]),
        scratch("Page", (-0.4, 0.85), [1.7, 1.9], "shape:roundrect", "#fffde7", order=7, brush=0.35,
                kids=[obj("Groove%d" % i, (0, 0.45 - 0.3 * i), [sr("shape:roundrect", [1.3, 0.04], 8, [0.6, 0.6, 0.6, 0.18])])
                      for i in range(4)] + [marker((0, 1.35), "👇")]),
        e("Pencil", "✏️", (0.75, 1.7), 0.8, 40, rotation=10),
        e("Dog", "🐕", (1.3, -1.7), 1.6, 10, children=[e("Scrap", "📄", (-0.75, 0.05), 0.45, 11, rotation=25)]),
        e("Plant", "🪴", (1.3, 0.3), 1.2, 5, comps=[skel({"2": clip(0.6, pulse("", 1, 1.15, 0, 0.6)), "3": clip(1.0, rock("", 4))})],
          children=[e("Key", "🔑", (0.0, 0.95), 0.55, 6, active=False)]),
        e("Door", "🚪", (-1.95, -1.05), 1.5, 2),
        scratch("Mat", (-1.5, -2.55), [1.5, 0.55], "shape:roundrect", "#8d6e63", order=8, brush=0.35,
                extra=[scratch_reaction([react("mat"), act("WrongOption")], 0.3)]),
        e("NotHere", "😝", (-1.5, -1.95), 0.55, 30, active=False),
        tick((0.3, 2.2)),
    ],
    "wrong": [{"scratch": "Mat", "share": 0.6}],
    "solution": [{"scratch": "Page", "share": 0.7}],
}, dict(
    q=L("The dog ate Mum's note about the key. Find the key!", "Chó đã ăn mẩu giấy của mẹ về chìa khoá. Tìm chìa khoá đi!",
        "El perro se comió la nota de mamá sobre la llave. ¡Encuentra la llave!", "O cachorro comeu o bilhete da mamãe sobre a chave. Ache a chave!",
        "Le chien a mangé le mot de Maman sur la clé. Trouve la clé !", "Der Hund hat Mamas Zettel zum Schlüssel gefressen. Finde den Schlüssel!",
        "Anjing memakan catatan Ibu tentang kunci. Temukan kuncinya!", "Пёс съел мамину записку про ключ. Найди ключ!",
        "犬がママのカギのメモを食べちゃった。カギをさがして！", "강아지가 열쇠에 관한 엄마 쪽지를 먹었어요. 열쇠를 찾아요!"),
    win=L("The pen pressed through to the next page. A pencil rubbing tells all!", "Nét bút hằn xuống trang dưới. Tô bút chì là lộ hết!",
          "El bolígrafo marcó la hoja de abajo. ¡Un poco de lápiz lo revela todo!", "A caneta marcou a folha de baixo. Um pouco de lápis revela tudo!",
          "Le stylo a marqué la page du dessous. Un coup de crayon révèle tout !", "Der Stift hat sich auf die nächste Seite gedrückt. Bleistift drüber, und alles ist da!",
          "Pena membekas di halaman bawahnya. Arsir pensil, semuanya terbaca!", "Ручка продавила следующий лист. Заштрихуй карандашом — и всё видно!",
          "ペンのあとが下の紙にのこってた。えんぴつでこすればまる見え！", "펜 자국이 아래 장에 남았어요. 연필로 문지르면 다 보여요!"),
    hints=[L("Mum pressed hard with her pen. The page below remembers.", "Mẹ viết ấn bút rất mạnh. Trang dưới vẫn còn nhớ.",
             "Mamá apretó fuerte el bolígrafo. La hoja de abajo lo recuerda.", "A mamãe apertou forte a caneta. A folha de baixo lembra.",
             "Maman a appuyé fort sur son stylo. La page du dessous s'en souvient.", "Mama hat fest aufgedrückt. Die Seite darunter erinnert sich.",
             "Ibu menekan penanya kuat-kuat. Halaman di bawahnya masih ingat.", "Мама сильно давила на ручку. Нижний лист всё помнит.",
             "ママはペンを強くおしつけて書いた。下の紙がおぼえてる。", "엄마가 펜을 꾹 눌러 썼어요. 아래 장이 기억하고 있죠."),
           L("Rub the pencil over the notepad.", "Tô bút chì lên tập giấy.", "Pasa el lápiz por el bloc.", "Passe o lápis no bloquinho.",
             "Passe le crayon sur le bloc-notes.", "Reib mit dem Bleistift über den Block.", "Arsir pensil di atas buku catatan.",
             "Потри карандашом по блокноту.", "えんぴつでメモ帳をこすって。", "연필로 메모장을 문질러요.")]))

# 42 ------------------------------------------------------------ option
# The rain cloud over the pot is the clue: water is the obvious care, but the
# sprout is soaked already; what it lacks is sun.
RAIN = ((-0.5, 1.0), (0.1, 1.0), (0.6, 1.0))
d = option_level("the sprout stands in the rain: watering it does nothing, the sun makes it grow", 1,
                 ("Sprout", "🌱", (0, -0.55), 1.3),
                 [("💧", lib_row(1), (0, -0.05)), ("☀️", lib_row(2), (0, 1.6)), ("🎵", lib_row(3), (0.5, 0.15))],
                 "🙄", ["Tree", "Sun"], ["Sprout", "RainCloud", "Rain"],
                 bg("#b0bec5", True, "#a1887f", -3.8) + [
                     rect("Puddle", (0, -2.35), [2.6, 0.45], "#64b5f6", -60, "circle"),
                     # The pot stands on a garden stool, clear of the victory card.
                     obj("Stool", (0, -1.95), [sr("shape:roundrect", [1.7, 0.18], 8, "#6d4c41")], children=[
                         obj("LegL", (-0.6, -0.25), [sr("shape:rect", [0.14, 0.5], 7, "#5d4037")]),
                         obj("LegR", (0.6, -0.25), [sr("shape:rect", [0.14, 0.5], 7, "#5d4037")])]),
                     e("Pot", "🪴", (0, -1.35), 1.2, 9),
                     e("RainCloud", "🌧️", (0, 1.9), 2.2, 6, comps=[skel({"idle": clip(1.0)})]),
                     obj("Rain", None, [skel({"fall": clip(0.7, *[track("R%d" % i, "position", [[0, list(p)], [0.7, [p[0], -0.3]]])
                                                                  for i, p in enumerate(RAIN)])}, animation="fall", loop=True)],
                         children=[e("R%d" % i, "💧", p, 0.35, 7) for i, p in enumerate(RAIN)]),
                     e("Sun", "☀️", (1.4, 2.2), 1.4, 6, active=False, comps=[skel(dance_clip())]),
                     # The grown plant stands in the pot: its trunk goes in behind the rim.
                     e("Tree", "🌳", (0, 0.45), 3.0, 8, active=False,
                       comps=[skel({"dance": clip(0.8, rock("", 3, 0.8)), "idle": clip(1.0)})])],
                 hint_at=(0.9, 1.0), winning=2)
level("OPTION", "the sprout stands in the rain: watering it does nothing, the sun makes it grow", d, dict(
    q=L("Make the little plant grow big!", "Làm cho cây nhỏ lớn thật to!", "¡Haz que la plantita crezca mucho!", "Faça a plantinha crescer bastante!",
        "Fais grandir la petite plante !", "Lass die kleine Pflanze groß werden!", "Buat tanaman kecil tumbuh besar!", "Вырасти из ростка большое растение!",
        "小さな芽を大きく育てて！", "새싹을 크게 키워 주세요!"),
    win=L("It was soaked already. What it needed was sun!", "Cây đã ướt sũng rồi. Nó cần nắng cơ!", "Ya estaba empapada. ¡Le faltaba sol!",
          "Já estava encharcada. Faltava era sol!", "Elle était déjà trempée. Il lui fallait du soleil !", "Sie war schon klatschnass. Ihr fehlte Sonne!",
          "Sudah basah kuyup. Yang dibutuhkan matahari!", "Он и так промок. Ему не хватало солнца!", "もうびしょぬれ。足りないのは日の光！",
          "이미 흠뻑 젖었어요. 필요한 건 햇빛!"),
    hints=[L("Look at the sky above the plant.", "Nhìn bầu trời phía trên cái cây.", "Mira el cielo sobre la planta.", "Olhe o céu acima da planta.",
             "Regarde le ciel au-dessus de la plante.", "Schau dir den Himmel über der Pflanze an.", "Lihat langit di atas tanaman.",
             "Посмотри на небо над ростком.", "芽の上の空を見て。", "새싹 위 하늘을 봐요."),
           L("It has had plenty of rain. What is missing?", "Mưa đã đủ rồi. Còn thiếu gì?", "Ya llovió bastante. ¿Qué le falta?",
             "Já choveu bastante. O que falta?", "Il a beaucoup plu. Que manque-t-il ?", "Es hat genug geregnet. Was fehlt?",
             "Hujan sudah banyak. Apa yang kurang?", "Дождя было много. Чего не хватает?", "雨はたっぷり。足りないのは？", "비는 충분해요. 뭐가 부족할까요?")]))

# 43 -------------------------------------------------------------- find
# Four suspects, two clues, and each clue fits two of them: a feather (the
# parrot or the penguin), ice melting on the floor (the polar bear or the
# penguin). Only the penguin fits both. The cat only looks guilty.
level("FIND multipleChoice", "the cat looks guilty; a feather fits the parrot or the penguin, ice the bear or the penguin: only the penguin fits both", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick", "multipleChoice": True,
         "listMainEvidence": ["Feather:Evidence", "Ice:Evidence"],
         "showAnim": ["Penguin:SkeletonAnimation"], "showArt": ["Penguin/Oops:SpriteRenderer"]},
        root_skel({"cat": clip(1.0, swap("Cat", "😾", "😼"), show("Cat/Hiss", 0, 1.0), wiggle("Cat", 0, 8)),
                   "parrot": clip(0.9, wiggle("Parrot", 0, 10), show("Parrot/No", 0, 0.9)),
                   "bear": clip(0.9, wiggle("Bear", 0, 6), show("Bear/No", 0, 0.9)),
                   "proof": clip(0.9, show("Penguin/Whistle", 0, 0.9))}),
    ],
    "children": bg("#e0f2f1", True, "#b2dfdb", -3.8) + [
        rect("Counter", (0.2, 0.25), [2.2, 0.2], "#8d6e63", 3), rect("CounterLeg", (0.2, -0.5), [0.2, 1.4], "#6d4c41", 2),
        e("Plate", "🍽️", (0.2, 0.6), 1.1, 4),
        rect("Perch", (-1.9, 0.9), [1.0, 0.12], "#795548", 3),
        tap("Parrot", "🦜", (-1.9, 1.45), 1.2, [act("WrongOption"), react("parrot")],
            children=[e("No", "🙅", (0.7, 0.6), 0.5, 31, active=False)]),
        tap("Bear", "🐻‍❄️", (1.75, 1.25), 1.5, [act("WrongOption"), react("bear")],
            children=[e("No", "🙅", (0.8, 0.7), 0.5, 31, active=False)]),
        tap("Cat", "😼", (1.4, -1.85), 1.5, [act("WrongOption"), react("cat")],
            children=[e("Hiss", "💢", (0.8, 0.8), 0.6, 31, active=False)]),
        tap("Penguin", "🐧", (-1.55, -1.7), 1.6, [act("RightOption"), react("proof")], comps=[skel({
            "2": clip(0.5, pulse("", 1, 1.2, 0, 0.5)), "3": clip(1.0, rock("", 8))})],
            children=[e("Oops", "😳", (0.8, 0.9), 0.6, 31, active=False), e("Whistle", "🎵", (0.8, 0.9), 0.5, 31, active=False)]),
        evidence("Feather", "🪶", (-0.35, 0.5), small=0.55, order=11, rot=30),
        rect("Puddle", (0.05, -2.95), [1.1, 0.35], [0.6, 0.85, 1, 0.6], 9, "roundrect"),
        evidence("Ice", "🧊", (0.05, -2.8), small=0.5, order=11),
        bg_fade(), tick((0.2, 1.7)),
    ],
    "wrong": [{"tap": "Cat"}, {"tap": "Parrot"}, {"tap": "Bear"}, {"tap": "Penguin"}],
    "solution": [{"open": "Feather"}, {"open": "Ice"}, {"tap": "Penguin"}],
}, dict(
    q=L("Who stole the fish? Find 2 clues, then tap the thief", "Ai trộm cá? Tìm 2 manh mối rồi chạm vào kẻ trộm",
        "¿Quién robó el pez? Busca 2 pistas y toca al ladrón", "Quem roubou o peixe? Ache 2 pistas e toque no ladrão",
        "Qui a volé le poisson ? 2 indices, puis le voleur", "Wer klaute den Fisch? Finde 2 Hinweise, dann tippe",
        "Siapa pencuri ikan? Cari 2 petunjuk, lalu ketuk", "Кто украл рыбу? Найди 2 улики и нажми на вора",
        "魚をぬすんだのはだれ？手がかり2つを見つけてタップ", "누가 생선을 훔쳤을까요? 단서 2개를 찾고 도둑을 누르세요"),
    win=L("Feathers and ice: only the penguin has both!", "Lông vũ và băng: chỉ chim cánh cụt có cả hai!",
          "Plumas y hielo: ¡solo el pingüino tiene las dos cosas!", "Penas e gelo: só o pinguim tem os dois!",
          "Des plumes et de la glace : seul le manchot a les deux !", "Federn und Eis: Nur der Pinguin hat beides!",
          "Bulu dan es: hanya penguin yang punya keduanya!", "Перья и лёд: и то и другое — только у пингвина!",
          "羽と氷。両方そろうのはペンギンだけ！", "깃털과 얼음! 둘 다 가진 건 펭귄뿐!"),
    hints=[L("The cat looks guilty. But do the clues fit the cat?", "Con mèo trông có tội. Nhưng manh mối có khớp với mèo không?",
             "El gato parece culpable. ¿Pero encajan las pistas con él?", "O gato parece culpado. Mas as pistas combinam com ele?",
             "Le chat a l'air coupable. Mais les indices lui vont-ils ?", "Die Katze wirkt schuldig. Passen die Hinweise zu ihr?",
             "Kucing terlihat bersalah. Tapi cocokkah petunjuknya?", "Кот выглядит виноватым. Но подходят ли к нему улики?",
             "ネコはあやしい。でも手がかりはネコに合う？", "고양이가 수상해요. 그런데 단서가 고양이와 맞나요?"),
           L("Each clue fits two suspects. One suspect fits both.", "Mỗi manh mối hợp với hai nghi phạm. Một nghi phạm hợp cả hai.",
             "Cada pista encaja con dos sospechosos. Uno encaja con ambas.", "Cada pista serve para dois suspeitos. Um serve para as duas.",
             "Chaque indice va à deux suspects. Un seul va aux deux.", "Jeder Hinweis passt zu zwei Verdächtigen. Einer passt zu beiden.",
             "Tiap petunjuk cocok untuk dua tersangka. Satu cocok untuk keduanya.", "Каждая улика подходит двоим. Одному — обе.",
             "手がかりはそれぞれ2人に合う。両方に合うのは1人。", "단서마다 용의자 둘에 맞아요. 둘 다 맞는 건 하나."),
           L("Who has feathers and loves the cold?", "Ai có lông vũ và thích lạnh?", "¿Quién tiene plumas y adora el frío?",
             "Quem tem penas e ama o frio?", "Qui a des plumes et adore le froid ?", "Wer hat Federn und liebt die Kälte?",
             "Siapa yang berbulu dan suka dingin?", "У кого перья и кто любит холод?", "羽があって寒いのが好きなのは？",
             "깃털이 있고 추위를 좋아하는 건 누구?")]))

# 44 --------------------------------------------------------- magnifier
# The grey rock is shaped like a whale's back; the little island far out is
# the one that spouts water now and then. Through the lens it is a whale with
# a palm tree on its back.
WHALE = (1.1, 0.85)
level("MAGNIFIER", "the whale-shaped grey rock is a rock; the little island far out that spouts water is the whale's back", lens_level(
    ["Whale"],
    [rect("Background", (0, 0), [8, 16], "#b3e5fc", -100), rect("SkyHigh", (0, 5.0), [8, 6.0], "#81d4fa", -99),
     rect("Sea", (0, -3.4), [8, 10.0], "#29b6f6", -90), rect("SeaFar", (0, 1.45), [8, 0.3], "#4fc3f7", -89),
     e("Sun", "☀️", (1.7, 2.45), 1.0, -80),
     *[obj("Wave%d" % i, p, [sr("shape:circle", [0.7, 0.12], -85, [1, 1, 1, 0.45])]) for i, p in
       enumerate([(-1.8, 0.6), (0.3, 0.2), (-0.6, -1.3), (1.7, -0.9), (-1.9, -2.9), (0.8, -3.2)])],
     obj("IslandShallows", (-1.0, -1.15), [sr("shape:circle", [3.0, 0.95], 4, "#81d4fa")]),
     obj("IslandSand", (-1.0, -1.05), [sr("shape:circle", [2.5, 0.7], 5, "#ffe082")]),
     e("Island", "🌴", (-1.05, -0.2), 1.8, 10),
     obj("RockSplash", (0.75, -2.55), [sr("shape:circle", [1.9, 0.35], 9, [1, 1, 1, 0.5])]),
     e("Rock", "🪨", (0.75, -2.2), 1.6, 10),
     e("Boat", "⛵", (-1.3, 1.75), 0.9, 8)],
    [obj("FarSand", (WHALE[0], WHALE[1] - 0.3), [sr("shape:circle", [1.1, 0.3], 9, "#ffe082")]),
     e("FarPalm", "🌴", (WHALE[0], WHALE[1] + 0.05), 0.8, 10),
     obj("Spouter", (WHALE[0] - 0.3, WHALE[1] + 0.35), [skel({"idle": clip(4.0, track("Spout", "active", [[0, False], [0.2, True], [1.5, False]]),
                                                                     pulse("Spout", 1, 1.3, 0.2, 0.5))},
                                                             animation="idle", loop=True)],
         children=[e("Spout", "💦", (0, 0), 0.42, 11)])],
    [e("Whale", "🐳", (WHALE[0], WHALE[1] - 0.1), 1.5, 41, flipX=True),
     e("Palm", "🌴", (WHALE[0] + 0.2, WHALE[1] + 0.5), 0.6, 42)],
    wrongs=[("Rock", "rock"), ("Island", "island")],
    clips={"rock": clip(1.0, wiggle("Rock", 0, 4), show("Crab", 0, 1.0)),
           "island": clip(1.0, wiggle("Island", 0, 4), show("Coconut", 0, 1.0), move("Coconut", (-0.6, 0.3), (-0.6, -0.6), 0.5))},
    inside_clips={"2": clip(0.6, pulse("Whale", 1, 1.3, 0, 0.6)), "3": clip(1.2, rock("Whale", 5, 1.2))},
    glass_at=(0.1, -2.6), hint_at=(-0.2, 0.6), hint_emoji="⏳", tick_at=(1.4, -0.4),
    extra=[e("Crab", "🦀", (0.2, -1.6), 0.6, 70, active=False), e("Coconut", "🥥", (-0.6, 0.3), 0.45, 70, active=False)]), dict(
    q=L("A whale lives in this bay. Find it!", "Một chú cá voi sống ở vịnh này. Tìm nó!",
        "Una ballena vive en esta bahía. ¡Encuéntrala!", "Uma baleia vive nesta baía. Encontre-a!",
        "Une baleine vit dans cette baie. Trouve-la !", "In dieser Bucht lebt ein Wal. Finde ihn!",
        "Seekor paus tinggal di teluk ini. Temukan!", "В этой бухте живёт кит. Найди его!",
        "この湾にクジラがすんでる。さがして！", "이 만에 고래가 살아요. 찾아보세요!"),
    win=L("Islands don't spout water! That one was a whale's back.", "Đảo đâu có phun nước! Đó là lưng cá voi.",
          "¡Las islas no echan chorros! Era el lomo de una ballena.", "Ilhas não soltam jatos! Era o dorso de uma baleia.",
          "Les îles ne soufflent pas d'eau ! C'était le dos d'une baleine.", "Inseln blasen kein Wasser! Das war ein Walrücken.",
          "Pulau tak menyemburkan air! Itu punggung paus.", "Острова не пускают фонтаны! Это была спина кита.",
          "島は潮をふかない！あれはクジラの背中だった。", "섬은 물을 뿜지 않아요! 그건 고래 등이었어요."),
    hints=[L("Watch the sea for a while. Something moves.", "Nhìn biển một lúc. Có gì đó động đậy.",
             "Mira el mar un rato. Algo se mueve.", "Olhe o mar um pouco. Algo se mexe.",
             "Regarde la mer un moment. Quelque chose bouge.", "Schau eine Weile aufs Meer. Etwas bewegt sich.",
             "Perhatikan laut sebentar. Ada yang bergerak.", "Посмотри на море подольше. Что-то шевелится.",
             "しばらく海を見てて。なにかが動く。", "바다를 잠시 지켜봐요. 뭔가 움직여요."),
           L("What do whales blow out of their heads?", "Cá voi phun gì ra từ đầu?", "¿Qué echan las ballenas por la cabeza?",
             "O que as baleias soltam pela cabeça?", "Que soufflent les baleines par la tête ?", "Was bläst ein Wal aus dem Kopf?",
             "Apa yang disemburkan paus dari kepalanya?", "Что киты выпускают из головы?", "クジラは頭からなにをふく？",
             "고래는 머리에서 뭘 뿜을까요?")]))

# 45 --------------------------------------------------------------- tap
# Bath time is over: the tub is empty, the dog is fluffy and the cat never
# went near the water. The towel that dried the dog hangs heavy and dripping:
# the more it dries, the wetter it gets.
TOWEL = (1.45, 0.05)
level("NORMAL", "after the dog's bath the tub is empty and the dog is dry: the towel that dried it hangs dripping, the wettest one", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Towel:SkeletonAnimation"], "showArt": ["Towel/Wow:SpriteRenderer"]},
        root_skel({"dog": clip(1.0, hop("Dog", (-1.25, -1.75), 0.3), show("Dog/Fluffy", 0, 1.0)),
                   "cat": clip(1.0, shake("Cat", (0.1, -2.7), 0, 0.12), show("Cat/Never", 0, 1.0))}),
    ],
    "children": bg("#e1f5fe", True, "#b0bec5", -3.7) + [
        rect("Skirting", (0, -2.1), [8, 0.12], "#90a4ae", -85),
    ] + [rect("Tile%d" % i, (-2.4 + 0.8 * i, 0.2), [0.04, 4.6], [1, 1, 1, 0.6], -88) for i in range(7)] + [
        # The tub, drained: no water left in it.
        obj("Tub", (-1.2, -1.6), [sr("shape:roundrect", [2.6, 1.1], -60, "#ffffff")], children=[
            obj("Rim", (0, 0.5), [sr("shape:roundrect", [2.8, 0.2], -59, "#eceff1")]),
            obj("FootL", (-0.95, -0.65), [sr("shape:circle", 0.3, -61, "#90a4ae")]),
            obj("FootR", (0.95, -0.65), [sr("shape:circle", 0.3, -61, "#90a4ae")])]),
        shadow((-1.25, -2.45), 1.3, 0.22, 0.18, -55),
        tap("Dog", "🐕", (-1.25, -1.75), 1.5, [act("WrongOption"), react("dog")], order=10, flipX=True,
            children=[e("Fluffy", "✨", (0.7, 0.6), 0.55, 30, active=False)]),
        rect("Rail", (TOWEL[0], TOWEL[1] + 1.15), [1.8, 0.14], "#78909c", -50),
        glow((TOWEL[0] + 0.2, -2.75), 1.7),
        obj("Towel", TOWEL, [sr("shape:roundrect", [1.3, 2.2], 6, "#1565c0"), box(1.3, 2.2),
                             button([act("RightOption")]),
                             skel({"2": clip(0.6, track("", "scale", [[0, [1, 1]], [0.3, [1.08, 0.92]], [0.6, [1, 1]]], "smooth")),
                                   "3": clip(1.2, rock("", 4, 1.2))})],
            children=[obj("Stripe%d" % i, (0, y), [sr("shape:rect", [1.3, 0.12], 7, "#0d47a1")]) for i, y in enumerate((0.6, 0.35))]
                     + [obj("Fold", (0, 1.05), [sr("shape:roundrect", [1.36, 0.26], 7, "#1976d2")]),
                        e("Wow", "😮", (-0.95, 0.8), 0.6, 30, active=False),
                        obj("Drip", (0.25, -1.2), [sr("emoji:💧", 0.3, 8), skel({"drip": clip(2.4, track("", "position", [
                            [0, [0.25, -1.2]], [1.6, [0.25, -1.2]], [2.1, [0.25, -2.55]], [2.4, [0.25, -2.55]]]),
                            track("", "active", [[0, True], [2.1, False], [2.4, True]]))}, animation="drip", loop=True)])]),
        obj("Puddle", (TOWEL[0] + 0.2, -2.75), [sr("shape:circle", [1.3, 0.35], -40, [0.26, 0.65, 0.96, 0.7])]),
        shadow((0.1, -3.15), 1.2, 0.25),
        tap("Cat", "🐈", (0.1, -2.7), 1.3, [act("WrongOption"), react("cat")], order=10,
            children=[e("Never", "🙀", (0.7, 0.65), 0.55, 30, active=False)]),
        tick((0.0, 1.6)),
    ],
    "wrong": [{"tap": "Dog"}, {"tap": "Cat"}],
    "solution": [{"tap": "Towel"}],
}, dict(
    q=L("Tap the wettest one", "Chạm vào thứ ướt nhất", "Toca lo más mojado", "Toque no que está mais molhado", "Touche le plus mouillé",
        "Tippe auf das Nasseste", "Ketuk yang paling basah", "Нажми на самое мокрое", "いちばんぬれているのをタップ",
        "가장 많이 젖은 것을 누르세요"),
    win=L("The towel dried the dog, so now it is the wettest!", "Khăn lau khô chú chó, nên giờ nó ướt nhất!",
          "La toalla secó al perro: ¡ahora ella es lo más mojado!", "A toalha secou o cachorro: agora ela é a mais molhada!",
          "La serviette a séché le chien : c'est elle la plus mouillée !", "Das Handtuch hat den Hund getrocknet: Jetzt ist es am nassesten!",
          "Handuk mengeringkan anjing, jadi kini ia yang paling basah!", "Полотенце вытерло пса — теперь оно самое мокрое!",
          "タオルが犬をふいたから、今いちばんぬれてるのはタオル！", "수건이 강아지를 닦았으니, 이제 수건이 가장 젖었죠!"),
    hints=[L("The bath is over. Who got everybody dry?", "Tắm xong rồi. Ai đã lau khô mọi người?", "El baño terminó. ¿Quién secó a todos?",
             "O banho acabou. Quem secou todo mundo?", "Le bain est fini. Qui a séché tout le monde ?", "Das Bad ist vorbei. Wer hat alle abgetrocknet?",
             "Mandinya sudah selesai. Siapa yang mengeringkan semuanya?", "Купание закончилось. Кто всех вытер?", "おふろはおしまい。みんなをかわかしたのはだれ？",
             "목욕은 끝났어요. 누가 모두를 말려 줬을까요?"),
           L("Look at the puddle on the floor.", "Nhìn vũng nước trên sàn.", "Mira el charco del suelo.", "Olhe a poça no chão.",
             "Regarde la flaque par terre.", "Schau auf die Pfütze am Boden.", "Lihat genangan di lantai.", "Посмотри на лужу на полу.",
             "床の水たまりを見て。", "바닥의 물웅덩이를 봐요.")]))

# 46 -------------------------------------------------------------- line
# A magic show: the big rabbit on the curtain is a shadow, two fingers held in
# the lamp's light (a line from it makes the hand and the shadow wiggle
# together); the real one peeks out of the top hat.
HAT = (1.3, -0.9)
level("LINE", "the big rabbit on the curtain is a hand shadow in the lamp's light; the real one peeks out of the magician's hat, so the line starts there", {
    "components": line_root(line_rule("Hat", "Carrot", "Bunny", near=0.9, run=1.6, wrong=[react("swing")]),
                            show_anim=["Bunny"], show_art=["Love"],
                            clips={"swing": clip(1.0, wiggle("Spot/Shadow", 0, 12), wiggle("Hand", 0, 12), show("Hand/Ha", 0, 1.0))}),
    "children": [rect("Background", (0, 0), [8, 16], "#8e1b1b", -100),
                 obj("Folds", None, None, children=[rect("Fold%d" % i, (-3.0 + i * 0.75, 1.5), [0.22, 8], "#a52a2a", -99)
                                                    for i in range(9)]),
                 rect("Stage", (0, -4.2), [8, 5.2], "#8d6e63", -90),
                 rect("Edge", (0, -1.65), [8, 0.18], "#5d4037", -89)] + [
        obj("Spot", (-1.15, 1.25), [sr("shape:circle", 2.7, 4, [1, 0.95, 0.7, 0.55])], children=[
            e("Shadow", "🐇", (0, -0.05), 1.8, 5, color=[0.05, 0.02, 0.02, 0.75])]),
        obj("Beam", (-0.3, -0.45), [sr("shape:roundrect", [0.8, 1.7], 3, [1, 0.95, 0.7, 0.22])], rotation=28),
        e("Lamp", "🔦", (0.15, -1.4), 0.75, 9, rotation=-55),
        e("Hand", "✌️", (-0.25, -0.6), 0.75, 12, rotation=-20, children=[bubble("Ha", "😏", (0.6, 0.55), 0.5)]),
        rect("Table", (1.3, -1.75), [1.9, 0.2], "#4e342e", 2, "roundrect"),
        rect("Leg", (1.3, -2.6), [0.25, 1.6], "#4e342e", 1),
        e("Bunny", "🐰", (HAT[0] + 0.05, HAT[1] + 0.45), 0.8, 8, comps=[skel({
            "2": clip(0.5, track("", "rotation", [[0, 0], [0.25, 12], [0.5, 0]])), "3": clip(1.2, breathe("", 1, 1.05, 1.2))})]),
        e("Hat", "🎩", HAT, 1.3, 10, comps=[circle(0.6)]),
        e("Wand", "🪄", (2.3, -1.3), 0.65, 11, rotation=-20),
        e("Carrot", "🥕", (-1.4, -3.0), 0.9, 10, rotation=-30, comps=[circle(0.5)]),
        e("Love", "💕", (-0.7, -2.3), 0.6, 30, active=False),
        obj("HintPath", None, None, children=[e("Look", "👀", (0.4, -0.2), 0.7, 60)], active=False),
        tick((0.2, -3.0)),
    ],
    "wrong": [{"draw": [[-1.15, 1.2], [-1.6, -1.0], [-1.4, -3.0]]}],
    "solution": [{"draw": [[1.3, -0.8], [0.6, -2.2], [-0.5, -2.9], [-1.4, -3.0]]}],
}, dict(
    q=L("Lead the rabbit to the carrot!", "Dẫn chú thỏ tới củ cà rốt!", "¡Lleva al conejo a la zanahoria!",
        "Leve o coelho até a cenoura!", "Mène le lapin à la carotte !", "Führ das Kaninchen zur Karotte!",
        "Antar kelinci ke wortel!", "Отведи кролика к морковке!", "ウサギをニンジンまでつれていって！", "토끼를 당근까지 데려가요!"),
    win=L("That one was only a shadow. The real rabbit was in the hat!", "Con kia chỉ là cái bóng. Thỏ thật ở trong mũ!",
          "Ese era solo una sombra. ¡El conejo de verdad estaba en el sombrero!", "Aquele era só uma sombra. O coelho de verdade estava na cartola!",
          "Celui-là n'était qu'une ombre. Le vrai lapin était dans le chapeau !", "Das war nur ein Schatten. Das echte Kaninchen saß im Hut!",
          "Itu cuma bayangan. Kelinci aslinya di dalam topi!", "Тот был просто тенью. Настоящий кролик сидел в шляпе!",
          "あれはただの影。本物のウサギはぼうしの中！", "그건 그림자일 뿐이에요. 진짜 토끼는 모자 속에 있었죠!"),
    hints=[L("Is everything here really alive?", "Mọi thứ ở đây đều là thật sao?", "¿Todo aquí está vivo de verdad?",
             "Tudo aqui está vivo de verdade?", "Tout ici est-il vraiment vivant ?", "Lebt hier wirklich alles?",
             "Apakah semua di sini benar-benar hidup?", "Всё ли здесь по-настоящему живое?", "ここにあるもの、ぜんぶ本物？",
             "여기 있는 게 전부 진짜 살아 있을까요?"),
           L("The big one is two fingers in the lamp. Start from the hat.", "Con to là hai ngón tay trước đèn. Bắt đầu từ chiếc mũ.",
             "El grande son dos dedos ante la lámpara. Empieza en el sombrero.", "O grande são dois dedos na frente da lâmpada. Comece na cartola.",
             "Le grand, ce sont deux doigts devant la lampe. Pars du chapeau.", "Der Große sind zwei Finger vor der Lampe. Fang beim Hut an.",
             "Yang besar itu dua jari di depan lampu. Mulai dari topi.", "Большой — это два пальца перед фонариком. Начни со шляпы.",
             "大きいのはライトの前の指2本。ぼうしからスタート。", "큰 건 전등 앞의 손가락 두 개예요. 모자에서 시작해요.")]))

# 47 -------------------------------------------------------------- drag
# The "other dog" is the dog's own reflection: a bone changes nothing, the
# mirror moved away ends the quarrel. Moved, it stands on the floor by the
# wall, turned so its back faces the dog.
MIRROR = (1.3, -0.9)
level("DRAG isNear false", "the dog barks at its own reflection: the bone is ignored, moving the mirror away stops the barking", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Mirror:DragDrop",
         "subDrags": ["Bone:DragDrop"], "distance": 1.6, "isNear": False, "isChangePosition": True, "targetChange": "MirrorAway",
         "InteractionInfo": {"target": "MirrorSpot", "anims": ["Dog:SkeletonAnimation"]},
         "showAnim": ["Dog:SkeletonAnimation"], "showArt": ["Dog/Huh:SpriteRenderer", "Mirror/Back:SpriteRenderer"],
         "hideArt": ["Dog/Bark:SpriteRenderer", "Mirror/Glass:SpriteRenderer", "Mirror/Twin:SpriteRenderer",
                     "Mirror/TwinBark:SpriteRenderer", "Mirror/Shine:SpriteRenderer"]},
        root_skel({"bone": clip(1.2, show("Dog/NoTime", 0, 1.2), shake("Dog", (-1.3, -1.3), 0.1), wiggle("Mirror/Twin", 0.1, 8))}),
    ],
    "children": bg("#e8eaf6", True, "#bcaaa4", -3.7) + [
        rect("Skirting", (0, -2.1), [8, 0.14], "#8d6e63", -85),
        e("Frame", "🖼️", (-1.5, 1.3), 1.2, 3),
        e("Dog", "🐕", (-1.3, -1.3), 1.9, 10, flipX=True, comps=[skel({
            "2": clip(0.6, hop("", (-1.3, -1.3), 0.3, 0, 0.6)), "3": clip(1.5, rock("", 4, 1.5))})],
          children=[e("Bark", "🗯️", (0.9, 1.0), 0.75, 30, comps=[skel({"b": clip(1.2, pulse("", 1, 1.2, 0, 0.4))},
                                                                      animation="b", loop=True)]),
                    e("NoTime", "😤", (-0.3, 1.2), 0.6, 31, active=False),
                    e("Huh", "❓", (0.6, 1.1), 0.6, 31, active=False)]),
        obj("MirrorSpot", MIRROR), obj("MirrorAway", (1.95, -1.55)),
        obj("Mirror", MIRROR, [circle(1.0), {"type": "DragDrop", "autoBack": False}], children=[
            obj("Frame", (0, 0), [sr("shape:roundrect", [1.55, 2.5], 8, "#8d6e63")]),
            obj("Back", (0, 0), [sr("shape:roundrect", [1.3, 2.25], 9, "#a1887f")], active=False),
            obj("Glass", (0, 0), [sr("shape:roundrect", [1.3, 2.25], 9, "#d6eef8")]),
            e("Twin", "🐕", (0, -0.35), 1.15, 10),
            e("TwinBark", "🗯️", (-0.45, 0.5), 0.45, 11, flipX=True),
            obj("Shine", (0.35, 0.6), [sr("shape:roundrect", [0.12, 0.9], 12, [1, 1, 1, 0.7])], rotation=-20),
            obj("Stand", (0, -1.35), [sr("shape:roundrect", [1.0, 0.18], 8, "#6d4c41")]),
            marker((0, 1.7), "👆")]),
        e("Bone", "🦴", (0.0, -2.6), 0.9, 20, comps=[circle(0.5), {"type": "DragDrop"},
            drop_reaction("Dog", [react("bone"), act("WrongOption")], 1.3)]),
        tick((-0.2, 1.9)),
    ],
    "wrong": [{"drag": "Bone", "to": "Dog"}],
    "solution": [{"drag": "Mirror", "to": [1.75, 1.3]}],
}, dict(
    q=L("Make the dog stop barking!", "Làm cho chú chó thôi sủa!", "¡Haz que el perro deje de ladrar!", "Faça o cachorro parar de latir!",
        "Fais taire le chien !", "Bring den Hund zum Schweigen!", "Buat anjing itu berhenti menggonggong!", "Сделай так, чтобы пёс перестал лаять!",
        "犬がほえるのをやめさせて！", "강아지가 그만 짖게 해 주세요!"),
    win=L("It was barking at itself. No mirror, no rival!", "Nó sủa chính mình đấy. Không gương, không đối thủ!",
          "Se ladraba a sí mismo. ¡Sin espejo no hay rival!", "Ele latia para si mesmo. Sem espelho, sem rival!",
          "Il aboyait contre lui-même. Pas de miroir, pas de rival !", "Er hat sich selbst angebellt. Kein Spiegel, kein Rivale!",
          "Ia menggonggongi dirinya sendiri. Tanpa cermin, tanpa saingan!", "Он лаял сам на себя. Нет зеркала — нет соперника!",
          "自分にほえてたんだ。鏡がなければライバルもいない！", "자기 자신에게 짖고 있었어요. 거울이 없으면 라이벌도 없죠!"),
    hints=[L("Look closely at the other dog.", "Nhìn kỹ con chó kia xem.", "Mira bien al otro perro.", "Olhe bem para o outro cachorro.",
             "Regarde bien l'autre chien.", "Schau dir den anderen Hund genau an.", "Perhatikan anjing yang satu lagi.",
             "Присмотрись к другой собаке.", "もう1ぴきの犬をよく見て。", "다른 강아지를 자세히 봐요."),
           L("That's a mirror. Move it away.", "Đó là cái gương. Dời nó đi.", "Es un espejo. Apártalo.", "É um espelho. Tire-o dali.",
             "C'est un miroir. Déplace-le.", "Das ist ein Spiegel. Schieb ihn weg.", "Itu cermin. Pindahkan.", "Это зеркало. Убери его.",
             "それは鏡。どかして。", "그건 거울이에요. 치워요.")]))

# 48 ------------------------------------------------------------- erase
# The cat rolls over and shows its belly: a trap every cat owner knows. A
# scratch under the chin makes it purr.
CAT48 = (0.0, -0.6)
level("ERASE", "the cat showing its belly is a trap (claws out); a scratch under its chin makes it purr", {
    "components": [
        {"type": "LevelErase", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainEraseList": ["Chin:ScratchSurface"],
         "subEraseList": ["Belly:ScratchSurface"], "eraser": "Hand", "percentpass": 0.5,
         "showAnim": ["Cat:SkeletonAnimation"], "showArt": ["Purr:SpriteRenderer", "Happy:SpriteRenderer"]},
        root_skel({"belly": clip(1.0, show("Claws", 0, 1.0), show("Cross", 0, 1.0), shake("Cat", CAT48))}),
    ],
    "children": bg("#e8eaf6", True, "#c5cae9", -3.3) + [
        rect("Rug", (0.0, -1.7), [4.8, 1.2], "#ef9a9a", -60, "circle"),
        e("Cat", "🐈", CAT48, 3.0, 10, rotation=180, flipX=True,
          comps=[skel({"2": clip(0.6, pulse("", 1, 1.06, 0, 0.6)), "3": clip(1.0, breathe("", 1, 1.03))})],
          ),
        e("Cross", "😾", (-1.6, 0.4), 0.7, 30, active=False), e("Happy", "😻", (-1.6, 0.4), 0.7, 30, active=False),
        scratch("Belly", (CAT48[0] + 0.25, CAT48[1] - 0.15), [1.3, 0.7], "shape:circle", [1, 0.95, 0.85, 0.85], order=12, brush=0.35,
                extra=[scratch_reaction([react("belly"), act("WrongOption")], 0.3)]),
        scratch("Chin", (CAT48[0] - 0.8, CAT48[1] - 0.75), [0.55, 0.4], "shape:circle", [1, 0.95, 0.85, 0.85], order=12, brush=0.25,
                kids=[marker((0, 0.8), "👇")]),
        e("Claws", "🐾", (0.3, 0.6), 0.7, 30, active=False),
        e("Purr", "🎶", (-0.4, -2.4), 0.6, 30, active=False),
        e("Yarn", "🧶", (-1.9, -2.5), 0.8, 8),
        e("Hand", "✋", (0, 0), 0.8, 40, active=False),
        tick((-1.6, 1.8)),
    ],
    "wrong": [{"scratch": "Belly", "share": 0.6}],
    "solution": [{"scratch": "Chin", "share": 0.7}],
}, dict(
    q=L("The cat rolled over. Make it purr!", "Chú mèo nằm ngửa ra. Làm nó kêu gừ gừ nào!", "El gato se puso panza arriba. ¡Haz que ronronee!",
        "O gato virou de barriga para cima. Faça ele ronronar!", "Le chat s'est mis sur le dos. Fais-le ronronner !",
        "Die Katze hat sich auf den Rücken gerollt. Bring sie zum Schnurren!", "Kucing itu berguling. Buat ia mendengkur!",
        "Кот перевернулся на спину. Сделай так, чтобы он замурлыкал!", "ネコがおなかを見せた。ゴロゴロ言わせて！",
        "고양이가 벌러덩 누웠어요. 골골송을 부르게 해요!"),
    win=L("A belly on show is a trap. Cats love a chin scratch!", "Cái bụng phơi ra là cái bẫy. Mèo thích được gãi cằm!",
          "Una barriga al aire es una trampa. ¡A los gatos les encanta que les rasquen la barbilla!",
          "Barriga à mostra é armadilha. Gatos adoram carinho no queixo!", "Un ventre offert, c'est un piège. Les chats adorent qu'on leur gratte le menton !",
          "Ein gezeigter Bauch ist eine Falle. Katzen lieben Kraulen am Kinn!", "Perut yang dipamerkan itu jebakan. Kucing suka digaruk dagunya!",
          "Подставленный живот — ловушка. Коты обожают, когда чешут подбородок!", "見せたおなかはワナ。ネコはあごをなでられるのが好き！",
          "보여 준 배는 함정이에요. 고양이는 턱 긁어 주는 걸 좋아해요!"),
    hints=[L("Many cats say no to belly rubs, even when they show it.", "Nhiều chú mèo không thích bị xoa bụng, dù có phơi bụng ra.",
             "A muchos gatos no les gusta que les toquen la barriga, aunque la enseñen.", "Muitos gatos não gostam de carinho na barriga, mesmo mostrando.",
             "Beaucoup de chats refusent qu'on touche leur ventre, même s'ils le montrent.", "Viele Katzen mögen keinen Bauch-Kraul, auch wenn sie ihn zeigen.",
             "Banyak kucing tak suka perutnya digosok, meski ia memamerkannya.", "Многие коты не любят, когда трогают живот, даже если подставляют его.",
             "おなかを見せても、さわられるのはいやなネコが多い。", "배를 보여 줘도 만지는 건 싫어하는 고양이가 많아요."),
           L("Try under its chin.", "Thử gãi dưới cằm nó.", "Prueba bajo la barbilla.", "Tente embaixo do queixo.", "Essaie sous le menton.",
             "Versuch es unterm Kinn.", "Coba di bawah dagunya.", "Попробуй под подбородком.", "あごの下をためしてみて。", "턱 밑을 긁어 봐요.")]))

# 49 -------------------------------------------------------------- find
# Each chick sits among round yellow things of its own size and passes for
# one of them: a lemon in the fruit bowl, a ball in the basket, a
# flower in the grass. The lemons are the decoys.
BLOSSOMS = [(-2.1, -2.55), (-1.45, -2.95), (-0.85, -2.45), (0.45, -2.95), (1.05, -2.5), (-0.25, -2.4)]
level("FIND tray", "the chicks pass for a lemon in the bowl, a ball in the basket and a flower in the grass; the lemons are decoys", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick",
         "listMainEvidence": ["C1:Evidence", "C2:Evidence", "C3:Evidence"], "listSubEvidence": ["Lemon:Evidence"],
         "collectionGroup": "Tray", "showAnim": ["Tray:SkeletonAnimation", "Hen:SkeletonAnimation"]},
        root_skel({"lemon": clip(0.9, show("Sour", 0, 0.9), wiggle("Hen", 0, 10))}),
    ],
    "children": bg("#fffde7", True, "#c5e1a5", -3.7) + [
        rect("Table", (1.25, 0.2), [2.6, 0.2], "#8d6e63", 4), rect("TableLeg", (1.25, -0.6), [0.22, 1.5], "#6d4c41", 3),
        e("LemonA", "🍋", (0.55, 1.0), 0.6, 6, rotation=20), e("LemonB", "🍋", (1.95, 1.0), 0.6, 6, rotation=-15),
        evidence("Lemon", "🍋", (1.5, 1.02), small=0.6, order=6, rot=40, extra=[react("lemon"), act("WrongOption")]),
        evidence("C1", "🐥", (1.02, 0.95), small=0.52, order=6),
        e("LemonC", "🍋", (1.3, 0.86), 0.55, 7, rotation=-30),
        rect("Tray2", (1.25, 0.55), [2.3, 0.5], "#a1887f", 8, "roundrect"),
        rect("TrayRim", (1.25, 0.75), [2.4, 0.12], "#8d6e63", 9, "roundrect"),
        rect("Ball1", (-2.05, 0.68), [0.5, 0.5], "#fdd835", 6, "circle"), rect("Ball2", (-1.02, 0.66), [0.5, 0.5], "#fdd835", 6, "circle"),
        rect("Ball3", (-1.78, 0.95), [0.5, 0.5], "#fbc02d", 5, "circle"), rect("Ball4", (-1.25, 0.98), [0.5, 0.5], "#fbc02d", 5, "circle"),
        evidence("C2", "🐥", (-1.53, 0.6), small=0.52, order=6),
        e("Basket", "🧺", (-1.55, 0.2), 1.7, 8),
    ] + [e("Flower%d" % i, "🌼", p, 0.62, 6, color=[1, 0.85, 0.2]) for i, p in enumerate(BLOSSOMS)] + [
        evidence("C3", "🐥", (-0.3, -3.0), small=0.5, order=6),
        e("FlowerFront", "🌼", (-0.05, -3.12), 0.5, 7, color=[1, 0.85, 0.2]),
        e("Hen", "🐔", (1.35, -1.75), 1.4, 10, comps=[skel({"3": clip(1.0, hop("", (1.35, -1.75), 0.3, 0, 1.0))})]),
        e("Sour", "😖", (1.35, -1.1), 0.6, 120, active=False),
        tray(3, "🐥", (0, 3.2 - 0.7)), bg_fade(), tick((-0.3, -1.0)),
    ],
    "wrong": [{"open": "Lemon"}],
    "solution": [{"open": "C1"}, {"open": "C2"}, {"open": "C3"}],
}, dict(
    q=L("Find the 3 lost chicks", "Tìm 3 chú gà con đi lạc", "Encuentra los 3 pollitos perdidos", "Encontre os 3 pintinhos perdidos",
        "Trouve les 3 poussins perdus", "Finde die 3 verlorenen Küken", "Temukan 3 anak ayam yang hilang", "Найди 3 потерявшихся цыплёнка",
        "まいごのヒヨコ3羽をさがして", "길 잃은 병아리 3마리를 찾으세요"),
    win=L("A lemon, a tennis ball, a flower? No: chicks!", "Quả chanh, bóng tennis, bông hoa? Không: gà con!",
          "¿Un limón, una pelota, una flor? ¡No: pollitos!", "Um limão, uma bola, uma flor? Não: pintinhos!",
          "Un citron, une balle, une fleur ? Non : des poussins !", "Zitrone, Tennisball, Blume? Nein: Küken!",
          "Lemon, bola tenis, bunga? Bukan: anak ayam!", "Лимон, мячик, цветок? Нет, цыплята!",
          "レモン、テニスボール、花？いいえ、ヒヨコ！", "레몬, 테니스공, 꽃? 아니, 병아리!"),
    hints=[L("Chicks are small, round and yellow. So are other things here.", "Gà con nhỏ, tròn và vàng. Ở đây còn nhiều thứ như thế.",
             "Los pollitos son pequeños, redondos y amarillos. Aquí hay más cosas así.",
             "Pintinhos são pequenos, redondos e amarelos. Outras coisas aqui também.",
             "Les poussins sont petits, ronds et jaunes. D'autres choses ici aussi.",
             "Küken sind klein, rund und gelb. Anderes hier auch.", "Anak ayam kecil, bulat, dan kuning. Benda lain di sini juga.",
             "Цыплята маленькие, круглые и жёлтые. Тут много такого.", "ヒヨコは小さくて丸くて黄色。ほかにもそんな物がある。",
             "병아리는 작고 동그랗고 노래요. 여기 그런 게 많아요."),
           L("Check each lemon in the bowl: does one have feet?", "Xem từng quả chanh trong bát: quả nào có chân?",
             "Mira cada limón del bol: ¿alguno tiene patas?", "Veja cada limão da tigela: algum tem pezinhos?",
             "Regarde chaque citron du bol : l'un a-t-il des pattes ?", "Sieh dir jede Zitrone an: Hat eine Füße?",
             "Periksa tiap lemon di mangkuk: ada yang berkaki?", "Посмотри на лимоны в миске: у какого есть лапки?",
             "ボウルのレモンを1つずつ見て。足があるのは？", "그릇의 레몬을 하나씩 봐요. 발 달린 게 있나요?"),
           L("One tennis ball and one flower have a beak.", "Một quả bóng tennis và một bông hoa có mỏ.",
             "Una pelota y una flor tienen pico.", "Uma bola e uma flor têm bico.", "Une balle et une fleur ont un bec.",
             "Ein Tennisball und eine Blume haben einen Schnabel.", "Satu bola tenis dan satu bunga punya paruh.",
             "У одного мячика и одного цветка есть клюв.", "テニスボール1つと花1つにくちばしがある。", "테니스공 하나와 꽃 하나에 부리가 있어요.")]))

# 50 --------------------------------------------------------- magnifier
# The eyes over the newspaper are the tempting spy: through the lens it is
# only Grandpa reading. On the hottest day of the year the stone statue is
# sweating: it is the spy, painted grey.
STATUE = (0.9, -0.15)
PAPER = (-1.2, -1.35)
level("MAGNIFIER", "the eyes over the newspaper are Grandpa's; on a hot day the statue sweats: it is the spy painted grey", lens_level(
    ["Spy"],
    bg("#e3f2fd", True, "#9ccc65", -1.2, 3.2) + [
        e("Sun", "☀️", (-1.75, 2.45), 1.3, -80),
        e("Tree", "🌳", (-1.7, 0.9), 1.9, -20), shadow((-1.7, -0.05), 1.5, 0.3),
        rect("Plinth", (STATUE[0], STATUE[1] - 1.05), [1.2, 0.8], "#9e9e9e", 8),
        rect("PlinthTop", (STATUE[0], STATUE[1] - 0.62), [1.4, 0.18], "#bdbdbd", 9),
        shadow((STATUE[0], STATUE[1] - 1.45), 1.6, 0.3),
        rect("Bench", (PAPER[0], PAPER[1] - 0.45), [2.0, 0.2], "#8d6e63", 5, "roundrect"),
        rect("BenchBack", (PAPER[0], PAPER[1] + 0.15), [2.0, 0.18], "#8d6e63", 3, "roundrect"),
        rect("BenchLegL", (PAPER[0] - 0.8, PAPER[1] - 0.75), [0.14, 0.5], "#5d4037", 4),
        rect("BenchLegR", (PAPER[0] + 0.8, PAPER[1] - 0.75), [0.14, 0.5], "#5d4037", 4),
        shadow((PAPER[0], PAPER[1] - 1.0), 2.2, 0.3),
        e("Pigeon", "🐦", (-1.95, -2.75), 0.6, 10, flipX=True),
        e("Bush", "🌲", (1.5, -2.35), 1.2, 10),
    ],
    [e("Statue", "🗿", STATUE, 1.2, 10),
     e("Sweat", "💦", (STATUE[0] + 0.45, STATUE[1] + 0.35), 0.32, 11),
     e("Paper", "📰", PAPER, 1.3, 12), e("Eyes", "👀", (PAPER[0], PAPER[1] + 0.75), 0.55, 11)],
    [e("Spy", "🕵️", (STATUE[0], STATUE[1] + 0.05), 1.25, 41, color=[0.72, 0.72, 0.72, 1]),
     e("SpySweat", "💦", (STATUE[0] + 0.5, STATUE[1] + 0.4), 0.4, 42),
     e("Grandpa", "👴", (PAPER[0], PAPER[1] + 0.7), 0.9, 41), e("PaperToo", "📰", PAPER, 1.3, 42)],
    wrongs=[("Outside/Paper", "paper"), ("Bush", "bush")],
    clips={"paper": clip(1.0, wiggle("Inside/PaperToo", 0, 6), show("Huh", 0, 1.0)),
           "bush": clip(1.0, wiggle("Bush", 0, 8), hop("Pigeon", (-1.95, -2.75), 0.5))},
    inside_clips={"2": clip(0.6, pulse("Spy", 1, 1.3, 0, 0.6)), "3": clip(1.0, rock("SpySweat", 10))},
    glass_at=(0.0, -2.75), hint_at=(-1.0, 2.45), hint_emoji="👈", tick_at=(-0.3, 0.5),
    extra=[e("Huh", "❓", (PAPER[0] + 0.7, PAPER[1] + 1.3), 0.6, 70, active=False)]), dict(
    q=L("A spy is watching the park. Where is he?", "Một điệp viên đang theo dõi công viên. Ở đâu?",
        "Un espía vigila el parque. ¿Dónde está?", "Um espião vigia o parque. Onde ele está?",
        "Un espion surveille le parc. Où est-il ?", "Ein Spion beobachtet den Park. Wo ist er?",
        "Seorang mata-mata mengawasi taman. Di mana dia?", "Шпион следит за парком. Где он?",
        "スパイが公園を見はってる。どこ？", "스파이가 공원을 지켜보고 있어요. 어디 있을까요?"),
    win=L("Statues don't sweat! A real spy doesn't peek over a newspaper.", "Tượng đá đâu có đổ mồ hôi! Điệp viên thật chẳng ló mắt sau tờ báo.",
          "¡Las estatuas no sudan! Un espía de verdad no asoma tras el periódico.", "Estátua não sua! Espião de verdade não espia atrás do jornal.",
          "Les statues ne transpirent pas ! Un vrai espion ne guette pas derrière un journal.",
          "Statuen schwitzen nicht! Ein echter Spion lugt nicht über die Zeitung.",
          "Patung tidak berkeringat! Mata-mata sejati tak mengintip dari balik koran.",
          "Статуи не потеют! Настоящий шпион не выглядывает из-за газеты.",
          "石像はあせをかかない！本物のスパイは新聞からのぞいたりしない。",
          "조각상은 땀을 안 흘려요! 진짜 스파이는 신문 뒤에서 엿보지 않아요."),
    hints=[L("It's the hottest day of the year. Who feels it?", "Hôm nay nóng nhất năm. Ai thấy nóng?",
             "Es el día más caluroso del año. ¿Quién lo nota?", "É o dia mais quente do ano. Quem sente o calor?",
             "C'est le jour le plus chaud de l'année. Qui a chaud ?", "Es ist der heißeste Tag des Jahres. Wem ist heiß?",
             "Hari ini hari terpanas tahun ini. Siapa yang kepanasan?", "Сегодня самый жаркий день в году. Кому жарко?",
             "今日は一年でいちばん暑い日。暑がってるのはだれ？", "오늘은 일 년 중 가장 더운 날이에요. 누가 더워할까요?"),
           L("Something made of stone has a drop on it.", "Có thứ bằng đá lại dính giọt nước.", "Algo de piedra tiene una gota.",
             "Algo de pedra tem uma gota.", "Quelque chose en pierre a une goutte.", "Etwas aus Stein hat einen Tropfen.",
             "Ada benda dari batu yang bertetes air.", "На чём-то каменном есть капля.", "石でできたものにしずくがついてる。",
             "돌로 된 무언가에 물방울이 맺혀 있어요.")]))

