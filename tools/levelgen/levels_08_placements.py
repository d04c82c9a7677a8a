# Placements moved clear of what the game draws over a level on a 9:16
# phone: the hint button (bottom right, x > 1.8 and y < -3.2), the question
# box (y > 3.2). Runs after the level modules (files load in name order).
import lib

# Where a level's tick moves, it goes beside the answer it marks: the
# punchline stays in one place and the victory card comes down on the other
# edge.
MOVES = {
    3: {"Cloud": (0.9, 2.2)},
    4: {"Bowl": (0.95, -3.0)},
    5: {"GroundKitten": (-0.3, -1.25)},
    6: {"Alarm": (1.7, -2.5)},
}
# The option rows these pieces draw themselves, as the option kind lays them out.
ROWS = (5, 14)
SMALLER = {}

for number, moves in MOVES.items():
    piece = lib.LEVELS[number - 1]["piece"]
    for path, pos in moves.items():
        lib.child(piece, path)["position"] = list(pos)
for number in ROWS:
    piece = lib.LEVELS[number - 1]["piece"]
    for i, pos in enumerate(lib.OPTION_ROW, 1):
        option = lib.child(piece, "Option%d" % i)
        option["position"] = list(pos)
        option["scale"] = lib.OPTION_SCALE
for number, scales in SMALLER.items():
    piece = lib.LEVELS[number - 1]["piece"]
    for path, scale in scales.items():
        lib.child(piece, path)["scale"] = scale
