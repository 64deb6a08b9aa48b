"""One-shot animations of light: the `effect` kind. Each draws the moment `t` (0 to 1) on a square of side 200."""
import math
import random

from ..errors import choose
from .animations import animation
from .figures import figure
from .palettes import palette
from .svg import Canvas, polar, polygon, tag, twinkle

_FRAMES = 7
_RATE = 16
_SIDE = 200


def _ease(t):
    return 1 - (1 - t) ** 2


def _sparks(tones, t, chance, count):
    for _ in range(count):
        angle, reach = chance.uniform(0, 360), chance.uniform(50, 92) * _ease(t)
        yield polygon([polar(0, 0, reach, angle), polar(0, 0, reach * 0.85, angle + 2.5),
                       polar(0, 0, reach * (0.35 + 0.45 * t), angle), polar(0, 0, reach * 0.85, angle - 2.5)],
                      fill=chance.choice(tones[:2]))


def _cut(tones, t, transform):
    head, tail = -88 + 176 * min(1, t * 2.4), -88 + 176 * max(0, t * 1.5 - 0.6)
    middle, bow = (head + tail) / 2, (head - tail) * 0.25
    for colour, belly in ((tones.dark, 1.25), (tones.mid, 1.0), ("#fff", 0.5)):
        yield tag("path", d=f"M{tail:.1f} 8Q{middle:.1f} {8 - bow * (0.6 + belly / 2):.1f} {head:.1f} 8"
                            f"Q{middle:.1f} {8 - bow * (0.6 - belly / 2):.1f} {tail:.1f} 8", fill=colour,
                  transform=transform)


def _slash(canvas, tones, t, chance):
    return [canvas.glow(0, 0, 80, tones.mid, 0.7), *_sparks(tones, t, chance, 9), *_cut(tones, t, "rotate(40)")]


def _cross(canvas, tones, t, chance):
    return [*_slash(canvas, tones, t, chance), *_cut(tones, max(0, t * 1.2 - 0.2), "scale(-1 1) rotate(40)")]


def _claw(canvas, tones, t, chance):
    cuts = (part for row in (-28, 0, 28) for part in _cut(tones, t, f"rotate(120) translate(0 {row}) scale(.9 .55)"))
    return [canvas.glow(0, 0, 80, tones.mid, 0.7), *_sparks(tones, t, chance, 6), *cuts]


def _ring(canvas, tones, t, _chance):
    radius = 88 * _ease(t)
    return [canvas.glow(0, 0, 95, tones.mid, 1 - t),
            tag("circle", r=radius, fill="none", stroke=tones.mid, stroke_width=14 * (1 - t) + 1, opacity=0.7),
            tag("circle", r=radius, fill="none", stroke=tones.light, stroke_width=5 * (1 - t) + 1)]


def _burst(canvas, tones, t, chance):
    reach = 90 * math.sin(math.pi * min(1, t * 1.15)) ** 0.7
    spikes = [(chance.uniform(0.7, 1) if step % 2 else 0.38, step * 18) for step in range(20)]
    stars = (polygon([polar(0, 0, reach * share * length, angle) for length, angle in spikes], fill=colour)
             for colour, share in ((tones.dark, 1), (tones.mid, 0.85), (tones.light, 0.58), ("#fff", 0.32)))
    return [*_ring(canvas, tones, t, chance), *stars, *_sparks(tones, t, chance, 16)]


def _sparkle(canvas, tones, t, chance):
    yield canvas.glow(0, 0, 90, tones.mid, 0.7 * math.sin(math.pi * t))
    for _ in range(16):
        x, y = polar(0, 0, chance.uniform(15, 66) * (0.7 + 0.4 * t), chance.uniform(0, 360))
        size = chance.uniform(9, 22) * abs(math.sin(math.pi * (t + chance.random())))
        yield canvas.glow(x, y, size, tones.mid) + twinkle(x, y, size, fill=tones.light)


def _stream(canvas, tones, t, chance, direction):
    yield canvas.glow(0, 0, 90, tones.mid, 0.75 * math.sin(math.pi * t))
    for _ in range(11):
        x, y = chance.uniform(-62, 62), direction * (chance.uniform(-70, 0) + 76 * t)
        size = chance.uniform(6, 13)
        yield canvas.glow(x, y - direction * size, size * 0.9, tones.mid, 0.9, 2)
        yield polygon([(x, y + direction * size), (x + size, y), (x + size, y - direction * size * 0.6),
                       (x, y + direction * size * 0.3), (x - size, y - direction * size * 0.6), (x - size, y)],
                      fill=tones.light)


def _rise(canvas, tones, t, chance):
    return _stream(canvas, tones, t, chance, -1)


def _fall(canvas, tones, t, chance):
    return _stream(canvas, tones, t, chance, 1)


def _smoke(canvas, tones, t, chance):
    for _ in range(14):
        x, y = polar(0, 0, chance.uniform(12, 50) * _ease(t), chance.uniform(0, 360))
        yield tag("circle", cx=x, cy=y - 10 * t, r=chance.uniform(16, 32) * (0.5 + 0.6 * t),
                  fill=canvas.radial((0, tones.light), (0.6, tones.mid, 0.9), (1, tones.dark, 0), fy=0.3))


def _bolt(canvas, tones, t, chance):
    chance.seed(chance.random() + t)
    points = " ".join(f"{chance.uniform(-22, 22):.1f},{y}" for y in range(-92, 50, 20)) + " 0,60"
    yield canvas.glow(0, 0, 60, tones.mid, 0.7, 1.6) + canvas.glow(0, 60, 40 + 50 * t, tones.light, 1, 0.4)
    for colour, width in ((tones.dark, 12), (tones.mid, 8), ("#fff", 3.5)):
        yield tag("polyline", points=points, fill="none", stroke=colour, stroke_width=width * (1.2 - t),
                  stroke_linejoin="round", stroke_linecap="round")


_EFFECTS = {"slash": _slash, "cross": _cross, "claw": _claw, "burst": _burst, "ring": _ring, "sparkle": _sparkle,
            "rise": _rise, "fall": _fall, "smoke": _smoke, "bolt": _bolt}


def effect(recipe):
    draw = choose("effect", recipe.word("effect"), _EFFECTS)
    tones = palette(recipe.word("palette"))
    emblem = recipe.option("icon")
    width, height = recipe.size(_SIDE)
    canvases = []
    for frame in range(_FRAMES):
        t = (frame + 1) / (_FRAMES + 0.6)
        canvas = Canvas(width, height)
        parts = list(draw(canvas, tones, t, random.Random(recipe.seed())))
        if emblem:
            parts.append(figure(canvas, emblem, tones, 0, 0, 60 + 60 * _ease(t)))
        fade = 1 if recipe.flag("loop") else min(1, 2.8 * (1 - t))
        canvas.add(tag("g", *parts, opacity=fade,
                       transform=f"translate({width / 2} {height / 2}) scale({width / _SIDE} {height / _SIDE})"))
        canvases.append(canvas)
    return animation(recipe, canvases, range(_FRAMES), _RATE, loop=False)
