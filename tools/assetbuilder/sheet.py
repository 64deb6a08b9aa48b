"""Contact sheets: many pictures with their names in one PNG, for judging them side by side."""
import base64
import math
import struct
from xml.sax.saxutils import escape

from . import catalogue, recipes, workers
from .art.figures import figure
from .art.palettes import palette
from .art.svg import Canvas, tag
from .content import Picture
from .errors import BuildError

_WIDTH = 1600
_GAP = 12
_CAPTION = 16
_NARROWEST_CELL = 92
_ICON = 88


def _write(cells, output):
    """Lays out (caption, width, height, markup) cells in rows."""
    body, x, y, row_height = [], _GAP, _GAP, 0
    for caption, width, height, markup in cells:
        room = max(width, _NARROWEST_CELL)
        if x + room > _WIDTH:
            x, y, row_height = _GAP, y + row_height + _CAPTION + _GAP, 0
        body.append(tag("g", markup, transform=f"translate({x} {y})"))
        body.append(tag("text", escape(caption), x=x, y=y + height + 12, font_size=11, fill="#ddd"))
        x, row_height = x + room + _GAP, max(row_height, height)
    sheet = Canvas(_WIDTH, math.ceil(y + row_height + _CAPTION + _GAP))
    sheet.add(tag("rect", width="100%", height="100%", fill="#3a3148"), *body)
    output.write_bytes(Picture(sheet.svg(1)).render())


def _cell(asset, largest):
    data = asset.content.read()
    width, height = (side / asset.meta["scale"] for side in struct.unpack(">II", data[16:24]))
    shrink = min(1, largest / max(width, height))
    width, height = round(width * shrink), round(height * shrink)
    image = tag("image", width=width, height=height, href="data:image/png;base64," + base64.b64encode(data).decode())
    return "/".join(asset.path.removesuffix(".png").split("/")[-2:])[-max(15, width // 7):], width, height, image


def of_recipes(source, words, output, largest, all_frames):
    """Shows the recipes whose path or file name holds one of `words`."""
    chosen = [recipe for recipe in recipes.read_all(source)
              if any(word in recipe.path or word in recipe.where.rsplit("/", 1)[-1] for word in words)]
    pictures = []
    for group in catalogue.cook_all(chosen):
        frames = [asset for asset in group if isinstance(asset.content, Picture)]
        pictures += frames if all_frames else frames[len(frames) // 2:][:1]
    if not pictures:
        raise BuildError("no picture's recipe matches")
    workers.prepare(pictures)
    _write([_cell(asset, largest) for asset in pictures], output)


def of_icons(names, output):
    cells = []
    for name in names:
        canvas = Canvas(_ICON, _ICON, prefix=name)
        canvas.add(figure(canvas, name, palette("gold"), _ICON / 2, _ICON / 2, _ICON))
        cells.append((name, _ICON, _ICON, canvas.markup()))
    _write(cells, output)
