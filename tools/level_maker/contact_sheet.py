"""Draws levels side by side as one SVG picture, each scaled as the game's camera shows it."""

import colorsys
from html import escape

import level as geometry

CELL_WIDTH, CELL_HEIGHT, COLUMNS = 200, 260, 8


def stroke(points, width, color, cap="round"):
    path = " ".join(f"{point.real:.2f},{point.imag:.2f}" for point in points)
    return (f'<polyline points="{path}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"/>')


def draw_level(level):
    floor, side = 1 - level.size, geometry.half_view_width(level.size)
    yield stroke([complex(-side, floor), complex(-3, floor)], 0.3, "#c9bda9", "butt")
    yield stroke([complex(3, floor), complex(side, floor)], 0.3, "#c9bda9", "butt")
    yield '<circle r="0.15" fill="#c9bda9"/>'
    yield stroke(level.points, 2 * geometry.TUBE_RADIUS, "#77716a", "butt")
    yield (f'<circle cx="{level.stopper.real:.2f}" cy="{level.stopper.imag:.2f}" r="{geometry.STOPPER_RADIUS * 0.75}" '
           f'fill="none" stroke="#77716a" stroke-width="{geometry.STOPPER_RADIUS / 2}"/>')
    for index, ring in enumerate(level.rings):
        color = "#%02x%02x%02x" % tuple(round(255 * part) for part in colorsys.hsv_to_rgb(index / 12 % 1, 0.75, 0.92))
        across = 1j * ring.normal * (geometry.RING_RADIUS - geometry.RING_TUBE_RADIUS)
        yield stroke([ring.position - across, ring.position + across], 2 * geometry.RING_TUBE_RADIUS, color)


def draw_sheet(levels):
    """`levels` maps names to levels, in play order."""
    width, height = CELL_WIDTH * min(COLUMNS, len(levels)), CELL_HEIGHT * -(-len(levels) // COLUMNS)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">',
             f'<rect width="{width}" height="{height}" fill="#f7f3ec"/>']
    for index, (name, level) in enumerate(levels.items()):
        x, y = (index % COLUMNS + 0.5) * CELL_WIDTH, index // COLUMNS * CELL_HEIGHT
        scale = 0.47 * CELL_WIDTH / geometry.half_view_width(level.size)
        parts.append(f'<text x="{x}" y="{y + 22}" text-anchor="middle" font-family="sans-serif" font-size="13">'
                     f'{index + 1}. {escape(name)} ({len(level.rings)})</text>')
        parts.append(f'<g transform="translate({x} {y + 135}) scale({scale:.3f} {-scale:.3f})">')
        parts.extend(draw_level(level))
        parts.append("</g>")
    return "\n".join(parts + ["</svg>\n"])
