# New find levels, each with its own trick: the dolls inside the doll (what
# holds the items), the eyes that cannot see (what counts as an eye), and the
# picture that winks (spot the differences). Appended after the others for
# now; their places in the order are chosen later.
from lib import *

L = lambda *s: list(s)  # noqa: E731  ten texts, in lib.LANGS order

# Nesting dolls ----------------------------------------------------------
# Only one doll stands on the shelf and the tray wants five: the others are
# inside it, each found by opening the one before (an opened doll is put
# away, the next smaller one stands where it stood). The teddy and the
# robot are the decoys. At the win the five stand in a row.
SHELF_Y = 0.2
DOLLS = [1.7, 1.4, 1.1, 0.82, 0.56]
ROW_X = [-2.0, -0.95, -0.1, 0.55, 1.05]
level("FIND tray", "one nesting doll on the shelf, five in the tray: the other four are inside it, each found by opening the one before; the teddy and the robot are decoys", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick",
         "listMainEvidence": ["Doll%d:Evidence" % i for i in range(5)], "listSubEvidence": ["Teddy:Evidence", "Robot:Evidence"],
         "collectionGroup": "Tray", "showAnim": ["Tray:SkeletonAnimation"],
         "showArt": ["Row%d:SpriteRenderer" % i for i in range(5)]},
        root_skel({"toy": clip(0.9, show("NotDoll", 0, 0.9))}),
    ],
    "children": bg("#fce4ec", True, "#d7ccc8", -3.8) + [
        rect("Window", (1.7, 1.15), [1.4, 1.3], "#b3e5fc", -60, "roundrect"),
        rect("WindowBar", (1.7, 1.15), [0.08, 1.3], "#ffffff", -59),
        rect("Shelf", (-0.4, SHELF_Y), [4.8, 0.2], "#8d6e63", 2),
        e("Clock", "⏰", (1.55, SHELF_Y + 0.35), 0.6, 5),
    ] + [
        # The biggest drawn on top: a tap opens the outermost doll still there.
        evidence("Doll%d" % i, "🪆", (-0.6, SHELF_Y + 0.1 + size / 2), small=size, order=14 - i)
        for i, size in enumerate(DOLLS)
    ] + [
        e("Row%d" % i, "🪆", (x, SHELF_Y + 0.1 + DOLLS[i] / 2), DOLLS[i], 20, active=False) for i, x in enumerate(ROW_X)
    ] + [
        rect("ToyBox", (0.9, -2.7), [2.0, 1.0], "#ffb74d", 8, "roundrect"),
        evidence("Teddy", "🧸", (0.5, -1.85), small=0.9, order=7, extra=[react("toy"), act("WrongOption")]),
        evidence("Robot", "🤖", (1.35, -1.9), small=0.8, order=7, extra=[react("toy"), act("WrongOption")]),
        e("NotDoll", "🙅", (0.9, -1.0), 0.6, 120, active=False),
        e("Ball", "⚽", (-1.7, -2.9), 0.7, 8), e("Plant", "🪴", (-0.6, -2.55), 1.0, 8),
        tray(5, "🪆", gap=0.9, size=0.7), bg_fade(), tick((1.6, -0.7)),
    ],
    "wrong": [{"open": "Teddy"}],
    "solution": [{"open": "Doll%d" % i} for i in range(5)],
}, dict(
    q=L("Find the 5 dolls", "Tìm 5 con búp bê", "Encuentra las 5 muñecas", "Encontre as 5 bonecas", "Trouve les 5 poupées",
        "Finde die 5 Puppen", "Temukan 5 boneka", "Найди 5 кукол", "人形を5つさがして", "인형 5개를 찾으세요"),
    win=L("A doll in a doll in a doll in a doll in a doll!", "Búp bê trong búp bê trong búp bê trong búp bê trong búp bê!",
          "¡Una muñeca dentro de otra, dentro de otra, dentro de otra, dentro de otra!", "Uma boneca dentro de outra, dentro de outra, dentro de outra, dentro de outra!",
          "Une poupée dans une poupée dans une poupée dans une poupée dans une poupée !", "Eine Puppe in einer Puppe in einer Puppe in einer Puppe in einer Puppe!",
          "Boneka di dalam boneka di dalam boneka di dalam boneka di dalam boneka!", "Кукла в кукле в кукле в кукле в кукле!",
          "人形の中に人形の中に人形の中に人形の中に人形！", "인형 속 인형 속 인형 속 인형 속 인형!"),
    hints=[L("Some toys keep a secret inside.", "Có những món đồ chơi giấu bí mật bên trong.", "Algunos juguetes guardan un secreto dentro.",
             "Alguns brinquedos guardam um segredo dentro.", "Certains jouets cachent un secret à l'intérieur.", "Manche Spielsachen haben ein Geheimnis in sich.",
             "Beberapa mainan menyimpan rahasia di dalamnya.", "Некоторые игрушки прячут секрет внутри.", "中にひみつをかくしたおもちゃがある。",
             "어떤 장난감은 안에 비밀을 숨기고 있어요."),
           L("What could be inside the big doll?", "Bên trong con búp bê lớn có gì nhỉ?", "¿Qué habrá dentro de la muñeca grande?",
             "O que será que tem dentro da boneca grande?", "Qu'y a-t-il dans la grande poupée ?", "Was steckt wohl in der großen Puppe?",
             "Apa isi boneka besar itu?", "Что внутри большой куклы?", "大きい人形の中には何がある？", "큰 인형 안에는 뭐가 있을까요?"),
           L("And inside that one?", "Còn bên trong con đó?", "¿Y dentro de esa?", "E dentro dessa?", "Et dans celle-là ?", "Und in der?",
             "Lalu di dalam yang itu?", "А внутри этой?", "その中には？", "그 안에는요?"),
           L("Keep going: each one is smaller.", "Tiếp tục nào: con sau nhỏ hơn con trước.", "Sigue: cada una es más pequeña.",
             "Continue: cada uma é menor.", "Continue : chacune est plus petite.", "Weiter: Jede ist kleiner.", "Terus: tiap boneka lebih kecil.",
             "Дальше: каждая меньше.", "つづけて。どんどん小さくなる。", "계속해요. 점점 작아져요."),
           L("The last one is the tiniest of all.", "Con cuối cùng là con nhỏ xíu nhất.", "La última es la más diminuta.",
             "A última é a menorzinha de todas.", "La dernière est la plus minuscule.", "Die letzte ist die winzigste.",
             "Yang terakhir paling mungil.", "Последняя — самая крошечная.", "最後のはいちばん小さい。", "마지막은 제일 조그매요.")]))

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
