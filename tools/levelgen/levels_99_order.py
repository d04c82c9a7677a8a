# The play order: the levels as the modules wrote them, rearranged so the
# difficulty rises in waves with a breather after a hard one, and the finale
# last. A level is named by where it was written: its module and its place
# there, ("levels_03", 4). Runs after every other module (files load in name
# order).
import lib

# Every level once, in play order. The first fifteen teach the kinds and stay
# as written; then four waves, each rising from a breather to harder levels,
# the waves harder one after another; the trophy is last. The comment gives
# each level's number, kind and difficulty (1 easy .. 5 hard) as judged when
# the order was set.
ORDER = [
    ('levels_01', 1),  # 1 NORMAL: the elephant drawn tiny is still the largest animal; a tutor
    ('levels_01', 2),  # 2 DRAG: the turtle cannot outrun the rabbit, so the finish line move
    ('levels_01', 3),  # 3 NORMAL: the highest number is the small 3 drawn at the very top
    ('levels_01', 4),  # 4 ERASE: the bowl is still full; the missing socks are in the puppy's
    ('levels_01', 5),  # 5 OPTION: the kitten is not stuck but scared of the barking dog: a bon
    ('levels_01', 6),  # 6 DRAG: headphones block the alarm clock; the morning sun wakes the 
    ('levels_02', 1),  # 7 MAGNIFIER: airport X-ray: fish and yarn stickers are decoys, paw prints lead to
    ('levels_02', 2),  # 8 FIND: only the tails show: the book's ribbon, the tea-bag string a
    ('levels_02', 3),  # 9 NORMAL: the youngest is the chick still inside the egg
    ('levels_02', 4),  # 10 FIND: three clues point at Grandpa, not at the dog by the jar
    ('levels_03', 1),  # 11 NORMAL: three equal candles lit together: the tallest one now was bl
    ('levels_03', 2),  # 12 ERASE: the rain stops when you rub away the cloud itself; the puddl
    ('levels_03', 3),  # 13 DRAG: the ice cube melts too; hiding the sun behind the cloud save
    ('levels_03', 4),  # 14 OPTION: Dad sleeps in earmuffs through the ringing alarm, so no noise will
    ('levels_03', 5),  # 15 LINE: the short way runs through a car tunnel, and the giraffe is 
    ('levels_03', 9),  # 16 ERASE d1: the box is empty; the tail under the blanket gives the kitte
    ('levels_11_line', 1),  # 17 LINE d1: the sun stands low on the left, so the shade lies beside the
    ('levels_03', 6),  # 18 MAGNIFIER d2: three trails of specks on the picnic cloth are lines of ants,
    ('levels_13_new', 4),  # 19 ERASE d1: only sneaker toes peek out under the ghost's sheet: little brother
    ('levels_03', 7),  # 20 NORMAL d2: eggs in a hole on the beach: the gull stands beside them, but the
    ('levels_03', 10),  # 21 DRAG d2: the bucket is empty; the rain cloud works, but only from abo
    ('levels_04', 4),  # 22 OPTION d2: a bird nests beside the stuck ball: throwing anything would 
    ('levels_04', 1),  # 23 NORMAL d2: the little sun in the corner is the biggest star
    ('levels_13_new', 5),  # 24 ERASE d2: the clown's smile is face paint: rub it off to stop him smil
    ('levels_13_new', 1),  # 25 NORMAL d2: a candle (wick), a painting (frame), a money box (slot): the plain one is real
    ('levels_13_new', 7),  # 26 OPTION d2: the prince need not climb or throw: he rings the bell by the gate
    ('levels_03', 8),  # 27 LINE d3: an apple can't walk down a path; the line is a cut across it
    ('levels_13_new', 2),  # 28 NORMAL d2: the plant that never needs watering is the water lily: it li
    ('levels_04', 3),  # 29 FIND d3: each sock lies on a surface striped like itself, its stripes
    ('levels_06', 2),  # 30 OPTION d3: the sprout stands in the rain: watering it does nothing, the
    ('levels_06', 4),  # 31 MAGNIFIER d3: the whale-shaped grey rock is a rock; the little island far 
    ('levels_04', 6),  # 32 DRAG d2: the hammer would break it; the hen sitting on the egg makes 
    ('levels_04', 7),  # 33 ERASE d2: a black nose on the snow gives the polar bear away; the snow
    ('levels_04', 8),  # 34 NORMAL d2: the dolphin lives in the sea but is a mammal, not a fish
    ('levels_04', 9),  # 35 MAGNIFIER d2: the candy on the first tooth is a decoy; the shiniest tooth 
    ('levels_05', 1),  # 36 LINE d3: the worm straight ahead hangs on a fisherman's hook; the fre
    ('levels_05', 2),  # 37 OPTION d3: the lamp is not broken: its plug lies on the floor, and the 
    ('levels_05', 3),  # 38 DRAG d3: honey starts at a flower: the bee taken to the honey jar get
    ('levels_05', 4),  # 39 NORMAL d3: the fastest bird right now is the parrot riding in the aerop
    ('levels_05', 5),  # 40 ERASE d3: the nuts are not in the hollow or under the leaves but in th
    ('levels_05', 6),  # 41 MAGNIFIER d3: every sheep has grazed its patch bare but one stands in unto
    ('levels_06', 5),  # 42 NORMAL d3: after the dog's bath the tub is empty and the dog is dry: the to
    ('levels_06', 7),  # 43 DRAG d3: the dog barks at its own reflection: the bone is ignored, mo
    ('levels_06', 8),  # 44 ERASE d3: the cat showing its belly is a trap (claws out); a scratch u
    ('levels_06', 9),  # 45 FIND d3: the chicks pass for a lemon in the bowl, a ball in the baske
    ('levels_13_new', 8),  # 46 OPTION d3: the robot is sad in the rain because it rusts; its battery i
    ('levels_04', 10),  # 47 FIND d2: Dad's glasses, pencil and phone are all on Dad: on his hair,
    ('levels_13_new', 9),  # 48 OPTION d3: the snowman wants to see summer: the sun or swimming trunks 
    ('levels_07', 8),  # 49 NORMAL d2: the bulb and candle won't do; it's sunny outside, so open th
    ('levels_05', 7),  # 50 FIND d3: the snowman's hat is the chimney, his nose the weathervane, 
    ('levels_05', 9),  # 51 LINE d3: the lost puppy's owner is not the girl waving a bone but the
    ('levels_05', 8),  # 52 NORMAL d3: three hoses from one tank: the short one is knotted, an elep
    ('levels_07', 2),  # 53 OPTION d3: the baby refuses the bottle and the song: its teddy fell out
    ('levels_07', 3),  # 54 DRAG d3: the cat laughs at the trap; a bell round its neck warns the 
    ('levels_07', 1),  # 55 NORMAL d3: three parcels with weight labels: the big box says 500 g, the mi
    ('levels_07', 4),  # 56 LINE d3: the short way to mum leaves the little brother behind; pick 
    ('levels_07', 5),  # 57 ERASE d3: Grandpa sees spots everywhere: the window is spotless, the s
    ('levels_07', 6),  # 58 FIND d3: the keys are not under the mat or the flower pot: they are i
    ('levels_04', 2),  # 59 MAGNIFIER d4: the kitten is in no hiding place of the room: the dark scree
    ('levels_04', 5),  # 60 LINE d4: the line is not a way but a fence: drawn from the snails to 
    ('levels_06', 1),  # 61 ERASE d4: the dog ate Mum's note, but a pencil rubbing of the pad belo
    ('levels_06', 3),  # 62 FIND d4: the cat looks guilty; a feather fits the parrot or the pengu
    ('levels_06', 6),  # 63 LINE d4: the big rabbit on the curtain is a hand shadow in the lamp's
    ('levels_05', 10),  # 64 DRAG d3: there is no switch for the sky: the sun must go down below t
    ('levels_12_find', 1),  # 65 FIND d2: one nesting doll on the shelf, five in the tray: the other f
    ('levels_11_line', 2),  # 66 LINE d2: wet socks and two bare poles: the line is the missing washin
    ('levels_07', 9),  # 67 DRAG d3: the ball at the bottom of a narrow hole: the stick is too sh
    ('levels_10_magnifier', 1),  # 68 MAGNIFIER d3: the big piggy bank holds a moth; the shelf sags under the li
    ('levels_11_line', 3),  # 69 LINE d3: the fly hovers over open water: hopping round the lily pads 
    ('levels_13_new', 3),  # 70 DRAG d3: there is no wind (the flag hangs, the smoke goes straight up
    ('levels_06', 10),  # 71 MAGNIFIER d4: the eyes over the newspaper are Grandpa's; on a hot day the 
    ('levels_07', 10),  # 72 LINE d4: a hedge maze stands between the kid and the ice cream van, w
    ('levels_07', 7),  # 73 MAGNIFIER d4: each cloud casts a round shadow on the fields; one shadow ha
    ('levels_12_find', 2),  # 74 FIND d4: the eyes that cannot see: the teddy's buttons, the pumpkin l
    ('levels_11_line', 4),  # 75 LINE d4: the highest balloon floats straight above the middle person,
    ('levels_10_magnifier', 2),  # 76 MAGNIFIER d4: no matches: the lens lights a fire only in the sun; the logs
    ('levels_12_find', 3),  # 77 FIND d4: spot the differences: the lower picture's clock is an hour o
    ('levels_13_new', 6),  # 78 ERASE d4: dad just drove home: his car is the one whose bonnet snow ha
    ('levels_10_magnifier', 3),  # 79 MAGNIFIER d5: the tiny note on the wall is a map of this very room with a 
    ('levels_13_new', 10),  # 80 DRAG d3: the finale: every friend claims the trophy, but the one who 
]


def apply(order):
    by_origin = {lv["origin"]: lv for lv in lib.LEVELS}
    assert len(by_origin) == len(lib.LEVELS), "two levels written with one origin"
    assert len(set(order)) == len(order), "a level placed twice"
    unknown = [o for o in order if o not in by_origin]
    assert not unknown, "no such level: %s" % unknown
    missing = [lv["origin"] for lv in lib.LEVELS if lv["origin"] not in set(order)]
    assert not missing, "levels with no place: %s" % missing
    lib.LEVELS[:] = [by_origin[o] for o in order]


if ORDER is not None:
    apply(ORDER)
