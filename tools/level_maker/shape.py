"""Reads a shape description (see README.md) into an evenly spaced centre line. Points are complex numbers."""

import cmath
import math
from dataclasses import dataclass

POINT_SPACING = 0.35
PEN_STEP = 0.02


class Refused(Exception):
    """The description is malformed, or the level that it describes is not sound."""


@dataclass
class Shape:
    points: list  # from the closed end to the open end, around the pivot
    ring_count: int
    size: float | None


def direction(degrees):
    return cmath.rect(1, math.radians(degrees))


def unit(vector):
    return vector / abs(vector)


class Pen:
    """Each public method is a word of the description, and takes that line's numbers."""

    def __init__(self):
        self._trace = [0j]
        self._heading = 1 + 0j
        self._ring_count = 0
        self._size = None
        self._pivot = None
        self._tilt = 0
        self._peg = None  # the centre and radius of the peg that the pen has reached; to its right is negative

    def rings(self, count):
        self._ring_count = int(count)

    def size(self, size):
        self._size = size

    def pivot(self, x, y):
        self._pivot = complex(x, y)

    def tilt(self, degrees):
        self._tilt = degrees

    def start(self, x, y, degrees=0):
        if len(self._trace) > 1:
            raise Refused("start must come before any drawing")
        self._trace = [complex(x, y)]
        self._heading = direction(degrees)

    def line(self, length):
        if self._peg:
            raise Refused("a peg must be followed by left, right or to")
        if length < 0:
            raise Refused("a line cannot run backwards")
        self._trace.append(self._trace[-1] + self._heading * length)

    def arc(self, radius, degrees):
        self.spiral(radius, radius, degrees)

    def spiral(self, first_radius, last_radius, degrees):
        if min(first_radius, last_radius) <= 0:
            raise Refused("a radius must be positive")
        angle = abs(math.radians(degrees))
        steps = math.ceil(angle * max(first_radius, last_radius) / PEN_STEP)
        for step in range(steps):
            radius = first_radius + (last_radius - first_radius) * (step + 0.5) / steps
            self._heading *= direction(degrees / steps / 2)
            self.line(radius * angle / steps)
            self._heading *= direction(degrees / steps / 2)

    def through(self, radius, *coordinates):
        if not coordinates or len(coordinates) % 2:
            raise Refused("through takes a radius and pairs of coordinates")
        corners = [complex(x, y) for x, y in zip(coordinates[::2], coordinates[1::2])]
        if len(self._trace) == 1:
            self._heading = unit(corners[0] - self._trace[0])
        elif abs(unit(corners[0] - self._trace[-1]) - self._heading) > 0.02:
            raise Refused(f"the first point must lie straight ahead of {describe(self._trace[-1])}")
        for corner, following in zip(corners, corners[1:]):
            turn = cmath.phase((following - corner) / self._heading)
            straight = abs(corner - self._trace[-1]) - radius * math.tan(abs(turn) / 2)
            if straight < -PEN_STEP:
                raise Refused(f"no room to round the corner at {describe(corner)}")
            self.line(max(straight, 0))
            self.arc(radius, math.degrees(turn))
        self.line(abs(corners[-1] - self._trace[-1]))

    def left(self, x, y, radius):
        self._wrap(complex(x, y), abs(radius))

    def right(self, x, y, radius):
        self._wrap(complex(x, y), -abs(radius))

    def to(self, x, y):
        self._wrap(complex(x, y), 0)

    def _wrap(self, center, radius):
        """Follows the last peg until the way to this one is straight, as a taut string would."""
        last_center, last_radius = self._peg or (self._trace[-1], 0)
        self._peg = None
        squared = abs(center - last_center) ** 2 - (radius - last_radius) ** 2
        if squared < -1e-6:
            raise Refused(f"the peg at {describe(center)} overlaps the one before")
        length = math.sqrt(max(squared, 0))
        heading = (center - last_center) / complex(length, radius - last_radius)
        if last_radius:
            turn = math.degrees(cmath.phase(heading / self._heading))
            self.arc(abs(last_radius), turn % math.copysign(360, last_radius))
        self._heading = heading
        self.line(length)
        self._peg = (center, radius) if radius else None

    def _finish(self):
        if self._peg:
            raise Refused("the rod cannot end on a peg")
        if self._ring_count < 1:
            raise Refused("it needs at least one ring")
        points = resample(self._trace)
        pivot = middle(points) if self._pivot is None else self._pivot
        return Shape([(point - pivot) * direction(self._tilt) for point in points], self._ring_count, self._size)


def describe(point):
    return f"({point.real:.1f}, {point.imag:.1f})"


def resample(trace):
    length = sum(abs(b - a) for a, b in zip(trace, trace[1:]))
    count = round(length / POINT_SPACING)
    if count < 2:
        raise Refused("the rod is too short")
    spacing = length / count
    points, walked = [trace[0]], 0
    for a, b in zip(trace, trace[1:]):
        while len(points) < count and len(points) * spacing <= walked + abs(b - a):
            points.append(a + unit(b - a) * (len(points) * spacing - walked))
        walked += abs(b - a)
    return points + [trace[-1]]


def middle(points):
    """The centre of the smallest circle around the points, found by ever shorter steps towards the farthest."""
    center = points[0]
    for step in range(2, 500):
        center += (max(points, key=lambda point: abs(point - center)) - center) / step
    return center


def read_shape(text):
    pen = Pen()
    for number, line in enumerate(text.splitlines(), 1):
        words = line.partition("#")[0].replace(",", " ").split()
        if not words:
            continue
        try:
            if words[0].startswith("_") or not hasattr(pen, words[0]):
                raise Refused(f'"{words[0]}" is not a known word')
            values = [float(word) for word in words[1:]]
            if not all(abs(value) < 10000 for value in values):
                raise Refused("a number is out of range")
            getattr(pen, words[0])(*values)
        except Refused as error:
            raise Refused(f"line {number}: {error}") from None
        except (TypeError, ValueError, ZeroDivisionError):
            raise Refused(f'line {number}: wrong numbers for "{words[0]}"') from None
    return pen._finish()
