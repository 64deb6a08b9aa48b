"""Lists every asset of the game: the committed files and what the recipes yield."""
import sys

from . import icons, recipes
from .art import animations, backdrops, boxes, drawings, effects, figures, frames
from .audio import music, sounds
from .content import Asset, Literal
from .errors import BuildError, choose

# Each kind turns a recipe into assets; beside it, the suffix of the recipe's path.
KINDS = {
    "icon": (figures.icon, ".png"),
    "glyph": (figures.glyph, ".png"),
    "medallion": (frames.medallion, ".png"),
    "tile": (frames.tile, ".png"),
    "gem": (frames.gem, ".png"),
    "card": (frames.card, ".png"),
    "box": (boxes.box, ".png"),
    "svg": (drawings.drawing, ".png"),
    "backdrop": (backdrops.backdrop, ".png"),
    "anim": (animations.idle, ""),
    "loop": (drawings.loop, ""),
    "effect": (effects.effect, ""),
    "sound": (sounds.sound, ".mp3"),
    "music": (music.music, ".mp3"),
}

_COMMITTED_FOLDERS = ("Config", "Panel", "Guide", "Widget", "Shader")
_KEEP_SUFFIX = ("Config", "Panel")
_BUNDLE_EACH = ("Panel", "Guide")


def _committed(source):
    for folder in _COMMITTED_FOLDERS:
        for file in sorted((source / folder).rglob("[!.]*")):
            if not file.is_file():
                continue
            path = file.relative_to(source)
            bare = path.with_suffix("").as_posix()
            drops_suffix = folder not in _KEEP_SUFFIX and file.suffix in (".xml", ".glsl")
            yield Asset(bare if drops_suffix else path.as_posix(), Literal(file.read_bytes()),
                        bundle=bare if folder in _BUNDLE_EACH else "", is_template=file.suffix == ".xml",
                        where=str(file))


def cook(recipe):
    make, suffix = choose("kind", recipe.word("kind"), KINDS)
    recipe.check_path(suffix)
    assets = make(recipe)
    recipe.check_all_used()
    for asset in assets:
        asset.where = recipe.where
    return assets


def cook_all(chosen):
    """The assets of each recipe; reports every bad line at once."""
    icons.load()  # so that a failed installation is reported once and not for each line
    cooked, errors = [], []
    for recipe in chosen:
        try:
            cooked.append(cook(recipe))
        except BuildError as error:
            errors.append(f"{recipe.where}: {error}")
    if errors:
        raise BuildError("\n".join(errors))
    return cooked


def collect(source):
    """Every asset by path."""
    assets = {asset.path: asset for asset in _committed(source)}
    for group in cook_all(recipes.read_all(source)):
        main = group[-1]
        if main.path in assets:
            print(f"{main.where}: warning: ignored, {main.path} is made at {assets[main.path].where}", file=sys.stderr)
        else:
            assets.update((asset.path, asset) for asset in group)
    return assets
