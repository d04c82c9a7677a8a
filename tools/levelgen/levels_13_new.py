# New tap, drag, scratch and option levels; the last of them is the finale.
# They join the end of the list; the play order is set after every module.
from lib import *

L = lambda *s: list(s)  # noqa: E731  ten texts, in lib.LANGS order

# ------------------------------------------------------------------ tap
# Three equal candles lit together: the tallest burned the least, so it was
# blown out first. The eye goes to the stub.
TABLE_Y = -1.5
CANDLES = {"Tall": (-1.4, 2.5, "#ef9a9a"), "Mid": (0.0, 1.6, "#90caf9"), "Short": (1.4, 0.7, "#a5d6a7")}


def candle(name, x, h, color, actions, flame=False):
    y = TABLE_Y + h / 2
    kids = [obj("Wick", (0, h / 2 + 0.1), [sr("shape:roundrect", [0.07, 0.24], 12, "#3e2723")]),
            obj("Drip", (-0.22, h / 2 - 0.12), [sr("shape:roundrect", [0.14, 0.32], 12, color)]),
            obj("Smoke", (0, h / 2 + 0.5), None, children=[
                obj("Puff%d" % i, (0.08 * (i % 2) - 0.04, 0.22 * i), [sr("shape:circle", 0.2 - 0.04 * i, 13, [0.85, 0.85, 0.9, 0.6 - 0.15 * i])])
                for i in range(3)])]
    if flame:
        kids.append(e("Flame", "🔥", (0, h / 2 + 0.45), 0.6, 14, active=False))
    return obj(name, (x, y), [sr("shape:roundrect", [0.75, h], 11, color), box(1.0, h + 0.6), button(actions),
                              skel({"2": clip(0.6, pulse("", 1, 1.08, 0, 0.6)), "3": clip(1.0, stay("", (x, y)))})],
               children=kids)


level("NORMAL", "three equal candles were lit together; the tallest burned least, so it was blown out first", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Tall:SkeletonAnimation"], "showArt": ["Tall/Flame:SpriteRenderer", "Kid/Aha:SpriteRenderer"],
         "hideArt": ["Tall/Smoke/Puff0:SpriteRenderer", "Tall/Smoke/Puff1:SpriteRenderer", "Tall/Smoke/Puff2:SpriteRenderer"]},
        root_skel({"short": clip(0.9, wiggle("Short", 0, 8), show("Clock", 0, 0.9)),
                   "mid": clip(0.9, wiggle("Mid", 0, 8), show("Clock", 0, 0.9))}),
    ],
    "children": bg("#3e4a61", True, "#4e342e", -3.4) + [
        rect("Window", (1.4, 2.2), [1.6, 1.3], "#1a237e", -80, "roundrect"), e("Moon", "🌙", (1.6, 2.3), 0.6, -79),
        rect("Table", (0, TABLE_Y - 0.25), [5.6, 0.5], "#8d6e63", 5, "roundrect"),
        rect("Leg1", (-2.3, TABLE_Y - 1.3), [0.3, 1.8], "#6d4c41", 4), rect("Leg2", (2.3, TABLE_Y - 1.3), [0.3, 1.8], "#6d4c41", 4),
        glow((-1.4, TABLE_Y + 2.65), 0.9),
        candle("Tall", -1.4, 2.5, "#ef9a9a", [act("RightOption")], flame=True),
        candle("Mid", 0.0, 1.6, "#90caf9", [act("WrongOption"), react("mid")]),
        candle("Short", 1.4, 0.7, "#a5d6a7", [act("WrongOption"), react("short")]),
        e("Clock", "⏳", (0.7, 1.6), 0.8, 30, active=False),
        e("Kid", "🧒", (0.0, -2.7), 1.4, 20, children=[e("Aha", "💡", (0.8, 0.7), 0.6, 21, active=False)]),
        tick((1.5, -2.5)),
    ],
    "wrong": [{"tap": "Short"}, {"tap": "Mid"}],
    "solution": [{"tap": "Tall"}],
}, dict(
    q=L("Three equal candles lit together: which was blown out first?",
        "Ba cây nến giống hệt nhau được thắp cùng lúc. Cây nào bị thổi tắt đầu tiên?",
        "Tres velas iguales se encendieron a la vez. ¿Cuál se apagó primero?",
        "Três velas iguais foram acesas juntas. Qual foi apagada primeiro?",
        "Trois bougies identiques ont été allumées ensemble. Laquelle a été soufflée en premier ?",
        "Drei gleiche Kerzen wurden zusammen angezündet. Welche wurde zuerst ausgeblasen?",
        "Tiga lilin yang sama dinyalakan bersamaan. Mana yang pertama ditiup padam?",
        "Три одинаковые свечи зажгли вместе. Какую задули первой?",
        "同じろうそく3本に同時に火をつけた。最初にふき消したのはどれ？",
        "똑같은 양초 세 개에 동시에 불을 붙였어요. 가장 먼저 끈 것은?"),
    win=L("The tallest! It burned for the shortest time.", "Cây cao nhất! Nó cháy trong thời gian ngắn nhất.",
          "¡La más alta! Fue la que menos tiempo ardió.", "A mais alta! Foi a que queimou menos tempo.",
          "La plus grande ! C'est elle qui a brûlé le moins longtemps.", "Die größte! Sie hat am kürzesten gebrannt.",
          "Yang paling tinggi! Ia menyala paling sebentar.", "Самая высокая! Она горела меньше всех.",
          "いちばん長いろうそく！燃えた時間がいちばん短いから。", "가장 긴 양초! 가장 짧게 탔으니까요."),
    hints=[L("A candle gets shorter the longer it burns.", "Nến càng cháy lâu càng ngắn lại.", "Una vela se acorta cuanto más arde.",
             "Uma vela fica mais curta quanto mais queima.", "Plus une bougie brûle, plus elle raccourcit.",
             "Je länger eine Kerze brennt, desto kürzer wird sie.", "Makin lama lilin menyala, makin pendek ia.",
             "Чем дольше горит свеча, тем она короче.", "ろうそくは長く燃えるほど短くなる。", "양초는 오래 탈수록 짧아져요."),
           L("Which one has burned the least?", "Cây nào cháy ít nhất?", "¿Cuál se ha gastado menos?", "Qual gastou menos?",
             "Laquelle a le moins fondu ?", "Welche ist am wenigsten abgebrannt?", "Mana yang paling sedikit terbakar?",
             "Какая сгорела меньше всех?", "いちばん減っていないのはどれ？", "가장 덜 탄 건 어느 것일까요?")]))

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
# A ping-pong ball at the bottom of a narrow pipe: the stick is too short and
# the hand too big; pour water in and the ball floats up.
PIPE = (0.3, -1.2)
BALL_LOW, BALL_HIGH = (0.3, -2.55), (0.3, 0.55)
level("DRAG", "the ball at the bottom of the pipe floats up when water is poured in; the stick is too short", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Jug:DragDrop",
         "subDrags": ["Stick:DragDrop"], "distance": 1.1, "isChangePosition": True, "targetChange": "PourAt",
         "InteractionInfo": {"target": "PipeTop", "anims": ["Water:SkeletonAnimation", "Ball:SkeletonAnimation"]},
         "showArt": ["Kid/Happy:SpriteRenderer", "Splash:SpriteRenderer"], "hideArt": ["Kid/Sad:SpriteRenderer"]},
        root_skel({"stick": clip(1.0, shake("Stick", (-1.9, 0.2)), show("Short", 0, 1.0))}),
    ],
    "children": bg("#e8f5e9", True, "#a1887f", -3.2) + [
        rect("PipeBack", PIPE, [0.95, 3.3], "#cfd8dc", 4, "rect"),
        obj("Water", (PIPE[0], -2.8), [sr("shape:rect", [0.85, 3.2], 5, [0.3, 0.65, 1, 0.75]),
                            skel({"2": clip(0.9, track("", "scale", [[0, [1, 0.001]], [0.9, [1, 1]]], "smooth"),
                                            move("", (PIPE[0], -2.8), PIPE, 0.9)),
                                  "3": clip(1.0, stay("", PIPE))})], scale=[1, 0.001]),
        obj("Ball", BALL_LOW, [sr("shape:circle", 0.62, 6, "#fffde7"),
                               skel({"2": clip(0.9, move("", BALL_LOW, BALL_HIGH, 0.9)), "3": clip(1.0, bob("", BALL_HIGH, 0.06))})],
            children=[obj("Rim", (0, 0), [sr("shape:circle", 0.7, 5, "#bdbdbd")])]),
        rect("PipeL", (PIPE[0] - 0.52, PIPE[1]), [0.12, 3.4], "#78909c", 7),
        rect("PipeR", (PIPE[0] + 0.52, PIPE[1]), [0.12, 3.4], "#78909c", 7),
        rect("PipeFoot", (PIPE[0], PIPE[1] - 1.72), [1.3, 0.16], "#546e7a", 7),
        obj("PipeTop", (PIPE[0], PIPE[1] + 1.8)), obj("PourAt", (PIPE[0] + 0.7, PIPE[1] + 2.3)),
        e("Splash", "💦", (PIPE[0] - 0.7, PIPE[1] + 2.2), 0.6, 30, active=False),
        e("Paddle", "🏓", (-1.9, -2.6), 0.9, 10),
        e("Kid", "🧒", (1.9, -2.3), 1.3, 10, children=[e("Sad", "😢", (0.0, 0.9), 0.5, 11),
                                                       e("Happy", "😃", (0.0, 0.9), 0.5, 11, active=False)]),
        e("Stick", "🥢", (-1.9, 0.2), 1.1, 20, comps=[circle(0.6), {"type": "DragDrop"},
                                                     drop_reaction("PipeTop", [react("stick"), act("WrongOption")], 1.3)]),
        e("Short", "📏", (-1.0, 1.4), 0.6, 30, active=False),
        e("Jug", "🫗", (-1.9, 2.0), 1.1, 20, color=[0.55, 0.8, 1, 1], comps=[circle(0.6), {"type": "DragDrop"}], children=[marker((0.8, 0.0), "👈")]),
        tick((-1.6, -1.0)),
    ],
    "wrong": [{"drag": "Stick", "to": "PipeTop"}],
    "solution": [{"drag": "Jug", "to": "PipeTop"}],
}, dict(
    q=L("Get the ball out of the pipe", "Lấy quả bóng ra khỏi ống", "Saca la pelota del tubo", "Tire a bolinha do cano",
        "Sors la balle du tuyau", "Hol den Ball aus dem Rohr", "Keluarkan bola dari pipa", "Достань мячик из трубы",
        "パイプからボールを出して", "파이프에서 공을 꺼내요"),
    win=L("Ping-pong balls float: pour water in and up it comes!", "Bóng bàn nổi trên nước: đổ nước vào là nó trồi lên!",
          "Las pelotas de ping-pong flotan: ¡echa agua y sube sola!", "Bolinhas de pingue-pongue boiam: ponha água e ela sobe!",
          "Les balles de ping-pong flottent : verse de l'eau et elle remonte !", "Tischtennisbälle schwimmen: Wasser rein, und er kommt hoch!",
          "Bola pingpong mengapung: tuang air, ia naik sendiri!", "Мячики для пинг-понга не тонут: налей воды — и он всплывёт!",
          "ピンポン玉はうく。水を入れたら上がってきた！", "탁구공은 물에 떠요. 물을 부으면 올라와요!"),
    hints=[L("The pipe is too deep to reach into.", "Ống quá sâu, không với tới được.", "El tubo es demasiado hondo para alcanzarla.",
             "O cano é fundo demais para alcançar.", "Le tuyau est trop profond pour l'attraper.", "Das Rohr ist zu tief zum Hineingreifen.",
             "Pipanya terlalu dalam untuk dijangkau.", "Труба слишком глубокая, не дотянуться.", "パイプは深すぎて手がとどかない。",
             "파이프가 너무 깊어서 손이 안 닿아요."),
           L("What happens to a light ball in water?", "Quả bóng nhẹ thì sao khi gặp nước?", "¿Qué le pasa a una pelota ligera en el agua?",
             "O que acontece com uma bola leve na água?", "Que fait une balle légère dans l'eau ?", "Was macht ein leichter Ball im Wasser?",
             "Apa yang terjadi pada bola ringan di air?", "Что делает лёгкий мяч в воде?", "軽いボールを水に入れるとどうなる？",
             "가벼운 공은 물에서 어떻게 될까요?")]))

# ---------------------------------------------------------------- erase
# Grandpa blames the window; the mud is on his own glasses.
GP = (-0.2, -1.6)
level("ERASE", "grandpa says the window is dirty; the mud is on his glasses, the window is clean", {
    "components": [
        {"type": "LevelErase", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainEraseList": ["MudL:ScratchSurface", "MudR:ScratchSurface"],
         "subEraseList": ["Pane:ScratchSurface"], "eraser": "Sponge", "percentpass": 0.5,
         "showAnim": ["Grandpa:SkeletonAnimation"], "showArt": ["Grandpa/Wow:SpriteRenderer"], "hideArt": ["Fleck1:SpriteRenderer", "Fleck2:SpriteRenderer"]},
        root_skel({"pane": clip(1.0, show("Squeak", 0, 1.0), wiggle("Grandpa", 0.1, 6))}),
    ],
    "children": bg("#ffe0b2", True, "#a1887f", -3.4) + [
        rect("Frame", (0.6, 1.6), [3.6, 2.6], "#8d6e63", -70, "roundrect"),
        rect("View", (0.6, 1.6), [3.3, 2.3], "#81d4fa", -69),
        e("Tree", "🌳", (-0.3, 1.3), 1.4, -68), e("Sun", "☀️", (1.6, 2.2), 0.8, -68), e("Bird", "🐦", (1.0, 1.1), 0.5, -68),
        scratch("Pane", (0.6, 1.6), [3.3, 2.3], "shape:rect", [1, 1, 1, 0.22], order=-60, brush=0.6, kids=[
            obj("Shine1", (-1.0, 0.6), [sr("shape:roundrect", [0.12, 0.8], -59, [1, 1, 1, 0.5])], rotation=-30),
            obj("Shine2", (-0.75, 0.55), [sr("shape:roundrect", [0.08, 0.5], -59, [1, 1, 1, 0.5])], rotation=-30)]),
        e("Squeak", "✨", (1.8, 0.6), 0.7, 40, active=False),
        e("Grandpa", "👴", GP, 2.8, 10, comps=[skel({"2": clip(0.6, pulse("", 1, 1.06, 0, 0.6)), "3": clip(1.0, breathe("", 1, 1.03))})],
          children=[obj("Glasses", (0.0, 0.21), None, children=[
              obj("RimL", (-0.135, 0), [{"type": "LineRenderer", "width": 0.05, "color": "#37474f", "loop": True,
                                         "useWorldSpace": False, "order": 13, "positions": ring(0.11, 24)}]),
              obj("RimR", (0.145, 0), [{"type": "LineRenderer", "width": 0.05, "color": "#37474f", "loop": True,
                                        "useWorldSpace": False, "order": 13, "positions": ring(0.1, 24)}]),
              obj("Bridge", (0.005, 0.02), [sr("shape:roundrect", [0.05, 0.018], 13, "#37474f")])], scale=2.8),
              e("Wow", "😃", (1.3, 1.2), 0.6, 30, active=False)]),
        scratch("MudL", (GP[0] - 0.38, GP[1] + 0.22), [0.62, 0.5], "shape:circle", [0.45, 0.3, 0.15, 0.92], order=12, brush=0.28,
                kids=[marker((0, 0.9), "👇")]),
        scratch("MudR", (GP[0] + 0.4, GP[1] + 0.2), [0.5, 0.42], "shape:circle", [0.45, 0.3, 0.15, 0.92], order=12, brush=0.28),
        obj("Fleck1", (GP[0] + 0.1, GP[1] + 0.52), [sr("shape:circle", 0.14, 12, [0.45, 0.3, 0.15, 0.9])]),
        obj("Fleck2", (GP[0] - 0.75, GP[1] - 0.05), [sr("shape:circle", 0.1, 12, [0.45, 0.3, 0.15, 0.9])]),
        sponge(), tick((1.6, -0.2)),
    ],
    "wrong": [{"scratch": "Pane", "share": 0.6}],
    "solution": [{"scratch": "MudL", "share": 0.75}, {"scratch": "MudR", "share": 0.75}],
}, dict(
    q=L("Grandpa says the window is filthy. Clean it!", "Ông bảo cửa sổ bẩn quá. Lau sạch đi!", "El abuelo dice que la ventana está sucísima. ¡Límpiala!",
        "O vovô diz que a janela está imunda. Limpe!", "Papi dit que la fenêtre est toute sale. Nettoie-la !",
        "Opa sagt, das Fenster ist total schmutzig. Putz es!", "Kakek bilang jendelanya kotor sekali. Bersihkan!",
        "Дедушка говорит, что окно грязное. Вымой его!", "おじいちゃんが「窓がよごれてる」って。きれいにして！",
        "할아버지가 창문이 더럽대요. 닦아 주세요!"),
    win=L("The window was clean. Grandpa's glasses were not!", "Cửa sổ vẫn sạch. Kính của ông mới bẩn!",
          "La ventana estaba limpia. ¡Las gafas del abuelo, no!", "A janela estava limpa. Os óculos do vovô, não!",
          "La fenêtre était propre. Les lunettes de Papi, non !", "Das Fenster war sauber. Opas Brille nicht!",
          "Jendelanya bersih. Kacamata Kakek yang kotor!", "Окно было чистым. А вот дедушкины очки — нет!",
          "窓はきれいだった。よごれていたのはメガネ！", "창문은 깨끗했어요. 할아버지 안경이 더러웠죠!"),
    hints=[L("Is the window really dirty? Look at what Grandpa looks through.", "Cửa sổ bẩn thật sao? Nhìn thứ ông đang nhìn qua.",
             "¿De verdad está sucia? Mira a través de qué mira el abuelo.", "A janela está mesmo suja? Veja através do que o vovô olha.",
             "La fenêtre est-elle vraiment sale ? Regarde à travers quoi Papi regarde.", "Ist das Fenster wirklich schmutzig? Wodurch schaut Opa?",
             "Benarkah jendelanya kotor? Lihat apa yang Kakek pakai untuk melihat.", "Окно правда грязное? Посмотри, через что смотрит дедушка.",
             "窓は本当によごれてる？おじいちゃんは何を通して見てる？", "창문이 정말 더러울까요? 할아버지가 무엇을 통해 보는지 봐요."),
           L("Rub Grandpa's glasses.", "Lau kính cho ông.", "Frota las gafas del abuelo.", "Esfregue os óculos do vovô.", "Frotte les lunettes de Papi.",
             "Putz Opas Brille.", "Gosok kacamata Kakek.", "Протри дедушкины очки.", "おじいちゃんのメガネをこすって。", "할아버지 안경을 닦아요.")]))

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
        scratch("Balloon", (1.7, 1.1), 1.3, "emoji:🎈", order=8, brush=0.4),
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
         "showAnim": ["Car2:SkeletonAnimation"], "showArt": ["Dad:SpriteRenderer"]},
        root_skel({"other": clip(1.0, show("Neighbour/Nope", 0, 1.0), wiggle("Neighbour", 0, 8))}),
    ],
    "children": bg("#cfd8dc", True, "#eceff1", -3.6) + [
        e("Flake1", "❄️", (-2.2, 2.6), 0.5, 2), e("Flake2", "❄️", (2.2, 2.0), 0.4, 2), e("House", "🏠", (1.5, 2.2), 1.3, 1),
        e("Car1", "🚗", CARS["Car1"], 1.6, 10),
        e("Car2", "🚙", CARS["Car2"], 1.6, 10, comps=[skel({"2": clip(0.6, hop("", CARS["Car2"], 0.25, 0, 0.6)),
                                                           "3": clip(1.0, stay("", CARS["Car2"]))})]),
        e("Car3", "🚗", CARS["Car3"], 1.6, 10, color=[0.7, 0.85, 1, 1]),
        scratch("Snow1", (CARS["Car1"][0], CARS["Car1"][1] + 0.15), [2.2, 1.3], "shape:circle", "#ffffff", order=20, brush=0.45),
        scratch("Snow3", (CARS["Car3"][0], CARS["Car3"][1] + 0.15), [2.2, 1.3], "shape:circle", "#ffffff", order=20, brush=0.45),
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
# The knight tries to storm the castle; there is a doorbell by the gate.
d = option_level("the knight need not climb or throw: ringing the doorbell by the gate opens the castle", 1,
                 ("Knight", "🤺", (-0.9, -1.9), 1.7),
                 [("🪜", lib_row(1), (0.6, -0.4)), ("🪨", lib_row(2), (0.4, 0.8)), ("🔔", lib_row(3), (1.5, -1.3))],
                 "😓", ["King", "Ding", "Hooray"], [],
                 bg("#bbdefb", True, "#9ccc65", -3.4) + [
                     e("Castle", "🏰", (0.5, 0.9), 3.6, 2),
                     e("Hooray", "🎉", (0.5, 0.0), 0.8, 12, active=False, comps=[skel(dance_clip())]),
                     obj("Bellpush", (1.5, -0.7), [sr("shape:roundrect", [0.34, 0.5], 4, "#ffd54f")],
                         children=[obj("Button", (0, 0.05), [sr("shape:circle", 0.16, 5, "#e65100")])]),
                     e("King", "🤴", (1.9, -1.4), 1.0, 12, active=False, comps=[skel(dance_clip())]),
                     e("Ding", "🎶", (2.0, -0.4), 0.6, 12, active=False, comps=[skel(dance_clip())])],
                 hint_at=(1.5, -0.1), winning=3)
level("OPTION", "the knight need not climb or throw: ringing the doorbell by the gate opens the castle", d, dict(
    q=L("Get the knight into the castle", "Đưa hiệp sĩ vào lâu đài", "Haz que el caballero entre en el castillo", "Leve o cavaleiro para dentro do castelo",
        "Fais entrer le chevalier dans le château", "Bring den Ritter in die Burg", "Bawa ksatria masuk ke istana", "Помоги рыцарю попасть в замок",
        "騎士をお城の中に入れて", "기사를 성 안으로 들여보내요"),
    win=L("Why climb the walls? Just ring the bell!", "Sao phải trèo tường? Cứ bấm chuông là xong!", "¿Para qué trepar? ¡Basta con tocar el timbre!",
          "Para que escalar? É só tocar a campainha!", "Pourquoi escalader ? Il suffit de sonner !", "Wozu klettern? Einfach klingeln!",
          "Buat apa memanjat? Tekan saja belnya!", "Зачем лезть на стену? Просто позвони!", "かべをのぼらなくても、ベルをならせばいい！",
          "벽을 왜 올라요? 초인종을 누르면 되죠!"),
    hints=[L("Good knights have good manners.", "Hiệp sĩ giỏi thì lịch sự.", "Un buen caballero tiene buenos modales.", "Um bom cavaleiro tem bons modos.",
             "Un bon chevalier a de bonnes manières.", "Gute Ritter haben gute Manieren.", "Ksatria yang baik itu sopan.", "У хорошего рыцаря хорошие манеры.",
             "りっぱな騎士はお行儀がいい。", "훌륭한 기사는 예의가 발라요."),
           L("Look beside the gate.", "Nhìn bên cạnh cổng.", "Mira junto a la puerta.", "Olhe ao lado do portão.", "Regarde à côté de la porte.",
             "Schau neben das Tor.", "Lihat di samping gerbang.", "Посмотри рядом с воротами.", "門のよこを見て。", "성문 옆을 봐요.")]))

# --------------------------------------------------------------- option
# The robot looks sad; its chest shows an empty battery.
d = option_level("the sad robot is not sad but flat: its chest shows an empty battery; ice cream and a hug do nothing", 1,
                 ("Robot", "🤖", (0, 0.3), 2.3),
                 [("🍦", lib_row(1), (-0.3, 0.1)), ("🧸", lib_row(2), (0.4, -0.3)), ("🔋", lib_row(3), (0.0, -0.9))],
                 "😐", ["Charged", "Sparks"], ["Low", "Droop"],
                 bg("#e0f2f1", True, "#b0bec5", -3.4) + [
                     e("Low", "🪫", (0.0, -1.35), 0.75, 14, comps=[skel({"idle": clip(1.0)})]),
                     e("Droop", "😞", (1.3, 1.6), 0.6, 14, comps=[skel({"idle": clip(1.0)})]),
                     e("Charged", "🔋", (0.0, -1.35), 0.75, 15, active=False, comps=[skel(dance_clip())]),
                     e("Sparks", "⚡", (1.3, 1.6), 0.7, 15, active=False, comps=[skel(dance_clip())]),
                     e("Plug", "🔌", (-2.0, -1.9), 0.8, 5)],
                 hint_at=(0.0, -0.6), winning=3)
level("OPTION", "the sad robot is not sad but flat: its chest shows an empty battery; ice cream and a hug do nothing", d, dict(
    q=L("Cheer up the sad robot!", "Làm chú rô-bốt buồn vui lên!", "¡Anima al robot triste!", "Anime o robô triste!", "Remonte le moral du robot triste !",
        "Mach den traurigen Roboter wieder froh!", "Hibur robot yang sedih!", "Развесели грустного робота!", "しょんぼりロボットを元気にして！",
        "슬픈 로봇의 기운을 북돋아 줘요!"),
    win=L("It wasn't sad, just flat. Fully charged!", "Nó không buồn, chỉ hết pin thôi. Đầy pin rồi!", "No estaba triste, solo sin batería. ¡Cargado!",
          "Não estava triste, só sem bateria. Carregado!", "Il n'était pas triste, juste à plat. Rechargé !", "Er war nicht traurig, nur leer. Voll geladen!",
          "Ia tidak sedih, cuma kehabisan baterai. Penuh lagi!", "Он не грустил, а просто разрядился. Заряжен!", "悲しいんじゃなくて電池切れ。満タン！",
          "슬픈 게 아니라 배터리가 없었어요. 충전 완료!"),
    hints=[L("Robots don't eat ice cream.", "Rô-bốt đâu có ăn kem.", "Los robots no comen helado.", "Robôs não tomam sorvete.", "Les robots ne mangent pas de glace.",
             "Roboter essen kein Eis.", "Robot tidak makan es krim.", "Роботы не едят мороженое.", "ロボットはアイスを食べない。", "로봇은 아이스크림을 안 먹어요."),
           L("Look at its chest.", "Nhìn ngực nó xem.", "Mira su pecho.", "Olhe o peito dele.", "Regarde sa poitrine.", "Schau auf seine Brust.",
             "Lihat dadanya.", "Посмотри на его грудь.", "むねのところを見て。", "가슴을 봐요.")]))

# --------------------------------------------------------------- option
# The penguin wants to fly: feathers it has, a kite would drop it; a plane
# ticket does it.
d = option_level("penguins cannot fly with feathers or a kite, but they can fly in a plane: give it a ticket", 1,
                 ("Penguin", "🐧", (-0.6, -1.6), 1.8),
                 [("🪶", lib_row(1), (-0.2, -1.0)), ("🪁", lib_row(2), (0.1, 0.4)), ("🎫", lib_row(3), (-0.2, -1.2))],
                 "😒", ["Plane", "Wave"], ["Penguin"],
                 bg("#e1f5fe", True, "#eceff1", -3.4) + [
                     e("Cloud", "☁️", (-1.6, 2.2), 1.0, 1), e("Sky", "✈️", (1.5, 2.1), 0.9, 1),
                     e("Ice", "🧊", (1.7, -2.0), 0.9, 5), e("Fish", "🐟", (1.3, -2.6), 0.5, 5),
                     e("Plane", "🛫", (0.6, 0.6), 1.8, 12, active=False, comps=[skel(dance_clip())]),
                     e("Wave", "🐧", (0.2, 0.95), 0.5, 13, active=False, comps=[skel(dance_clip())])],
                 hint_at=(-0.6, -0.4), winning=3)
level("OPTION", "penguins cannot fly with feathers or a kite, but they can fly in a plane: give it a ticket", d, dict(
    q=L("Help the penguin fly", "Giúp chim cánh cụt bay", "Ayuda al pingüino a volar", "Ajude o pinguim a voar", "Aide le manchot à voler",
        "Hilf dem Pinguin zu fliegen", "Bantu penguin terbang", "Помоги пингвину полететь", "ペンギンを空に飛ばして", "펭귄이 날 수 있게 도와줘요"),
    win=L("Penguins can't fly. But they can take a plane!", "Chim cánh cụt không biết bay. Nhưng đi máy bay thì được!",
          "Los pingüinos no vuelan. ¡Pero pueden ir en avión!", "Pinguins não voam. Mas podem ir de avião!",
          "Les manchots ne volent pas. Mais ils peuvent prendre l'avion !", "Pinguine können nicht fliegen. Aber Flugzeug fahren schon!",
          "Penguin tak bisa terbang. Tapi bisa naik pesawat!", "Пингвины не летают. Но могут полететь на самолёте!",
          "ペンギンは飛べない。でも飛行機なら飛べる！", "펭귄은 못 날아요. 하지만 비행기는 탈 수 있죠!"),
    hints=[L("No feather or toy will lift this bird.", "Không lông vũ hay đồ chơi nào nhấc nổi chú chim này.", "Ninguna pluma ni juguete levantará a este pájaro.",
             "Nenhuma pena ou brinquedo vai erguer esta ave.", "Aucune plume ni aucun jouet ne soulèvera cet oiseau.",
             "Keine Feder und kein Spielzeug hebt diesen Vogel hoch.", "Bulu atau mainan tak akan mengangkat burung ini.",
             "Ни перо, ни игрушка не поднимут эту птицу.", "羽もおもちゃも、この鳥は持ち上げられない。", "깃털도 장난감도 이 새를 띄울 수 없어요."),
           L("How do people fly?", "Con người bay bằng cách nào?", "¿Cómo vuelan las personas?", "Como as pessoas voam?", "Comment les gens volent-ils ?",
             "Wie fliegen Menschen?", "Bagaimana manusia terbang?", "Как летают люди?", "人はどうやって空を飛ぶ？", "사람은 어떻게 날까요?")]))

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
                                                      *[drop_reaction("Party/" + n, [react(n.lower()), act("WrongOption")], 0.9) for n in FRIENDS]],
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
