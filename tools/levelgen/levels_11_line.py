# Four more line levels, easiest first: the shade that falls beside the
# tree, the washing line that is missing, the frog whose tongue takes the
# short way, and the balloon strings to untangle.
import math as _m

from lib import *

L = lambda *s: list(s)  # noqa: E731

# 61 -------------------------------------------------------------- line
# The sun stands low on the left: the tree's shadow lies on the grass to its
# right, not round its trunk. A line to the trunk ends in the sun.
SHADE = (1.25, -1.05)
level("LINE", "the sun stands low on the left, so the shade lies beside the tree, not under it", {
    "components": line_root(line_rule("Puppy", "Shade", "Puppy", near=0.85, run=1.5, wrong=[react("pant")]),
                            show_anim=["Puppy"], show_art=["Cool"], hide_art=["Puppy/Hot"],
                            clips={"pant": clip(1.0, pulse("Puppy/Hot", 1, 1.4, 0, 0.5), shake("Puppy", (-1.6, -3.0)),
                                                pulse("Sun", 1, 1.15, 0.2, 0.6))}),
    "children": bg("#fff3e0", True, "#aed581", -2.2, 5) + [
        e("Sun", "☀️", (-2.0, 2.4), 1.3, 2),
        obj("Shade", SHADE, [sr("shape:circle", [2.6, 0.85], -60, [0.1, 0.25, 0.05, 0.35]), circle(0.6)]),
        rect("TrunkShadow", (-0.05, -0.85), [1.2, 0.25], [0.1, 0.25, 0.05, 0.3], -61, "roundrect"),
        e("Tree", "🌳", (-0.65, 0.15), 2.3, 5),
        e("Puppy", "🐶", (-1.6, -3.0), 1.1, 10, comps=[circle(0.55), skel({
            "2": clip(0.6, wiggle("", 0, 10)), "3": clip(1.4, breathe("", 1, 1.04, 1.4))})],
          children=[e("Hot", "🥵", (0.65, 0.55), 0.55, 12)]),
        e("Cool", "😎", (2.0, -0.4), 0.6, 30, active=False),
        obj("HintPath", None, None, children=[e("Look", "👀", (-1.2, 1.6), 0.6, 60)], active=False),
        tick((1.2, 0.3)),
    ],
    "wrong": [{"draw": [[-1.6, -3.0], [-1.0, -2.0], [-0.65, -0.9]]}],
    "solution": [{"draw": [[-1.6, -3.0], [-0.3, -2.4], [0.7, -1.6], [1.25, -1.05]]}],
}, dict(
    q=L("The puppy is too hot! Take it into the shade.", "Cún nóng quá! Đưa cún vào chỗ râm mát.", "¡El perrito tiene calor! Llévalo a la sombra.",
        "O cachorrinho está com calor! Leve-o para a sombra.", "Le chiot a trop chaud ! Emmène-le à l'ombre.",
        "Dem Welpen ist zu heiß! Bring ihn in den Schatten.", "Anak anjing kepanasan! Bawa ke tempat teduh.",
        "Щенку жарко! Отведи его в тень.", "子犬があつそう！日かげにつれていって。", "강아지가 너무 더워요! 그늘로 데려가요."),
    win=L("Cool! The shade falls away from the sun.", "Mát quá! Bóng râm đổ về phía xa mặt trời.", "¡Qué fresco! La sombra cae lejos del sol.",
          "Que fresco! A sombra cai longe do sol.", "Ah, le frais ! L'ombre tombe à l'opposé du soleil.", "Schön kühl! Der Schatten fällt vom Sonnenlicht weg.",
          "Sejuk! Bayangan jatuh menjauhi matahari.", "Прохладно! Тень падает в сторону от солнца.", "すずしい！かげは太陽と反対に落ちる。",
          "시원해! 그늘은 해 반대쪽에 생겨요."),
    hints=[L("Where is the sun? Which way does a shadow fall?", "Mặt trời ở đâu? Bóng đổ về phía nào?", "¿Dónde está el sol? ¿Hacia dónde cae la sombra?",
             "Onde está o sol? Para que lado cai a sombra?", "Où est le soleil ? De quel côté tombe l'ombre ?", "Wo ist die Sonne? Wohin fällt ein Schatten?",
             "Di mana mataharinya? Ke arah mana bayangan jatuh?", "Где солнце? Куда падает тень?", "太陽はどこ？かげはどっちにできる？",
             "해는 어디 있죠? 그림자는 어느 쪽에 생길까요?"),
           L("The dark patch beside the tree is the shade.", "Mảng tối bên cạnh cây mới là bóng râm.", "La mancha oscura junto al árbol es la sombra.",
             "A mancha escura ao lado da árvore é a sombra.", "La tache sombre à côté de l'arbre, c'est l'ombre.",
             "Der dunkle Fleck neben dem Baum ist der Schatten.", "Bercak gelap di samping pohon itulah tempat teduh.",
             "Тёмное пятно рядом с деревом — это тень.", "木のとなりの暗いところが日かげ。", "나무 옆의 어두운 곳이 그늘이에요.")]))

# 62 -------------------------------------------------------------- line
# Wet socks, two poles and nothing between them: the line is the washing
# line. A line from the basket to the sun only drips.
HOOKS = ((-2.05, 1.55), (2.05, 1.55))
SAG = [[round(-2.05 + 4.1 * k / 12, 3), round(1.55 - 0.35 * _m.sin(_m.pi * k / 12), 3)] for k in range(13)]
level("LINE", "wet socks and two bare poles: the line is the missing washing line, drawn from pole to pole", {
    "components": line_root(line_rule("HookL", "HookR", near=0.8, wrong=[react("drip")], both_ways=True),
                            show_anim=["Washing"], hide_art=["Basket/Sock1", "Basket/Sock2", "Basket/Drops"],
                            clips={"drip": clip(1.0, wiggle("Basket", 0, 8), show("Basket/Splash", 0, 1.0))}),
    "children": bg("#e1f5fe", True, "#9ccc65", -2.6, 4) + [
        e("Sun", "☀️", (1.7, 2.55), 1.0, 2),
        e("Cloud", "☁️", (-0.6, 2.6), 1.0, 2),
        rect("PoleL", (HOOKS[0][0], -0.7), [0.18, 4.6], "#6d4c41", 3, "roundrect"),
        rect("PoleR", (HOOKS[1][0], -0.7), [0.18, 4.6], "#6d4c41", 3, "roundrect"),
        obj("HookL", HOOKS[0], [sr("shape:circle", 0.3, 4, "#4e342e"), circle(0.5)]),
        obj("HookR", HOOKS[1], [sr("shape:circle", 0.3, 4, "#4e342e"), circle(0.5)]),
        e("Basket", "🧺", (-0.2, -2.7), 1.4, 10, children=[
            e("Sock1", "🧦", (-0.25, 0.45), 0.6, 11, rotation=-20), e("Sock2", "🧦", (0.25, 0.5), 0.6, 11, rotation=25),
            e("Drops", "💧", (0.6, 0.75), 0.4, 12), bubble("Splash", "💦", (-0.7, 0.8), 0.6)]),
        obj("Washing", None, [skel({"2": clip(0.6, *[track("Sock%d" % i, "scale", [[0, 0.2], [0.3 + 0.1 * i, 1.15], [0.6, 1]])
                                                      for i in range(3)]),
                                    "3": clip(1.6, *[rock("Sock%d" % i, 6, 1.6) for i in range(3)])})], active=False, children=[
            obj("Rope", None, [{"type": "LineRenderer", "width": 0.06, "color": "#eceff1", "useWorldSpace": True, "order": 6,
                                "positions": SAG}]),
            e("Sock0", "🧦", (-1.0, 0.95), 0.75, 8), e("Sock1", "🧦", (0.0, 0.85), 0.75, 8, flipX=True),
            e("Sock2", "🧦", (1.0, 0.95), 0.75, 8)]),
        obj("HintPath", None, None, children=[e("Look", "👀", (0.0, 1.3), 0.6, 60)], active=False),
        tick((0.0, -0.4)),
    ],
    "wrong": [{"draw": [[-0.2, -2.5], [0.8, 0.0], [1.7, 2.4]]}],
    "solution": [{"draw": [[-2.05, 1.55], [-0.7, 1.35], [0.7, 1.35], [2.05, 1.55]]}],
}, dict(
    q=L("Help the wet socks get dry!", "Giúp những chiếc tất ướt khô đi!", "¡Ayuda a secar los calcetines mojados!",
        "Ajude as meias molhadas a secar!", "Aide les chaussettes mouillées à sécher !", "Hilf den nassen Socken beim Trocknen!",
        "Bantu kaus kaki basah ini kering!", "Помоги мокрым носкам высохнуть!", "ぬれたくつしたをかわかして！", "젖은 양말을 말려 주세요!"),
    win=L("A washing line! Now the socks dry in the breeze.", "Một sợi dây phơi! Giờ tất khô trong gió.",
          "¡Un tendedero! Ahora los calcetines se secan al viento.", "Um varal! Agora as meias secam na brisa.",
          "Une corde à linge ! Les chaussettes sèchent au vent.", "Eine Wäscheleine! Jetzt trocknen die Socken im Wind.",
          "Tali jemuran! Kaus kaki kering diterpa angin.", "Бельевая верёвка! Теперь носки сохнут на ветру.",
          "物ほしロープ！くつしたが風でかわく。", "빨랫줄이에요! 양말이 바람에 말라요."),
    hints=[L("What is missing between the two poles?", "Giữa hai cây cột còn thiếu gì?", "¿Qué falta entre los dos palos?",
             "O que falta entre os dois postes?", "Que manque-t-il entre les deux poteaux ?", "Was fehlt zwischen den zwei Pfosten?",
             "Apa yang kurang di antara dua tiang itu?", "Чего не хватает между двумя столбами?", "2本の柱のあいだに足りないものは？",
             "두 기둥 사이에 뭐가 빠졌을까요?"),
           L("Draw a line from one pole's top to the other.", "Vẽ một đường từ đỉnh cột này sang cột kia.",
             "Dibuja una línea de la punta de un palo a la del otro.", "Desenhe uma linha do topo de um poste ao outro.",
             "Trace un trait du haut d'un poteau à l'autre.", "Zieh eine Linie von einem Pfosten oben zum anderen.",
             "Gambar garis dari puncak tiang ke tiang lainnya.", "Проведи линию от верха одного столба к другому.",
             "柱のてっぺんからもう1本へ線をひいて。", "한 기둥 꼭대기에서 다른 기둥까지 선을 그어요.")]))

# 63 -------------------------------------------------------------- line
# The fly hovers over open water. A hopping route over the lily pads is long
# and refused (the fly buzzes off and back); a frog's tongue goes straight.
MOUTH, FLY = (-1.25, -2.3), (1.3, 1.5)
_dx, _dy = FLY[0] - MOUTH[0], FLY[1] - MOUTH[1]
TONGUE = round(_m.hypot(_dx, _dy), 3)
PADS = [(-2.1, -1.0), (-2.2, 0.6), (-1.2, 1.9), (2.2, -0.7), (1.7, -2.3)]
level("LINE", "the fly hovers over open water: hopping round the lily pads is too long, the frog's tongue shoots straight out", {
    "components": line_root(line_rule("Frog", "Fly", near=0.9, max_len=5.8, wrong=[react("buzz")], both_ways=True),
                            show_anim=["Frog", "Tongue", "Fly"], show_art=["Yum"],
                            clips={"buzz": clip(1.0, hop("Frog", (-1.5, -2.6), 0.3), show("Frog/Splash", 0, 1.0),
                                                move("Fly", FLY, (2.0, 2.2), 0.4), move("Fly", (2.0, 2.2), FLY, 0.5, 0.5))}),
    "children": bg("#4db6ac") + [
        rect("Shore", (0, 2.9), [8, 1.2], "#aed581", -90),
        obj("Pads", None, None, children=[rect("Pad%d" % i, p, [1.0, 0.7], "#43a047", 2, "circle") for i, p in enumerate(PADS)] + [
            e("Lotus", "🪷", (PADS[2][0] + 0.2, PADS[2][1] + 0.15), 0.6, 3)]),
        rect("FrogPad", (-1.5, -2.85), [1.6, 0.7], "#388e3c", 3, "circle"),
        e("Frog", "🐸", (-1.5, -2.6), 1.2, 10, comps=[circle(0.6), skel({
            "2": clip(0.6, pulse("", 1, 1.15, 0, 0.3)), "3": clip(1.4, breathe("", 1, 1.05, 1.4))})],
          children=[bubble("Splash", "💦", (0.7, 0.4), 0.5)]),
        obj("Tongue", MOUTH, [skel({"2": clip(0.6, track("", "scale", [[0, 0.02], [0.15, 1], [0.4, 1], [0.6, 0.02]])),
                                    "3": clip(0.5, track("", "scale", [[0, 0.02]]))})],
            rotation=round(_m.degrees(_m.atan2(_dy, _dx)), 2), scale=0.02, active=False,
            children=[obj("Tip", (TONGUE / 2, 0), [sr("shape:roundrect", [TONGUE, 0.17], 9, "#ef5b7b")])]),
        e("Fly", "🪰", FLY, 0.6, 11, comps=[circle(0.5), skel({
            # A skeleton does not switch its own object off: the fly shrinks away.
            "2": clip(0.6, track("", "position", [[0, list(FLY)], [0.4, list(FLY)], [0.6, list(MOUTH)]]),
                      track("", "scale", [[0, 1], [0.45, 1], [0.6, 0.01]])),
            "3": clip(0.5, stay("", MOUTH), track("", "scale", [[0, 0.01]]))})]),
        e("Yum", "😋", (-0.35, -3.0), 0.6, 30, active=False),
        obj("HintPath", None, None, children=[e("Look", "👅", (-0.5, -1.6), 0.6, 60)], active=False),
        tick((0.4, -2.5)),
    ],
    "wrong": [{"draw": [[-1.5, -2.6], [-2.1, -1.0], [-2.2, 0.6], [-1.2, 1.9], [1.3, 1.5]]}],
    "solution": [{"draw": [[-1.25, -2.3], [0.0, -0.4], [1.3, 1.5]]}],
}, dict(
    q=L("The frog is hungry. Help it catch the fly!", "Ếch đang đói. Giúp ếch bắt con ruồi!", "La rana tiene hambre. ¡Ayúdala a cazar la mosca!",
        "O sapo está com fome. Ajude-o a pegar a mosca!", "La grenouille a faim. Aide-la à attraper la mouche !",
        "Der Frosch hat Hunger. Hilf ihm, die Fliege zu fangen!", "Katak lapar. Bantu ia menangkap lalat!",
        "Лягушка голодна. Помоги ей поймать муху!", "カエルはおなかぺこぺこ。ハエをつかまえて！", "개구리가 배고파요. 파리를 잡게 도와줘요!"),
    win=L("Zap! A frog's tongue takes the short way.", "Vút! Lưỡi ếch đi đường ngắn nhất.", "¡Zas! La lengua de la rana va por el camino corto.",
          "Zapt! A língua do sapo vai pelo caminho curto.", "Hop ! La langue de la grenouille prend le plus court.",
          "Zack! Die Froschzunge nimmt den kurzen Weg.", "Slurp! Lidah katak lewat jalan pintas.", "Хоп! Язык лягушки идёт напрямик.",
          "ペロン！カエルの舌はまっすぐ近道。", "날름! 개구리 혀는 지름길로 가요."),
    hints=[L("Does a frog have to go to its lunch?", "Ếch có cần phải đi tới bữa trưa không?", "¿La rana tiene que ir hasta su comida?",
             "O sapo precisa ir até o almoço?", "La grenouille doit-elle aller jusqu'à son repas ?", "Muss der Frosch zu seinem Essen hin?",
             "Haruskah katak mendatangi makanannya?", "Разве лягушке нужно идти к обеду?", "カエルはごはんまで行かなきゃだめ？",
             "개구리가 꼭 먹이까지 가야 할까요?"),
           L("Draw one short, straight line from the frog to the fly.", "Vẽ một đường thẳng ngắn từ ếch tới ruồi.",
             "Dibuja una línea corta y recta de la rana a la mosca.", "Desenhe uma linha curta e reta do sapo até a mosca.",
             "Trace un trait court et droit de la grenouille à la mouche.", "Zieh einen kurzen, geraden Strich vom Frosch zur Fliege.",
             "Gambar satu garis lurus pendek dari katak ke lalat.", "Проведи одну короткую прямую от лягушки к мухе.",
             "カエルからハエへ、短いまっすぐな線を1本。", "개구리에서 파리까지 짧은 직선을 하나 그어요.")]))

# 64 -------------------------------------------------------------- line
# Three balloons, three people, three strings crossing more than once. The
# highest balloon floats straight above the middle one, but its string winds
# off to the one on the right: only following it tells.
def bez(p0, p1, p2, p3, n=24):
    out = []
    for k in range(n + 1):
        t = k / n
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        out.append([round(a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], 3), round(a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1], 3)])
    return out


KIDS = {"KidA": (-1.9, -2.45), "KidB": (-0.4, -2.45), "KidC": (1.1, -2.45)}
BALLOONS = {"Balloon1": (-1.7, 1.35), "Balloon2": (-0.4, 2.45), "Balloon3": (1.75, 1.55)}
STRINGS = {  # balloon -> (controls, kid)
    "Balloon1": (((0.9, 0.1), (-1.9, -1.0)), "KidB"),
    "Balloon2": (((-1.6, 0.7), (2.2, -0.5)), "KidC"),
    "Balloon3": (((1.0, -0.5), (-0.8, 0.3)), "KidA"),
}


WIGGLE = {"Balloon1": (0.55, 0.0), "Balloon2": (0.6, 2.2), "Balloon3": (0.5, 4.1)}  # amplitude, phase


def string_of(balloon):
    """A string's curve, with a sway of its own so that the three cross more
    than once."""
    (c1, c2), kid = STRINGS[balloon]
    kx, ky = BALLOONS[balloon]
    hx, hy = KIDS[kid]
    amp, phase = WIGGLE[balloon]
    pts = bez((kx + 0.3, ky - 0.47), c1, c2, (hx + 0.33, hy - 0.02), 40)  # from the end of its own ribbon
    return [[round(x + amp * _m.sin(_m.pi * k / 40) * _m.sin(3 * _m.pi * k / 40 + phase), 3), y]
            for k, (x, y) in enumerate(pts)]


level("LINE", "the highest balloon floats straight above the middle person, but its string winds to the one on the right", {
    "components": line_root(line_rule("Balloon2", "KidC", near=0.8, wrong=[react("nope")], both_ways=True),
                            show_anim=["KidC", "Balloon2"], show_art=["Party"],
                            clips={"nope": clip(1.0, wiggle("KidB", 0, 10), show("KidB/Shrug", 0, 1.0),
                                                wiggle("KidA", 0.1, 10))}),
    "children": bg("#e3f2fd", True, "#a5d6a7", -3.3, 2) + [
        e("Cloud1", "☁️", (1.1, 2.6), 1.0, 1), e("Cloud2", "☁️", (-2.2, 2.5), 0.8, 1),
        e("Tent", "🎪", (2.2, -1.75), 1.1, 1),
        obj("Strings", None, None, children=[
            obj("String%d" % i, None, [{"type": "LineRenderer", "width": 0.05, "color": "#5d4037", "useWorldSpace": True,
                                        "order": 4, "positions": string_of(k)}]) for i, k in enumerate(BALLOONS, 1)]),
    ] + [e(k, "🎈", p, 1.0, 6, comps=[circle(0.5)] + ([skel({"2": clip(0.6, wiggle("", 0, 14)),
                                                              "3": clip(1.6, rock("", 6, 1.6))})] if k == "Balloon2" else []))
         for k, p in BALLOONS.items()] + [
        e(k, "🧍‍♂️" if k != "KidB" else "🧍‍♀️", p, 1.6, 10, comps=[circle(0.55)] + ([skel({
            "2": clip(0.5, hop("", p, 0.3, 0, 0.5)), "3": clip(1.2, breathe("", 1, 1.04, 1.2))})] if k == "KidC" else []),
          children=[bubble("Shrug", "🤷‍♀️", (0.6, 0.75), 0.5)] if k == "KidB" else None)
        for k, p in KIDS.items()] + [
        e("Party", "🥳", (0.6, -1.7), 0.6, 30, active=False),
        obj("HintPath", None, None, children=[e("Look", "👆", (-0.95, 1.3), 0.6, 60)], active=False),
        tick((0.2, -1.6)),
    ],
    "wrong": [{"draw": [[-0.4, 2.45], [-0.4, 0.0], [-0.4, -2.45]]}, {"draw": [[-1.9, -2.45], [-1.2, 0.0], [-0.4, 2.45]]}],
    "solution": [{"draw": [list(BALLOONS["Balloon2"])] + string_of("Balloon2")[2:-2:4] + [list(KIDS["KidC"])]}],
}, dict(
    q=L("Draw from the highest balloon to the one holding it!", "Vẽ từ quả bóng bay cao nhất tới người đang cầm nó!",
        "¡Traza desde el globo más alto hasta quien lo sujeta!", "Trace do balão mais alto até quem o segura!",
        "Trace du ballon le plus haut jusqu'à celui qui le tient !", "Zieh vom höchsten Ballon zu dem, der ihn hält!",
        "Tarik garis dari balon tertinggi ke orang yang memegangnya!", "Проведи от самого высокого шарика к тому, кто его держит!",
        "いちばん高いふうせんから、持っている人まで線をひいて！", "가장 높은 풍선에서 그 풍선을 든 사람까지 그어요!"),
    win=L("Right under it is not the same as holding it!", "Đứng ngay dưới bóng đâu có nghĩa là đang cầm dây!",
          "¡Estar justo debajo no es lo mismo que sujetarlo!", "Estar bem embaixo não é o mesmo que segurar!",
          "Être juste dessous, ce n'est pas le tenir !", "Direkt darunter heißt nicht, die Schnur zu halten!",
          "Berdiri tepat di bawahnya tak sama dengan memegang talinya!", "Стоять прямо под шариком — не значит его держать!",
          "真下にいるからって、持っているとはかぎらない！", "바로 아래 있다고 풍선을 들고 있는 건 아니에요!"),
    hints=[L("Strings can cross. Follow one with your eyes.", "Dây có thể bắt chéo. Dõi mắt theo từng sợi.",
             "Los hilos se cruzan. Sigue uno con la vista.", "Os fios se cruzam. Siga um com os olhos.",
             "Les fils se croisent. Suis-en un des yeux.", "Schnüre kreuzen sich. Folge einer mit den Augen.",
             "Tali bisa bersilang. Ikuti satu dengan matamu.", "Нитки перекрещиваются. Проследи одну глазами.",
             "ひもは交差する。1本を目でたどって。", "줄은 서로 엇갈려요. 한 줄을 눈으로 따라가 봐요."),
           L("The highest balloon's string swings left, then winds right.", "Dây của quả bóng cao nhất lượn sang trái rồi vòng sang phải.",
             "El hilo del más alto va a la izquierda y luego a la derecha.", "O fio do mais alto vai para a esquerda e depois para a direita.",
             "Le fil du plus haut part à gauche, puis file à droite.", "Die Schnur des höchsten geht erst nach links, dann nach rechts.",
             "Tali balon tertinggi ke kiri dulu, lalu ke kanan.", "Нитка самого высокого уходит влево, потом вправо.",
             "いちばん高いふうせんのひもは左へ、それから右へ。", "가장 높은 풍선의 줄은 왼쪽으로 갔다가 오른쪽으로 가요.")]))
