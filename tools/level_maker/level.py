"""Turns a shape into a level: places the stopper, the rings and the end trigger, and chooses the size."""

import json
import math
from dataclasses import dataclass

from shape import Refused, unit

TUBE_RADIUS = 0.35
RING_RADIUS = 1.1
RING_TUBE_RADIUS = 0.25
STOPPER_RADIUS = 0.9
TRIGGER_HALF_WIDTH = 0.5

# How far a ring can hang off centre, and so how far from the centre line it can reach.
RING_PLAY = RING_RADIUS - 2 * RING_TUBE_RADIUS - TUBE_RADIUS
RING_REACH = RING_RADIUS + RING_PLAY

# The game's camera and floor; see src/games/belvex/physics/physical_setup.h.
FIELD_OF_VIEW = 60
ASPECT = 540 / 960
SMALLEST_SIZE = 11.1
HOLE_TRIGGER_HEIGHT = 2.5  # above -Size; it bulges out of the hole, and a ring that touches it counts as solved
MARGIN = 0.25


@dataclass
class Ring:
    along: float  # its place on the centre line, as a fractional index
    position: complex
    normal: complex


@dataclass
class Level:
    points: list
    stopper: complex
    trigger: complex
    rings: list
    size: float


def half_view_width(size):
    """How far to each side the camera sees, at the depth of the near side of the rings."""
    half = math.radians(FIELD_OF_VIEW - 10) / 2
    distance = (size + 1) * max(0.9 / math.tan(half), 0.55 / math.tan(half * ASPECT))
    return (distance - RING_RADIUS) * math.tan(math.radians(FIELD_OF_VIEW) / 2) * ASPECT


def reach(points, stopper):
    return max(max(map(abs, points)) + RING_REACH, abs(stopper) + STOPPER_RADIUS)


def smallest_size(radius):
    size = max(SMALLEST_SIZE, math.ceil((radius + HOLE_TRIGGER_HEIGHT + MARGIN) * 10) / 10)
    while half_view_width(size) < radius + MARGIN:
        size += 0.1
    return round(size, 1)


def ring_at(points, along):
    index = int(along)
    if index + 2 >= len(points):
        raise Refused("the rod is too short for its rings")
    tangents = [unit(points[i + 1] - points[max(i - 1, 0)]) for i in (index, index + 1)]
    share = along - index
    normal = unit(tangents[0] + (tangents[1] - tangents[0]) * share)
    # It hangs from the rod, so that it has nowhere to drop when the level starts.
    sag = -1j * normal * normal.real * RING_PLAY * 0.9
    return Ring(along, points[index] + (points[index + 1] - points[index]) * share + sag, normal)


def ring_gap(first, second):
    """Rings stand upright on the plane of the rod, so they are nearest where they cross it."""
    def crossings(ring):
        return [ring.position + 1j * ring.normal * side * (RING_RADIUS - RING_TUBE_RADIUS) for side in (-1, 1)]

    def distance(point, ring):
        local = (point - ring.position) / ring.normal
        return math.hypot(local.real, max(abs(local.imag) - (RING_RADIUS - RING_TUBE_RADIUS), 0))

    pairs = [(point, b) for a, b in ((first, second), (second, first)) for point in crossings(a)]
    return min(distance(point, ring) for point, ring in pairs) - 2 * RING_TUBE_RADIUS


def thread_rings(points, count):
    rings = [ring_at(points, 0.6)]
    along = rings[0].along
    while len(rings) < count:
        along += 0.02
        ring = ring_at(points, along)
        if ring_gap(rings[-1], ring) >= 0.005:
            rings.append(ring)
    return rings


def place_trigger(points):
    """The box does not turn with the tip. It keeps a ring's thickness from it, so only a ring that is off touches it."""
    onward = unit(points[-1] - points[-2])
    return points[-1] + onward * (0.35 + TRIGGER_HALF_WIDTH * (abs(onward.real) + abs(onward.imag)))


def make_level(shape):
    points = shape.points
    # The rod ends in the middle of the stopper's own tube, like the shank of an eyelet.
    stopper = points[0] + unit(points[0] - points[1]) * STOPPER_RADIUS * 0.75
    size = smallest_size(reach(points, stopper)) if shape.size is None else shape.size
    return Level(points, stopper, place_trigger(points), thread_rings(points, shape.ring_count), size)


def to_json(level):
    def vector(point):
        # Adding 0.0 turns a negative zero into zero.
        return {"x": round(point.real, 3) + 0.0, "y": round(point.imag, 3) + 0.0, "z": 0}

    record = {
        "EndPointPosition": vector(level.trigger),
        "RotationAnchor": vector(0j),
        "StopperPosition": vector(level.stopper),
        "StopperRadius": STOPPER_RADIUS,
        "TubePoints": [vector(point) for point in level.points],
        "TubeRadius": TUBE_RADIUS,
        "Size": level.size,
        "Center": vector(0j),
        "Rings": [{"Position": vector(ring.position), "Normal": vector(ring.normal), "RadiusBig": RING_RADIUS,
                   "RadiusSmall": RING_TUBE_RADIUS} for ring in level.rings],
    }
    return json.dumps(record, separators=(",", ":")) + "\n"
