"""A small way to write SVG: elements as strings, and a canvas that keeps the gradients and filters they use."""
import math
import re

from ..content import Asset, Picture

_ELEMENT_NAME = re.compile(r"^<\w+")


def _text(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    """An element; stroke_width=2 becomes stroke-width="2", in_= becomes in=, and None leaves an attribute out."""
    listed = "".join(f' {key.rstrip("_").replace("_", "-")}="{_text(value)}"'
                     for key, value in attributes.items() if value is not None)
    return f"<{name}{listed}>{''.join(children)}</{name}>" if children else f"<{name}{listed}/>"


def polygon(points, **attributes):
    return tag("polygon", points=" ".join(f"{x:.1f},{y:.1f}" for x, y in points), **attributes)


def polar(x, y, radius, degrees):
    """The point at a distance from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def twinkle(x, y, radius, **attributes):
    """A four-pointed glint."""
    return polygon([polar(x, y, radius * (0.2 if step % 2 else 1), step * 45) for step in range(8)], **attributes)


def _stops(stops):
    """A stop is a colour, spaced evenly, or (offset, colour) or (offset, colour, opacity)."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


class Canvas:
    """A picture in the making, in canvas units with y down."""

    def __init__(self, width, height, prefix=""):
        self.width = width
        self.height = height
        self._prefix = prefix
        self._definitions = {}
        self._body = []

    def add(self, *elements):
        self._body += elements

    def define(self, name, *children, **attributes):
        """Adds a definition, once, and returns its id."""
        return self._definitions.setdefault(tag(name, *children, **attributes),
                                            f"_{self._prefix}{len(self._definitions)}")

    def url(self, name, *children, **attributes):
        return f"url(#{self.define(name, *children, **attributes)})"

    def linear(self, *stops, x=0, y=1):
        return self.url("linearGradient", *_stops(stops), x2=x, y2=y)

    def radial(self, *stops, **placement):
        return self.url("radialGradient", *_stops(stops), **placement)

    def clip(self, shape):
        return self.url("clipPath", shape)

    def blur(self, radius):
        return self.url("filter", tag("feGaussianBlur", stdDeviation=radius), filterUnits="userSpaceOnUse",
                        x="-10%", y="-10%", width="120%", height="120%", color_interpolation_filters="sRGB")

    def glow(self, x, y, radius, colour, opacity=1.0, squash=1.0):
        """A soft light; a gradient is far quicker to render than a blur."""
        fill = self.radial((0, colour, 1), (0.25, colour, 0.62), (0.55, colour, 0.22), (0.8, colour, 0.05),
                           (1, colour, 0))
        return tag("ellipse", cx=x, cy=y, rx=radius, ry=radius * squash, fill=fill, fill_opacity=opacity)

    def cover(self, fill, **attributes):
        return tag("rect", width=self.width, height=self.height, fill=fill, **attributes)

    def markup(self):
        definitions = (_ELEMENT_NAME.sub(rf'\g<0> id="{name}"', text) for text, name in self._definitions.items())
        return tag("defs", *definitions) + "".join(self._body)

    def svg(self, scale):
        return tag("svg", self.markup(), xmlns="http://www.w3.org/2000/svg", preserveAspectRatio="none",
                   width=max(1, round(self.width * scale)), height=max(1, round(self.height * scale)),
                   viewBox=f"0 0 {self.width:g} {self.height:g}")


def _thrifty_scale(canvas):
    """Small sprites stay crisp in a large window; large ones would cost too much memory for that."""
    area = canvas.width * canvas.height
    return 2 if area <= 100 * 100 else 1.5 if area <= 180 * 180 else 1


def sprite(recipe, canvas, scale=None, border=None):
    """The one asset of a recipe that draws a still picture."""
    meta = {"scale": recipe.positive("scale", scale or _thrifty_scale(canvas))}
    if border := recipe.numbers("border", border, (1, 2, 4)):
        meta["border"] = list(border) * (4 // len(border))
    return [Asset(recipe.path, Picture(canvas.svg(meta["scale"])), meta)]
