"""Icons as solid, lit figures: the `icon` and `glyph` kinds, and the figure that other kinds place."""
from .. import icons
from .palettes import INK, mix, palette
from .svg import Canvas, sprite, tag

_OUTLINE = 38  # on the icon's grid; wide enough to join the separate strokes that an icon is made of
_BACKING = 17
_EXTENT = icons.GRID + _OUTLINE + 6


def _inner_edge(source, dx, dy, colour, opacity, result):
    return (tag("feOffset", in_=source, dx=dx, dy=dy, result="moved")
            + tag("feFlood", flood_color=colour, flood_opacity=opacity)
            + tag("feComposite", in2="moved", operator="out", result=result))


def _relief(canvas, tones):
    """Light from the upper left: a bright rim on one side of each stroke and a soft shade on the other."""
    return canvas.url(
        "filter", tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=7, result="soft"),
        _inner_edge("soft", -5, -11, tones.dark, 0.55, "shade"),
        _inner_edge("SourceAlpha", 3, 6, mix(tones.light, "#ffffff", 0.6), 0.8, "rim"),
        tag("feMerge", *(tag("feMergeNode", in_=layer) for layer in ("SourceGraphic", "shade", "rim"))),
        tag("feComposite", in2="SourceAlpha", operator="in"), color_interpolation_filters="sRGB")


def _placement(x, y, size, flip, rotate):
    scale = size / _EXTENT
    return (f"translate({x:.2f} {y:.2f}) rotate({rotate:g}) scale({-scale if flip else scale:.4f} {scale:.4f}) "
            f"translate({-icons.GRID // 2} {-icons.GRID // 2})")


def silhouette(canvas, name, colour, x, y, size, flip=False, rotate=0, solid=False, **attributes):
    """The icon in one flat colour, centred on (x, y); `solid` fills its holes."""
    data = icons.path_data(name)
    parts = icons.outlines(data) if solid else [data]
    shape = "#" + canvas.define("g", *(tag("path", d=part) for part in parts))
    joined = {"stroke": colour, "stroke_width": _BACKING, "stroke_linejoin": "round"} if solid else {}
    return tag("use", href=shape, fill=colour, transform=_placement(x, y, size, flip, rotate), **joined, **attributes)


def figure(canvas, name, tones, x, y, size, flip=False, rotate=0, hollow=False):
    """The icon outlined, backed and lit, centred on (x, y); `hollow` leaves its holes open."""
    data = icons.path_data(name)
    body = "#" + canvas.define("path", d=data)
    mass = body if hollow else "#" + canvas.define("g", *(tag("path", d=part) for part in icons.outlines(data)))
    fill = canvas.linear((0.05, tones.light), (0.55, tones.mid), (1, mix(tones.mid, tones.dark, 0.75)), x=0.25)
    return tag("g",
               tag("use", href=mass, fill=INK, stroke=INK, stroke_width=_OUTLINE),
               tag("use", href=mass, fill=tones.deep, stroke=tones.deep, stroke_width=_BACKING),
               tag("use", href=body, fill=fill, filter=_relief(canvas, tones)),
               stroke_linejoin="round", transform=_placement(x, y, size, flip, rotate))


class Subject:
    """The icon that a recipe names, with its palette and pose."""

    def __init__(self, recipe):
        self.name = recipe.word("icon")
        self.tones = palette(recipe.word("palette"))
        self._zoom = recipe.positive("zoom", 1)
        self._pose = {"flip": recipe.flag("flip"), "rotate": recipe.number("rotate", 0),
                      "hollow": recipe.flag("hollow")}

    def draw(self, canvas, x, y, size):
        return figure(canvas, self.name, self.tones, x, y, size * self._zoom, **self._pose)

    def draw_centred(self, canvas, share):
        return self.draw(canvas, canvas.width / 2, canvas.height / 2, min(canvas.width, canvas.height) * share)


def icon(recipe):
    subject = Subject(recipe)
    canvas = Canvas(*recipe.size(64))
    if halo := recipe.option("glow"):
        radius = min(canvas.width, canvas.height) / 2
        canvas.add(canvas.glow(canvas.width / 2, canvas.height / 2, radius, palette(halo).mid) * 2)
    canvas.add(subject.draw_centred(canvas, 0.78 if halo else 1))
    return sprite(recipe, canvas)


def glyph(recipe):
    name = recipe.word("icon")
    colour = palette(recipe.word("palette", "#ffffff")).mid
    canvas = Canvas(*recipe.size(48))
    canvas.add(silhouette(canvas, name, colour, canvas.width / 2, canvas.height / 2, min(canvas.width, canvas.height),
                          recipe.flag("flip"), recipe.number("rotate", 0)))
    return sprite(recipe, canvas)
