"""A figure that idles in a loop: the `anim` kind, and the frames and template of every animation."""
import math
from typing import NamedTuple

from ..content import Asset, Literal, Picture
from ..errors import choose
from .figures import Subject
from .palettes import palette
from .svg import Canvas, tag

_POSES = 6  # played there and back, so six pictures give a loop of ten steps
_FEET = 0.94


class _Motion(NamedTuple):
    """How far the figure goes from rest at the two ends of the loop."""
    stretch: float = 0.0
    swell: float = 0.0
    rise: float = 0.0
    lean: float = 0.0
    shine: float = 0.0
    rate: int = 8


_MOTIONS = {
    "breathe": _Motion(stretch=0.016),
    "float": _Motion(rise=0.018, shine=0.1),
    "sway": _Motion(lean=2.0, stretch=0.005),
    "flicker": _Motion(stretch=0.022, lean=1.0, shine=0.3, rate=12),
    "bounce": _Motion(stretch=0.04, rise=0.008, rate=12),
    "pulse": _Motion(swell=0.02, shine=0.3),
}


def animation(recipe, canvases, order, rate, loop):
    """The frames, then the template that plays them in `order`; all in the animation's own bundle."""
    meta = {"scale": recipe.positive("scale", 1)}
    frames = [Asset(f"{recipe.path}/{index}.png", Picture(canvas.svg(meta["scale"])), meta)
              for index, canvas in enumerate(canvases)]
    sound = recipe.option("sound")
    scripts = {"script": "UIFrameAnim EffectSound", "audioName": sound} if sound else {"script": "UIFrameAnim"}
    template = tag("Image", **scripts, size=f"{canvases[0].width:g} {canvases[0].height:g}",
                   textures=" ".join(frames[index].path for index in order),
                   frame=max(1, round(recipe.positive("fps", rate))), loop=str(recipe.flag("loop", loop)).lower())
    return [*frames, Asset(recipe.path, Literal(template.encode()), bundle=recipe.path, is_template=True)]


def idle(recipe):
    subject = Subject(recipe)
    motion = choose("motion", recipe.word("motion", "breathe"), _MOTIONS)
    aura = palette(recipe.option("glow")) if recipe.option("glow") else subject.tones
    has_shadow = recipe.flag("shadow", True)
    width, height = recipe.size(240)
    side = min(width, height)
    canvases = []
    for pose in range(_POSES):
        swing = -math.cos(math.pi * pose / (_POSES - 1))
        canvas = Canvas(width, height)
        canvas.add(canvas.glow(width / 2, height / 2, side / 2, aura.mid, 0.5 + motion.shine * swing))
        if has_shadow:
            canvas.add(canvas.glow(width / 2, height * 0.93, side * (0.44 - motion.rise * swing), "#000", 1, 0.15))
        feet = height * (_FEET - motion.rise * (1 + swing))
        across = 1 + (motion.swell - motion.stretch / 2) * swing
        up = 1 + (motion.swell + motion.stretch) * swing
        canvas.add(tag("g", subject.draw(canvas, 0, -side * 0.44, side * 0.88),
                       transform=f"translate({width / 2} {feet:.2f}) rotate({motion.lean * swing:.2f}) "
                                 f"scale({across:.4f} {up:.4f})"))
        canvases.append(canvas)
    return animation(recipe, canvases, [*range(_POSES), *range(_POSES - 2, 0, -1)], motion.rate, loop=True)
