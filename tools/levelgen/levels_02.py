# Levels 7-10.
from lib import *

# 7 ---------------------------------------------------------- magnifier
# Two stickers shout "cat" (a fish, a ball of yarn); the plain case is the one
# the dusty paw prints walk up to. Through the X-ray glass: tins of fish, a
# knitter's yarn, and the cat curled up in the plain case.
BAGS = {"Bag1": (-1.3, 1.45), "Bag2": (1.3, 1.45), "Bag3": (1.0, -1.3)}
XRAY = [0.45, 0.62, 1.0, 0.9]
PAWS = [(-2.35, -0.35, -70), (-1.95, -0.55, -75), (-1.55, -0.5, -95), (-1.15, -0.7, -100), (-0.75, -0.7, -90),
        (-0.4, -0.95, -105), (-0.05, -1.0, -95)]
CAT_POP = (BAGS["Bag3"][0] - 0.05, BAGS["Bag3"][1] + 1.0)


def _x(n, dx, dy):
    return (BAGS[n][0] + dx, BAGS[n][1] + dy)


_inside = [e(n + "Xray", "🧳", p, 2.0, 40, color=XRAY) for n, p in BAGS.items()]
_inside += [e("Tin1", "🥫", _x("Bag1", -0.3, -0.2), 0.6, 41), e("Tin2", "🥫", _x("Bag1", 0.3, -0.2), 0.6, 41),
            e("Wool1", "🧶", _x("Bag2", -0.3, -0.2), 0.6, 41), e("Wool2", "🧶", _x("Bag2", 0.3, -0.25), 0.55, 41),
            e("Cat", "🐈", _x("Bag3", 0, -0.2), 0.95, 41)]
_inside += [e("InSticker", "🐟", _x("Bag1", 0.45, -0.3), 0.55, 42, active=False),
            e("InYarn", "🧶", _x("Bag2", -0.45, -0.3), 0.55, 42, active=False)]
_gone = ["Tin1", "Tin2", "Wool1", "Wool2"]
_whole = [track("%sXray" % n, "color", [[0, XRAY], [0.3, [1, 1, 1, 1]]]) for n in BAGS]
_stay_whole = [track("%sXray" % n, "color", [[0, [1, 1, 1, 1]]]) for n in BAGS]
level("MAGNIFIER", "airport X-ray: a fish sticker and a yarn sticker are decoys; the dusty paw prints walk up to the plain case", lens_level(
    ["Cat"],
    bg("#eceff1") + [
        rect("Belt", (0, 0.05), [8, 5.6], "#90a4ae", -90),
        *[rect("Roller%d" % i, (0, 2.7 - i * 0.9), [8, 0.06], "#78909c", -89) for i in range(7)],
        *[e("Paw%d" % i, "🐾", (x, y), 0.36, -80, color=[0.45, 0.38, 0.35, 0.75], rotation=r)
          for i, (x, y, r) in enumerate(PAWS)],
    ],
    [e("Bag1", "🧳", BAGS["Bag1"], 2.0, 10, children=[e("Sticker", "🐟", (0.45, -0.3), 0.55, 11)]),
     e("Bag2", "🧳", BAGS["Bag2"], 2.0, 10, children=[e("Yarn", "🧶", (-0.45, -0.3), 0.55, 11)]),
     e("Bag3", "🧳", BAGS["Bag3"], 2.0, 10)],
    _inside,
    wrongs=[("Outside/Bag1", "bag1"), ("Outside/Bag2", "bag2")],
    clips={"bag1": clip(0.9, wiggle("Outside/Bag1", 0, 8), show("Puzzled", 0, 0.9)),
           "bag2": clip(0.9, wiggle("Outside/Bag2", 0, 8), show("Puzzled", 0, 0.9))},
    # Solved (the outside art is gone): the X-ray fades to the cases' own
    # colours, their stickers come back and the cat climbs out on top.
    inside_clips={"2": clip(0.8, *[track(n, "active", [[0, False]]) for n in _gone], *_whole,
                            show_stay("InSticker", 0.3), show_stay("InYarn", 0.3),
                            move("Cat", _x("Bag3", 0, -0.2), CAT_POP, 0.5), pulse("Cat", 1, 1.3, 0.5, 0.3)),
                  "3": clip(1.2, *[track(n, "active", [[0, False]]) for n in _gone],
                            *[track(n, "active", [[0, True]]) for n in ("InSticker", "InYarn")], *_stay_whole, stay("Cat", CAT_POP),
                            rock("Cat", 8, 1.2))},
    glass_at=(-0.9, -2.7), hint_at=(-2.0, 0.2), hint_emoji="👇", tick_at=(-0.35, -0.2),
    extra=[e("Puzzled", "🤔", (0, 2.6), 0.8, 70, active=False)]), dict(
    q=["A cat sneaked into a suitcase. Which one?", "Một chú mèo trốn vào vali. Vali nào?",
       "Un gato se coló en una maleta. ¿En cuál?", "Um gato entrou escondido numa mala. Qual?",
       "Un chat s'est glissé dans une valise. Laquelle ?", "Eine Katze ist in einen Koffer geschlüpft. Welchen?",
       "Seekor kucing menyelinap ke koper. Yang mana?", "Кошка залезла в чемодан. В какой?",
       "ネコがスーツケースにもぐりこんだ。どれ？", "고양이가 여행 가방에 숨었어요. 어느 가방일까요?"],
    win=["Stickers can fib. Paw prints can't!", "Hình dán có thể lừa. Dấu chân mèo thì không!",
         "Las pegatinas engañan. ¡Las huellas no!", "Adesivo engana. Pegada de gato, não!",
         "Les autocollants mentent. Les traces de pattes, jamais !", "Aufkleber schwindeln. Pfotenspuren nie!",
         "Stiker bisa menipu. Jejak kaki tidak!", "Наклейки врут. Следы лап — никогда!",
         "シールはうそをつく。足あとはうそをつかない！", "스티커는 속여도 발자국은 못 속여요!"],
    hints=[["Stickers can fool you. What did the cat leave behind? Rest the glass on a case and wait.",
            "Hình dán có thể đánh lừa. Mèo để lại gì? Đặt kính lên vali và chờ.",
            "Las pegatinas engañan. ¿Qué dejó el gato? Deja la lupa sobre una maleta y espera.",
            "Adesivos enganam. O que o gato deixou? Pare a lupa numa mala e espere.",
            "Les autocollants trompent. Qu'a laissé le chat ? Pose la loupe sur une valise et attends.",
            "Aufkleber täuschen. Was hat die Katze hinterlassen? Lass die Lupe auf einem Koffer ruhen.",
            "Stiker bisa menipu. Apa yang ditinggalkan kucing? Diamkan kaca di atas koper.",
            "Наклейки обманывают. Что оставила кошка? Задержи лупу на чемодане.",
            "シールはあてにならない。ネコは何をのこした？ルーペをかばんの上でとめて待って。",
            "스티커는 속임수예요. 고양이가 남긴 건? 돋보기를 가방 위에 멈추고 기다려요."],
           ["Follow the paw prints on the belt.", "Lần theo dấu chân trên băng chuyền.", "Sigue las huellas de la cinta.",
            "Siga as pegadas na esteira.", "Suis les traces de pattes sur le tapis.", "Folge den Pfotenspuren auf dem Band.",
            "Ikuti jejak kaki di ban berjalan.", "Иди по следам лап на ленте.", "ベルトの足あとをたどって。",
            "벨트 위의 발자국을 따라가 봐요."]]))

# 8 --------------------------------------------------------------- find
# Each mouse hides behind a prop with only its tail out, and the tail passes
# for part of the prop: the book's ribbon, the teapot's tea-bag string, one
# more tassel of the rug. The computer mouse is the decoy: its cable is the
# only "tail" that is not one.
RUG_Y = -3.0
level("FIND", "only the tails show: the book's ribbon, the tea-bag string and a rug tassel are mice; the computer mouse is a decoy", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick",
         "listMainEvidence": ["Mouse1:Evidence", "Mouse2:Evidence", "Mouse3:Evidence"],
         "listSubEvidence": ["PcMouse:Evidence"], "collectionGroup": "Tray", "showAnim": ["Tray:SkeletonAnimation"]},
        root_skel({"pc": clip(1.0, show("Laptop/Plug", 0, 1.0), wiggle("Laptop", 0, 5))}),
    ],
    "children": bg("#fbe9e7", True, "#d7ccc8", -3.8) + [
        rect("Shelf", (0, 0.55), [6, 0.22], "#8d6e63", -50),
        rect("ShelfShadow", (0, 0.4), [6, 0.1], [0, 0, 0, 0.12], -51),
        e("BookA", "📘", (-2.15, 1.3), 1.2, 12), e("BookB", "📕", (-1.35, 1.3), 1.3, 12),
        evidence("Mouse1", "🐁", (-1.35, 0.95), small=0.9, order=11, hit=(0.4, -0.9, 1.0)),
        e("Teapot", "🫖", (1.45, 1.2), 1.5, 12),
        evidence("Mouse2", "🐁", (1.5, 1.08), small=0.9, order=11, rot=180, hit=(0.4, -0.9, 1.0)),
        rect("Desk", (-0.1, -1.62), [3.4, 0.2], "#6d4c41", 8), rect("LegL", (-1.6, -2.0), [0.18, 0.8], "#5d4037", 7),
        rect("LegR", (1.4, -2.0), [0.18, 0.8], "#5d4037", 7),
        e("Laptop", "💻", (-0.5, -0.95), 1.5, 10, children=[e("Plug", "🔌", (0.9, 0.7), 0.6, 120, active=False)]),
        evidence("PcMouse", "🖱️", (0.75, -1.3), small=0.6, order=12, extra=[react("pc"), act("WrongOption")]),
        obj("Rug", (-0.5, RUG_Y), [sr("shape:roundrect", [3.4, 1.1], 14, "#c62828")], children=[
            obj("Inner", (0, 0), [sr("shape:roundrect", [2.8, 0.6], 15, "#ffca28")])] + [
            obj("Tassel%d" % i, (1.8, -0.38 + i * 0.25), [sr("shape:rect", [0.32, 0.07], 13, "#f48fb1")]) for i in range(4)] + [
            obj("TasselL%d" % i, (-1.8, -0.38 + i * 0.25), [sr("shape:rect", [0.32, 0.07], 13, "#f48fb1")]) for i in range(4)]),
        evidence("Mouse3", "🐁", (0.92, RUG_Y - 0.1), small=0.9, order=11, rot=90, hit=(0.4, -0.9, 1.0)),
        tray(3, "🐁"), bg_fade(), tick((0, 0.6)),
    ],
    "wrong": [{"open": "PcMouse"}],
    "solution": [{"open": "Mouse1"}, {"open": "Mouse2"}, {"open": "Mouse3"}],
}, dict(
    q=["Find 3 hidden mice", "Tìm 3 chú chuột đang trốn", "Encuentra 3 ratones escondidos", "Encontre 3 ratinhos escondidos",
       "Trouve 3 souris cachées", "Finde 3 versteckte Mäuse", "Temukan 3 tikus yang bersembunyi", "Найди 3 спрятавшихся мышки",
       "かくれたネズミを3びき見つけて", "숨은 생쥐 3마리를 찾으세요"],
    win=["A ribbon, a tea-bag string, a tassel: all tails!", "Dây đánh dấu sách, dây túi trà, tua thảm: toàn là đuôi!",
         "Un marcapáginas, un hilo de té, un fleco: ¡todo colas!", "Um marcador, um fio de chá, uma franja: tudo rabo!",
         "Un marque-page, un fil de thé, une frange : des queues !", "Lesebändchen, Teebeutelfaden, Franse: alles Schwänze!",
         "Pita buku, tali teh, rumbai karpet: semuanya ekor!", "Закладка, ниточка чая, бахрома — это хвосты!",
         "しおり、ティーバッグのひも、ふさ。ぜんぶしっぽ！", "책갈피 끈, 티백 줄, 술 장식. 모두 꼬리였어요!"],
    hints=[["Mice are shy: look for a bit of one, not a whole one.", "Chuột nhút nhát: hãy tìm một phần, đừng tìm cả con.",
            "Los ratones son tímidos: busca un trocito, no uno entero.", "Ratos são tímidos: procure um pedacinho, não um inteiro.",
            "Les souris sont timides : cherche un bout, pas une entière.", "Mäuse sind scheu: Such ein Stück, keine ganze Maus.",
            "Tikus itu pemalu: cari sebagian, bukan seekor utuh.", "Мыши робкие: ищи кусочек, а не всю мышь.",
            "ネズミははずかしがり。体の一部をさがして。", "생쥐는 부끄럼쟁이예요. 몸 전체 말고 일부를 찾아요."],
           ["Does that book really have a ribbon?", "Cuốn sách đó có dây đánh dấu thật không?", "¿Ese libro tiene de verdad un marcapáginas?",
            "Aquele livro tem mesmo um marcador?", "Ce livre a-t-il vraiment un marque-page ?", "Hat das Buch wirklich ein Lesebändchen?",
            "Apa buku itu benar-benar punya pita?", "У этой книги правда есть закладка?", "あの本に本当にしおりがある？",
            "그 책에 정말 책갈피 끈이 있을까요?"],
           ["Count the rug's tassels on each side.", "Đếm tua thảm ở mỗi bên.", "Cuenta los flecos de cada lado de la alfombra.",
            "Conte as franjas de cada lado do tapete.", "Compte les franges de chaque côté du tapis.", "Zähl die Fransen auf jeder Seite des Teppichs.",
            "Hitung rumbai karpet di tiap sisi.", "Посчитай бахрому с каждой стороны ковра.", "じゅうたんの両はしのふさを数えて。",
            "양탄자 양쪽의 술 장식을 세어 봐요."]]))

# 9 ---------------------------------------------------------------- tap
# Grandpa's old photo shows him as a little boy beside this same tree,
# already tall: the tree is older than Grandpa.
PHOTO = (1.95, 0.85)
level("NORMAL", "Grandpa's old photo shows him as a boy beside the same tree, already tall: the tree is the oldest", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Photo:SkeletonAnimation"], "showArt": ["Tree/Candles:SpriteRenderer", "Photo:SpriteRenderer"]},
        root_skel({"grandpa": clip(1.0, wiggle("Grandpa", 0, 8), show("Grandpa/NotMe", 0, 1.0), pulse("Photo", 1, 1.15, 0.2, 0.5)),
                   "dog": clip(0.9, hop("Dog", (0.0, -2.7), 0.35), show("Dog/Puppy", 0, 0.9))}),
    ],
    "children": bg("#e3f2fd", True, "#aed581", -3.6) + [
        tap("Tree", "🌳", (-0.85, -0.3), 3.8, [act("RightOption")], radius=1.5, order=4,
            children=[e("Candles", "🎂", (0.05, -2.3), 0.9, 12, active=False)]),
        obj("GrandpaBody", (1.1, -1.55), [sr("shape:roundrect", [1.1, 1.2], 9, "#8d6e63")], children=[
            obj("LegL", (-0.25, -0.85), [sr("shape:roundrect", [0.36, 0.6], 8, "#455a64")]),
            obj("LegR", (0.25, -0.85), [sr("shape:roundrect", [0.36, 0.6], 8, "#455a64")]),
            obj("Arm", (0.72, 0.75), [sr("shape:roundrect", [0.26, 1.3], 9, "#8d6e63")], rotation=-12)]),
        tap("Grandpa", "👴", (1.1, -0.55), 1.3, [act("WrongOption"), react("grandpa")],
            children=[e("NotMe", "🙅", (-0.9, 0.6), 0.6, 30, active=False)]),
        # The photo: the same tree, already tall, and Grandpa as a little boy.
        obj("Photo", PHOTO, [sr("shape:roundrect", [1.4, 1.2], 20, "#fafafa"), skel({
            "2": clip(0.8, move("", PHOTO, (0.3, 1.0), 0.8), grow("", 1, 1.4, 0.8)),
            "3": clip(1.0, stay("", (0.3, 1.0)), breathe("", 1.4, 1.03))})], children=[
            obj("Sepia", (0, 0), [sr("shape:roundrect", [1.2, 1.0], 21, "#d7b98e")]),
            e("OldTree", "🌳", (-0.22, 0.05), 0.95, 22, color="#a1887f"),
            e("YoungGrandpa", "🧒", (0.38, -0.25), 0.38, 23, color="#bcaaa4")]),
        tap("Dog", "🐕", (0.0, -2.7), 1.2, [act("WrongOption"), react("dog")],
            children=[e("Puppy", "🍼", (0.7, 0.5), 0.5, 30, active=False)]),
        glow((-0.85, 0.3), 2.6),
        # Low, by the cake at the tree's foot: the victory card comes down from the top.
        tick((-2.0, -2.85)),
    ],
    "wrong": [{"tap": "Grandpa"}, {"tap": "Dog"}],
    "solution": [{"tap": "Tree"}],
}, dict(
    q=["Tap the oldest one", "Chạm vào thứ lớn tuổi nhất", "Toca el más viejo", "Toque no mais velho",
       "Touche le plus vieux", "Tippe auf das Älteste", "Ketuk yang paling tua", "Нажми на самого старого",
       "いちばん年をとっているのをタップ", "가장 나이가 많은 것을 누르세요"],
    win=["Grandpa was a little boy when this tree was already big!", "Khi ông còn bé, cái cây này đã to rồi!",
         "¡El abuelo era un niño y este árbol ya era grande!", "O vovô era menino e esta árvore já era grande!",
         "Papi était petit quand cet arbre était déjà grand !", "Opa war ein kleiner Junge, da war der Baum schon groß!",
         "Kakek masih kecil saat pohon ini sudah besar!", "Дедушка был малышом, а это дерево уже было большим!",
         "おじいちゃんが子どものころ、この木はもう大きかった！", "할아버지가 꼬마였을 때 이 나무는 벌써 컸어요!"],
    hints=[["Grandpa is old, but is he the oldest here?", "Ông đã già, nhưng có phải già nhất ở đây?",
            "El abuelo es mayor, pero ¿es el más viejo aquí?", "O vovô é idoso, mas é o mais velho aqui?",
            "Papi est âgé, mais est-il le plus vieux ici ?", "Opa ist alt, aber ist er hier der Älteste?",
            "Kakek sudah tua, tapi apakah paling tua di sini?", "Дедушка старый, но самый ли старый здесь?",
            "おじいちゃんは年よりだけど、いちばん？", "할아버지는 나이가 많지만, 여기서 제일일까요?"],
           ["Look closely at Grandpa's old photo.", "Nhìn kỹ tấm ảnh cũ của ông.", "Mira bien la foto antigua del abuelo.",
            "Olhe bem a foto antiga do vovô.", "Regarde bien la vieille photo de Papi.", "Schau dir Opas altes Foto genau an.",
            "Lihat baik-baik foto lama Kakek.", "Посмотри внимательно на старое фото дедушки.", "おじいちゃんの古い写真をよく見て。",
            "할아버지의 옛날 사진을 잘 보세요."]]))

# 10 -------------------------------------------------------------- find
level("FIND multipleChoice", "three clues point at Grandpa, not at the dog by the jar", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick", "multipleChoice": True,
         "listMainEvidence": ["Milk:Evidence", "Crumbs:Evidence", "Lid:Evidence"],
         "showAnim": ["Grandpa:SkeletonAnimation"], "showArt": ["Grandpa/Caught:SpriteRenderer"]},
        root_skel({"dog": clip(1.0, show("Dog/Halo", 0, 1.0), hop("Dog", (1.5, -2.0), 0.25)),
                   "proof": clip(0.9, show("Grandpa/Whistle", 0, 0.9), wiggle("Grandpa", 0, 6))}),
    ],
    "children": bg("#efebe9", True, "#bcaaa4", -3.9) + [
        e("Jar", "🫙", (1.9, 0.3), 1.3, 5), e("Cookie", "🍪", (1.9, 0.35), 0.5, 6),
        e("Chair", "🛋️", (-1.2, -1.7), 3.0, 2),
        tap("Grandpa", "👴", (-1.2, -1.0), 1.7, [act("RightOption"), react("proof")], order=10, comps=[skel({
            "2": clip(0.5, pulse("", 1, 1.2, 0, 0.5)), "3": clip(1.0, rock("", 6))})],
            children=[e("Caught", "😅", (0.9, 0.9), 0.7, 31, active=False),
                      e("Whistle", "🎵", (0.9, 0.8), 0.6, 31, active=False)]),
        tap("Dog", "🐶", (1.5, -2.0), 1.5, [act("WrongOption"), react("dog")],
            children=[e("Halo", "😇", (0, 1.1), 0.7, 31, active=False)]),
        evidence("Milk", "🥛", (-2.3, 0.3), small=0.6, order=11),
        evidence("Crumbs", "🍪", (-0.6, -2.85), small=0.5, order=11),
        # Opened, the cap shows the cookie it hid (the win line names it).
        evidence("Lid", "🧢", (0.1, 1.6), small=0.6, order=11, kids=[
            e("Hidden", "🍪", (0.35, -0.85), 1.3, 11, active=False)]),
        e("Frame", "🖼️", (0.1, 1.6), 1.4, 1),
        bg_fade(), tick((1.8, 2.2)),
    ],
    "wrong": [{"tap": "Dog"}, {"tap": "Grandpa"}],
    "solution": [{"open": "Milk"}, {"open": "Crumbs"}, {"open": "Lid"}, {"tap": "Grandpa"}],
}, dict(
    q=["Who ate the cookies? Find 3 clues, then tap the thief", "Ai ăn bánh quy? Tìm 3 manh mối rồi chạm vào thủ phạm",
       "¿Quién comió las galletas? Busca 3 pistas y tócalo", "Quem comeu os biscoitos? Ache 3 pistas e toque nele",
       "Qui a mangé les biscuits ? 3 indices, puis touche-le", "Wer aß die Kekse? Finde 3 Hinweise, dann tippe",
       "Siapa makan kuenya? Cari 3 petunjuk, lalu ketuk dia", "Кто съел печенье? Найди 3 улики и нажми на него",
       "クッキーを食べたのはだれ？手がかり3つを見つけてタップ", "누가 쿠키를 먹었을까요? 단서 3개를 찾고 범인을 누르세요"],
    win=["Milk, crumbs and a cookie hidden in his cap: Grandpa!", "Sữa, vụn bánh và cái bánh giấu trong mũ: ông nội!",
         "Leche, migas y una galleta en su gorra: ¡el abuelo!", "Leite, farelos e um biscoito no boné: o vovô!",
         "Du lait, des miettes et un biscuit dans sa casquette : Papi !", "Milch, Krümel und ein Keks in der Mütze: Opa!",
         "Susu, remah, dan kue di topinya: Kakek!", "Молоко, крошки и печенье в кепке — это дедушка!",
         "ミルク、食べかす、ぼうしの中のクッキー。おじいちゃん！", "우유, 과자 부스러기, 모자 속 쿠키. 범인은 할아버지!"],
    hints=[["A glass of milk stands by the chair.", "Có cốc sữa bên ghế.", "Hay un vaso de leche junto al sillón.",
            "Tem um copo de leite ao lado da poltrona.", "Un verre de lait traîne près du fauteuil.",
            "Neben dem Sessel steht ein Glas Milch.", "Ada gelas susu di dekat kursi.",
            "У кресла стоит стакан молока.", "いすのそばにミルクのコップ。", "의자 옆에 우유 잔이 있어요."],
           ["Crumbs lie at someone's feet.", "Vụn bánh rơi dưới chân ai đó.", "Hay migas a los pies de alguien.",
            "Há farelos aos pés de alguém.", "Des miettes traînent aux pieds de quelqu'un.", "Krümel liegen vor jemandes Füßen.",
            "Ada remah di kaki seseorang.", "У чьих-то ног крошки.", "だれかの足もとに食べかす。", "누군가의 발밑에 부스러기가 있어요."],
           ["The cap on the wall hides something.", "Chiếc mũ trên tường giấu gì đó.", "La gorra de la pared esconde algo.",
            "O boné na parede esconde algo.", "La casquette au mur cache quelque chose.", "Die Mütze an der Wand versteckt etwas.",
            "Topi di dinding menyembunyikan sesuatu.", "Кепка на стене что-то прячет.", "かべのぼうしに何かかくれている。",
            "벽에 걸린 모자가 뭔가를 숨기고 있어요."]]))
