# Levels 31-40.
from lib import *
import math as _math

L = lambda *s: list(s)  # noqa: E731

# 31 -------------------------------------------------------------- line
# The worm straight ahead hangs on a hook from the boat above: bait. A
# refused line makes the fisherman sit up; the worm in the sand is free.
level("LINE", "the worm straight ahead hangs on a fisherman's hook; the free worm peeks out of the sand", {
    "components": line_root(line_rule("Fish", "SandWorm", "Fish", hint=True, wall=True, run=1.6, wrong=[react("bite")]),
                            show_anim=["Rig"], show_art=["Yum"],
                            clips={"bite": clip(1.0, show("Boat/Alert", 0, 1.0), rock("Boat", 6, 1.0),
                                                hop("Rig", (0, 0), 0.35, 0, 0.5))}),
    "children": [rect("Background", (0, 0), [8, 16], "#e1f5fe", -100),
                 rect("Sea", (0, -2.85), [8, 10.4], "#55acee", -95),
                 rect("Deep", (0, -5.2), [8, 6.4], "#3d9be0", -94),
                 rect("Sand", (0, -5.0), [8, 4.4], "#ffe082", -80)] + [
        e("Boat", "🚣", (0.9, 2.3), 1.3, 10, comps=[skel({})], children=[bubble("Alert", "❗", (0.6, 0.7), 0.6)]),
        # Reeled in: the line shortens from the rod (its pivot at the top),
        # the hook and its worm go up with it.
        obj("Rig", (0, 0), [skel({
            "2": clip(0.8, track("LinePivot", "scale", [[0, 1], [0.8, 0.5]], "smooth"),
                      move("Hook", (1.25, -0.35), (1.25, 1.0), 0.8), move("Worm", (1.2, -0.7), (1.2, 0.65), 0.8)),
            "3": clip(1.0, track("LinePivot", "scale", [[0, 0.5]]), stay("Hook", (1.25, 1.0)), stay("Worm", (1.2, 0.65)))})],
            children=[
                obj("LinePivot", (1.25, 2.4), None, children=[rect("FishingLine", (0, -1.35), [0.045, 2.7], "#37474f", 11)]),
                e("Hook", "🪝", (1.25, -0.35), 0.55, 6),
                e("Worm", "🪱", (1.2, -0.7), 0.75, 7, tag="Wall", comps=[circle(0.5)])]),
        e("Fish", "🐟", (-1.7, -0.6), 1.15, 10, flipX=True, comps=[circle(0.55)]),
        rect("Mound", (0.3, -2.95), [1.3, 0.55], "#ffca28", -70, "circle"),
        e("SandWorm", "🪱", (0.3, -2.6), 0.6, 9, tag="Hint", comps=[circle(0.5)]),
        e("Weed", "🌿", (-2.2, -2.5), 1.0, 8),
        e("Shell", "🐚", (-1.1, -3.1), 0.5, 8),
        e("Yum", "😋", (-0.45, -2.1), 0.7, 30, active=False),
        obj("HintPath", None, None, children=[e("Look", "👆", (1.75, 1.3), 0.7, 60)], active=False),
        tick((-1.7, -1.9)),
    ],
    "wrong": [{"draw": [[-1.7, -0.6], [-0.2, -0.65], [1.2, -0.7]]}],
    "solution": [{"draw": [[-1.7, -0.6], [-1.6, -1.8], [-0.8, -2.4], [0.3, -2.6]]}],
}, dict(
    q=L("The fish is hungry. Lead it to a worm!", "Cá đang đói. Dẫn cá tới một con giun!", "El pez tiene hambre. ¡Llévalo a un gusano!",
        "O peixe está com fome. Leve-o até uma minhoca!", "Le poisson a faim. Mène-le à un ver !", "Der Fisch hat Hunger. Führ ihn zu einem Wurm!",
        "Ikan lapar. Antar ia ke seekor cacing!", "Рыбка голодна. Приведи её к червяку!", "魚はおなかぺこぺこ。ミミズのところへ！",
        "물고기가 배고파요. 지렁이에게 데려가요!"),
    win=L("That worm came with a fisherman! The one in the sand was free.", "Con giun kia đi kèm ông câu cá! Con dưới cát mới miễn phí.",
          "¡Ese gusano venía con pescador! El de la arena era gratis.", "Aquela minhoca vinha com pescador! A da areia era de graça.",
          "Ce ver-là venait avec un pêcheur ! Celui du sable était gratuit.", "Der Wurm kam mit Angler! Der im Sand war gratis.",
          "Cacing itu satu paket dengan pemancing! Yang di pasir gratis.", "Тот червяк был с рыбаком в придачу! А этот, в песке, — даром.",
          "あのミミズには釣り人つき！砂の中のはタダ。", "저 지렁이는 낚시꾼이 딸려 와요! 모래 속 지렁이는 공짜예요."),
    hints=[L("Who put that worm there? Look up.", "Ai treo con giun đó? Nhìn lên xem.", "¿Quién puso ese gusano ahí? Mira arriba.",
             "Quem pôs aquela minhoca ali? Olhe para cima.", "Qui a mis ce ver là ? Regarde en haut.", "Wer hat den Wurm dahin gehängt? Schau nach oben.",
             "Siapa yang menaruh cacing itu? Lihat ke atas.", "Кто повесил туда червяка? Посмотри вверх.", "あのミミズはだれが？上を見て。",
             "누가 저 지렁이를 거기 뒀을까요? 위를 봐요."),
           L("That worm is on a hook. Another one peeks out of the sand.", "Con giun đó mắc lưỡi câu. Một con khác ló ra khỏi cát.",
             "Ese gusano está en un anzuelo. Otro asoma en la arena.", "Aquela minhoca está num anzol. Outra espia na areia.",
             "Ce ver est sur un hameçon. Un autre pointe dans le sable.", "Der Wurm hängt am Haken. Ein anderer guckt aus dem Sand.",
             "Cacing itu di mata kail. Ada satu lagi mengintip dari pasir.", "Тот червяк на крючке. Другой выглядывает из песка.",
             "あれは釣り針つき。砂からもう1ぴき顔を出してる。", "저건 낚싯바늘에 걸렸어요. 모래에서 한 마리가 더 고개를 내밀어요.")]))

# 32 ------------------------------------------------------------ option
# Every plug sits in a socket, so the lamp looks plugged in: but its power
# strip's own cord loops back into the strip. Follow the cords: the strip
# never reaches the wall. A new bulb or a knock does nothing.
STRIP = (1.0, -2.05)
LAMP_CORD = [[0.3, -1.4], [0.3, -1.7], [0.45, -1.85]]
LOOP_CORD = [[1.85, -2.05], [2.25, -2.1], [2.4, -2.4], [2.1, -2.7], [1.25, -2.7], [1.05, -2.45], [1.05, -1.95]]
WALL_CORD = [[1.85, -2.05], [2.25, -1.95], [2.3, -1.5], [2.2, -1.05]]


def cord(name, points, active=True):
    return obj(name, None, [{"type": "LineRenderer", "width": 0.1, "color": "#263238", "useWorldSpace": True,
                             "order": 6, "positions": points}, skel({"dance": clip(0.8), "idle": clip(1.0)})],
               active=active)


def plug(name, pos, active=True, rotation=0):
    return obj(name, pos, [sr("shape:roundrect", [0.28, 0.36], 7, "#263238"), skel({"dance": clip(0.8), "idle": clip(1.0)})],
               active=active, rotation=rotation)


d = option_level("every plug sits in a socket, but the power strip is plugged into itself: plug it into the wall; a new bulb changes nothing", 1,
                 ("Reader", "😩", (-1.7, -0.5), 1.1),
                 [("💡", lib_row(1), (0, 0.75)), ("🔨", lib_row(2), (0, 1.3)), ("🔌", lib_row(3), (2.2, -0.95))],
                 "😖", ["Light", "Happy", "WallCord", "WallPlug"], ["Reader", "Dim", "LoopCord", "LoopPlug"],
                 bg("#d7ccc8", True, "#8d6e63", -3.0) + [
                     obj("Lamp", (0, 0), None, children=[
                         obj("Base", (0, -1.4), [sr("shape:roundrect", [1.2, 0.26], 5, "#5d4037")]),
                         obj("Pole", (0, -0.25), [sr("shape:rect", [0.14, 2.2], 4, "#6d4c41")]),
                         obj("Bulb", (0, 0.7), [sr("shape:circle", 0.5, 5, "#bdbdbd")]),
                         obj("Shade", (0, 1.2), [sr("shape:roundrect", [1.7, 0.9], 6, "#ffb74d")])]),
                     obj("Socket", (2.2, -0.9), [sr("shape:roundrect", [0.55, 0.75], 4, "#fafafa")], children=[
                         obj("Hole1", (0, 0.13), [sr("shape:circle", 0.1, 5, "#424242")]),
                         obj("Hole2", (0, -0.13), [sr("shape:circle", 0.1, 5, "#424242")])]),
                     obj("Strip", STRIP, [sr("shape:roundrect", [1.75, 0.46], 5, "#fafafa")], children=[
                         obj("Hole%d" % i, (x, 0), [sr("shape:circle", 0.16, 6, "#616161")]) for i, x in enumerate((-0.55, 0.05, 0.45))] + [
                         obj("Switch", (0.72, 0), [sr("shape:roundrect", [0.2, 0.26], 6, "#e53935")])]),
                     cord("LampCord", LAMP_CORD),
                     plug("LampPlug", (0.45, -1.93)),
                     cord("LoopCord", LOOP_CORD),
                     plug("LoopPlug", (1.05, -1.93)),
                     cord("WallCord", WALL_CORD, active=False),
                     plug("WallPlug", (2.2, -0.95), active=False),
                     obj("Dim", (0, 0), [sr("shape:rect", [8, 16], 15, [0.05, 0.05, 0.15, 0.35]), skel({"idle": clip(1.0)})]),
                     obj("Light", (0, 0.6), [sr("shape:circle", 3.0, 3, [1, 0.95, 0.6, 0.55]), skel(dance_clip())], active=False),
                     e("Happy", "😊", (-1.7, -0.5), 1.1, 10, active=False, comps=[skel(dance_clip())])],
                 hint_at=(1.9, -1.55), winning=3)
level("OPTION", "every plug sits in a socket, but the power strip is plugged into itself: plug it into the wall; a new bulb changes nothing", d, dict(
    q=L("The lamp won't light. Fix it!", "Đèn không sáng. Sửa giúp nhé!", "La lámpara no enciende. ¡Arréglala!",
        "O abajur não acende. Conserte!", "La lampe ne s'allume pas. Répare-la !", "Die Lampe geht nicht an. Reparier sie!",
        "Lampunya tidak menyala. Perbaiki!", "Лампа не горит. Почини!", "ランプがつかない。直して！", "램프가 안 켜져요. 고쳐 주세요!"),
    win=L("The power strip was plugged into itself!", "Ổ cắm nối dài lại cắm vào chính nó!",
          "¡La regleta estaba enchufada a sí misma!", "O filtro de linha estava ligado nele mesmo!",
          "La multiprise était branchée sur elle-même !", "Die Steckdosenleiste steckte in sich selbst!",
          "Colokan sambungnya dicolokkan ke dirinya sendiri!", "Удлинитель был воткнут сам в себя!",
          "延長コードが自分自身にささってた！", "멀티탭이 자기 자신에 꽂혀 있었어요!"),
    hints=[L("Follow each cord to its very end.", "Lần theo từng sợi dây đến tận cùng.", "Sigue cada cable hasta el final.",
             "Siga cada fio até o fim.", "Suis chaque fil jusqu'au bout.", "Folge jedem Kabel bis zum Ende.",
             "Ikuti setiap kabel sampai ujungnya.", "Проследи каждый провод до самого конца.", "コードを1本ずつ最後までたどって。",
             "전선을 하나씩 끝까지 따라가 봐요."),
           L("Where does the power strip get its power?", "Ổ cắm nối dài lấy điện từ đâu?", "¿De dónde saca la corriente la regleta?",
             "De onde o filtro de linha tira energia?", "D'où la multiprise tire-t-elle son courant ?", "Woher bekommt die Leiste ihren Strom?",
             "Dari mana colokan sambung mendapat listrik?", "Откуда удлинитель берёт ток?", "延長コードの電気はどこから来る？",
             "멀티탭은 어디서 전기를 받을까요?")]))

# 33 -------------------------------------------------------------- drag
# The bee bumps on the big bright pane, which is shut; only the little top
# pane stands tilted open.
WIN = (0.2, 0.7)
level("DRAG", "the big bright pane is shut and the bee bumps on it; the little top pane stands tilted open: out it goes", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Bee:DragDrop", "distance": 0.7,
         "isChangePosition": True, "targetChange": "Gap",
         "InteractionInfo": {"target": "Gap", "anims": ["Bee:SkeletonAnimation"]},
         "showAnim": ["Bee:SkeletonAnimation"], "showArt": ["Happy:SpriteRenderer"]},
        root_skel({"bonk": clip(1.0, show("Bonk", 0, 1.0), wiggle("Bee", 0, 20), wiggle("Glass", 0, 2))}),
    ],
    "children": bg("#fff8e1", True, "#bcaaa4", -3.7) + [
        obj("Frame", WIN, [sr("shape:roundrect", [3.5, 3.9], -60, "#8d6e63")]),
        obj("Garden", (WIN[0], WIN[1] - 0.35), [sr("shape:rect", [3.1, 2.6], -59, "#a5d6a7")]),
        obj("Sky", (WIN[0], WIN[1] + 1.3), [sr("shape:rect", [3.1, 1.0], -59, "#81d4fa")]),
        e("Tulip1", "🌷", (WIN[0] - 0.9, WIN[1] - 1.1), 0.9, -58),
        e("Flower", "🌼", (WIN[0] + 0.8, WIN[1] - 0.9), 1.0, -58),
        # The big pane: glass with a glare, shut.
        obj("Glass", (WIN[0], WIN[1] - 0.35), [sr("shape:rect", [3.1, 2.6], -57, [0.85, 0.95, 1.0, 0.35])], children=[
            obj("Glare1", (-0.7, 0.3), [sr("shape:rect", [0.18, 1.6], -56, [1, 1, 1, 0.6])], rotation=30),
            obj("Glare2", (-0.35, 0.45), [sr("shape:rect", [0.08, 1.0], -56, [1, 1, 1, 0.6])], rotation=30)]),
        obj("Bar", (WIN[0], WIN[1] + 0.95), [sr("shape:rect", [3.2, 0.14], -55, "#6d4c41")]),
        # The little top pane, tilted open at its top edge: a dark gap shows.
        obj("GapShade", (WIN[0], WIN[1] + 1.6), [sr("shape:rect", [3.1, 0.42], -55, "#263238")]),
        obj("TopPane", (WIN[0], WIN[1] + 1.2), [sr("shape:rect", [3.1, 0.42], -54, [0.85, 0.95, 1.0, 0.7])],
            children=[obj("Edge", (0, 0.22), [sr("shape:rect", [3.3, 0.08], -53, "#6d4c41")]),
                      obj("Hinge", (-1.45, -0.18), [sr("shape:circle", 0.14, -53, "#5d4037")])]),
        e("Leaf", "🍃", (WIN[0] + 1.0, WIN[1] + 1.6), 0.4, -52),
        obj("Gap", (WIN[0], WIN[1] + 1.7)),
        e("Bonk", "💫", (WIN[0] + 0.6, WIN[1] + 0.2), 0.8, 30, active=False),
        e("Happy", "💛", (WIN[0] + 1.4, WIN[1] - 0.4), 0.6, 30, active=False),
        e("Vase", "🏺", (-1.9, -2.55), 1.2, 10),
        e("Bee", "🐝", (-1.5, -1.2), 1.0, 20, comps=[circle(0.5), {"type": "DragDrop"},
                                                   drop_reaction("Glass", [react("bonk"), act("WrongOption"),
                                                                           act("BackToOriginPos", "Bee:DragDrop")], 1.3),
                                                   skel({"2": clip(1.0, track("", "position", [[0, [WIN[0], WIN[1] + 1.7]], [0.4, [WIN[0] + 0.3, WIN[1] + 1.95]],
                                                                                              [1.0, [WIN[0] + 0.8, WIN[1] - 0.5]]], "smooth"),
                                                                     track("", "scale", [[0, 1], [1.0, 0.7]])),
                                                         "3": clip(1.0, stay("", (WIN[0] + 0.8, WIN[1] - 0.5)), rock("", 12))})],
          children=[marker((0.9, -0.5), "👈")]),
        tick((-1.9, 1.3)),
    ],
    "wrong": [{"drag": "Bee", "to": "Glass"}],
    "solution": [{"drag": "Bee", "to": "Gap"}],
}, dict(
    q=L("Help the bee get outside", "Giúp chú ong ra ngoài", "Ayuda a la abeja a salir", "Ajude a abelha a sair",
        "Aide l'abeille à sortir", "Hilf der Biene nach draußen", "Bantu lebah keluar", "Помоги пчеле выбраться наружу",
        "ハチを外に出してあげて", "벌이 밖으로 나가게 도와주세요"),
    win=L("The big window was shut. The little one on top was open!", "Cửa kính lớn đóng. Ô nhỏ phía trên thì mở!",
          "La ventana grande estaba cerrada. ¡La pequeña de arriba, abierta!", "A janela grande estava fechada. A pequena de cima, aberta!",
          "La grande vitre était fermée. La petite du haut était ouverte !", "Das große Fenster war zu. Das kleine oben war offen!",
          "Jendela besar tertutup. Yang kecil di atas terbuka!", "Большое окно закрыто. А маленькое сверху было открыто!",
          "大きな窓はしまってた。上の小さな窓があいてたんだ！", "큰 창문은 닫혀 있었어요. 위의 작은 창이 열려 있었죠!"),
    hints=[L("Bright glass can still be shut.", "Kính sáng vẫn có thể đang đóng.", "Un cristal luminoso puede estar cerrado.",
             "Um vidro claro pode estar fechado.", "Une vitre lumineuse peut être fermée.", "Helles Glas kann trotzdem zu sein.",
             "Kaca yang terang bisa saja tertutup.", "Светлое стекло тоже бывает закрыто.", "明るいガラスでも、しまってるかも。",
             "밝은 유리도 닫혀 있을 수 있어요."),
           L("Look at the very top of the window.", "Nhìn lên sát đỉnh cửa sổ.", "Mira lo más alto de la ventana.",
             "Olhe bem no alto da janela.", "Regarde tout en haut de la fenêtre.", "Schau ganz oben am Fenster.",
             "Lihat bagian paling atas jendela.", "Посмотри на самый верх окна.", "窓のいちばん上を見て。", "창문 맨 위를 보세요.")]))

# 34 --------------------------------------------------------------- tap
level("NORMAL", "the fastest bird right now is the parrot riding in the aeroplane", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["Plane:SkeletonAnimation"], "showArt": ["Plane/Wave:SpriteRenderer"]},
        root_skel({"eagle": clip(0.9, hop("Eagle", (-1.3, 0.6), 0.3), show("Eagle/Huff", 0, 0.9)),
                   "penguin": clip(0.9, track("Penguin", "rotation", [[0, 0], [0.3, -60], [0.6, -60], [0.9, 0]]))}),
    ],
    "children": bg("#e1f5fe", True, "#c8e6c9", -3.8) + [
        e("Cloud", "☁️", (-0.3, 2.4), 1.3, 1),
        tap("Eagle", "🦅", (-1.3, 0.6), 2.0, [act("WrongOption"), react("eagle")],
            children=[e("Huff", "😤", (0.9, 0.9), 0.6, 30, active=False)]),
        tap("Penguin", "🐧", (1.5, -2.5), 1.5, [act("WrongOption"), react("penguin")]),
        tap("Hen", "🐔", (-1.5, -2.6), 1.4, [act("WrongOption")]),
        glow((1.6, 2.1), 1.7),
        tap("Plane", "✈️", (1.6, 2.1), 1.5, [act("RightOption")], comps=[skel({
            "2": clip(0.7, move("", (1.6, 2.1), (0.2, 0.6), 0.7), grow("", 1, 2.0, 0.7)),
            "3": clip(1.0, bob("", (0.2, 0.6), 0.15), rock("", 4))})],
            children=[e("Parrot", "🦜", (-0.05, 0.05), 0.45, 11), e("Wave", "👋", (0.5, 0.5), 0.3, 12, active=False)]),
        tick((-1.9, 2.2)),
    ],
    "wrong": [{"tap": "Eagle"}, {"tap": "Penguin"}],
    "solution": [{"tap": "Plane"}],
}, dict(
    q=L("Which bird is the fastest right now?", "Con chim nào đang nhanh nhất?", "¿Qué pájaro es el más rápido ahora mismo?",
        "Qual pássaro é o mais rápido agora?", "Quel oiseau est le plus rapide en ce moment ?", "Welcher Vogel ist gerade am schnellsten?",
        "Burung mana yang tercepat saat ini?", "Какая птица сейчас самая быстрая?", "今いちばん速い鳥はどれ？", "지금 가장 빠른 새는 누구일까요?"),
    win=L("The parrot took the plane: 900 km/h, no flapping!", "Con vẹt đi máy bay: 900 km/h, chẳng cần vỗ cánh!",
          "El loro tomó el avión: ¡900 km/h sin aletear!", "O papagaio pegou o avião: 900 km/h sem bater asas!",
          "Le perroquet a pris l'avion : 900 km/h sans battre des ailes !", "Der Papagei fliegt im Flugzeug: 900 km/h ohne Flattern!",
          "Burung beo naik pesawat: 900 km/jam tanpa mengepak!", "Попугай летит самолётом: 900 км/ч без взмахов!",
          "オウムは飛行機に乗ってる。羽ばたかずに時速900km！", "앵무새는 비행기를 탔어요. 날갯짓 없이 시속 900km!"),
    hints=[L("Look closely at every window.", "Nhìn kỹ từng ô cửa sổ.", "Mira bien cada ventanilla.", "Olhe bem cada janela.",
             "Regarde bien chaque hublot.", "Schau dir jedes Fenster genau an.", "Perhatikan setiap jendela.", "Присмотрись к каждому окошку.",
             "どの窓もよく見て。", "창문을 하나하나 잘 봐요."),
           L("Someone is a passenger.", "Có ai đó là hành khách.", "Alguien va de pasajero.", "Alguém é passageiro.",
             "Quelqu'un est passager.", "Jemand ist Fluggast.", "Ada yang jadi penumpang.", "Кто-то летит пассажиром.", "だれかが乗客だよ。",
             "누군가 승객이에요.")]))

# 35 ------------------------------------------------------------- erase
level("ERASE", "the nuts are not in the hollow or under the leaves but in the squirrel's puffy cheeks", {
    "components": [
        {"type": "LevelErase", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainEraseList": ["Cheeks:ScratchSurface"],
         "subEraseList": ["Hollow:ScratchSurface", "Leaves:ScratchSurface"], "eraser": "Sponge", "percentpass": 0.5,
         "showAnim": ["Nuts:SkeletonAnimation"]},
        root_skel({"owl": clip(1.0, show("Owl", 0, 1.0), show("Owl/Hoot", 0.2, 1.0)),
                   "worm": clip(1.0, show("Worm", 0, 1.0), hop("Worm", (1.6, -2.8), 0.4))}),
    ],
    "children": bg("#fff3e0", True, "#c5e1a5", -3.9) + [
        e("Tree", "🌳", (-1.5, 0.9), 3.6, 1),
        e("Owl", "🦉", (-1.7, 1.0), 0.8, 25, active=False, children=[e("Hoot", "💬", (0.6, 0.6), 0.5, 31, active=False)]),
        # Rubbed away, the hollow and the leaf pile leave what they were: a
        # dark hole in the trunk, a patch of bare earth.
        obj("HollowHole", (-1.7, 1.0), [sr("shape:circle", 0.9, 4, "#3e2723")]),
        scratch("Hollow", (-1.7, 1.0), 1.1, color="#4e342e", order=20, brush=0.35),
        e("Squirrel", "🐿️", (0.9, -0.6), 2.8, 5),
        # The cheek lies under the eye, above the paws: the cover keeps the
        # face readable.
        e("Nuts", "🌰", (0.32, -0.55), 0.55, 6, comps=[skel({"2": clip(0.6, grow("", 0.6, 1.3, 0.6)),
                                                            "3": clip(1.0, rock("", 12), stay("", (0.32, -0.55)))})]),
        scratch("Cheeks", (0.32, -0.55), [0.8, 0.66], color="#e0a987", order=20, brush=0.3, kids=[marker((0, 0.9))]),
        e("Worm", "🪱", (1.6, -2.8), 0.6, 25, active=False),
        obj("Earth", (0.95, -3.05), [sr("shape:circle", [1.3, 0.45], 4, "#8d6e63")]),
        scratch("Leaves", (0.95, -2.9), [1.8, 1.1], "emoji:🍂", order=20, brush=0.4),
        sponge(), tick((1.8, 2.2)),
    ],
    "wrong": [{"scratch": "Hollow", "share": 0.7}, {"scratch": "Leaves", "share": 0.6}],
    "solution": [{"scratch": "Cheeks", "share": 0.7}],
}, dict(
    q=L("Where did the squirrel hide its nuts?", "Sóc giấu hạt ở đâu?", "¿Dónde escondió la ardilla sus nueces?",
        "Onde o esquilo escondeu as nozes?", "Où l'écureuil a-t-il caché ses noisettes ?", "Wo hat das Eichhörnchen seine Nüsse versteckt?",
        "Di mana tupai menyimpan kacangnya?", "Где белка спрятала орехи?", "リスはどこに木の実をかくした？", "다람쥐는 도토리를 어디에 숨겼을까요?"),
    win=L("In its puffy cheeks: the safest pocket in the forest!", "Trong hai má phúng phính: túi an toàn nhất khu rừng!",
          "En sus mofletes: ¡el bolsillo más seguro del bosque!", "Nas bochechas fofas: o bolso mais seguro da floresta!",
          "Dans ses joues gonflées : la poche la plus sûre de la forêt !", "In den Pausbacken: die sicherste Tasche im Wald!",
          "Di pipinya yang gembung: kantong teraman di hutan!", "За пухлыми щеками — самый надёжный карман в лесу!",
          "ふくらんだほっぺの中。森でいちばん安全なポケット！", "통통한 볼 속! 숲에서 제일 안전한 주머니예요!"),
    hints=[L("The usual hiding places are a trap.", "Những chỗ giấu quen thuộc là cái bẫy.", "Los escondites de siempre son una trampa.",
             "Os esconderijos de sempre são armadilha.", "Les cachettes habituelles sont un piège.", "Die üblichen Verstecke sind eine Falle.",
             "Tempat sembunyi biasa itu jebakan.", "Обычные тайники — ловушка.", "いつものかくし場所はワナ。", "흔한 숨길 곳은 함정이에요."),
           L("Why are its cheeks so round?", "Sao má nó tròn thế?", "¿Por qué tiene los mofletes tan redondos?", "Por que as bochechas estão tão redondas?",
             "Pourquoi ses joues sont-elles si rondes ?", "Warum sind die Backen so rund?", "Kenapa pipinya bulat sekali?", "Почему у неё такие круглые щёки?",
             "どうしてほっぺがまんまるなの？", "볼이 왜 이렇게 동그랄까요?")]))

# 36 --------------------------------------------------------- magnifier
# Every sheep has grazed the grass round its hooves down to the earth, but
# one stands in tall grass it never touched: wolves don't eat grass. The black
# sheep is the one that looks odd, and is only a sheep.
SHEEP = {"Sheep1": (-1.2, 1.0), "BlackSheep": (1.1, 1.1), "Sheep3": (1.0, -1.3), "Fake": (-1.05, -1.2)}
_bare = []
for n, (x, y) in SHEEP.items():
    if n == "Fake":
        continue
    _bare.append(obj(n + "Bare", (x, y - 0.6), [sr("shape:circle", [1.9, 0.6], -20, "#bcaaa4")]))
def _blades(name, x0, x1, y, h, order, color="#33691e"):
    """A fringe of tall grass blades: a zigzag line."""
    pts, x, up = [], x0, False
    while x <= x1 + 1e-6:
        pts.append([round(x, 3), round(y + (h if up else 0), 3)])
        x += 0.09
        up = not up
    return obj(name, None, [{"type": "LineRenderer", "width": 0.07, "color": color, "useWorldSpace": True,
                             "order": order, "positions": pts}])


FX, FY = SHEEP["Fake"]
_tall = [obj("TallGrass", (FX, FY - 0.45), [sr("shape:circle", [2.3, 1.0], -20, "#689f38")]),
         _blades("BladesBack", FX - 1.0, FX + 1.0, FY - 0.2, 0.45, 8, "#558b2f"),
         _blades("BladesFront", FX - 1.1, FX + 1.1, FY - 0.85, 0.5, 12),
         _blades("BladesFront2", FX - 0.9, FX + 0.9, FY - 0.62, 0.4, 12, "#7cb342")]
_tall += [e("Daisy%d" % i, "🌼", (FX + dx, FY + dy), 0.4, 13) for i, (dx, dy) in enumerate([(-0.6, -0.7), (0.55, -0.75), (0.95, -0.3)])]
level("MAGNIFIER", "every sheep has grazed its patch bare but one stands in untouched grass: wolves don't eat grass; the black sheep is a decoy", lens_level(
    ["Wolf"],
    bg("#e1f5fe", True, "#8bc34a", -0.1, 3.2) + [
        e("Hills", "⛰️", (-1.4, 2.2), 1.4, -50), rect("Fence", (0, 1.95), [6.0, 0.12], "#8d6e63", -40),
        rect("Fence2", (0, 1.65), [6.0, 0.12], "#8d6e63", -40),
        *[rect("Post%d" % i, (-2.4 + i * 1.2, 1.8), [0.14, 0.7], "#6d4c41", -39) for i in range(5)],
    ] + _bare + [
        e("Sheep1", "🐑", SHEEP["Sheep1"], 1.5, 10),
        e("BlackSheep", "🐑", SHEEP["BlackSheep"], 1.5, 10, color=[0.38, 0.36, 0.36, 1]),
        e("Sheep3", "🐑", SHEEP["Sheep3"], 1.5, 10, flipX=True),
        e("Dog", "🐕", (-1.9, -3.35), 1.0, 10)] + _tall,
    [e("Fake", "🐑", SHEEP["Fake"], 1.5, 10, flipX=True)],
    [obj("Fleece", SHEEP["Fake"], [sr("shape:circle", [1.5, 1.0], 40, "#fafafa")]),
     obj("Zip", (SHEEP["Fake"][0], SHEEP["Fake"][1] - 0.1), [sr("shape:rect", [0.06, 0.8], 41, "#9e9e9e")]),
     e("Wolf", "🐺", (SHEEP["Fake"][0] - 0.35, SHEEP["Fake"][1] + 0.3), 1.05, 42),
     e("Grin", "😏", (SHEEP["Fake"][0] + 0.6, SHEEP["Fake"][1] + 0.75), 0.5, 43)],
    wrongs=[("BlackSheep", "black"), ("Sheep1", "baa"), ("Sheep3", "baa3")],
    clips={"black": clip(0.9, wiggle("BlackSheep", 0, 8), show("Baa", 0, 0.9), stay("Baa", (SHEEP["BlackSheep"][0] - 0.6, SHEEP["BlackSheep"][1] + 0.8))),
           "baa": clip(0.9, wiggle("Sheep1", 0, 8), show("Baa", 0, 0.9), stay("Baa", (SHEEP["Sheep1"][0] + 0.6, SHEEP["Sheep1"][1] + 0.8))),
           "baa3": clip(0.9, wiggle("Sheep3", 0, 8), show("Baa", 0, 0.9), stay("Baa", (SHEEP["Sheep3"][0] - 0.6, SHEEP["Sheep3"][1] + 0.8)))},
    inside_clips={"2": clip(0.6, pulse("Wolf", 1, 1.3, 0, 0.6)), "3": clip(1.0, rock("Wolf", 8))},
    glass_at=(0.2, -2.75), hint_at=(-2.2, 0.45), hint_emoji="👉", tick_at=(0.2, -0.4),
    extra=[e("Baa", "💬", (0, 0), 0.6, 70, active=False)]), dict(
    q=L("A wolf is hiding in the flock. Which sheep is it?", "Một con sói trốn trong đàn cừu. Là con nào?",
        "Un lobo se esconde en el rebaño. ¿Qué oveja es?", "Um lobo se esconde no rebanho. Qual ovelha é?",
        "Un loup se cache dans le troupeau. Quel mouton est-ce ?", "Ein Wolf versteckt sich in der Herde. Welches Schaf ist es?",
        "Seekor serigala bersembunyi di kawanan. Domba yang mana?", "В стаде прячется волк. Какая это овца?",
        "ヒツジのむれにオオカミがまぎれてる。どれ？", "양 떼 속에 늑대가 숨어 있어요. 어느 양일까요?"),
    win=L("Wolves don't eat grass! His patch was the only one untouched.", "Sói đâu có ăn cỏ! Chỉ bãi cỏ của nó là còn nguyên.",
          "¡Los lobos no comen hierba! Solo su parcela estaba intacta.", "Lobo não come grama! Só o pedaço dele estava intacto.",
          "Les loups ne mangent pas d'herbe ! Son coin était le seul intact.", "Wölfe fressen kein Gras! Nur sein Fleck war unberührt.",
          "Serigala tidak makan rumput! Hanya rumputnya yang masih utuh.", "Волки не едят траву! Только у него трава нетронута.",
          "オオカミは草を食べない！あいつの足元だけ草がのこってた。", "늑대는 풀을 안 먹어요! 그 자리만 풀이 그대로였죠."),
    hints=[L("Look at the grass around each sheep's hooves.", "Nhìn cỏ quanh chân mỗi con cừu.", "Mira la hierba alrededor de cada oveja.",
             "Olhe a grama em volta de cada ovelha.", "Regarde l'herbe autour de chaque mouton.", "Schau dir das Gras um jedes Schaf an.",
             "Lihat rumput di sekitar kaki tiap domba.", "Посмотри на траву вокруг каждой овцы.", "それぞれのヒツジの足元の草を見て。",
             "양마다 발밑의 풀을 살펴봐요."),
           L("Who hasn't eaten a single blade?", "Con nào chưa ăn cọng cỏ nào?", "¿Quién no ha comido ni una brizna?",
             "Quem não comeu nem uma folhinha?", "Qui n'a pas mangé un seul brin ?", "Wer hat keinen einzigen Halm gefressen?",
             "Siapa yang belum makan sehelai pun?", "Кто не съел ни травинки?", "1本も草を食べてないのはだれ？",
             "풀 한 포기도 안 먹은 건 누구일까요?")]))

# 37 -------------------------------------------------------------- find
# The snowman's things went into the picture as parts of other things: the
# top hat smokes on the roof as the chimney, the carrot points the wind on
# the weathervane, the scarf flies as the kite's tail. The bucket, a
# snowman's other hat, is the decoy.
SNOW = (-1.35, -0.55)
level("FIND tray", "the snowman's hat is the chimney, his nose the weathervane, his scarf the kite's tail; the bucket is a decoy", {
    "components": [
        {"type": "LevelFind", "timeAppearPopupWin": 0.5, "tick": "Tick",
         "listMainEvidence": ["Hat:Evidence", "Carrot:Evidence", "Scarf:Evidence"], "listSubEvidence": ["Bucket:Evidence"],
         "collectionGroup": "Tray", "showAnim": ["Tray:SkeletonAnimation", "Snowman:SkeletonAnimation"],
         "showArt": ["Snowman/Hat:SpriteRenderer", "Snowman/Nose:SpriteRenderer", "Snowman/Scarf:SpriteRenderer",
                     "Snowman/Smile:SpriteRenderer"]},
        root_skel({"bucket": clip(0.9, wiggle("Snowman", 0, 5), show("Snowman/No", 0, 0.9))}),
    ],
    "children": bg("#e3f2fd", True, "#ffffff", -3.6) + [
        rect("Roof", (1.45, -0.35), [1.95, 1.95], "#8d6e63", -20, rotation=45),
        rect("Wall", (1.45, -1.45), [2.7, 2.2], "#ffccbc", -18),
        rect("Door", (1.9, -1.95), [0.7, 1.2], "#6d4c41", -17, "roundrect"),
        rect("Window", (0.85, -1.15), [0.7, 0.7], "#90caf9", -17, "roundrect"),
        rect("VanePole", (1.45, 1.2), [0.06, 0.6], "#546e7a", -16),
        evidence("Carrot", "🥕", (1.45, 1.45), small=0.75, order=-15, rot=-45),
        evidence("Hat", "🎩", (1.9, 0.68), small=0.7, order=-21, kids=[
            e("Puff1", "☁️", (0.3, 1.5), 1.2, -21, color=[0.85, 0.85, 0.85, 0.9]),
            e("Puff2", "☁️", (0.9, 2.5), 1.6, -21, color=[0.85, 0.85, 0.85, 0.8])]),
        rect("Kite", (-1.6, 1.48), [0.75, 0.75], "#ffb300", 10, rotation=45, children=[
            obj("Bar", (0, 0), [sr("shape:rect", [0.05, 1.0], 11, "#6d4c41")], rotation=45),
            obj("Bar2", (0, 0), [sr("shape:rect", [1.0, 0.05], 11, "#6d4c41")], rotation=45)]),
        rect("KiteString", (-2.3, 0.73), [0.03, 1.6], "#9e9e9e", 9, rotation=-35),
        evidence("Scarf", "🧣", (-1.45, 0.61), small=0.75, order=9, rot=15),
        obj("Snowman", SNOW, [skel({"3": clip(1.0, rock("", 4))})], children=[
            obj("Base", (0, -1.5), [sr("shape:circle", 1.9, 5, "#fafafa")]), obj("Head", (0, -0.2), [sr("shape:circle", 1.3, 6, "#fafafa")]),
            obj("Eye1", (-0.22, -0.02), [sr("shape:circle", 0.14, 7, "#263238")]), obj("Eye2", (0.22, -0.02), [sr("shape:circle", 0.14, 7, "#263238")]),
            obj("Btn1", (0, -1.25), [sr("shape:circle", 0.16, 7, "#263238")]), obj("Btn2", (0, -1.7), [sr("shape:circle", 0.16, 7, "#263238")]),
            e("Hat", "🎩", (0, 0.6), 0.9, 8, active=False),
            e("Scarf", "🧣", (0.05, -0.98), 0.9, 8, active=False),
            # The nose from the middle of the face, pointing out to the right.
            e("Nose", "🥕", (0.28, -0.22), 0.55, 9, active=False, rotation=-45),
            obj("Smile", (0, -0.45), [sr("shape:circle", 0.09, 7, "#263238")], active=False, children=[
                obj("M%d" % i, p, [sr("shape:circle", 0.09, 7, "#263238")])
                for i, p in enumerate([(-0.26, 0.07), (-0.13, 0.02), (0.13, 0.02), (0.26, 0.07)])]),
            e("No", "🙅", (0.9, 0.3), 0.6, 120, active=False)]),
        evidence("Bucket", "🪣", (0.05, -2.75), small=0.75, order=11, extra=[react("bucket"), act("WrongOption")]),
        tray(["🎩", "🥕", "🧣"]), bg_fade(), tick((0.1, 0.3)),
    ],
    "wrong": [{"open": "Bucket"}],
    "solution": [{"open": "Hat"}, {"open": "Carrot"}, {"open": "Scarf"}],
}, dict(
    q=L("The snowman lost 3 things. Find them!", "Người tuyết mất 3 món đồ. Tìm lại đi!", "El muñeco de nieve perdió 3 cosas. ¡Encuéntralas!",
        "O boneco de neve perdeu 3 coisas. Ache todas!", "Le bonhomme de neige a perdu 3 choses !",
        "Der Schneemann hat 3 Sachen verloren. Finde sie!", "Manusia salju kehilangan 3 barang. Temukan!", "Снеговик потерял 3 вещи. Найди их!",
        "雪だるまが3つなくした。さがして！", "눈사람이 물건 3개를 잃어버렸어요. 찾아 주세요!"),
    win=L("The chimney, the weathervane and the kite's tail gave them back!", "Ống khói, chong chóng gió và đuôi diều đã trả lại rồi!",
          "¡La chimenea, la veleta y la cola de la cometa los devolvieron!", "A chaminé, o cata-vento e o rabo da pipa devolveram tudo!",
          "La cheminée, la girouette et la queue du cerf-volant les ont rendus !", "Schornstein, Wetterhahn und Drachenschwanz geben alles zurück!",
          "Cerobong, penunjuk angin, dan ekor layangan mengembalikannya!", "Труба, флюгер и хвост змея всё вернули!",
          "えんとつ、風見、たこのしっぽが返してくれた！", "굴뚝, 풍향계, 연 꼬리가 돌려줬어요!"),
    hints=[L("His things are still here, but doing other jobs.", "Đồ của cậu ấy vẫn ở đây, nhưng đang làm việc khác.",
             "Sus cosas siguen aquí, pero hacen otro trabajo.", "As coisas dele ainda estão aqui, mas com outra função.",
             "Ses affaires sont là, mais servent à autre chose.", "Seine Sachen sind noch da, aber haben andere Aufgaben.",
             "Barangnya masih di sini, tapi dipakai untuk hal lain.", "Его вещи здесь, но заняты другим делом.",
             "ぜんぶここにある。でも別の仕事をしてる。", "물건은 여기 있지만 다른 일을 하고 있어요."),
           L("Look at the roof of the house.", "Nhìn lên mái nhà.", "Mira el tejado de la casa.", "Olhe o telhado da casa.",
             "Regarde le toit de la maison.", "Schau aufs Dach des Hauses.", "Lihat atap rumah.", "Посмотри на крышу дома.",
             "家の屋根を見て。", "집 지붕을 보세요."),
           L("What is the kite using as a tail?", "Con diều đang dùng gì làm đuôi?", "¿Qué usa la cometa de cola?", "O que a pipa usa de rabo?",
             "Qu'est-ce qui sert de queue au cerf-volant ?", "Was hat der Drachen als Schwanz?", "Apa yang dipakai layangan sebagai ekor?",
             "Что у воздушного змея вместо хвоста?", "たこのしっぽになってるのは何？", "연 꼬리로 쓰고 있는 건 뭘까요?")]))

# 38 --------------------------------------------------------------- tap
# Three hoses from one tank: the short one is tied in a knot, the straight
# one has an elephant standing on it, so only the long winding hose brings
# water. The shortest way is the tempting one.
def hose(name, pts, order=8):
    return obj(name, None, [{"type": "LineRenderer", "width": 0.17, "color": "#2e7d32", "useWorldSpace": False,
                             "order": order, "positions": [[round(x, 3), round(y, 3)] for x, y in pts]}])


KNOT = (-1.55, 0.35)
KNOT_LOOP = [(KNOT[0] + 0.3 * _math.cos(_math.radians(a)), KNOT[1] + 0.3 * _math.sin(_math.radians(a))) for a in range(90, 460, 20)]


def bucket(name, x, actions, extra=None, kids=None):
    return tap(name, "🪣", (x, -2.35), 1.3, actions, radius=0.65, order=10, comps=extra or [], children=kids or [])


level("NORMAL", "three hoses from one tank: the short one is knotted, an elephant stands on the straight one; only the long one brings water", {
    "components": [
        {"type": "Level", "timeAppearPopupWin": 0.5, "tick": "Tick", "hint": "HintGlow",
         "showAnim": ["BucketC:SkeletonAnimation"], "showArt": ["BucketC/Water:SpriteRenderer", "Splash:SpriteRenderer"]},
        root_skel({"knot": clip(1.0, wiggle("KnotTie", 0, 20), show("Bulge", 0, 1.0), pulse("Bulge", 1, 1.3, 0, 0.5)),
                   "stomp": clip(1.0, wiggle("Elephant", 0, 6), show("Elephant/Whistle", 0, 1.0))}),
    ],
    "children": bg("#e3f2fd", True, "#aed581", -3.8) + [
        obj("Tank", (0, 2.35), [sr("shape:roundrect", [2.0, 1.0], 12, "#4fc3f7")],
            children=[e("Drop", "💧", (0, 0), 0.6, 13),
                      obj("Rim", (0, 0.5), [sr("shape:roundrect", [2.1, 0.16], 13, "#0288d1")])]),
        hose("HoseA", [(-0.5, 1.85), (-1.0, 1.3), (-1.5, 0.65)] + KNOT_LOOP + [(-1.75, -0.4), (-1.8, -1.8)]),
        obj("KnotTie", KNOT, [sr("shape:roundrect", [0.34, 0.22], 9, "#1b5e20")], rotation=30),
        obj("Bulge", (-1.3, 0.9), [sr("shape:circle", 0.34, 9, "#2e7d32")], active=False),
        hose("HoseB", [(0, 1.85), (0, -1.8)]),
        hose("HoseC", [(0.5, 1.85), (1.0, 1.35), (2.2, 1.2), (2.35, 0.55), (1.35, 0.3), (1.25, -0.4), (2.25, -0.75), (1.85, -1.8)]),
        e("Elephant", "🐘", (0.05, -0.25), 1.8, 10, children=[e("Whistle", "😗", (0.9, 0.85), 0.6, 30, active=False)]),
        obj("HintGlow", None, None, active=False, children=[
            e("Flow%d" % i, "👇", (x, 1.55), 0.5, 20) for i, x in ((0, -0.75), (1, 0.0), (2, 0.75))]),
        bucket("BucketA", -1.8, [act("WrongOption"), react("knot")]),
        bucket("BucketB", 0.0, [act("WrongOption"), react("stomp")]),
        bucket("BucketC", 1.8, [act("RightOption")], [skel({"2": clip(0.6, pulse("", 1, 1.15, 0, 0.6)),
                                                           "3": clip(1.2, rock("", 4, 1.2))})],
               [obj("Water", (0, 0.25), [sr("shape:roundrect", [0.8, 0.3], 11, "#29b6f6")], active=False)]),
        e("Splash", "💦", (2.1, -1.4), 0.7, 20, active=False),
        tick((-0.2, -1.45)),
    ],
    "wrong": [{"tap": "BucketA"}, {"tap": "BucketB"}],
    "solution": [{"tap": "BucketC"}],
}, dict(
    q=L("The water is on. Which bucket fills first?", "Nước đã mở. Xô nào đầy trước?", "El agua ya corre. ¿Qué cubo se llena primero?",
        "A água está ligada. Qual balde enche primeiro?", "L'eau coule. Quel seau se remplit en premier ?",
        "Das Wasser läuft. Welcher Eimer ist zuerst voll?", "Air sudah mengalir. Ember mana yang penuh duluan?",
        "Вода пошла. Какое ведро наполнится первым?", "水を出したよ。最初にいっぱいになるバケツは？", "물을 틀었어요. 어떤 양동이가 먼저 찰까요?"),
    win=L("A knot, an elephant... only the long hose gets through!", "Một nút thắt, một con voi... chỉ vòi dài là thông!",
          "Un nudo, un elefante... ¡solo la manguera larga pasa!", "Um nó, um elefante... só a mangueira comprida passa!",
          "Un nœud, un éléphant... seul le long tuyau laisse passer l'eau !", "Ein Knoten, ein Elefant ... nur der lange Schlauch ist frei!",
          "Ada simpul, ada gajah... hanya selang panjang yang lancar!", "Узел, слон... вода идёт только по длинному шлангу!",
          "結び目にゾウ…水が通るのは長いホースだけ！", "매듭에 코끼리까지… 긴 호스만 물이 통해요!"),
    hints=[L("Follow each hose from the tank.", "Lần theo từng vòi từ bồn nước.", "Sigue cada manguera desde el depósito.",
             "Siga cada mangueira desde a caixa-d'água.", "Suis chaque tuyau depuis le réservoir.", "Folge jedem Schlauch vom Tank aus.",
             "Telusuri tiap selang dari tangki.", "Проследи каждый шланг от бака.", "タンクからホースを1本ずつたどって。",
             "탱크에서 호스를 하나씩 따라가 봐요."),
           L("Two hoses are blocked. Short isn't always quick.", "Hai vòi bị tắc. Ngắn chưa chắc đã nhanh.",
             "Dos mangueras están tapadas. Corto no siempre es rápido.", "Duas mangueiras estão bloqueadas. Curto nem sempre é rápido.",
             "Deux tuyaux sont bouchés. Court ne veut pas dire rapide.", "Zwei Schläuche sind blockiert. Kurz heißt nicht schnell.",
             "Dua selang tersumbat. Pendek belum tentu cepat.", "Два шланга перекрыты. Короткий не значит быстрый.",
             "2本はふさがってる。短いから速いとはかぎらない。", "호스 두 개가 막혔어요. 짧다고 빠른 건 아니에요.")]))

# 39 -------------------------------------------------------------- line
# Three people in the park: one walks her own dog, one waves a bone, one holds
# a leash with nothing on its end. The owner is the one with the empty leash.
OWNER_HAND = (1.45, 1.05)
COLLAR = (1.2, 0.0)
level("LINE", "the lost puppy's owner is not the girl waving a bone but the boy holding an empty leash", {
    "components": line_root(line_rule("Puppy", "Collar", "Puppy", run=1.6, near=0.8,
                                      wrong=[react("nope")]),
                            show_anim=["Owner"], show_art=["Love"], hide_art=["Puppy/Sad"],
                            clips={"nope": clip(1.0, wiggle("Girl", 0, 8), show("Girl/Shrug", 0, 1.0),
                                                wiggle("Walker", 0.1, 8), show("Walker/No", 0, 1.0))}),
    "children": bg("#e3f2fd", True, "#9ccc65", -2.2, 6) + [
        rect("PathWay", (0, 0.2), [8, 0.9], "#d7ccc8", -85),
        e("Bush", "🌳", (-0.3, 2.45), 1.2, -10),
        e("Walker", "🧍", (-1.9, 1.1), 1.8, 10, comps=[circle(0.6)], children=[bubble("No", "🙅", (0.55, 1.0), 0.6)]),
        obj("WalkerLeash", None, [{"type": "LineRenderer", "width": 0.05, "color": "#1565c0", "useWorldSpace": True,
                                   "order": 9, "positions": [[-1.65, 0.9], [-1.3, 0.55], [-1.05, 0.4]]}]),
        e("WalkerDog", "🐕", (-0.85, 0.35), 0.85, 10),
        e("Girl", "🧍‍♀️", (0.0, 1.1), 1.8, 10, comps=[circle(0.6)], children=[
            e("Bone", "🦴", (0.45, 0.55), 0.55, 11, rotation=30), bubble("Shrug", "🤷‍♀️", (-0.6, 1.0), 0.6)]),
        e("Owner", "🧍‍♂️", (1.8, 1.1), 1.8, 10, comps=[circle(0.6), skel({
            "2": clip(0.5, hop("", (1.8, 1.1), 0.3, 0, 0.5)), "3": clip(1.0, rock("", 4))})]),
        obj("OwnerLeash", None, [{"type": "LineRenderer", "width": 0.05, "color": "#c62828", "useWorldSpace": True,
                                  "order": 9, "positions": [list(OWNER_HAND), [1.4, 0.6], [1.3, 0.25], list(COLLAR)]}]),
        obj("Collar", COLLAR, [{"type": "LineRenderer", "width": 0.06, "color": "#c62828", "loop": True, "useWorldSpace": False,
                                "order": 9, "positions": ring(0.16, 16)}, circle(0.5)]),
        e("Puppy", "🐕", (-1.5, -2.8), 0.85, 12, comps=[circle(0.5)], children=[e("Sad", "🥺", (0.5, 0.5), 0.45, 13)]),
        e("Love", "💕", (0.7, 0.6), 0.6, 30, active=False),
        obj("HintPath", None, None, children=[e("Look", "👀", (1.0, -0.5), 0.7, 60)], active=False),
        tick((-0.2, -1.0)),
    ],
    "wrong": [{"draw": [[-1.5, -2.8], [-0.8, -1.0], [0.0, 0.9]]}, {"draw": [[-1.5, -2.8], [-1.9, -1.0], [-1.9, 0.9]]}],
    "solution": [{"draw": [[-1.5, -2.8], [-0.3, -1.9], [0.8, -0.9], [1.2, 0.0]]}],
}, dict(
    q=L("Lead the lost puppy back to its owner!", "Dẫn cún lạc về với chủ của nó!", "¡Lleva al perrito perdido con su dueño!",
        "Leve o cachorrinho perdido de volta ao dono!", "Ramène le chiot perdu à son maître !", "Bring den verlorenen Welpen zu seinem Besitzer!",
        "Antar anak anjing yang hilang ke pemiliknya!", "Верни потерявшегося щенка хозяину!", "迷子の子犬を飼い主のところへ！",
        "길 잃은 강아지를 주인에게 데려가요!"),
    win=L("Who holds an empty leash? The one who lost a dog!", "Ai cầm sợi dây trống? Người vừa lạc mất chó!",
          "¿Quién lleva una correa vacía? ¡El que perdió un perro!", "Quem segura uma coleira vazia? Quem perdeu um cachorro!",
          "Qui tient une laisse vide ? Celui qui a perdu son chien !", "Wer hält eine leere Leine? Wer seinen Hund verloren hat!",
          "Siapa memegang tali kosong? Dia yang kehilangan anjing!", "У кого пустой поводок? У того, кто потерял собаку!",
          "からっぽのリードを持つのは？犬をなくした人！", "빈 목줄을 든 사람은? 강아지를 잃어버린 사람이죠!"),
    hints=[L("A bone is easy to wave. Who is missing something?", "Vẫy khúc xương thì dễ. Ai đang thiếu thứ gì?",
             "Agitar un hueso es fácil. ¿A quién le falta algo?", "Balançar um osso é fácil. Quem está sem alguma coisa?",
             "Agiter un os, c'est facile. À qui manque-t-il quelque chose ?", "Mit einem Knochen winken ist leicht. Wem fehlt etwas?",
             "Melambaikan tulang itu mudah. Siapa yang kehilangan sesuatu?", "Помахать костью легко. А у кого чего-то не хватает?",
             "骨をふるのはかんたん。何かが足りないのはだれ？", "뼈다귀를 흔드는 건 쉬워요. 무언가 없는 사람은 누구?"),
           L("Follow each leash to its end. One has no dog on it.", "Lần theo từng sợi dây. Một sợi không có chó.",
             "Sigue cada correa hasta el final. Una no tiene perro.", "Siga cada coleira até o fim. Uma está sem cachorro.",
             "Suis chaque laisse jusqu'au bout. L'une n'a pas de chien.", "Folge jeder Leine bis zum Ende. An einer ist kein Hund.",
             "Telusuri tiap tali sampai ujung. Satu tak ada anjingnya.", "Проследи каждый поводок до конца. На одном нет собаки.",
             "リードを先までたどって。1本は犬がいない。", "목줄을 끝까지 따라가 봐요. 하나엔 강아지가 없어요.")]))

# 40 -------------------------------------------------------------- drag
level("DRAG side", "there is no switch for the sky: the sun must go down below the hills", {
    "components": [
        {"type": "LevelDrag", "timeAppearPopupWin": 0.5, "tick": "Tick", "mainDrag": "Sun:DragDrop",
         "subDrags": ["Moon:DragDrop"], "distance": 1.6, "restrictDirection": 2, "isChangePosition": True,
         "targetChange": "SunSet", "InteractionInfo": {"target": "Horizon", "anims": ["Owl:SkeletonAnimation"]},
         "showAnim": ["Owl:SkeletonAnimation", "Night:SkeletonAnimation"], "showArt": ["Stars:SpriteRenderer", "Owl:SpriteRenderer"],
         "hideArt": ["Bird:SpriteRenderer"]},
        root_skel({"moon": clip(1.0, show("Moon/Still", 0, 1.0), wiggle("Moon", 0, 10))}),
    ],
    "children": bg("#81d4fa") + [
        # The night falls over the whole scene: shown with the answer, but a
        # backdrop, not part of the punchline the victory card keeps clear of.
        obj("Night", (0, 0), [sr("shape:rect", [8, 16], 15, [0.05, 0.08, 0.3, 0.65]), skel({"3": clip(1.0)})], active=False),
        e("Stars", "✨", (-1.0, 1.2), 1.0, 16, active=False),
        rect("Hills", (0, -3.6), [8, 4.0], "#558b2f", 20, "roundrect"),
        obj("Horizon", (0, -1.6)), obj("SunSet", (0, -2.6)),
        e("Bird", "🐦", (1.6, 0.3), 0.9, 10),
        e("Owl", "🦉", (1.6, -1.0), 1.0, 22, active=False, comps=[skel({"2": clip(0.5, grow("", 0.4, 1.0, 0.5)),
                                                                     "3": clip(1.0, rock("", 8))})]),
        e("Moon", "🌙", (-1.8, 1.0), 1.0, 21, comps=[circle(0.5), {"type": "DragDrop"},
            drop_reaction("Sky", [react("moon"), act("WrongOption")], 2.5)],
          children=[e("Still", "😎", (0.7, 0.6), 0.5, 30, active=False)]),
        obj("Sky", (0.5, 1.8)),
        e("Sun", "☀️", (0.5, 1.8), 1.5, 5, comps=[circle(0.75), {"type": "DragDrop"}], children=[marker((0, -1.1), "👆")]),
        tick((-1.8, -0.6)),
    ],
    "wrong": [{"drag": "Moon", "to": [0.2, 2.0]}, {"drag": "Sun", "to": [-1.9, 2.4]}],
    "solution": [{"drag": "Sun", "to": [0.1, -2.3]}],
}, dict(
    q=L("Make it night", "Biến trời thành đêm", "Haz que sea de noche", "Faça virar noite", "Fais venir la nuit", "Mach, dass es Nacht wird",
        "Jadikan malam", "Сделай так, чтобы наступила ночь", "夜にして", "밤이 되게 해 주세요"),
    win=L("The moon was already up. Night comes when the sun goes down!", "Mặt trăng đã lên từ lâu. Đêm đến khi mặt trời lặn!",
          "La luna ya estaba ahí. ¡La noche llega cuando se pone el sol!", "A lua já estava lá. A noite chega quando o sol se põe!",
          "La lune était déjà là. La nuit vient quand le soleil se couche !", "Der Mond war schon da. Nacht wird es, wenn die Sonne untergeht!",
          "Bulan sudah di atas. Malam datang saat matahari terbenam!", "Луна и так была на небе. Ночь приходит, когда садится солнце!",
          "月はもう出ていた。夜は太陽がしずむと来る！", "달은 이미 떠 있었어요. 해가 지면 밤이 와요!"),
    hints=[L("The moon is out in the day sometimes.", "Đôi khi ban ngày vẫn có trăng.", "A veces la luna sale de día.",
             "Às vezes a lua aparece de dia.", "La lune se montre parfois le jour.", "Der Mond ist manchmal auch tagsüber da.",
             "Kadang bulan muncul siang hari.", "Луну иногда видно и днём.", "月は昼にも出ることがある。", "달은 낮에도 떠 있곤 해요."),
           L("Pull the sun down behind the hills.", "Kéo mặt trời xuống sau đồi.", "Baja el sol detrás de las colinas.",
             "Puxe o sol para trás dos morros.", "Fais descendre le soleil derrière les collines.", "Zieh die Sonne hinter die Hügel.",
             "Tarik matahari ke balik bukit.", "Опусти солнце за холмы.", "太陽を丘のうしろへ下ろして。", "해를 언덕 뒤로 내려요.")]))
