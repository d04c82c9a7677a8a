# The play order: the levels as the modules wrote them, rearranged so the
# difficulty rises in waves with a breather after a hard one, and the finale
# last. A level is named by where it was written: its module and its place
# there, ("levels_03", 4). Runs after every other module (files load in name
# order).
import lib

ORDER = None  # every level once, in play order; None keeps the modules' order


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
