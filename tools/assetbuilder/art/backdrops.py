"""Opaque painted scenes: the `backdrop` kind."""
from ..errors import choose
from . import interiors, landscapes
from .palettes import mix, palette
from .scene import HEIGHT, WIDTH, Scene
from .svg import Canvas, sprite, tag

# Each theme's painter, then the colours of its haze, its shade and its light.
THEMES = {painter.__name__: (painter, colours.split()) for painter, colours in (
    (landscapes.meadow, "#8cbcd0 #10301f #fff4c4"),
    (landscapes.dusk, "#c4607a #1c0e2a #ffc880"),
    (landscapes.night, "#4a4490 #0b0a1f #dcd8ff"),
    (landscapes.forest, "#5c9c84 #071a18 #f0f5b0"),
    (landscapes.mountain, "#8a98c4 #141830 #fff0dc"),
    (landscapes.desert, "#e89a62 #3c1a24 #ffe8ac"),
    (landscapes.snow, "#6a90c8 #101c40 #f0faff"),
    (landscapes.swamp, "#587a5c #0a1412 #d4f08c"),
    (landscapes.volcano, "#8c2c26 #14060e #ffa03c"),
    (landscapes.ruins, "#9a86a0 #161628 #ffdca8"),
    (landscapes.graveyard, "#3f6078 #080c18 #c4f5e8"),
    (landscapes.castle, "#9a5488 #140c26 #ffc8a0"),
    (landscapes.village, "#b8809a #171a2c #ffd898"),
    (interiors.cave, "#3c6a9c #0a0a20 #7cecff"),
    (interiors.mine, "#8a5c3c #140b0e #ffc870"),
    (interiors.dungeon, "#587084 #090c16 #8cf0c8"),
    (interiors.hall, "#7a62a4 #110a20 #ffdca8"),
    (interiors.temple, "#b49a84 #1e1424 #fff0c0"),
    (interiors.tavern, "#a86a3a #170a0c #ffc070"),
    (interiors.library, "#8c6250 #130a16 #ffdca0"),
    (interiors.arena, "#c47660 #1e0e20 #ffd090"),
)}
_TINT_SHARE = 0.6


def paint(canvas, theme, seed, tint=None, dim=0.0):
    """Markup that covers `canvas` with the scene, cropped if their shapes differ."""
    painter, (haze, shade, light) = choose("theme", theme, THEMES)
    if tint:
        haze, light = mix(haze, tint.dark, _TINT_SHARE), mix(light, tint.light, _TINT_SHARE)
    stage = Canvas(WIDTH, HEIGHT, prefix=theme)
    painter(Scene(stage, seed, haze, shade, light))
    stage.add(stage.cover(stage.radial((0.45, shade, 0), (1, shade, 0.72), r=0.75)),
              stage.cover(shade, fill_opacity=dim))
    return canvas.cover(shade) + tag("svg", stage.markup(), viewBox=f"0 0 {WIDTH} {HEIGHT}", width=canvas.width,
                                     height=canvas.height, preserveAspectRatio="xMidYMid slice")


def backdrop(recipe):
    canvas = Canvas(*recipe.size(WIDTH, HEIGHT))
    tint = recipe.option("tint")
    canvas.add(paint(canvas, recipe.word("theme"), recipe.seed(), tint and palette(tint), recipe.number("dim", 0)))
    return sprite(recipe, canvas, 1)
