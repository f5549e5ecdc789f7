"""A player who sees only the name of the screen in the log, and yet wins levels, watches videos and buys skins."""

import itertools
import math

PAUSE_BUTTON = (56, 56)
PLAY_BUTTON = (270, 826)
SKIN_BUTTON = (484, 826)
NEXT_PAGE_BUTTON = (444, 150)


def wait(frames):
    return ["go"] * frames


def tap(x, y):
    return [f"down {x} {y}", f"up {x} {y}", *wait(6)]


def turn_clockwise(chance):
    """Slowly enough to win the first level, more often than not."""
    yield "down 450 480"
    for angle in itertools.count(0, chance.uniform(0.007, 0.012)):
        yield f"move {270 + 180 * math.cos(angle):.0f} {480 + 180 * math.sin(angle):.0f}"


def shop(chance):
    for _ in range(chance.choice([0, 0, 1, 2])):
        yield from wait(12) + tap(*NEXT_PAGE_BUTTON)
    for _ in range(2):
        # Either a cell or one of the offers below them.
        yield from wait(12) + tap(chance.randrange(40, 500), chance.choice([chance.randrange(200, 800), 860]))
        yield from wait(chance.choice([20, 95]))


def act_on(screen, chance):
    yield "up 0 0"
    yield from wait(12)
    if screen == "ad":
        yield from wait(100)
    elif screen == "main":
        yield from tap(*chance.choice([PLAY_BUTTON, SKIN_BUTTON]))
    elif screen == "game":
        yield from tap(*PAUSE_BUTTON) if chance.random() < 0.2 else itertools.islice(turn_clockwise(chance), 600)
    elif screen == "skin":
        yield from shop(chance)
        yield "escape"
    else:
        for _ in range(20):
            yield from tap(chance.choice([270, 380]), chance.randrange(480, 800))
        yield "escape"


def play(current_screen, chance):
    """The input of each frame, for ever."""
    while True:
        screen = current_screen()
        yield from itertools.takewhile(lambda _: current_screen() == screen, act_on(screen, chance))
