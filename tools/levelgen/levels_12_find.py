# New find levels, each with its own trick: the island that is a whale (too
# big to see), the eyes that cannot see (what counts as an eye), and the
# picture that winks (spot the differences). Appended after the others for
# now; their places in the order are chosen later.
from lib import *

L = lambda *s: list(s)  # noqa: E731  ten texts, in lib.LANGS order

# Whale island -----------------------------------------------------------
# The player looks for a whale among the small things at sea; the island
# with the palm tree is the whale's back. Opened, the island shrinks into a
# whole whale, palm tree and all. The spout from the "island" is the fair
# clue; the shark is the decoy.
SEA_TOP = -0.2
level("FIND", "the island with the palm tree is the whale's back; the spout is the clue; the shark is a decoy", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick",
         "listMainEvidence": ["Whale:Evidence"], "listSubEvidence": ["Shark:Evidence"],
         "showAnim": ["Swim:SkeletonAnimation"], "showArt": ["Swim:SpriteRenderer"]},
        root_skel({"shark": clip(0.9, show("Boat/Nope", 0, 0.9), wiggle("Boat", 0, 6))}),
    ],
    "children": bg("#b3e5fc") + [
        e("Sun", "☀️", (-2.0, 1.6), 0.9, -80),
        e("Cloud", "☁️", (1.5, 1.5), 1.1, -79),
        evidence("Whale", "🐋", (0.35, -0.75), shown=3.2, small=3.7, order=-60, rot=-28, hit=(-0.2, 0.45, 0.7), kids=[
            obj("Sand", (-0.25, 0.5), [sr("shape:circle", 1.3, -59, "#ffe082")]),
            e("Palm", "🌴", (-0.2, 1.15), 0.9, -58), e("Spout", "💦", (-1.05, 0.95), 0.4, -58)]),
        rect("Sea", (0, SEA_TOP - 4), [8, 8], "#0288d1", -50),
        rect("Wave", (0, SEA_TOP), [8, 0.12], "#4fc3f7", -49),
        e("Boat", "⛵", (-1.6, 0.35), 1.3, -40, children=[e("Nope", "🙅", (0.7, 0.7), 0.5, 120, active=False)]),
        evidence("Shark", "🦈", (-0.9, -2.2), small=1.1, order=-40, extra=[react("shark"), act("WrongOption")]),
        e("Fish", "🐟", (1.2, -2.8), 0.6, -40), e("Fish2", "🐠", (-2.0, -3.0), 0.6, -40),
        e("Swim", "🐋", (1.3, -0.1), 1.2, -30, active=False, comps=[skel({"3": clip(1.0, rock("", 6))})],
          children=[e("Palm", "🌴", (-0.05, 0.5), 0.5, -31)]),
        bg_fade(), tick((0.2, 1.8)),
    ],
    "wrong": [{"open": "Shark"}],
    "solution": [{"open": "Whale"}],
}, dict(
    q=L("A whale lives here. Find it!", "Có một con cá voi sống ở đây. Tìm nó đi!", "Aquí vive una ballena. ¡Encuéntrala!",
        "Uma baleia mora aqui. Encontre-a!", "Une baleine vit ici. Trouve-la !", "Hier lebt ein Wal. Finde ihn!",
        "Seekor paus tinggal di sini. Temukan!", "Здесь живёт кит. Найди его!", "ここにクジラがすんでいる。さがして！",
        "여기 고래가 살아요. 찾아 보세요!"),
    win=L("That was no island. The palm tree had a ride!", "Đó đâu phải hòn đảo. Cây dừa được đi nhờ!",
          "No era una isla. ¡La palmera iba de paseo!", "Não era uma ilha. O coqueiro pegou carona!",
          "Ce n'était pas une île. Le palmier se promenait !", "Das war keine Insel. Die Palme fuhr mit!",
          "Itu bukan pulau. Pohon kelapanya numpang!", "Это был не остров. Пальма каталась на ките!",
          "島じゃなかった。ヤシの木は乗っていただけ！", "섬이 아니었어요. 야자나무가 타고 있었네요!"),
    hints=[L("Whales are very, very big.", "Cá voi rất, rất to.", "Las ballenas son muy, muy grandes.", "Baleias são muito, muito grandes.",
             "Les baleines sont très, très grandes.", "Wale sind sehr, sehr groß.", "Paus itu sangat, sangat besar.",
             "Киты очень-очень большие.", "クジラはとってもとっても大きい。", "고래는 아주아주 커요."),
           L("Since when do islands spout water?", "Từ bao giờ hòn đảo biết phun nước?", "¿Desde cuándo las islas echan agua?",
             "Desde quando ilhas soltam jatos de água?", "Depuis quand les îles crachent-elles de l'eau ?", "Seit wann spritzen Inseln Wasser?",
             "Sejak kapan pulau menyemburkan air?", "С каких пор острова пускают фонтаны?", "島が水をふき上げる？", "섬이 언제부터 물을 뿜었죠?"),
           L("Tap the island.", "Chạm vào hòn đảo.", "Toca la isla.", "Toque na ilha.", "Touche l'île.", "Tippe auf die Insel.",
             "Ketuk pulaunya.", "Нажми на остров.", "島をタップ。", "섬을 누르세요.")]))

# Eyes that cannot see -----------------------------------------------------
# Everyone looks for eyes on the animals; the cat's and the owl's see
# perfectly well. The four that cannot: the teddy's buttons, the pumpkin
# lantern's carved holes, the potato's eyes and the eye of the storm on the
# weather map. The tray's slots are plain eyes, so it tells nothing.
level("FIND tray", "the eyes that cannot see: the teddy's buttons, the pumpkin lantern's, the potato's and the storm's; the cat and the owl are decoys", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick",
         "listMainEvidence": ["Teddy:Evidence", "Pumpkin:Evidence", "Potato:Evidence", "Storm:Evidence"],
         "listSubEvidence": ["Cat:Evidence", "Owl:Evidence"],
         "collectionGroup": "Tray", "showAnim": ["Tray:SkeletonAnimation"]},
        root_skel({"cat": clip(0.9, show("SeeCat", 0, 0.9)), "owl": clip(0.9, show("SeeOwl", 0, 0.9))}),
    ],
    "children": bg("#ede7f6", True, "#bcaaa4", -3.8) + [
        rect("Window", (-1.55, 1.15), [1.9, 1.7], "#283593", -60, "roundrect"),
        e("Moon", "🌙", (-1.05, 1.6), 0.45, -59),
        evidence("Owl", "🦉", (-1.75, 0.95), small=0.85, order=-58, extra=[react("owl"), act("WrongOption")]),
        e("SeeOwl", "👀", (-0.95, 0.65), 0.55, 120, active=False),
        rect("Tv", (1.3, 1.05), [2.1, 1.5], "#37474f", -60, "roundrect"),
        rect("Screen", (1.3, 1.1), [1.8, 1.15], "#81d4fa", -59, "roundrect"),
        rect("Land", (0.75, 0.9), [0.6, 0.5], "#aed581", -58, "roundrect"),
        evidence("Storm", "🌀", (1.5, 1.15), small=0.75, order=-57),
        rect("TvLeg", (1.3, 0.1), [0.2, 0.45], "#455a64", -61),
        rect("Shelf", (-1.4, -0.45), [2.6, 0.16], "#8d6e63", 2),
        evidence("Pumpkin", "🎃", (-0.75, -0.05), small=0.75, order=5),
        e("Books", "📚", (-1.95, -0.05), 0.75, 5),
        rect("Bed", (1.2, -1.85), [2.6, 0.7], "#7e57c2", 3, "roundrect"),
        rect("BedLegL", (0.1, -2.3), [0.18, 0.4], "#5e35b1", 2), rect("BedLegR", (2.3, -2.3), [0.18, 0.4], "#5e35b1", 2),
        rect("Pillow", (0.4, -1.4), [0.9, 0.4], "#fafafa", 4, "roundrect"),
        evidence("Teddy", "🧸", (1.45, -1.25), small=0.9, order=6),
        evidence("Cat", "🐈", (-1.55, -2.55), small=1.1, order=8, extra=[react("cat"), act("WrongOption")]),
        e("SeeCat", "👀", (-0.8, -2.0), 0.55, 120, active=False),
        e("Basket", "🧺", (0.45, -2.75), 1.2, 8),
        evidence("Potato", "🥔", (0.5, -2.22), small=0.62, order=7, rot=-15),
        tray(4, "👁️", gap=1.0), bg_fade(), tick((-0.2, 0.6)),
    ],
    "wrong": [{"open": "Cat"}, {"open": "Owl"}],
    "solution": [{"open": "Teddy"}, {"open": "Pumpkin"}, {"open": "Potato"}, {"open": "Storm"}],
}, dict(
    q=L("Find 4 eyes that cannot see", "Tìm 4 con mắt không nhìn thấy được", "Encuentra 4 ojos que no pueden ver",
        "Encontre 4 olhos que não conseguem ver", "Trouve 4 yeux qui ne voient pas", "Finde 4 Augen, die nicht sehen können",
        "Temukan 4 mata yang tidak bisa melihat", "Найди 4 глаза, которые не видят", "見えない目を4つさがして",
        "볼 수 없는 눈 4개를 찾으세요"),
    win=L("Buttons, carved holes, a potato and a storm: eyes that see nothing!", "Cúc áo, lỗ khoét, củ khoai và cơn bão: mắt chẳng thấy gì!",
          "Botones, agujeros, una papa y una tormenta: ¡ojos que no ven!", "Botões, furos, uma batata e uma tempestade: olhos que não veem!",
          "Des boutons, des trous, une patate et un cyclone : des yeux qui ne voient rien !",
          "Knöpfe, Löcher, eine Kartoffel und ein Sturm: Augen, die nichts sehen!",
          "Kancing, lubang, kentang, dan badai: mata yang tak melihat!", "Пуговицы, дырки, картошка и буря — глаза, что не видят!",
          "ボタン、くりぬいた穴、ジャガイモ、台風。何も見えない目！", "단추, 뚫린 구멍, 감자, 태풍. 아무것도 못 보는 눈!"),
    hints=[L("The animals' eyes work fine. Look for eyes on things.", "Mắt của các con vật vẫn nhìn tốt. Hãy tìm mắt trên đồ vật.",
             "Los ojos de los animales ven bien. Busca ojos en las cosas.", "Os olhos dos animais veem bem. Procure olhos nas coisas.",
             "Les yeux des animaux voient bien. Cherche des yeux sur des objets.", "Die Augen der Tiere sehen gut. Such Augen an Dingen.",
             "Mata hewan bisa melihat. Cari mata pada benda.", "Глаза зверей видят. Ищи глаза у вещей.",
             "動物の目はちゃんと見える。物についた目をさがして。", "동물 눈은 잘 보여요. 물건에 있는 눈을 찾아요."),
           L("A toy and a lantern have eyes that never blink.", "Một món đồ chơi và một chiếc đèn có mắt không bao giờ chớp.",
             "Un juguete y un farol tienen ojos que nunca parpadean.", "Um brinquedo e uma lanterna têm olhos que nunca piscam.",
             "Un jouet et une lanterne ont des yeux qui ne clignent jamais.", "Ein Spielzeug und eine Laterne haben Augen, die nie blinzeln.",
             "Mainan dan lentera punya mata yang tak pernah berkedip.", "У игрушки и фонаря глаза, которые не моргают.",
             "おもちゃとランタンの目はまばたきしない。", "장난감과 등불의 눈은 깜빡이지 않아요."),
           L("A potato has eyes too.", "Củ khoai tây cũng có mắt.", "Las papas también tienen ojos.", "A batata também tem olhos.",
             "Les patates aussi ont des yeux.", "Auch Kartoffeln haben Augen.", "Kentang juga punya mata.", "У картошки тоже есть глазки.",
             "ジャガイモにも目がある。", "감자에도 눈이 있어요."),
           L("Look at the storm on the TV: it has an eye.", "Nhìn cơn bão trên TV: nó có mắt.", "Mira la tormenta de la tele: tiene ojo.",
             "Olhe a tempestade na TV: ela tem olho.", "Regarde le cyclone à la télé : il a un œil.", "Schau auf den Sturm im Fernseher: Er hat ein Auge.",
             "Lihat badai di TV: ia punya mata.", "Посмотри на бурю в телевизоре: у неё есть глаз.", "テレビの台風を見て。目がある。",
             "TV 속 태풍을 봐요. 눈이 있어요.")]))

# Spot the differences --------------------------------------------------------
# Two pictures of one room; the lower one differs in three small things: the
# clock shows another hour, the tulip is a rose, and the kid winks at the
# player. The cat and the sun are the same in both (wrong taps say so).
TOP_Y, LOW_Y = 0.72, -1.98


def room(y, low):
    """One of the two pictures; the lower one holds the differences."""
    tag = "Low" if low else "Top"

    def at(x, dy):
        return (x, y + dy)
    out = [rect(tag + "Frame", (0, y), [5.3, 2.55], "#5d4037", -60, "roundrect"),
           rect(tag + "Wall", (0, y + 0.3), [5.0, 1.65], "#fff8e1", -59),
           rect(tag + "Floor", (0, y - 0.82), [5.0, 0.66], "#d7ccc8", -59),
           rect(tag + "Window", at(-1.75, 0.45), [1.1, 0.95], "#81d4fa", -58, "roundrect"),
           rect(tag + "Table", at(0.7, -0.35), [1.3, 0.12], "#8d6e63", -57),
           rect(tag + "TableLeg", at(0.7, -0.7), [0.14, 0.6], "#6d4c41", -58)]
    same = [("Picture", "🖼️", (0.45, 0.55), 0.55), ("Books", "📚", (0.45, -0.05), 0.5), ("Plant", "🪴", (-2.1, -0.55), 0.7)]
    out += [e(tag + n, emo, at(*p), size, -56) for n, emo, p, size in same]
    if low:
        # Under each piece a still copy keeps the picture whole once the
        # piece is collected; the win rings the three differences.
        pieces = [("Clock", "🕓", (-0.5, 0.6), 0.5, False, True), ("Cat", "🐈", (-0.85, -0.6), 0.7, True, True),
                  ("Kid", "😉", (1.9, 0.0), 0.75, False, True), ("Flower", "🌷", (0.95, -0.05), 0.45, False, False),
                  ("Sun", "☀️", (-1.75, 0.5), 0.55, False, False)]
        for n, emo, p, size, flip, main in pieces:
            still = e(tag + n, emo, at(*p), size, -57, flipX=True) if flip else e(tag + n, emo, at(*p), size, -57)
            extra = None if main else [react("same"), act("WrongOption")]
            piece = evidence(n, emo, at(*p), small=size, order=-56, extra=extra)
            if flip:
                piece["components"][0]["flipX"] = True  # the cat turned round
            out += [still, piece]
            if main:
                out.append(e("Ring" + n, "⭕", at(*p), size + 0.35, -50, active=False))
    else:
        out += [e(tag + "Clock", "🕒", at(-0.5, 0.6), 0.5, -56), e(tag + "Cat", "🐈", at(-0.85, -0.6), 0.7, -56),
                e(tag + "Kid", "🙂", at(1.9, 0.0), 0.75, -56), e(tag + "Flower", "🌷", at(0.95, -0.05), 0.45, -56),
                e(tag + "Sun", "☀️", at(-1.75, 0.5), 0.55, -57)]
    return out


level("FIND tray", "spot the differences: the lower picture's clock is an hour on, the cat faces the other way, the kid winks at you; the flower and the sun are the same", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick",
         "listMainEvidence": ["Clock:Evidence", "Cat:Evidence", "Kid:Evidence"], "listSubEvidence": ["Flower:Evidence", "Sun:Evidence"],
         "collectionGroup": "Tray", "showAnim": ["Tray:SkeletonAnimation"],
         "showArt": ["RingClock:SpriteRenderer", "RingCat:SpriteRenderer", "RingKid:SpriteRenderer"]},
        root_skel({"same": clip(0.9, show("Same", 0, 0.9))}),
    ],
    "children": bg("#eceff1") + room(TOP_Y, False) + room(LOW_Y, True) + [
        e("Same", "🟰", (0, (TOP_Y + LOW_Y) / 2), 0.5, 120, active=False),
        tray(3, "⭕"), bg_fade(), tick((2.1, (TOP_Y + LOW_Y) / 2)),
    ],
    "wrong": [{"open": "Flower"}, {"open": "Sun"}],
    "solution": [{"open": "Clock"}, {"open": "Cat"}, {"open": "Kid"}],
}, dict(
    q=L("Find 3 differences in the lower picture", "Tìm 3 điểm khác ở bức tranh dưới", "Encuentra 3 diferencias en el dibujo de abajo",
        "Encontre 3 diferenças na imagem de baixo", "Trouve 3 différences dans l'image du bas", "Finde 3 Unterschiede im unteren Bild",
        "Temukan 3 perbedaan di gambar bawah", "Найди 3 отличия на нижней картинке", "下の絵のちがいを3つさがして",
        "아래 그림에서 다른 점 3개를 찾으세요"),
    win=L("An hour later, the cat turned round, and the kid winked at you!", "Một giờ sau, mèo quay đầu, và cậu bé nháy mắt với bạn!",
          "Una hora después, el gato se giró ¡y el niño te guiñó un ojo!", "Uma hora depois, o gato virou e a criança piscou pra você!",
          "Une heure plus tard, le chat s'est retourné et l'enfant t'a fait un clin d'œil !", "Eine Stunde später, die Katze dreht sich um, und das Kind zwinkert dir zu!",
          "Sejam kemudian, kucing berbalik, dan anak itu mengedip padamu!", "Час спустя кот повернулся, а ребёнок тебе подмигнул!",
          "1時間後、ネコはむきを変え、子どもはキミにウインク！", "한 시간 뒤, 고양이는 돌아앉고 아이는 너에게 윙크했어요!"),
    hints=[L("Compare the two pictures thing by thing.", "So sánh hai bức tranh từng món một.", "Compara los dos dibujos cosa por cosa.",
             "Compare as duas imagens coisa por coisa.", "Compare les deux images objet par objet.", "Vergleiche die Bilder Ding für Ding.",
             "Bandingkan kedua gambar satu per satu.", "Сравни картинки предмет за предметом.", "2つの絵を1つずつくらべて。",
             "두 그림을 하나씩 비교해 봐요."),
           L("What time is it in each picture?", "Mỗi bức tranh đang mấy giờ?", "¿Qué hora es en cada dibujo?", "Que horas são em cada imagem?",
             "Quelle heure est-il sur chaque image ?", "Wie spät ist es auf jedem Bild?", "Jam berapa di tiap gambar?", "Который час на каждой картинке?",
             "それぞれの絵は何時？", "각 그림은 몇 시예요?"),
           L("Which way is each cat looking?", "Mỗi con mèo đang nhìn về phía nào?", "¿Hacia dónde mira cada gato?", "Para onde olha cada gato?",
             "De quel côté regarde chaque chat ?", "Wohin schaut jede Katze?", "Ke arah mana tiap kucing melihat?", "Куда смотрит каждый кот?",
             "それぞれのネコはどっちを向いてる？", "고양이들은 각각 어느 쪽을 보고 있나요?"),
           L("Look the kid in the eyes.", "Nhìn vào mắt cậu bé.", "Mira al niño a los ojos.", "Olhe nos olhos da criança.",
             "Regarde l'enfant dans les yeux.", "Schau dem Kind in die Augen.", "Tatap mata anak itu.", "Посмотри ребёнку в глаза.",
             "子どもの目をよく見て。", "아이의 눈을 봐요.")]))
