"""The rules that every level must keep. Places in the messages are measured from the pivot."""

import cmath
from itertools import combinations

import level as geometry
from level import RING_RADIUS, RING_REACH, STOPPER_RADIUS, TRIGGER_HALF_WIDTH
from shape import POINT_SPACING, Refused, describe

TIGHTEST_BEND = 1.2
STRETCH_GAP = 2 * RING_RADIUS + 0.1  # between centre lines: rings on both can pass each other
LARGEST_SIZE = 20  # beyond it the rings are too small to follow
# The game refuses a level beyond these, for it could not be played at 60 frames a second.
MOST_RINGS = 20
MOST_TUBE_POINTS = 512
MOST_ROD_LENGTH = 120
MOST_TUBE_RADIUS = 0.5
MOST_RING_RADIUS = 1.2
MOST_RING_TUBE_RADIUS = 0.3
MOST_ROD_LENGTH_PER_FIELD = 6  # times the field's size
MOST_RINGS_PER_FIELD_AREA = 0.085  # times the square of the field's size


def steps(length):
    return round(length / POINT_SPACING)


def check_bends(level):
    for before, point, after in zip(level.points, level.points[1:], level.points[2:]):
        turn = abs(cmath.phase((after - point) / (point - before)))
        if turn * TIGHTEST_BEND > abs(after - point) * 1.02:
            raise Refused(f"the bend at {describe(point)} is tighter than a radius of {TIGHTEST_BEND}")


def check_room(level):
    points = level.points
    for index, point in enumerate(points):
        # Points less than the tightest half turn apart are one stretch.
        if any(abs(other - point) < STRETCH_GAP for other in points[index + steps(cmath.pi * TIGHTEST_BEND):]):
            raise Refused(f"a ring has no room to pass at {describe(point)}: keep stretches {STRETCH_GAP:.1f} apart")
    for point in points[steps(2.5):]:
        if abs(point - level.stopper) < STOPPER_RADIUS + RING_REACH:
            raise Refused(f"a ring has no room to pass the stopper at {describe(point)}")


def check_trigger(level):
    def distance(point):
        offset = point - level.trigger
        return abs(complex(*(max(abs(part) - TRIGGER_HALF_WIDTH, 0) for part in (offset.real, offset.imag))))

    for point in level.points[:-steps(2)] + [level.stopper]:
        if distance(point) < RING_REACH + 0.15:
            raise Refused(f"the end trigger can be reached from {describe(point)}")


def check_rings(level):
    for first, second in combinations(level.rings, 2):
        if geometry.ring_gap(first, second) < 0:
            raise Refused(f"the rings at {describe(first.position)} overlap")
    if len(level.points) - level.rings[-1].along < steps(3):
        raise Refused("the rod is too short for its rings")
    if len(level.rings) > MOST_RINGS:
        raise Refused(f"it has {len(level.rings)} rings, more than the {MOST_RINGS} that the game plays")
    if len(level.points) > MOST_TUBE_POINTS:
        raise Refused(f"its rod has {len(level.points)} points, more than the {MOST_TUBE_POINTS} that the game takes")
    length = sum(abs(b - a) for a, b in zip(level.points, level.points[1:]))
    if length > MOST_ROD_LENGTH:
        raise Refused(f"its rod is {length:.1f} long, more than the {MOST_ROD_LENGTH} that the game takes")
    # The camera frames the field whole, so a smaller field shows the rod and the rings larger.
    field = max(level.size, geometry.SMALLEST_SIZE)
    if length > MOST_ROD_LENGTH_PER_FIELD * field:
        raise Refused(f"its rod is {length:.2f} long, more than the {MOST_ROD_LENGTH_PER_FIELD * field:g} that the "
                      f"game takes in a field of {field:g}")
    most_rings = int(MOST_RINGS_PER_FIELD_AREA * field * field)
    if len(level.rings) > most_rings:
        raise Refused(f"it has {len(level.rings)} rings, more than the {most_rings} that the game takes in a field of "
                      f"{field:g}")
    # Read when checked, as the radii are this tool's settings rather than the shape's.
    for name, radius, most in [("tube", geometry.TUBE_RADIUS, MOST_TUBE_RADIUS),
                               ("rings", geometry.RING_RADIUS, MOST_RING_RADIUS),
                               ("rings' tube", geometry.RING_TUBE_RADIUS, MOST_RING_TUBE_RADIUS)]:
        if radius > most:
            raise Refused(f"the {name} radius of {radius} is more than the {most} that the game takes")


def check_rest(level):
    """Every run of rings up to the last must lean towards the stopper, and the rod must rise on from there."""
    lean = 0
    for ring in reversed(level.rings):
        lean += ring.normal.imag
        if lean < 0:
            raise Refused(f"the rings from {describe(ring.position)} on would slide away from the stopper")
    last = int(level.rings[-1].along)
    if max(point.imag for point in level.points[last:]) < level.points[last].imag + 0.5:
        raise Refused("the rod does not rise enough beyond the last ring to keep it on")


def check_size(level):
    needed = geometry.smallest_size(geometry.reach(level.points, level.stopper))
    if level.size < needed:
        raise Refused(f"the rod leaves the view or dips into the hole below a size of {needed}")
    if level.size > LARGEST_SIZE:
        raise Refused(f"its size of {level.size} is above {LARGEST_SIZE}")


def check(level):
    for rule in (check_bends, check_room, check_trigger, check_rings, check_rest, check_size):
        rule(level)
