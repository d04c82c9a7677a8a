# Levels 51-60, the hardest; the last one ends on the crocodile that looks like a log.
from lib import *

L = lambda *s: list(s)  # noqa: E731

# 51 --------------------------------------------------------------- tap
# Three parcels at the door, each with its weight on the label. The big box
# says 500 g and the middle one 900 g, the biggest number; the little box
# says 3 kg, which is more than both: read the units, not the size.
FLOOR = -2.2


def parcel(name, x, size, label, actions, extra=None, kids=()):
    y = FLOOR - 0.35 + size / 2
    # Every label is written the same size, so the little box's reads as well as the big one's.
    tag = obj("Tag", (0.0, -size * 0.12), [sr("shape:roundrect", [1.05, 0.46], 12, "#ffffff")],
              children=[obj("Text", (0, 0), [sr("text:" + label, 0.34, 13, "#263238")])])
    return [shadow((x, FLOOR - 0.4), size * 1.05, 0.25, 0.18, -20, name + "Shadow"),
            e(name, "📦", (x, y), size, 10, comps=[box(size * 0.9, size * 0.9), button(actions)] + (extra or []),
              children=[tag] + list(kids))]


level("NORMAL", "three parcels with weight labels: the big box says 500 g, the middle 900 g, the little box 3 kg is the heaviest", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Small:SkeletonAnimation"], "showArt": ["Small/Thud:SpriteRenderer"]},
        root_skel({"big": clip(1.0, hop("Big", (-1.35, FLOOR - 0.35 + 1.1), 0.9, 0, 0.9), show("Big/Light", 0, 1.0)),
                   "mid": clip(1.0, wiggle("Mid", 0, 10), show("Mid/Huh", 0, 1.0))}),
    ],
    "children": bg("#fff3e0", True, "#bcaaa4", -3.8) + [
        rect("Skirting", (0, FLOOR + 0.05), [8, 0.14], "#8d6e63", -85),
        e("Door", "🚪", (1.7, 0.35), 2.6, -60),
        e("Lamp", "💡", (-1.6, 2.3), 0.7, -60),
        glow((0.0, FLOOR - 0.1), 4.6),
    ] + parcel("Big", -1.35, 2.2, "500 g", [act("WrongOption"), react("big")],
               kids=[e("Light", "🪶", (0.9, 1.0), 0.6, 30, active=False)])
      + parcel("Mid", 0.55, 1.5, "900 g", [act("WrongOption"), react("mid")],
               kids=[e("Huh", "🤔", (0.7, 0.75), 0.55, 30, active=False)])
      + parcel("Small", 1.85, 1.1, "3 kg", [act("RightOption")],
               extra=[skel({"2": clip(0.6, track("", "scale", [[0, 1], [0.3, 1.25], [0.6, 1]], "smooth")),
                            "3": clip(1.2, breathe("", 1, 1.05, 1.2))})],
               kids=[e("Thud", "💥", (0.6, -0.45), 0.5, 30, active=False)]) + [
        tick((0.5, 0.9)),
    ],
    "wrong": [{"tap": "Big"}, {"tap": "Mid"}],
    "solution": [{"tap": "Small"}],
}, dict(
    q=L("Tap the heaviest one", "Chạm vào thứ nặng nhất", "Toca lo más pesado", "Toque no mais pesado", "Touche le plus lourd",
        "Tippe auf das Schwerste", "Ketuk yang paling berat", "Нажми на самое тяжёлое", "いちばん重いのをタップ", "가장 무거운 것을 누르세요"),
    win=L("3 kg is 3000 g: the little box is the heaviest!", "3 kg là 3000 g: chiếc hộp nhỏ nặng nhất!",
          "3 kg son 3000 g: ¡la cajita es la más pesada!", "3 kg são 3000 g: a caixinha é a mais pesada!",
          "3 kg, c'est 3000 g : la petite boîte est la plus lourde !", "3 kg sind 3000 g: Das kleine Paket ist das schwerste!",
          "3 kg itu 3000 g: kotak kecil paling berat!", "3 кг — это 3000 г: маленькая коробка самая тяжёлая!",
          "3 kg は 3000 g。小さな箱がいちばん重い！", "3 kg는 3000 g이에요. 작은 상자가 가장 무거워요!"),
    hints=[L("Don't judge by size. Read the labels to the end.", "Đừng nhìn kích thước. Đọc nhãn đến hết.",
             "No juzgues por el tamaño. Lee las etiquetas hasta el final.", "Não julgue pelo tamanho. Leia as etiquetas até o fim.",
             "Ne juge pas à la taille. Lis les étiquettes jusqu'au bout.", "Nicht nach der Größe gehen. Lies die Etiketten bis zum Ende.",
             "Jangan menilai dari ukuran. Baca labelnya sampai habis.", "Не суди по размеру. Дочитай этикетки до конца.",
             "大きさで決めないで。ラベルを最後まで読んで。", "크기로 판단하지 마요. 라벨을 끝까지 읽어요."),
           L("g or kg? 1 kg is 1000 g.", "g hay kg? 1 kg là 1000 g.", "¿g o kg? 1 kg son 1000 g.", "g ou kg? 1 kg são 1000 g.",
             "g ou kg ? 1 kg, c'est 1000 g.", "g oder kg? 1 kg sind 1000 g.", "g atau kg? 1 kg itu 1000 g.", "г или кг? 1 кг — это 1000 г.",
             "g か kg か。1 kg は 1000 g。", "g일까 kg일까? 1 kg는 1000 g이에요.")]))

# 52 ------------------------------------------------------------ option
# The teddy on the floor is the clue: the baby is neither hungry nor bored,
# it dropped its teddy.
d = option_level("the baby refuses the bottle and the song: its teddy fell out of the crib", 1,
                 ("Baby", "😭", (0, 0.4), 1.8),
                 [("🍼", lib_row(1), (-0.5, 0.3)), ("🎵", lib_row(2), (0.8, 1.2)), ("🧸", lib_row(3), (0.5, 0.2))],
                 "💢", ["Giggle", "Hug", "Hearts"], ["Baby", "FloorTeddy"],
                 bg("#fce4ec", True, "#f8bbd0", -3.7) + [
                     e("Crib", "🛏️", (0, -0.9), 2.6, 5),
                     e("FloorTeddy", "🧸", (-1.9, -2.2), 0.9, 6, rotation=100, comps=[skel({"idle": clip(1.0)})]),
                     e("Giggle", "😆", (-0.2, 0.4), 1.8, 12, active=False, comps=[skel(dance_clip())]),
                     e("Hug", "🧸", (0.6, 0.0), 0.9, 13, active=False, comps=[skel(dance_clip())]),
                     e("Hearts", "💕", (1.2, 1.7), 0.8, 12, active=False, comps=[skel(dance_clip())])],
                 hint_at=(-1.9, -1.3), winning=3)
level("OPTION", "the baby refuses the bottle and the song: its teddy fell out of the crib", d, dict(
    q=L("Help the crying baby!", "Giúp em bé đang khóc!", "¡Ayuda al bebé que llora!", "Ajude o bebê que está chorando!",
        "Aide le bébé qui pleure !", "Hilf dem weinenden Baby!", "Bantu bayi yang menangis!", "Помоги плачущему малышу!",
        "泣いている赤ちゃんを助けて！", "우는 아기를 도와주세요!"),
    win=L("Not hungry, not bored: its teddy fell out of the crib!", "Không đói, không chán: gấu bông rơi khỏi nôi!",
          "Ni hambre ni aburrimiento: ¡su osito se cayó de la cuna!", "Nem fome nem tédio: o ursinho caiu do berço!",
          "Ni faim ni ennui : son nounours est tombé du lit !", "Kein Hunger, keine Langeweile: der Teddy fiel aus dem Bett!",
          "Bukan lapar, bukan bosan: bonekanya jatuh dari boks!", "Не голод и не скука: мишка выпал из кроватки!",
          "おなかでも退屈でもない。クマが落ちてたんだ！", "배고픈 것도 심심한 것도 아니에요. 곰 인형이 떨어졌어요!"),
    hints=[L("Why is it crying? Look around the crib.", "Vì sao em bé khóc? Nhìn quanh cái nôi xem.", "¿Por qué llora? Mira alrededor de la cuna.",
             "Por que ele chora? Olhe em volta do berço.", "Pourquoi pleure-t-il ? Regarde autour du lit.", "Warum weint es? Schau rund ums Bett.",
             "Kenapa dia menangis? Lihat sekitar boks.", "Почему он плачет? Посмотри вокруг кроватки.", "どうして泣いてるの？ベッドのまわりを見て。",
             "왜 울까요? 아기 침대 주변을 봐요."),
           L("Something soft is lying on the floor.", "Có thứ gì mềm mềm nằm dưới sàn.", "Hay algo suave en el suelo.", "Tem algo macio no chão.",
             "Quelque chose de doux traîne par terre.", "Etwas Weiches liegt auf dem Boden.", "Ada sesuatu yang lembut di lantai.",
             "На полу лежит что-то мягкое.", "床にふわふわのものが落ちてる。", "바닥에 폭신한 게 있어요.")]))

# 53 -------------------------------------------------------------- drag
# The boy with the magnifier searches under, inside and behind everything
# in his room; the one place he never looks is the top of his own head.
BOY = (0.2, 0.45)
level("DRAG", "the boy searches under the bed and in the basket; the present hidden on top of his own head stays unfound", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Gift:DragDrop",
         "distance": 0.9, "isChangePosition": True, "targetChange": "HeadSpot",
         "InteractionInfo": {"target": "Head", "anims": ["Boy:SkeletonAnimation"]},
         "showAnim": ["Boy:SkeletonAnimation"], "showArt": ["Huh:SpriteRenderer"]},
        root_skel({"bed": clip(1.0, show("FoundBed", 0, 1.0), swap("Boy", "😃", "👦"), wiggle("Bed", 0, 6)),
                   "basket": clip(1.0, show("FoundBasket", 0, 1.0), swap("Boy", "😃", "👦"), wiggle("Basket", 0, 8))}),
    ],
    "children": bg("#e3f2fd", True, "#bcaaa4", -3.7) + [
        rect("Window", (-1.5, 1.4), [1.6, 1.5], "#bbdefb", -80, "roundrect"),
        obj("Frame", (-1.5, 1.4), [sr("shape:rect", [0.1, 1.5], -79, "#8d6e63")]),
        e("Bed", "🛏️", (-1.5, -2.4), 2.0, 8),
        e("Basket", "🧺", (1.65, -2.5), 1.2, 8),
        obj("Body", (BOY[0], BOY[1] - 1.35), [sr("shape:roundrect", [1.3, 1.3], 9, "#43a047")], children=[
            obj("LegL", (-0.3, -0.95), [sr("shape:roundrect", [0.42, 0.8], 8, "#1e88e5")]),
            obj("LegR", (0.3, -0.95), [sr("shape:roundrect", [0.42, 0.8], 8, "#1e88e5")]),
            obj("Arm", (0.75, 0.05), [sr("shape:roundrect", [0.3, 0.9], 9, "#43a047")], rotation=40)]),
        e("Boy", "👦", BOY, 1.7, 10, comps=[skel({
            "2": clip(0.8, track("", "rotation", [[0, 0], [0.2, -12], [0.4, 12], [0.6, -8], [0.8, 0]])),
            "3": clip(1.6, track("", "rotation", [[0, -8], [0.8, 8], [1.6, -8]], "smooth"))})],
          children=[]),
        e("Lens", "🔍", (BOY[0] + 1.15, BOY[1] - 0.95), 0.8, 11),
        obj("Head", (BOY[0], BOY[1] + 1.1)),
        obj("HeadSpot", (BOY[0], BOY[1] + 1.2)),
        e("Huh", "❓", (BOY[0] + 1.2, BOY[1] + 0.9), 0.7, 30, active=False),
        e("FoundBed", "👀", (-1.5, -1.4), 0.7, 30, active=False),
        e("FoundBasket", "👀", (1.65, -1.6), 0.7, 30, active=False),
        e("Gift", "🎁", (1.6, 2.1), 1.0, 20, comps=[circle(0.5), {"type": "DragDrop"},
                                                  drop_reaction("Bed", [react("bed"), act("WrongOption"), act("BackToOriginPos", "Gift:DragDrop")], 1.2),
                                                  drop_reaction("Basket", [react("basket"), act("WrongOption"), act("BackToOriginPos", "Gift:DragDrop")], 1.0)],
          children=[marker((-0.8, 0.1), "👉")]),
        tick((-0.9, 1.5)),
    ],
    "wrong": [{"drag": "Gift", "to": "Bed"}, {"drag": "Gift", "to": "Basket"}],
    "solution": [{"drag": "Gift", "to": "Head"}],
}, dict(
    q=L("Hide the present where the boy won't find it", "Giấu món quà ở nơi cậu bé không tìm thấy",
        "Esconde el regalo donde el niño no lo encuentre", "Esconda o presente onde o menino não ache",
        "Cache le cadeau là où le garçon ne le trouvera pas", "Versteck das Geschenk, wo der Junge es nicht findet",
        "Sembunyikan hadiah di tempat anak itu tak bisa menemukannya", "Спрячь подарок там, где мальчик его не найдёт",
        "男の子に見つからない所にプレゼントをかくして", "남자아이가 못 찾을 곳에 선물을 숨겨요"),
    win=L("He looks everywhere, except on top of his own head!", "Cậu tìm khắp nơi, trừ trên đỉnh đầu mình!",
          "Busca por todas partes, ¡menos encima de su cabeza!", "Ele procura em todo lugar, menos em cima da cabeça!",
          "Il cherche partout, sauf sur sa propre tête !", "Er sucht überall, nur nicht auf seinem eigenen Kopf!",
          "Dia mencari ke mana-mana, kecuali di atas kepalanya sendiri!", "Он ищет везде, кроме своей макушки!",
          "どこでもさがすけど、自分の頭の上だけは見えない！", "어디든 찾아보지만 자기 머리 위만은 못 봐요!"),
    hints=[L("He looks under, inside and behind everything.", "Cậu ấy tìm dưới, trong và sau mọi thứ.",
             "Mira debajo, dentro y detrás de todo.", "Ele olha embaixo, dentro e atrás de tudo.",
             "Il regarde dessous, dedans et derrière tout.", "Er schaut unter, in und hinter alles.",
             "Dia melihat ke bawah, ke dalam, dan ke balik semuanya.", "Он заглядывает под всё, внутрь и за всё.",
             "下も中もうしろも、ぜんぶ見られちゃう。", "아래, 안, 뒤는 다 찾아봐요."),
           L("Which place can nobody see without a mirror?", "Chỗ nào không ai nhìn thấy nếu không có gương?",
             "¿Qué sitio no ve nadie sin un espejo?", "Que lugar ninguém vê sem espelho?", "Quel endroit personne ne voit sans miroir ?",
             "Welche Stelle sieht niemand ohne Spiegel?", "Tempat mana yang tak bisa dilihat tanpa cermin?",
             "Какое место никто не видит без зеркала?", "鏡がないと自分では見えない所は？", "거울 없이는 아무도 못 보는 곳은?")]))

# 54 -------------------------------------------------------------- line
level("LINE", "the short way to mum leaves the little brother behind; pick him up first", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintPath",
         "showAnim": ["Duckling:SkeletonAnimation", "Brother:SkeletonAnimation"]},
        {"type": "LineRule", "requireHint": True, "forbidWall": True, "minLength": 1.0, "start": "Duckling", "end": "Mum",
         "nearRadius": 1.0, "runner": "Duckling", "runTime": 1.8,
         # A line that leaves him behind makes him cry; one by the fox makes it snap.
         "wrongAction": [react("left")]},
        root_skel({"left": clip(1.0, wiggle("Brother", 0, 10), show("Brother/Cry", 0, 1.0), pulse("FoxZone/Fox", 1, 1.2, 0.1, 0.5))}),
    ],
    "children": bg("#e8f5e9", True, "#4fc3f7", 1.2, 3) + [
        # After the win both ducklings line up beside mum: nobody left behind,
        # and neither hides behind her.
        e("Duckling", "🐥", (-1.8, -3.3), 1.0, 10, comps=[circle(0.5), skel({
            "2": clip(0.8, move("", (-1.7, 2.0), (-0.75, 1.75), 0.8)), "3": clip(1.0, stay("", (-0.75, 1.75)), wiggle("", 0, 8))})]),
        e("Brother", "🐤", (2.0, -1.4), 0.9, 10, tag="Hint", children=[bubble("Cry", "😢", (-0.6, 0.6), 0.5)], comps=[circle(0.5), skel({
            "2": clip(1.6, move("", (2.0, -1.4), (0.2, 1.75), 1.6)), "3": clip(1.0, stay("", (0.2, 1.75)), wiggle("", 0.5, 8))})]),
        e("Mum", "🦆", (-1.7, 2.2), 1.4, 10, comps=[circle(0.6)]),
        obj("FoxZone", (-0.2, -0.6), [sr("shape:circle", 2.6, 1, [0.9, 0.4, 0.1, 0.18]), circle(1.25)], tag="Wall",
            children=[e("Fox", "🦊", (0, 0), 1.4, 3)]),
        line_dots([(-0.6, -3.5), (0.9, -3.0), (1.8, -2.2), (2.4, -0.4), (1.8, 1.3), (0.4, 2.2), (-0.8, 2.5)]),
        tick((1.8, 2.3)),
    ],
    "wrong": [{"draw": [[-1.8, -3.3], [-2.5, -1.5], [-2.5, 0.5], [-1.7, 2.2]]},
              {"draw": [[-1.8, -3.3], [-0.2, -0.6], [-1.7, 2.2]]}],
    "solution": [{"draw": [[-1.8, -3.3], [-0.5, -3.6], [1.0, -3.1], [2.0, -1.4], [2.4, 0.0], [1.6, 1.5], [0.2, 2.4], [-1.7, 2.2]]}],
}, dict(
    q=L("Lead the duckling to mum. Leave nobody behind!", "Dẫn vịt con về với mẹ. Đừng bỏ lại ai!", "Lleva al patito con mamá. ¡Que nadie se quede atrás!",
        "Leve o patinho à mamãe. Ninguém fica para trás!", "Mène le caneton à maman. N'oublie personne !", "Bring das Entlein zu Mama. Niemand bleibt zurück!",
        "Antar bebek kecil ke induk. Jangan ada yang tertinggal!", "Отведи утёнка к маме. Никого не забудь!", "子ガモをママのところへ。だれも置いていかないで！",
        "아기 오리를 엄마에게 데려가요. 아무도 두고 가지 마요!"),
    win=L("The short way left little brother behind. Family first!", "Đường tắt bỏ quên em trai. Gia đình là trên hết!",
          "El atajo dejaba atrás al hermanito. ¡La familia primero!", "O atalho deixava o irmãozinho para trás. Família em primeiro lugar!",
          "Le raccourci oubliait le petit frère. La famille d'abord !", "Der kurze Weg ließ den kleinen Bruder zurück. Familie zuerst!",
          "Jalan pintas meninggalkan adik. Keluarga nomor satu!", "Короткий путь бросал братишку. Семья важнее!", "近道だと弟が置いてけぼり。家族がいちばん！",
          "지름길로 가면 동생을 두고 가요. 가족이 먼저!"),
    hints=[L("Someone small is alone on the right.", "Có một bé nhỏ đứng một mình bên phải.", "Alguien pequeño está solo a la derecha.",
             "Alguém pequenino está sozinho à direita.", "Un petit est tout seul à droite.", "Rechts ist jemand Kleines allein.",
             "Ada si kecil sendirian di kanan.", "Справа кто-то маленький совсем один.", "右に小さな子がひとりぼっち。", "오른쪽에 꼬마가 혼자 있어요."),
           L("Go by the little brother, around the fox, then to mum.", "Ghé qua em trai, vòng qua cáo, rồi tới mẹ.",
             "Pasa por el hermanito, rodea al zorro y ve con mamá.", "Passe pelo irmãozinho, contorne a raposa e vá até a mamãe.",
             "Passe par le petit frère, contourne le renard, puis va vers maman.", "Über den kleinen Bruder, um den Fuchs herum, dann zu Mama.",
             "Lewati adik, memutari rubah, lalu ke induk.", "Через братишку, в обход лисы — и к маме.", "弟のところを通って、キツネをよけて、ママへ。",
             "동생에게 들렀다가 여우를 돌아서 엄마에게 가요.")]))

# 55 ------------------------------------------------------------- erase
# Grandpa sees spots on everything: the window is spotless (rubbing it
# changes nothing), the spots are on his glasses.
GP = (-1.0, 0.35)


def lens_ring(name, cx):
    return obj(name, (cx, 0), [{"type": "LineRenderer", "width": 0.07, "color": "#37474f", "loop": True,
                                "useWorldSpace": False, "order": 23, "positions": ring(0.3, 24)}])


level("ERASE", "Grandpa sees spots everywhere: the window is spotless, the spots are on his glasses", {
    "components": [
        {"type": "LevelErase", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainEraseList": ["Smudge:ScratchSurface"],
         "subEraseList": ["Pane:ScratchSurface"], "eraser": "Sponge", "percentpass": 0.5,
         "showAnim": ["Grandpa:SkeletonAnimation"], "showArt": ["Grandpa/Shine:SpriteRenderer"],
         "hideArt": ["Grandpa/Grumpy:SpriteRenderer"]},
        root_skel({"pane": clip(1.2, show("Grandpa/Still", 0, 1.2), wiggle("Grandpa", 0.1, 6))}),
    ],
    "children": bg("#fff3e0", True, "#a1887f", -3.9) + [
        obj("Window", (1.35, 1.3), [sr("shape:roundrect", [2.0, 2.3], -60, "#8d6e63")], children=[
            obj("Sky", (0, 0), [sr("shape:rect", [1.7, 2.0], -59, "#bbdefb")]),
            e("View", "🌳", (-0.3, -0.45), 1.0, -58),
            obj("Bar", (0, 0), [sr("shape:rect", [0.1, 2.0], -57, "#8d6e63")])]),
        scratch("Pane", (1.35, 1.3), [1.7, 2.0], "shape:rect", [0.73, 0.87, 0.98, 0.0], order=-56, brush=0.45,
                extra=[scratch_reaction([react("pane"), act("WrongOption")], 0.3)]),
        obj("Chair", (GP[0], GP[1] - 1.1), [sr("shape:roundrect", [2.7, 2.9], 2, "#6a1b9a")], children=[
            obj("ArmL", (-1.2, -0.9), [sr("shape:roundrect", [0.5, 1.3], 4, "#4a148c")]),
            obj("ArmR", (1.2, -0.9), [sr("shape:roundrect", [0.5, 1.3], 4, "#4a148c")])]),
        obj("Sweater", (GP[0], GP[1] - 1.5), [sr("shape:roundrect", [1.9, 1.7], 3, "#26a69a")]),
        e("Grandpa", "👴", GP, 1.9, 10, comps=[skel({"2": clip(0.6, pulse("", 1, 1.1, 0, 0.6)), "3": clip(1.2, rock("", 4, 1.2))})],
          children=[lens_ring("LensL", -0.33), lens_ring("LensR", 0.33),
                    obj("Bridge", (0, 0.02), [sr("shape:rect", [0.12, 0.06], 23, "#37474f")]),
                    e("Grumpy", "💢", (0.95, 0.9), 0.55, 30),
                    e("Still", "😤", (-0.95, 0.95), 0.55, 31, active=False),
                    e("Shine", "✨", (0.95, 0.9), 0.6, 30, active=False)]),
        scratch("Smudge", (GP[0], GP[1] + 0.0), [1.25, 0.58], "shape:roundrect", [0.55, 0.42, 0.25, 0.72], order=22, brush=0.3,
                kids=[marker((0, 0.9), "👇")]),
        e("Cup", "☕", (0.9, -2.0), 0.8, 8),
        sponge(), tick((1.3, -0.7)),
    ],
    "wrong": [{"scratch": "Pane", "share": 0.6}],
    "solution": [{"scratch": "Smudge", "share": 0.8}],
}, dict(
    q=L("Grandpa sees spots on everything. Help him!", "Ông thấy vết bẩn ở khắp nơi. Giúp ông nào!", "El abuelo ve manchas por todas partes. ¡Ayúdalo!",
        "O vovô vê manchas em tudo. Ajude-o!", "Papi voit des taches partout. Aide-le !", "Opa sieht überall Flecken. Hilf ihm!",
        "Kakek melihat noda di mana-mana. Bantu dia!", "Дедушка везде видит пятна. Помоги ему!", "おじいちゃんは何を見てもシミだらけ。助けて！",
        "할아버지 눈엔 모든 게 얼룩투성이래요. 도와주세요!"),
    win=L("The window was spotless. The spots were on his glasses!", "Cửa sổ sạch bong. Vết bẩn nằm trên kính của ông!",
          "La ventana estaba limpia. ¡Las manchas estaban en sus gafas!", "A janela estava limpa. As manchas estavam nos óculos dele!",
          "La fenêtre était propre. Les taches étaient sur ses lunettes !", "Das Fenster war sauber. Die Flecken waren auf seiner Brille!",
          "Jendelanya bersih. Nodanya ada di kacamatanya!", "Окно было чистым. Пятна были на его очках!",
          "窓はピカピカ。シミはメガネについてた！", "창문은 깨끗했어요. 얼룩은 안경에 있었죠!"),
    hints=[L("If everything looks spotty, maybe it isn't the things.", "Nếu thứ gì cũng lấm lem, có lẽ lỗi không ở đồ vật.",
             "Si todo se ve manchado, quizá no sean las cosas.", "Se tudo parece manchado, talvez não sejam as coisas.",
             "Si tout a l'air taché, ce n'est peut-être pas les choses.", "Wenn alles fleckig aussieht, liegt es vielleicht nicht an den Dingen.",
             "Kalau semua tampak bernoda, mungkin bukan bendanya.", "Если всё кажется в пятнах, может, дело не в вещах.",
             "何でもシミだらけに見えるなら、悪いのは物じゃないかも。", "모든 게 얼룩져 보인다면 물건 탓이 아닐지도 몰라요."),
           L("Look at what he looks through.", "Nhìn thứ mà ông nhìn qua.", "Mira a través de qué mira él.", "Veja através do que ele olha.",
             "Regarde à travers quoi il regarde.", "Schau, wodurch er schaut.", "Lihat benda yang ia pakai untuk melihat.",
             "Посмотри, через что он смотрит.", "おじいちゃんが何ごしに見ているか見て。", "할아버지가 무엇을 통해 보는지 봐요.")]))

# 56 -------------------------------------------------------------- find
# Everyone checks the usual hiding spots, under the mat and under the flower
# pot, and finds nothing there. The three keys were in the padlocks all
# along: each key's blade is in its lock, and only its bow hangs below,
# passing for part of the padlock.
LOCKS = [(1.2, 1.05), (1.2, -0.05), (1.2, -1.15)]
level("FIND tray", "the keys are not under the mat or the flower pot: they are in the three padlocks, only their bows showing", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick",
         "listMainEvidence": ["K1:Evidence", "K2:Evidence", "K3:Evidence"], "listSubEvidence": ["Mat:Evidence", "Pot:Evidence"],
         "collectionGroup": "Tray", "showAnim": ["Tray:SkeletonAnimation", "Door:SkeletonAnimation"],
         "showArt": ["Door/Open:SpriteRenderer"]},
        root_skel({"nothing": clip(0.9, show("Shrug", 0, 0.9), wiggle("Door", 0, 4))}),
    ],
    "children": bg("#fff8e1", True, "#a1887f", -3.8) + [
        rect("Frame", (1.2, -0.35), [2.3, 4.2], "#5d4037", -30, "roundrect"),
        e("Door", "🚪", (1.2, -0.35), 3.9, -29, color=[0.62, 0.78, 0.9], comps=[skel({"3": clip(1.0, breathe("", 1, 1.02))})],
          children=[e("Open", "🎉", (0, 2.2), 0.7, -28, active=False)]),
    ] + [e("Lock%d" % (i + 1), "🔒", p, 0.75, 12) for i, p in enumerate(LOCKS)] + [
        # The blade up in the keyhole, under the padlock; the bow hangs below.
        evidence("K%d" % (i + 1), "🔑", (p[0] + 0.02, p[1] - 0.42), small=0.55, order=11, rot=-135, hit=(0.6, 0.6, 1.2))
        for i, p in enumerate(LOCKS)
    ] + [
        drawn_evidence("Mat", (-0.9, -3.05), [("shape:roundrect", [3.4, 1.1], (0, 0), "#8d6e63"),
                                              ("shape:roundrect", [2.8, 0.6], (0, 0), "#a1887f")],
                       small=1.7, shown=3.4, order=5, extra=[react("nothing"), act("WrongOption")]),
        evidence("Pot", "🪴", (-1.9, -1.6), small=1.3, order=6, extra=[react("nothing"), act("WrongOption")]),
        e("Shrug", "🤷", (-0.6, -0.6), 0.8, 120, active=False),
        e("Lamp", "🏮", (-1.6, 1.3), 0.9, 6),
        tray(3, "🔑"), bg_fade(), tick((-0.4, 0.5)),
    ],
    "wrong": [{"open": "Mat"}, {"open": "Pot"}],
    "solution": [{"open": "K1"}, {"open": "K2"}, {"open": "K3"}],
}, dict(
    q=L("Find the 3 keys to open the door", "Tìm 3 chiếc chìa khoá để mở cửa", "Encuentra las 3 llaves para abrir la puerta",
        "Encontre as 3 chaves para abrir a porta", "Trouve les 3 clés pour ouvrir la porte", "Finde die 3 Schlüssel für die Tür",
        "Temukan 3 kunci untuk membuka pintu", "Найди 3 ключа, чтобы открыть дверь", "ドアを開けるカギを3本さがして", "문을 열 열쇠 3개를 찾으세요"),
    win=L("Not under the mat, not under the pot: in the locks all along!", "Không dưới thảm, không dưới chậu: chúng ở sẵn trong ổ khoá!",
          "Ni bajo el felpudo ni bajo la maceta: ¡estaban en los candados!", "Nem sob o tapete, nem sob o vaso: estavam nos cadeados!",
          "Ni sous le paillasson ni sous le pot : dans les cadenas depuis le début !", "Nicht unter der Matte, nicht unterm Topf: Sie steckten in den Schlössern!",
          "Bukan di bawah keset atau pot: dari tadi ada di gembok!", "Не под ковриком и не под горшком: они всё время были в замках!",
          "マットの下でも植木ばちの下でもない。ずっとカギ穴に！", "매트 밑도 화분 밑도 아니에요. 내내 자물쇠에 꽂혀 있었죠!"),
    hints=[L("The keys are nearer to the door than you think.", "Chìa khoá ở gần cửa hơn bạn nghĩ.", "Las llaves están más cerca de la puerta de lo que crees.",
             "As chaves estão mais perto da porta do que você pensa.", "Les clés sont plus près de la porte que tu ne crois.",
             "Die Schlüssel sind näher an der Tür, als du denkst.", "Kuncinya lebih dekat ke pintu daripada yang kamu kira.",
             "Ключи ближе к двери, чем ты думаешь.", "カギは思ったよりドアの近くにある。", "열쇠는 생각보다 문 가까이에 있어요."),
           L("Look closely at the bottom of each padlock.", "Nhìn kỹ phía dưới mỗi ổ khoá.", "Mira bien la parte de abajo de cada candado.",
             "Olhe bem embaixo de cada cadeado.", "Regarde bien le bas de chaque cadenas.", "Schau dir die Unterseite jedes Schlosses genau an.",
             "Perhatikan bagian bawah tiap gembok.", "Присмотрись к низу каждого замка.", "それぞれの南京錠の下をよく見て。", "자물쇠마다 아랫부분을 자세히 봐요."),
           L("Someone left each key in its lock.", "Ai đó để quên chìa trong ổ khoá.", "Alguien dejó cada llave puesta en su candado.",
             "Alguém deixou cada chave no seu cadeado.", "Quelqu'un a laissé chaque clé dans son cadenas.", "Jemand hat jeden Schlüssel im Schloss stecken lassen.",
             "Seseorang meninggalkan tiap kunci di gemboknya.", "Кто-то оставил каждый ключ в его замке.", "だれかがカギをさしたままにしてた。",
             "누군가 열쇠를 자물쇠에 꽂아 두었어요.")]))

# 57 --------------------------------------------------------- magnifier
# Every cloud throws a round shadow on the fields below; one shadow has wings.
# The storm cloud rumbles and is only a storm.
CLOUDS = {"Storm": (-1.0, 1.7), "C2": (1.1, 2.0), "C3": (0.7, 0.05), "C4": (-1.2, -0.15)}
PLANE_CLOUD = "C3"
SHADE_Y = {"Storm": -1.65, "C2": -1.7, "C3": -2.2, "C4": -2.35}
_shadows = [obj(n + "Shade", (CLOUDS[n][0], SHADE_Y[n]), [sr("shape:circle", [2.0 if n == "Storm" else 1.6, 0.42], -70,
                                                             [0.1, 0.25, 0.05, 0.28])]) for n in CLOUDS]
level("MAGNIFIER", "each cloud casts a round shadow on the fields; one shadow has wings: the plane flies in that cloud; the storm is a decoy", lens_level(
    ["Plane"],
    bg("#90caf9", True, "#9ccc65", -3.0, 3.2) + [
        rect("SkyLow", (0, -0.9), [8, 1.2], "#bbdefb", -95),
        rect("Field2", (0, -2.75), [8, 0.7], "#8bc34a", -89), rect("Field3", (0, -3.6), [8, 1.0], "#7cb342", -88),
        e("Barn", "🏡", (-1.9, -1.5), 0.9, -60), e("Tractor", "🚜", (1.95, -1.95), 0.7, -60),
    ] + _shadows + [
        obj("PlaneShade", (CLOUDS[PLANE_CLOUD][0] + 0.1, SHADE_Y[PLANE_CLOUD] + 0.02), [sr("emoji:✈️", 0.75, -69, [0, 0.1, 0, 0.42])]),
        e("Storm", "⛈️", CLOUDS["Storm"], 2.0, 10),
        e("C2", "☁️", CLOUDS["C2"], 1.5, 10), e("C4", "☁️", CLOUDS["C4"], 1.5, 10, flipX=True)],
    [e(PLANE_CLOUD, "☁️", CLOUDS[PLANE_CLOUD], 1.6, 10)],
    [e("Plane", "✈️", CLOUDS[PLANE_CLOUD], 1.0, 42),
     obj("Mist", CLOUDS[PLANE_CLOUD], [sr("emoji:☁️", 1.6, 41, [1, 1, 1, 0.4])])],
    wrongs=[("Storm", "storm"), ("C4", "c4")],
    clips={"storm": clip(1.0, shake("Storm", CLOUDS["Storm"]), show("Boom", 0, 1.0)),
           "c4": clip(0.9, wiggle("C4", 0, 6), show("Bird", 0, 0.9), move("Bird", (-1.2, -0.2), (-2.0, 0.6), 0.9))},
    inside_clips={"2": clip(0.6, pulse("Plane", 1, 1.3, 0, 0.6)),
                  "3": clip(2.0, track("Plane", "position", [[0, list(CLOUDS[PLANE_CLOUD])], [1.0, [CLOUDS[PLANE_CLOUD][0] + 0.15, CLOUDS[PLANE_CLOUD][1] + 0.1]], [2.0, list(CLOUDS[PLANE_CLOUD])]], "smooth"))},
    glass_at=(-1.5, -2.8), hint_at=(CLOUDS[PLANE_CLOUD][0] - 0.95, SHADE_Y[PLANE_CLOUD]), hint_emoji="👉", tick_at=(-0.4, 0.9),
    extra=[e("Boom", "⚡", (CLOUDS["Storm"][0] + 0.9, CLOUDS["Storm"][1] + 0.6), 0.6, 70, active=False),
           e("Bird", "🐦", (-1.2, -0.2), 0.5, 70, active=False)]), dict(
    q=L("A plane is flying inside a cloud. Which one?", "Một chiếc máy bay đang bay trong đám mây. Đám nào?",
        "Un avión vuela dentro de una nube. ¿En cuál?", "Um avião voa dentro de uma nuvem. Qual?",
        "Un avion vole dans un nuage. Lequel ?", "Ein Flugzeug fliegt in einer Wolke. In welcher?",
        "Sebuah pesawat terbang di dalam awan. Awan yang mana?", "Самолёт летит внутри облака. В каком?",
        "飛行機が雲の中を飛んでる。どの雲？", "비행기가 구름 속을 날고 있어요. 어느 구름일까요?"),
    win=L("Its shadow gave it away: clouds don't have wings!", "Cái bóng đã tố cáo nó: mây đâu có cánh!",
          "¡Su sombra lo delató: las nubes no tienen alas!", "A sombra o entregou: nuvem não tem asas!",
          "Son ombre l'a trahi : les nuages n'ont pas d'ailes !", "Sein Schatten hat ihn verraten: Wolken haben keine Flügel!",
          "Bayangannya membongkar: awan tidak punya sayap!", "Его выдала тень: у облаков нет крыльев!",
          "影でばれた。雲につばさはない！", "그림자가 다 말해 줬어요. 구름엔 날개가 없죠!"),
    hints=[L("Don't only look up. Look down at the fields too.", "Đừng chỉ nhìn lên. Nhìn cả xuống cánh đồng.",
             "No mires solo arriba. Mira también los campos.", "Não olhe só para cima. Olhe os campos também.",
             "Ne regarde pas qu'en haut. Regarde aussi les champs.", "Schau nicht nur nach oben. Schau auch auf die Felder.",
             "Jangan cuma lihat ke atas. Lihat juga ladangnya.", "Смотри не только вверх. Посмотри и на поля.",
             "上ばかり見ないで。畑も見て。", "위만 보지 말고 아래 들판도 봐요."),
           L("One shadow on the ground has wings.", "Có một cái bóng trên đất có cánh.", "Una sombra del suelo tiene alas.",
             "Uma sombra no chão tem asas.", "Une ombre sur le sol a des ailes.", "Ein Schatten am Boden hat Flügel.",
             "Ada bayangan di tanah yang bersayap.", "У одной тени на земле есть крылья.", "地面の影のひとつにつばさがある。",
             "땅 위의 그림자 하나에 날개가 있어요.")]))

# 58 --------------------------------------------------------------- tap
level("NORMAL", "the bulb and candle won't do; it's sunny outside, so open the curtain", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Curtain:SkeletonAnimation"], "hideArt": ["Dark:SpriteRenderer"], "showArt": ["Rays:SpriteRenderer", "Cat/Happy:SpriteRenderer"]},
        root_skel({"bulb": clip(0.9, wiggle("Bulb", 0, 14), show("Plug", 0, 0.9)),
                   "candle": clip(0.9, show("Candle/Puff", 0, 0.9), wiggle("Candle", 0, 6))}),
    ],
    "children": bg("#ffe0b2", True, "#a1887f", -3.8) + [
        rect("Window", (1.1, 1.2), [2.2, 2.4], "#81d4fa", 1, "roundrect"), e("Sun", "☀️", (1.4, 1.6), 0.9, 2),
        obj("Dark", (0, 0), [sr("shape:rect", [8, 16], 40, [0.05, 0.05, 0.15, 0.6])]),
        e("Rays", "✨", (0.3, 0.0), 1.0, 45, active=False),
        glow((1.1, 1.2), 2.4),
        obj("Curtain", (1.1, 1.2), [sr("shape:rect", [2.3, 2.5], 30, "#8e24aa"), box(2.3, 2.5), button([act("RightOption")]),
                                    skel({"2": clip(0.6, move("", (1.1, 1.2), (2.6, 1.2), 0.6),
                                                    track("", "scale", [[0, [1, 1]], [0.6, [0.25, 1]]])),
                                          "3": clip(1.0, stay("", (2.6, 1.2)), track("", "scale", [[0, [0.25, 1]]]))})]),
        tap("Bulb", "💡", (-1.4, 2.0), 1.2, [act("WrongOption"), react("bulb")], order=41),
        e("Plug", "🔌", (-2.0, 0.8), 0.6, 50, active=False),
        tap("Candle", "🕯️", (-1.3, -1.7), 1.3, [act("WrongOption"), react("candle")], order=41,
            children=[e("Puff", "💨", (0.5, 0.8), 0.5, 50, active=False)]),
        e("Cat", "🐈", (0.9, -2.3), 1.5, 35, children=[e("Happy", "😺", (0.6, 0.7), 0.5, 46, active=False)]),
        tick((-1.8, 0.4)),
    ],
    "wrong": [{"tap": "Bulb"}, {"tap": "Candle"}],
    "solution": [{"tap": "Curtain"}],
}, dict(
    q=L("Light up the room", "Làm sáng căn phòng", "Ilumina la habitación", "Ilumine o quarto", "Éclaire la pièce", "Mach das Zimmer hell",
        "Terangi ruangan", "Сделай в комнате светло", "部屋を明るくして", "방을 밝혀 주세요"),
    win=L("No power needed: it's a sunny day outside!", "Chẳng cần điện: ngoài trời đang nắng đẹp!",
          "No hace falta luz: ¡fuera hace un día de sol!", "Nem precisa de luz: lá fora está um dia de sol!",
          "Pas besoin de courant : dehors, il fait grand soleil !", "Kein Strom nötig: Draußen scheint die Sonne!",
          "Tak perlu listrik: di luar sedang cerah!", "Электричество не нужно: на улице солнечный день!",
          "電気はいらない。外はいい天気！", "전기는 필요 없어요. 밖은 화창해요!"),
    hints=[L("The lamp is unplugged and the candle is too small.", "Đèn bị rút điện, còn nến thì quá nhỏ.",
             "La lámpara está desenchufada y la vela es muy pequeña.", "A lâmpada está desligada e a vela é pequena demais.",
             "La lampe est débranchée et la bougie est trop petite.", "Die Lampe ist aus, und die Kerze ist zu klein.",
             "Lampunya tercabut dan lilinnya terlalu kecil.", "Лампа не включена, а свечка слишком маленькая.",
             "電球はコンセントがぬけてるし、ろうそくは小さすぎる。", "전구는 플러그가 빠졌고 촛불은 너무 작아요."),
           L("What's behind the curtain?", "Sau tấm rèm có gì?", "¿Qué hay detrás de la cortina?", "O que tem atrás da cortina?",
             "Qu'y a-t-il derrière le rideau ?", "Was ist hinter dem Vorhang?", "Apa di balik tirai?", "Что за шторой?", "カーテンのうしろには何がある？",
             "커튼 뒤에 뭐가 있을까요?")]))

# 59 -------------------------------------------------------------- drag
# The ball lies at the bottom of a hole too narrow for a hand: the stick is
# too short and a tennis ball does not stick to a magnet, but it floats, so
# pouring water in brings it up.
HOLE = (0.3, -1.75)
level("DRAG", "the ball at the bottom of a narrow hole: the stick is too short, the magnet can't hold a tennis ball, water floats it up", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Bucket:DragDrop",
         "subDrags": ["Magnet:DragDrop", "Stick:DragDrop"], "distance": 1.3, "isChangePosition": True, "targetChange": "Pour",
         "InteractionInfo": {"target": "HoleTop", "anims": ["Ball:SkeletonAnimation"]},
         "showAnim": ["Ball:SkeletonAnimation"], "showArt": ["Water:SpriteRenderer", "Kid/Yay:SpriteRenderer"],
         "hideArt": ["Kid/Sad:SpriteRenderer", "Bucket/Fill:SpriteRenderer"]},
        # Each try ends with the item back where it lay.
        root_skel({"magnet": clip(1.4, track("Magnet", "position", [[0, [0.3, -0.2]], [0.4, [0.3, -0.6]], [0.9, [0.3, -0.6]],
                                                                    [1.4, [-0.7, -0.05]]], "smooth"),
                                  wiggle("Magnet", 0.4, 12), show("Kid/Nope", 0, 1.4)),
                   "stick": clip(1.5, track("Stick", "position", [[0, [0.3, -0.7]], [0.4, [0.3, -1.0]], [0.7, [0.3, -0.8]],
                                                                  [1.0, [0.3, -1.0]], [1.5, [1.05, -0.22]]]), show("Kid/Nope", 0, 1.5))}),
    ],
    "children": bg("#e1f5fe", True, "#8d6e63", -2.0) + [
        rect("Grass", (0, -0.45), [8, 0.22], "#7cb342", -85),
        e("Tree", "🌳", (1.3, 1.45), 2.0, -50),
        obj("Hole", HOLE, [sr("shape:roundrect", [0.95, 2.6], -80, "#3e2723")]),
        obj("Water", (HOLE[0], HOLE[1] - 0.05), [sr("shape:roundrect", [0.82, 2.45], -79, [0.3, 0.62, 0.95, 0.85])], active=False),
        obj("HoleTop", (HOLE[0], -0.4)), obj("Pour", (1.3, 0.35)),
        e("Ball", "🎾", (HOLE[0], -2.65), 0.7, 12, comps=[skel({
            "2": clip(1.0, move("", (HOLE[0], -2.65), (HOLE[0], -0.15), 1.0)), "3": clip(1.2, bob("", (HOLE[0], -0.15), 0.12, 1.2))})]),
        e("Kid", "🧍", (-1.75, 0.5), 1.9, 10, children=[
            e("Sad", "😢", (0.6, 1.0), 0.55, 30), e("Yay", "🎉", (0.6, 1.0), 0.6, 30, active=False),
            e("Nope", "🙅", (-0.2, 1.45), 0.55, 31, active=False)]),
        e("Magnet", "🧲", (-0.7, -0.05), 0.8, 20, comps=[circle(0.5), {"type": "DragDrop"},
            drop_reaction("HoleTop", [react("magnet"), act("WrongOption")], 1.2)]),
        obj("Stick", (1.05, -0.22), [sr("shape:roundrect", [0.14, 1.3], 20, "#795548"), box(0.6, 1.3), {"type": "DragDrop"},
                                    drop_reaction("HoleTop", [react("stick"), act("WrongOption")], 1.2)], rotation=-85),
        e("Bucket", "🪣", (1.95, 0.12), 1.1, 20, comps=[circle(0.6), {"type": "DragDrop", "autoBack": False}],
          children=[obj("Fill", (0, 0.33), [sr("shape:circle", [0.7, 0.2], 21, "#29b6f6")]), marker((0, 1.0))]),
        tick((-0.9, -1.2)),
    ],
    "wrong": [{"drag": "Magnet", "to": "HoleTop"}, {"drag": "Stick", "to": "HoleTop"}],
    "solution": [{"drag": "Bucket", "to": "HoleTop"}],
}, dict(
    q=L("Get the ball out of the hole!", "Lấy quả bóng ra khỏi cái hố!", "¡Saca la pelota del agujero!", "Tire a bola do buraco!",
        "Sors la balle du trou !", "Hol den Ball aus dem Loch!", "Keluarkan bola dari lubang!", "Достань мячик из ямки!",
        "穴からボールを出して！", "구멍에서 공을 꺼내 주세요!"),
    win=L("Too deep to reach, but a tennis ball floats!", "Sâu quá không với tới, nhưng bóng tennis thì nổi!",
          "Demasiado hondo para alcanzarla, ¡pero la pelota flota!", "Fundo demais para alcançar, mas a bola flutua!",
          "Trop profond pour l'attraper, mais une balle de tennis flotte !", "Zu tief zum Greifen, aber ein Tennisball schwimmt!",
          "Terlalu dalam untuk diraih, tapi bola tenis mengapung!", "Слишком глубоко, зато теннисный мяч плавает!",
          "深くて届かない。でもテニスボールは水に浮く！", "너무 깊어 손이 안 닿지만 테니스공은 물에 떠요!"),
    hints=[L("You can't reach it. Can it come up by itself?", "Bạn không với tới. Nó có tự lên được không?",
             "No llegas. ¿Puede subir sola?", "Você não alcança. Ela pode subir sozinha?", "Tu ne l'atteins pas. Peut-elle remonter toute seule ?",
             "Du kommst nicht ran. Kann er von selbst hochkommen?", "Kamu tak bisa meraihnya. Bisakah ia naik sendiri?",
             "Не достать. Может, он поднимется сам?", "手は届かない。ボールが自分で上がってくるには？", "손이 안 닿아요. 공이 스스로 올라올 수는?"),
           L("What does a ball do in water?", "Quả bóng làm gì khi ở trong nước?", "¿Qué hace una pelota en el agua?", "O que uma bola faz na água?",
             "Que fait une balle dans l'eau ?", "Was macht ein Ball im Wasser?", "Apa yang terjadi pada bola di air?", "Что делает мяч в воде?",
             "ボールは水の中でどうなる？", "공은 물에서 어떻게 될까요?")]))

# 60 -------------------------------------------------------------- line
# A hedge maze stands between the kid and the ice cream van. Its entrance
# faces the kid and its exit faces the van, but no way runs through it: the
# lawn round the outside is open. Nobody said to go in.
def hedge(name, a, b, t=0.17):
    (x0, y0), (x1, y1) = a, b
    w, h = abs(x1 - x0) + t, abs(y1 - y0) + t
    return obj(name, ((x0 + x1) / 2, (y0 + y1) / 2), [sr("shape:roundrect", [w, h], 5, "#2e7d32"),
                                                      {"type": "BoxCollider2D", "size": [w, h]}], tag="Wall")


def maze_walls(n=5, size=0.62, x0=-1.55, y0=-1.95, seed=7):
    """A real maze (every cell reached), then one more hedge across its only
    way from the entrance (bottom middle) to the exit (top middle): it looks
    solvable and is not."""
    import random
    rnd = random.Random(seed)
    walls = {((c, r), (c + 1, r)) for c in range(n - 1) for r in range(n)}
    walls |= {((c, r), (c, r + 1)) for c in range(n) for r in range(n - 1)}
    seen, stack, parent = {(n // 2, 0)}, [(n // 2, 0)], {}
    while stack:
        c, r = stack[-1]
        nxt = [(c + dc, r + dr) for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1))
               if 0 <= c + dc < n and 0 <= r + dr < n and (c + dc, r + dr) not in seen]
        if not nxt:
            stack.pop()
            continue
        q = rnd.choice(nxt)
        walls.discard(tuple(sorted(((c, r), q))))
        seen.add(q)
        parent[q] = (c, r)
        stack.append(q)
    way, q = [], (n // 2, n - 1)
    while q in parent:
        way.append(tuple(sorted((q, parent[q]))))
        q = parent[q]
    walls.add(way[len(way) // 2])
    segs = []
    for (c, r), (c2, r2) in sorted(walls):
        if c2 > c:
            segs.append(((x0 + (c + 1) * size, y0 + r * size), (x0 + (c + 1) * size, y0 + (r + 1) * size)))
        else:
            segs.append(((x0 + c * size, y0 + (r + 1) * size), (x0 + (c + 1) * size, y0 + (r + 1) * size)))
    top, right = y0 + n * size, x0 + n * size
    for c in range(n):
        if c != n // 2:
            segs.append(((x0 + c * size, y0), (x0 + (c + 1) * size, y0)))
            segs.append(((x0 + c * size, top), (x0 + (c + 1) * size, top)))
    segs.append(((x0, y0), (x0, top)))
    segs.append(((right, y0), (right, top)))
    return segs


MAZE = maze_walls()
level("LINE", "a hedge maze stands between the kid and the ice cream van, with no way through it; nobody said to go in: walk round it", {
    "components": line_root(line_rule("Kid", "Van", "Kid", wall=True, run=1.8, wrong=[react("dizzy")]),
                            show_anim=["Kid"], show_art=["Cone"],
                            clips={"dizzy": clip(1.0, wiggle("Kid", 0, 12), show("Kid/Dizzy", 0, 1.0))}),
    "children": bg("#c8e6c9") + [
        rect("Lawn", (0, -0.4), [3.45, 3.45], "#a5d6a7", -80, "roundrect"),
        obj("Maze", None, None, children=[hedge("Hedge%d" % i, a, b) for i, (a, b) in enumerate(MAZE)]),
        e("Flag", "🚩", (0.25, -2.3), 0.5, 6),
        e("Kid", "🧒", (0.0, -3.0), 1.1, 10, comps=[circle(0.5), skel({
            "2": clip(0.6, wiggle("", 0, 10)), "3": clip(1.2, breathe("", 1, 1.05, 1.2))})],
          children=[bubble("Dizzy", "😵‍💫", (0.7, 0.6), 0.6)]),
        obj("Van", (0.0, 2.2), [circle(0.7)], children=[e("Truck", "🚚", (0, 0), 1.3, 10, flipX=True),
                                                         e("Sign", "🍦", (0.75, 0.55), 0.55, 11)]),
        e("Cone", "🍦", (1.2, 1.9), 0.7, 30, active=False),
        obj("HintPath", None, None, children=[e("Look", "👀", (-2.2, -0.3), 0.6, 60), e("Look2", "👀", (2.2, -0.3), 0.6, 60)],
            active=False),
        tick((-1.4, 2.3)),
    ],
    "wrong": [{"draw": [[0.0, -3.0], [0.0, -1.6], [0.0, -0.4], [0.0, 0.8], [0.0, 2.2]]}],
    "solution": [{"draw": [[0.0, -3.0], [-1.2, -2.7], [-2.2, -2.2], [-2.25, -0.4], [-2.1, 1.5], [-1.0, 2.1], [0.0, 2.2]]}],
}, dict(
    q=L("Take the kid to the ice cream van!", "Đưa bé tới xe kem!", "¡Lleva al niño al camión de los helados!",
        "Leve a criança até o carro de sorvete!", "Emmène l'enfant au camion de glaces !", "Bring das Kind zum Eiswagen!",
        "Antar anak itu ke truk es krim!", "Отведи малыша к фургону с мороженым!", "子どもをアイスクリームの車まで！",
        "아이를 아이스크림 트럭까지 데려가요!"),
    win=L("Who said you had to go through the maze?", "Ai bảo phải đi xuyên mê cung đâu?", "¿Quién dijo que había que cruzar el laberinto?",
          "Quem disse que era preciso atravessar o labirinto?", "Qui a dit qu'il fallait traverser le labyrinthe ?",
          "Wer hat gesagt, dass man durchs Labyrinth muss?", "Siapa bilang harus lewat labirin?", "А кто сказал, что надо идти через лабиринт?",
          "迷路を通れなんて、だれが言った？", "미로를 지나가야 한다고 누가 그랬나요?"),
    hints=[L("Read the question again. Does it say where to walk?", "Đọc lại câu hỏi. Có bảo phải đi đường nào không?",
             "Lee otra vez la pregunta. ¿Dice por dónde ir?", "Leia a pergunta de novo. Ela diz por onde ir?",
             "Relis la question. Dit-elle par où passer ?", "Lies die Frage noch mal. Steht da, wo man langgehen soll?",
             "Baca lagi pertanyaannya. Apakah disebut harus lewat mana?", "Перечитай вопрос. Там сказано, где идти?",
             "問題をもう一度読んで。どこを通れと書いてある？", "문제를 다시 읽어 봐요. 어디로 가라고 했나요?"),
           L("No way runs through the maze. Walk round the outside.", "Mê cung không có lối xuyên qua. Đi vòng bên ngoài.",
             "El laberinto no tiene salida. Rodéalo por fuera.", "O labirinto não tem passagem. Contorne por fora.",
             "Le labyrinthe n'a pas de passage. Fais le tour par dehors.", "Durchs Labyrinth geht kein Weg. Geh außen herum.",
             "Labirin itu buntu. Memutarlah lewat luar.", "Через лабиринт пути нет. Обойди его снаружи.",
             "迷路は通りぬけられない。外を回って。", "미로는 막혀 있어요. 바깥으로 돌아가요.")]))
