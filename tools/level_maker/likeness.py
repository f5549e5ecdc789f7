"""Finds rods that are one another mirrored, turned, scaled or drawn from the other end."""

import math
from itertools import combinations

SAMPLES = 64
LEAST_DIFFERENCE = 0.1


def outline(points):
    """Evenly spread points about their own middle, scaled so that their squares add up to 1."""
    samples = [points[round(index * (len(points) - 1) / (SAMPLES - 1))] for index in range(SAMPLES)]
    middle = sum(samples) / SAMPLES
    scale = math.sqrt(sum(abs(point - middle) ** 2 for point in samples))
    return [(point - middle) / scale for point in samples]


def difference(first, second):
    """What is left between two outlines when one is laid over the other as well as can be, as a share of their size."""
    mirrored = [point.conjugate() for point in second]
    fit = max(abs(sum(a * b for a, b in zip(first, other))) for other in (second, second[::-1], mirrored, mirrored[::-1]))
    return math.sqrt(max(1 - fit**2, 0))


def twins(levels):
    """The pairs of names whose rods are too alike."""
    outlines = {name: outline(level.points) for name, level in levels.items()}
    return [(a, b) for a, b in combinations(outlines, 2) if difference(outlines[a], outlines[b]) < LEAST_DIFFERENCE]
