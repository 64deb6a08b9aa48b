"""Nine-slice shapes: the `box` kind."""
from ..errors import choose
from .frames import metal
from .palettes import INK, mix, palette
from .svg import Canvas, sprite, tag


class _Box:
    """A rounded rectangle that fills its canvas but for a margin, and can be drawn inset or shifted down."""

    def __init__(self, canvas, radius, margin):
        self.canvas = canvas
        self._radius = radius
        self._margin = margin

    def shape(self, inset=0.0, drop=0.0, **paint):
        edge = self._margin + inset
        return tag("rect", x=edge, y=edge + drop, width=self.canvas.width - 2 * edge,
                   height=self.canvas.height - 2 * edge, rx=max(0.0, self._radius - inset), **paint)

    def line(self, inset, stroke, width=1.0, **paint):
        return self.shape(inset + width / 2, fill="none", stroke=stroke, stroke_width=width, **paint)

    def inner_glow(self, inset, colour, opacity, softness, drop=0.0):
        ring = self.shape(inset - softness, drop, fill="none", stroke=colour, stroke_opacity=opacity,
                          stroke_width=softness * 3.5, filter=self.canvas.blur(softness))
        return tag("g", ring, clip_path=self.canvas.clip(self.shape(inset)))

    def shadow(self):
        return self.shape(0.5, 1, fill="#000", opacity=0.55, filter=self.canvas.blur(1))


def _raised(box, tones):
    linear = box.canvas.linear
    return [box.shadow(), box.shape(fill=INK),
            box.shape(1, fill=linear(mix(tones.mid, tones.dark, 0.15), mix(tones.mid, tones.dark, 0.8))),
            box.line(1, linear((0, tones.light, 0.9), (0.3, tones.light, 0.4), (1, tones.light, 0.18)), 1.2)]


def _sunken(box, tones):
    return [box.shape(fill=mix(tones.deep, INK, 0.35), fill_opacity=0.88), box.inner_glow(0, "#000", 0.6, 2, 1.5),
            box.line(0, box.canvas.linear((0, "#000", 0.7), (0.7, tones.mid, 0.6), (1, tones.light, 0.6)), 1.2)]


def _button(box, tones):
    linear = box.canvas.linear
    face = linear((0, mix(tones.mid, tones.dark, 0.1)), (0.48, mix(tones.mid, tones.dark, 0.55)), (0.52, mix(
        tones.mid, tones.dark, 0.72)), (1, mix(tones.dark, tones.deep, 0.2)))
    return [box.shadow(), box.shape(fill=INK), box.shape(1, fill=face), box.inner_glow(1, tones.deep, 0.55, 2.2, -2),
            box.line(4, linear((0, tones.light, 0.8), (0.35, tones.light, 0.12), (1, tones.mid, 0.4)))]


def _flat(box, tones):
    return [box.shape(fill=tones.mid)]


def _outline(box, tones):
    return [box.line(-1.5, tones.mid, 5, filter=box.canvas.blur(2.2)), box.line(-0.5, tones.mid, 3),
            box.line(0.3, tones.light, 1.4)]


# Each style with the margin that its shadow or glow needs.
_STYLES = {"raised": (_raised, 2), "sunken": (_sunken, 0), "button": (_button, 2), "flat": (_flat, 0),
           "outline": (_outline, 6)}


def box(recipe):
    draw, margin = choose("style", recipe.word("style"), _STYLES)
    tones = palette(recipe.word("palette"))
    radius = recipe.number("radius", 10)
    canvas = Canvas(*recipe.size(64))
    shape = _Box(canvas, radius, margin)
    layers = draw(shape, tones)
    if rim := recipe.option("rim"):
        width = recipe.positive("rim_width", 2)
        layers += [shape.line(0, INK, width + 1.8), shape.line(0.9, metal(canvas, palette(rim)), width)]
    canvas.add(tag("g", *layers, opacity=recipe.number("opacity", 1)))
    border = max(radius, 8) + margin + 2
    return sprite(recipe, canvas, 2, [min(border, canvas.width / 2 - 1), min(border, canvas.height / 2 - 1)])
