"""Icons in a setting: the `medallion`, `tile`, `gem` and `card` kinds."""
import random

from ..errors import choose
from .figures import Subject
from .palettes import INK, mix, palette
from .svg import Canvas, polar, polygon, sprite, tag, twinkle


def metal(canvas, tones):
    return canvas.linear((0, tones.light), (0.3, tones.mid), (0.62, tones.dark), (0.85, tones.mid), (1, tones.dark),
                         x=0.2)


def _ground_tones(recipe, subject):
    name = recipe.option("ground")
    return palette(name) if name else subject.tones


def _lit_ground(canvas, tones):
    return canvas.radial((0, tones.dark), (0.55, mix(tones.dark, tones.deep, 0.65)),
                         (1, mix(tones.deep, INK, 0.4)), cy=0.42, r=0.68)


def _framed(recipe, size, roundness, share):
    subject = Subject(recipe)
    canvas = Canvas(*recipe.size(size))
    side = min(canvas.width, canvas.height)

    def outline(inset, **paint):
        inset *= side
        return tag("rect", x=inset, y=inset, width=canvas.width - 2 * inset, height=canvas.height - 2 * inset,
                   rx=max(1, side * roundness - inset), **paint)

    canvas.add(outline(0.005, fill=INK),
               outline(0.022, fill=metal(canvas, palette(recipe.option("rim", "gold")))),
               outline(0.07, fill=_lit_ground(canvas, _ground_tones(recipe, subject))),
               tag("g", subject.draw_centred(canvas, share), clip_path=canvas.clip(outline(0.07))),
               outline(0.075, fill=canvas.linear((0, "#fff", 0.14), (0.45, "#fff", 0)), stroke=INK,
                       stroke_width=side * 0.018))
    return sprite(recipe, canvas)


def medallion(recipe):
    return _framed(recipe, 80, 0.5, 0.68)


def tile(recipe):
    return _framed(recipe, 80, 0.16, 0.76)


def _regular(sides, turn=0):
    return [polar(0, 0, 1, turn + step * 360 / sides) for step in range(sides)]


# Corners clockwise around (0, 0), within the unit square.
_CUTS = {
    "round": _regular(12, 15),
    "octagon": _regular(8, 22.5),
    "hexagon": _regular(6),
    "pentagon": [(x, y + 0.07) for x, y in _regular(5)],
    "diamond": _regular(4),
    "square": [(-0.62, -0.86), (0.62, -0.86), (0.86, -0.62), (0.86, 0.62), (0.62, 0.86), (-0.62, 0.86), (-0.86, 0.62),
               (-0.86, -0.62)],
    "triangle": [(-0.2, -0.92), (0.2, -0.92), (1, 0.5), (0.8, 0.82), (-0.8, 0.82), (-1, 0.5)],
    "shield": [(0, -1), (0.85, -0.72), (0.78, 0.3), (0, 1), (-0.78, 0.3), (-0.85, -0.72)],
    "drop": [(0, -1), (0.7, -0.2), (0.8, 0.4), (0.4, 0.95), (-0.4, 0.95), (-0.8, 0.4), (-0.7, -0.2)],
}


def _facet_colour(tones, first, second):
    """Facets that face the upper left catch the light."""
    lit = max(-1, min(1, -(first[0] + second[0]) * 0.3 - (first[1] + second[1]) * 0.55))
    return mix(tones.mid, tones.light, lit) if lit > 0 else mix(tones.mid, mix(tones.dark, tones.deep, 0.45), -lit)


def gem(recipe):
    subject = Subject(recipe)
    corners = choose("shape", recipe.option("shape", "hexagon"), _CUTS)
    tones = _ground_tones(recipe, subject)
    rim = recipe.option("rim")
    canvas = Canvas(*recipe.size(72))
    side = min(canvas.width, canvas.height)

    def ring(share):
        return [(canvas.width / 2 * (1 + x * share), canvas.height / 2 * (1 + y * share)) for x, y in corners]

    canvas.add(polygon(ring(0.94), fill=metal(canvas, palette(rim)) if rim else INK, stroke=INK,
                       stroke_width=side * 0.035, stroke_linejoin="round"))
    outer, inner = (ring(0.8), ring(0.63)) if rim else (ring(0.91), ring(0.68))
    canvas.add(polygon(outer, fill=tones.dark, stroke=INK, stroke_width=side * 0.03, stroke_linejoin="round"))
    for at in range(len(corners)):
        canvas.add(polygon([outer[at - 1], outer[at], inner[at], inner[at - 1]],
                           fill=_facet_colour(tones, corners[at - 1], corners[at])))
    canvas.add(polygon(inner, fill=canvas.linear(mix(tones.dark, tones.deep, 0.5), tones.dark, tones.mid, x=0.4),
                       stroke=tones.light, stroke_opacity=0.6, stroke_width=side * 0.012))
    if subject.name != "none":
        canvas.add(subject.draw_centred(canvas, 0.46 if rim else 0.5))
    canvas.add(twinkle(*inner[-1], side * 0.11, fill="#fff"))
    return sprite(recipe, canvas)


def card(recipe):
    subject = Subject(recipe)
    tones = _ground_tones(recipe, subject)
    chance = random.Random(recipe.seed())
    canvas = Canvas(*recipe.size(160, 120))
    width, height = canvas.width, canvas.height
    x, y, side = width / 2, height / 2, min(width, height)
    canvas.add(canvas.cover(_lit_ground(canvas, tones)))
    for angle in range(0, 360, 30):
        angle += chance.uniform(-8, 8)
        canvas.add(polygon([(x, y), polar(x, y, width + height, angle),
                            polar(x, y, width + height, angle + chance.uniform(6, 15))], fill=tones.mid,
                           fill_opacity=chance.uniform(0.05, 0.15)))
    canvas.add(canvas.glow(x, y, side * 0.7, tones.mid, 0.75))
    for _ in range(14):
        canvas.add(twinkle(chance.uniform(0, width), chance.uniform(0, height), side * chance.uniform(0.012, 0.04),
                           fill=tones.light, fill_opacity=chance.uniform(0.3, 0.85)))
    canvas.add(canvas.cover(canvas.radial((0.55, INK, 0), (1, INK, 0.7), r=0.72)), subject.draw_centred(canvas, 0.86))
    return sprite(recipe, canvas)
