"""Hand-written SVG files under assets/Art: the `svg` kind."""
import re
import string
from xml.etree import ElementTree

from ..errors import BuildError
from . import backdrops
from .figures import figure, silhouette
from .frames import metal
from .palettes import INK, palette
from .svg import Canvas, sprite, tag

_ROOT = re.compile(r"<svg\b[^>]*>(.*)</svg>", re.DOTALL)
_OWN_ELEMENT = re.compile(r"<(icon|glyph|glow|backdrop)\b[^>]*/>")
_OWN_PAINT = re.compile(r"\b(metal|shade|blur)\(([^)]+)\)")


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


def drawing(recipe):
    name = recipe.word("file name")
    tones = palette(recipe.word("palette", "gold"))
    file = recipe.source / "Art" / name
    if not file.is_file():
        raise BuildError(f"there is no file Art/{name}")
    try:
        text = _fill_in(file.read_text(encoding="utf-8"), recipe, tones)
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
    return sprite(recipe, canvas)
