# Levels 1-10: the first minutes. Three surprises early: the tiny elephant,
# the finish line that moves to the turtle, the socks in the puppy's tummy.
from lib import *
import math as _math

# 1 ---------------------------------------------------------------- tap
level("NORMAL", "the elephant drawn tiny is still the largest animal; a tutorial hand shows tapping", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Elephant:SkeletonAnimation"], "hideArt": ["Mouse:SpriteRenderer", "Cat:SpriteRenderer"],
         "showArt": ["Sparkles:SpriteRenderer"]},
        {"type": "TutorialHand", "hand": "Hand", "step": 1},
        root_skel({
            "mouse": clip(0.9, wiggle("Mouse"), show("Mouse/Huh", 0, 0.9)),
            "cat": clip(0.9, swap("Cat", "😾", "🐱"), wiggle("Cat")),
        }),
    ],
    "children": bg("#e3f4e6", True, "#bfe3a8") + [
        tap("Mouse", "🐭", (-0.6, 0.8), 3.0, [act("WrongOption"), react("mouse")], radius=1.35,
            children=[e("Huh", "❓", (1.3, 1.2), 0.8, 30, active=False)]),
        tap("Cat", "🐱", (1.5, -1.9), 1.7, [act("WrongOption"), react("cat")], radius=0.8),
        glow((-1.5, -2.3), 1.7),
        tap("Elephant", "🐘", (-1.5, -2.3), 1.0, [act("RightOption")], radius=0.6, order=11, comps=[skel({
            "2": clip(0.7, move("", (-1.5, -2.3), (0, 0.2), 0.6), grow("", 1, 3.0, 0.7)),
            "3": clip(1.0, stay("", (0, 0.2)), breathe("", 3.0, 1.05)),
        })]),
        e("Sparkles", "✨", (1.4, 2.0), 1.1, 20, active=False),
        e("Hand", "👆", (0, -3.2), 1.0, 150, comps=[skel({"tap": clip(3.0,
            track("", "position", [[0, [-0.4, -0.7]], [0.9, [-0.4, -0.7]], [1.0, [1.7, -3.0]], [1.9, [1.7, -3.0]],
                                   [2.0, [-1.3, -3.4]], [3.0, [-1.3, -3.4]]]),
            track("", "scale", [[0, 1], [0.3, 0.8], [0.5, 1], [1.0, 1], [1.3, 0.8], [1.5, 1], [2.0, 1], [2.3, 0.8],
                                [2.5, 1], [3.0, 1]]))}, animation="tap", loop=True)]),
        tick((1.6, 2.2)),
    ],
    "wrong": [{"tap": "Mouse"}, {"tap": "Cat"}],
    "solution": [{"tap": "Elephant"}],
}, dict(
    q=["Tap the largest animal", "Chạm vào con vật lớn nhất", "Toca el animal más grande",
       "Toque no maior animal", "Touche le plus grand animal", "Tippe auf das größte Tier",
       "Ketuk hewan terbesar", "Нажми на самое большое животное", "いちばん大きい動物をタップ",
       "가장 큰 동물을 누르세요"],
    win=["An elephant is still the biggest, even drawn tiny!", "Voi vẫn to nhất, dù được vẽ bé tí!",
         "¡El elefante sigue siendo el más grande, aunque lo dibujen diminuto!",
         "O elefante continua o maior, mesmo desenhado pequenininho!",
         "L'éléphant reste le plus grand, même dessiné tout petit !",
         "Ein Elefant bleibt der Größte, auch winzig gemalt!",
         "Gajah tetap yang terbesar, walau digambar mungil!",
         "Слон всё равно самый большой, даже нарисованный крошечным!",
         "小さく描いても、ゾウがいちばん大きい！", "작게 그려도 코끼리가 제일 커요!"],
    hints=[["Don't trust the picture size. Think of real life.", "Đừng tin kích thước trong hình. Nghĩ đến đời thật.",
            "No te fíes del tamaño del dibujo. Piensa en la vida real.", "Não confie no tamanho do desenho. Pense na vida real.",
            "Ne te fie pas à la taille du dessin. Pense à la vraie vie.", "Trau nicht der Bildgröße. Denk an das echte Leben.",
            "Jangan percaya ukuran gambar. Pikirkan dunia nyata.", "Не верь размеру на картинке. Подумай о жизни.",
            "絵の大きさを信じないで。本物を思い出して。", "그림 크기에 속지 마세요. 실제 크기를 생각해요."],
           ["The smallest picture is the biggest animal.", "Hình nhỏ nhất lại là con vật to nhất.",
            "El dibujo más pequeño es el animal más grande.", "O menor desenho é o maior animal.",
            "Le plus petit dessin est le plus grand animal.", "Das kleinste Bild ist das größte Tier.",
            "Gambar terkecil adalah hewan terbesar.", "Самая маленькая картинка — самое большое животное.",
            "いちばん小さい絵が、いちばん大きい動物。", "가장 작은 그림이 가장 큰 동물이에요."]]))

# 2 --------------------------------------------------------------- drag
TURTLE = (-1.9, -1.0)
level("DRAG", "the turtle cannot outrun the rabbit, so the finish line moves to the turtle; a hand shows dragging", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Flag:DragDrop",
         "subDrags": ["Turtle:DragDrop"], "distance": 1.3, "isChangePosition": True, "targetChange": "FlagSpot",
         "InteractionInfo": {"target": "TurtleStart", "anims": ["Turtle:SkeletonAnimation"]},
         "showAnim": ["Turtle:SkeletonAnimation"], "showArt": ["Trophy:SpriteRenderer", "Rabbit/Shock:SpriteRenderer"],
         "hideArt": ["Rabbit/Smug:SpriteRenderer"]},
        {"type": "TutorialHand", "hand": "Hand", "step": 2},
        root_skel({"cheat": clip(1.0, show("Rabbit/Angry", 0, 1.0), hop("Rabbit", (1.0, -0.6), 0.35),
                                 wiggle("Turtle"))}),
    ],
    "children": bg("#e1f5fe", True, "#c5e1a5", -3.4) + [
        rect("Track", (0, -0.85), [8, 1.5], "#d7ccc8", -80),
        rect("Stripe", (0, -0.85), [8, 0.06], "#ffffff", -79),
        e("Tree", "🌳", (-1.6, 1.5), 2.0, -50), e("Cloud", "☁️", (1.2, 2.5), 1.4, -50),
        obj("Rabbit", (1.0, -0.6), None, children=[
            e("Body", "🐇", (0, 0), 1.4, 10),
            e("Smug", "😏", (0.6, 0.9), 0.7, 31),
            e("Shock", "😱", (0.6, 0.9), 0.8, 31, active=False),
            e("Angry", "💢", (-0.6, 0.9), 0.7, 32, active=False)]),
        obj("FlagSpot", (-1.0, -0.55)), obj("TurtleStart", TURTLE),
        e("Turtle", "🐢", TURTLE, 1.2, 12, comps=[circle(0.6), {"type": "DragDrop"},
            drop_reaction("Flag", [react("cheat"), act("WrongOption")], 1.4),
            skel({"1": clip(0.5, wiggle("", 0, 10)), "2": clip(0.6, hop("", TURTLE, 0.5, 0, 0.6)),
                  "3": clip(1.0, rock("", 8))})]),
        e("Trophy", "🏆", (-1.9, 0.7), 1.1, 30, active=False),
        e("Flag", "🏁", (2.1, -0.5), 1.2, 20, comps=[circle(0.6), {"type": "DragDrop"}],
          children=[marker((0, 1.0))]),
        # The tutorial mimes the drag from the flag to the turtle; the hand
        # carries a ghost of the flag so it reads as moving the flag.
        e("Hand", "👆", (0, -3.0), 1.0, 150, children=[e("Carry", "🏁", (0.15, 0.75), 1.0, 149, color=[1, 1, 1, 0.7])]),
        tick((1.8, 1.6)),
    ],
    "wrong": [{"drag": "Turtle", "to": "Flag"}],
    "solution": [{"drag": "Flag", "to": "TurtleStart"}],
}, dict(
    q=["Help the turtle win the race", "Giúp rùa thắng cuộc đua", "Ayuda a la tortuga a ganar la carrera",
       "Ajude a tartaruga a vencer a corrida", "Aide la tortue à gagner la course", "Hilf der Schildkröte, das Rennen zu gewinnen",
       "Bantu kura-kura memenangkan balapan", "Помоги черепахе выиграть гонку", "カメをレースで勝たせて",
       "거북이가 경주에서 이기게 도와주세요"],
    win=["Can't bring the turtle to the finish? Bring the finish to the turtle!",
         "Không đưa rùa tới đích được? Thì mang đích tới rùa!",
         "¿La tortuga no llega a la meta? ¡Lleva la meta a la tortuga!",
         "A tartaruga não chega à chegada? Leve a chegada até ela!",
         "La tortue n'arrive pas à l'arrivée ? Amène l'arrivée à la tortue !",
         "Kommt die Schildkröte nicht ans Ziel, kommt das Ziel zur Schildkröte!",
         "Kura-kura tak sampai garis finis? Bawa garis finisnya ke kura-kura!",
         "Черепаха не дойдёт до финиша? Пусть финиш придёт к черепахе!",
         "カメがゴールに行けないなら、ゴールをカメへ！", "거북이가 결승선에 못 가면, 결승선을 거북이에게!"],
    hints=[["The turtle is too slow. What else can move?", "Rùa chậm quá. Còn thứ gì khác di chuyển được?",
            "La tortuga es muy lenta. ¿Qué más se puede mover?", "A tartaruga é lenta demais. O que mais pode se mover?",
            "La tortue est trop lente. Qu'est-ce qui peut bouger d'autre ?", "Die Schildkröte ist zu langsam. Was lässt sich sonst bewegen?",
            "Kura-kura terlalu lambat. Apa lagi yang bisa dipindah?", "Черепаха слишком медленная. Что ещё можно подвинуть?",
            "カメは遅すぎる。ほかに動かせるものは？", "거북이는 너무 느려요. 또 뭘 움직일 수 있을까요?"],
           ["Drag the finish flag to the turtle.", "Kéo lá cờ đích tới chỗ rùa.", "Arrastra la bandera de meta hasta la tortuga.",
            "Arraste a bandeira de chegada até a tartaruga.", "Fais glisser le drapeau d'arrivée jusqu'à la tortue.",
            "Zieh die Zielflagge zur Schildkröte.", "Seret bendera finis ke kura-kura.", "Перетащи финишный флаг к черепахе.",
            "ゴールの旗をカメまでドラッグ。", "결승 깃발을 거북이에게 끌어다 놓아요."]]))

# 3 ---------------------------------------------------------------- tap
def number(name, text, pos, size, color, right=False):
    actions = [act("RightOption")] if right else [act("WrongOption"), react(name)]
    comps = [sr("text:" + text, size, 10, color), box(size * 0.55 * len(text), size * 0.9), button(actions)]
    if right:
        comps.append(skel({"2": clip(0.6, grow("", 1, 1.5, 0.6)), "3": clip(1.0, breathe("", 1.5, 1.1), rock("", 6))}))
    return obj(name, pos, comps)

level("NORMAL", "the highest number is the small 3 drawn at the very top", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Three:SkeletonAnimation"], "showArt": ["Rocket:SpriteRenderer"]},
        root_skel({n: clip(0.5, wiggle(n, 0, 10)) for n in ("Nine", "TwentyFive", "Seven")}),
    ],
    "children": bg("#fff8e1", True, "#ffe0b2", -4.2) + [
        e("Cloud", "☁️", (0.9, 2.35), 1.9, 1),
        glow((0.9, 2.35), 1.3),
        number("Three", "3", (0.9, 2.35), 0.9, "#5c6bc0", right=True),
        number("TwentyFive", "25", (-1.0, 0.2), 2.4, "#e53935"),
        number("Nine", "9", (1.4, -1.5), 2.0, "#43a047"),
        number("Seven", "7", (-1.3, -3.2), 1.8, "#fb8c00"),
        e("Rocket", "🚀", (-0.6, 2.3), 1.0, 20, active=False),
        tick((-1.9, 2.2)),
    ],
    "wrong": [{"tap": "TwentyFive"}, {"tap": "Nine"}],
    "solution": [{"tap": "Three"}],
}, dict(
    q=["Tap the highest number", "Chạm vào số cao nhất", "Toca el número más alto",
       "Toque no número mais alto", "Touche le nombre le plus haut", "Tippe auf die höchste Zahl",
       "Ketuk angka yang paling tinggi", "Нажми на самое высокое число", "いちばん高い数字をタップ",
       "가장 높은 숫자를 누르세요"],
    win=["The 3 floats above them all. Highest, not biggest!", "Số 3 bay cao hơn tất cả. Cao nhất chứ không phải lớn nhất!",
         "El 3 flota por encima de todos. ¡El más alto, no el mayor!", "O 3 flutua acima de todos. O mais alto, não o maior!",
         "Le 3 flotte au-dessus de tous. Le plus haut, pas le plus grand !", "Die 3 schwebt über allen. Am höchsten, nicht am größten!",
         "Angka 3 melayang paling atas. Tertinggi, bukan terbesar!", "Тройка парит выше всех. Самая высокая, а не самая большая!",
         "3は雲の上。大きさじゃなくて、高さ！", "3이 구름 위에 있어요. 가장 큰 게 아니라 가장 높은 거!"],
    hints=[["Highest is not the same as biggest.", "Cao nhất không giống lớn nhất.", "Más alto no es lo mismo que mayor.",
            "Mais alto não é o mesmo que maior.", "Le plus haut n'est pas le plus grand.", "Am höchsten heißt nicht am größten.",
            "Tertinggi tidak sama dengan terbesar.", "Выше — не значит больше.", "「高い」は「大きい」とはちがう。",
            "높은 것과 큰 것은 달라요."],
           ["Look up at the cloud.", "Nhìn lên đám mây.", "Mira arriba, a la nube.", "Olhe para a nuvem lá em cima.",
            "Regarde en haut, vers le nuage.", "Schau hoch zur Wolke.", "Lihat ke atas, ke awan.", "Посмотри наверх, на облако.",
            "上の雲を見て。", "위쪽 구름을 보세요."]]))

# 4 -------------------------------------------------------------- erase
d = reused("puppy_socks")
d["components"].append(root_skel({"lid": clip(1.0, wiggle("Dog", 0, 6), show("Dog/Full", 0, 1.0))}))
child(d, "Dog")["children"] = [e("Full", "😋", (1.3, 1.2), 0.8, 30, active=False)]
child(d, "Lid")["components"].append(scratch_reaction([react("lid"), act("WrongOption")], 0.3))
level("ERASE", "the bowl is still full; the missing socks are in the puppy's tummy", d, dict(
    q=["What did the puppy eat?", "Chú cún đã ăn gì?", "¿Qué se comió el cachorro?", "O que o filhote comeu?",
       "Qu'a mangé le chiot ?", "Was hat der Welpe gefressen?", "Anak anjing makan apa?", "Что съел щенок?",
       "子犬は何を食べたの？", "강아지가 뭘 먹었을까요?"],
    win=["Socks! So that's where the missing pair went.", "Đôi tất! Thì ra đôi tất bị mất ở đây.",
         "¡Calcetines! Así que ahí estaba el par perdido.", "Meias! Então era aí que o par sumido estava.",
         "Des chaussettes ! Voilà où était la paire perdue.", "Socken! Da ist also das verschwundene Paar.",
         "Kaus kaki! Jadi di situ pasangan yang hilang.", "Носки! Так вот куда делась пропавшая пара.",
         "くつ下！なくなった片方はここだったのか。", "양말! 사라진 양말이 여기 있었네요."],
    hints=[["Its bowl is still full. Look at the washing line.", "Bát vẫn còn đầy. Nhìn dây phơi đồ xem.",
            "Su plato sigue lleno. Mira el tendedero.", "A tigela ainda está cheia. Olhe o varal.",
            "Sa gamelle est encore pleine. Regarde le fil à linge.", "Sein Napf ist noch voll. Schau auf die Wäscheleine.",
            "Mangkuknya masih penuh. Lihat jemuran.", "Миска ещё полная. Посмотри на верёвку с бельём.",
            "お皿はまだいっぱい。物干しを見て。", "밥그릇은 그대로예요. 빨랫줄을 보세요."],
           ["Rub the puppy's tummy.", "Xoa bụng chú cún.", "Frota la barriga del cachorro.", "Esfregue a barriga do filhote.",
            "Frotte le ventre du chiot.", "Reib dem Welpen den Bauch.", "Gosok perut anak anjing.", "Потри щенку животик.",
            "子犬のおなかをこすって。", "강아지 배를 문질러 보세요."]]))

# 5 ------------------------------------------------------------- option
# The dog barking at the foot of the tree is the clue: the kitten is not
# stuck, it is scared. A ladder or a fish changes nothing; a bone sends the
# dog running, and down the kitten comes.
d = reused("kitten_tree")
kitten = d["components"][0]
kitten["winningOption"] = 3
kitten["optionAnimWin"] += [{"anim": "Dog:SkeletonAnimation", "animName": "idle", "isShow": False, "delay": 0},
                            {"anim": "DogAway:SkeletonAnimation", "animName": "dance", "isShow": True, "delay": 0}]
child(d, "Stage/TreeKitten")["components"][0]["sprite"] = "emoji:🙀"
box = child(d, "Stage/Box")
box["components"][0].update({"sprite": "emoji:🦴", "size": 0.7})
box["position"] = [-1.0, -1.3]
child(d, "Option3/Icon")["components"][0]["sprite"] = "emoji:🦴"
child(d, "Dog")["children"] = [e("Bark", "💢", (0.7, 0.6), 0.5, 11)]
child(d, "HintHand")["position"] = [-1.7, -0.3]
d["children"].append(e("DogAway", "🐶", (-2.1, -1.35), 1.0, 10, active=False, comps=[skel(dance_clip())], children=[
    e("Bone", "🦴", (-0.35, -0.3), 0.5, 11), e("Dust", "💨", (0.75, -0.1), 0.6, 9)]))
d["solution"] = [{"tap": "Option3"}]
d["wrong"] = [{"tap": "Option1"}, {"tap": "Option2"}]
level("OPTION", "the kitten is not stuck but scared of the barking dog: a bone sends the dog away, a ladder or a fish does nothing", d, dict(
    q=["Help the kitten get down from the tree!", "Giúp mèo con xuống khỏi cây!", "¡Ayuda al gatito a bajar del árbol!",
       "Ajude o gatinho a descer da árvore!", "Aide le chaton à descendre de l'arbre !", "Hilf dem Kätzchen vom Baum!",
       "Bantu anak kucing turun dari pohon!", "Помоги котёнку слезть с дерева!", "子ネコを木から下ろしてあげて！",
       "아기 고양이가 나무에서 내려오게 도와주세요!"],
    win=["It was scared of the dog! A bone sent the dog away.", "Mèo con sợ con chó! Khúc xương đã dụ chó đi chỗ khác.",
         "¡Le daba miedo el perro! Un hueso se lo llevó.", "Ele tinha medo do cachorro! Um osso levou o cão embora.",
         "Il avait peur du chien ! Un os l'a éloigné.", "Es hatte Angst vor dem Hund! Ein Knochen lockte ihn weg.",
         "Ia takut pada anjing! Sepotong tulang membuat anjing pergi.", "Он боялся собаки! Косточка увела пса.",
         "犬がこわかったんだ！骨で犬を遠ざけたよ。", "강아지가 무서웠던 거예요! 뼈다귀로 강아지를 보냈어요."],
    hints=[["Why won't the kitten come down? Look at its face.", "Vì sao mèo con không chịu xuống? Nhìn mặt nó xem.",
            "¿Por qué no baja el gatito? Mira su cara.", "Por que o gatinho não desce? Olhe a cara dele.",
            "Pourquoi le chaton ne descend pas ? Regarde sa tête.", "Warum kommt das Kätzchen nicht runter? Schau sein Gesicht an.",
            "Kenapa anak kucing tak mau turun? Lihat wajahnya.", "Почему котёнок не слезает? Посмотри на его мордочку.",
            "どうして下りてこないの？顔を見て。", "왜 안 내려올까요? 표정을 봐요."],
           ["Who is waiting at the foot of the tree?", "Ai đang chờ dưới gốc cây?", "¿Quién espera al pie del árbol?",
            "Quem espera ao pé da árvore?", "Qui attend au pied de l'arbre ?", "Wer wartet unten am Baum?",
            "Siapa yang menunggu di bawah pohon?", "Кто ждёт под деревом?", "木の下でだれが待ってる？", "나무 아래에서 누가 기다리고 있나요?"]]))

# 6 --------------------------------------------------------------- drag
d = reused("wake_cat")
d["components"].append(root_skel({"alarm": clip(1.2, track("Alarm", "rotation", [[0, 0], [0.1, -20], [0.2, 20], [0.3, -20],
                                                                          [0.4, 20], [0.5, -20], [0.6, 0]]),
                                                 show("Cat/Music", 0, 1.2), rock("Cat/Sleeping", 5, 1.2))}))
child(d, "Cat")["children"].append(e("Music", "🎶", (1.1, 0.9), 0.7, 30, active=False))
# The headphones drawn from shapes: the emoji's own has big music notes in
# the middle, over the cat's face.
phones = child(d, "Cat/Headphones")
phones["components"] = []
phones["children"] = [
    obj("Band", None, [{"type": "LineRenderer", "width": 0.16, "color": "#78909c", "useWorldSpace": False, "order": 11,
                        "positions": [[round(0.9 * _math.cos(_math.radians(a)), 3), round(0.9 * _math.sin(_math.radians(a)), 3)]
                                      for a in range(0, 181, 10)]}]),
    obj("CupL", (-0.9, -0.05), [sr("shape:roundrect", [0.34, 0.66], 11, "#37474f")]),
    obj("CupR", (0.9, -0.05), [sr("shape:roundrect", [0.34, 0.66], 11, "#37474f")])]
# Dropped on the cat, the sun comes to rest above it, shining on its face
# rather than covering it.
d["components"][0].update({"isChangePosition": True, "targetChange": "SunSpot"})
d["children"].append(obj("SunSpot", (-0.5, 0.9)))
alarm = child(d, "Alarm")
alarm["components"].append(drop_reaction("Cat", [react("alarm"), act("WrongOption")], 1.6))
level("DRAG", "headphones block the alarm clock; the morning sun wakes the cat", d, dict(
    q=["Wake the cat up", "Đánh thức chú mèo dậy", "Despierta al gato", "Acorde o gato", "Réveille le chat",
       "Weck die Katze auf", "Bangunkan kucingnya", "Разбуди кота", "ネコを起こして", "고양이를 깨워 주세요"],
    win=["Headphones block the alarm, but not the morning sun!", "Tai nghe chặn được chuông, nhưng không chặn được nắng sớm!",
         "Los auriculares tapan la alarma, ¡pero no el sol de la mañana!", "O fone abafa o alarme, mas não o sol da manhã!",
         "Le casque bloque le réveil, mais pas le soleil du matin !", "Kopfhörer stoppen den Wecker, aber nicht die Morgensonne!",
         "Headphone meredam alarm, tapi tidak sinar matahari pagi!", "Наушники глушат будильник, но не утреннее солнце!",
         "ヘッドホンで目覚ましは聞こえない。でも朝日はまぶしい！", "헤드폰은 알람을 막아도 아침 햇살은 못 막아요!"],
    hints=[["The cat can't hear a thing. What else wakes you up?", "Mèo chẳng nghe thấy gì. Còn gì đánh thức bạn nữa?",
            "El gato no oye nada. ¿Qué más te despierta?", "O gato não ouve nada. O que mais te acorda?",
            "Le chat n'entend rien. Qu'est-ce qui te réveille d'autre ?", "Die Katze hört nichts. Was weckt dich noch?",
            "Kucing tak dengar apa-apa. Apa lagi yang membangunkanmu?", "Кот ничего не слышит. Что ещё тебя будит?",
            "ネコには何も聞こえない。ほかに目が覚めるものは？", "고양이는 아무것도 못 들어요. 또 뭐가 잠을 깨울까요?"],
           ["Bring the sun from the window to the cat.", "Kéo mặt trời từ cửa sổ tới chỗ mèo.",
            "Lleva el sol de la ventana hasta el gato.", "Leve o sol da janela até o gato.",
            "Amène le soleil de la fenêtre jusqu'au chat.", "Bring die Sonne vom Fenster zur Katze.",
            "Bawa matahari dari jendela ke kucing.", "Перенеси солнце из окна к коту.",
            "窓の太陽をネコまで運んで。", "창문의 해를 고양이에게 끌어다 놓아요."]]))
