"""Hand-written SVG files under assets/Art: the `svg` and `loop` kinds."""
import math
import re
import string
from xml.etree import ElementTree

from ..errors import BuildError
from . import backdrops
from .animations import animation
from .figures import figure, silhouette
from .frames import metal
from .palettes import INK, palette
from .svg import Canvas, sprite, tag

_ROOT = re.compile(r"<svg\b[^>]*>(.*)</svg>", re.DOTALL)
_OWN_ELEMENT = re.compile(r"<(icon|glyph|glow|backdrop)\b[^>]*/>")
_OWN_PAINT = re.compile(r"\b(metal|shade|blur)\(([^)]+)\)")
_MOTION = re.compile(r"\b(swing|ramp)\(([^)]+)\)")
_LOOP_FRAMES = 8


def _fill_in(text, recipe, tones):
    """$light, $mid, $dark and $deep are the recipe's palette; any other $name is one of its options."""
    template = string.Template(text)
    values = {"ink": INK, **tones._asdict()}
    for name in set(template.get_identifiers()) - values.keys():
        values[name] = recipe.option(name)
        if values[name] is None:
            raise BuildError(f"the drawing needs the option {name}=")
    return template.substitute(values)


def _element(canvas, text, tones):
    element = ElementTree.fromstring(text)
    if element.tag == "backdrop":
        return backdrops.paint(canvas, element.attrib["theme"], int(element.get("seed", 1)))
    if element.get("palette"):
        tones = palette(element.get("palette"))
    x, y, size = (float(element.attrib[name]) for name in ("x", "y", "size"))
    opacity = float(element.get("opacity", 1))
    if element.tag == "glow":
        return canvas.glow(x, y, size / 2, tones.mid, opacity, float(element.get("squash", 1)))
    pose = element.get("flip") == "yes", float(element.get("rotate", 0))
    if element.tag == "glyph":
        return silhouette(canvas, element.attrib["name"], tones.mid, x, y, size, *pose, opacity=opacity)
    return tag("g", figure(canvas, element.attrib["name"], tones, x, y, size, *pose, element.get("hollow") == "yes"),
               opacity=opacity)


def _paint(canvas, function, argument):
    if function == "blur":
        return canvas.blur(float(argument))
    tones = palette(argument)
    return metal(canvas, tones) if function == "metal" else canvas.linear(tones.light, tones.mid, tones.dark)


def _value_at(moment, function, arguments):
    """swing(a b) goes there and back in one loop and ramp(a b) one way; a third number starts it that far in."""
    start, end, head_start = (*map(float, arguments.split()), 0)[:3]
    share = (moment + head_start) % 1
    if function == "swing":
        share = (1 - math.cos(2 * math.pi * share)) / 2
    return f"{start + (end - start) * share:.3f}"


def _draw(recipe, name, tones, moment=0):
    file = recipe.source / "Art" / name
    if not file.is_file():
        raise BuildError(f"there is no file Art/{name}")
    try:
        text = _fill_in(file.read_text(encoding="utf-8"), recipe, tones)
        text = _MOTION.sub(lambda found: _value_at(moment, *found.groups()), text)
        view = ElementTree.fromstring(text).attrib["viewBox"]
        art = Canvas(*map(float, view.split()[2:]))
        body = _OWN_PAINT.sub(lambda found: _paint(art, *found.groups()), _ROOT.search(text).group(1))
        art.add(_OWN_ELEMENT.sub(lambda found: _element(art, found.group(), tones), body))
    except KeyError as missing:
        raise BuildError(f"Art/{name}: the attribute {missing} is missing") from None
    except (ElementTree.ParseError, ValueError, TypeError) as error:
        raise BuildError(f"Art/{name}: {error}") from None
    canvas = Canvas(*recipe.size(art.width, art.height))
    canvas.add(tag("svg", art.markup(), viewBox=view, width=canvas.width, height=canvas.height,
                   preserveAspectRatio="none"))
    return canvas


def drawing(recipe):
    return sprite(recipe, _draw(recipe, recipe.word("file name"), palette(recipe.word("palette", "gold"))))


def loop(recipe):
    name, tones = recipe.word("file name"), palette(recipe.word("palette", "gold"))
    canvases = [_draw(recipe, name, tones, frame / _LOOP_FRAMES) for frame in range(_LOOP_FRAMES)]
    return animation(recipe, canvases, range(_LOOP_FRAMES), _LOOP_FRAMES, loop=True)
