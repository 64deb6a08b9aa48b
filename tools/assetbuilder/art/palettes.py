"""The game's colours. A palette is four tones of one material, from its highlight to its deepest shadow."""
import re
from typing import NamedTuple

from ..errors import choose

INK = "#140b1e"


class Palette(NamedTuple):
    light: str
    mid: str
    dark: str
    deep: str


PALETTES = {name: Palette(*("#" + tone for tone in tones.split())) for name, tones in {
    "gold": "fff3b8 f2c14e b5741f 46260e",
    "bronze": "f6cfa0 c98a4b 80491f 33190c",
    "silver": "ffffff c9d2e3 7d88a6 272b42",
    "steel": "dfeaf5 93a9c4 4e6184 1b2338",
    "iron": "aeb0bd 6f7186 41425a 191826",
    "stone": "dcd3c6 9d9288 5f5658 262029",
    "bone": "fffbea e6d9b4 a08e6c 382c26",
    "wood": "e0b47c a46f3d 65401f 2a180e",
    "sand": "fff0c8 e6c27f ab7d45 44291a",
    "skin": "ffe6cf f0b48c b3705a 44222a",
    "fire": "fff08a ff9a2e d6341c 4a0f14",
    "orange": "ffdca0 f79a3c b8561a 431c0c",
    "red": "ffb3a0 ea4c46 9c1f33 3a0c1c",
    "blood": "f0707a b3233c 6a1230 260818",
    "pink": "ffdcec f582b8 b23d80 421438",
    "violet": "ecd4ff ae7af0 6739b5 24134a",
    "arcane": "c8f0ff 8f8cff 7a35c9 1f1450",
    "shadow": "b3a0d6 6b5499 392a5e 150e28",
    "plum": "7a5a94 4a3266 2e1f47 191029",
    "indigo": "8f9be6 4d55ab 2c2e6e 131436",
    "blue": "bfe2ff 4f9cf0 2654ad 101f4d",
    "ice": "f4ffff 9fe2f7 4597d1 143560",
    "storm": "fffbd0 8fd4ff 4a5fd6 171c52",
    "teal": "c4fff0 45d1bd 1b807f 0b3038",
    "green": "d2f7a8 63c455 277a3e 0e2e20",
    "nature": "eef5a0 9cbf4a 4d7330 1d2c16",
    "poison": "f0ff8a 9fdc30 4b8a2c 22203a",
    "holy": "ffffff ffeea8 e3b04f 573818",
    "ghost": "f2fffd a9e8e0 5a93ab 1c3048",
    "white": "ffffff f4f0f7 cfc8dc 4a4260",
}.items()}


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    pairs = ((int(first[at:at + 2], 16), int(second[at:at + 2], 16)) for at in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def palette(name):
    """A palette by name, one made around a colour ("#c04a7e"), or one that fades into another ("ice/violet")."""
    if "/" in name:
        top, bottom = map(palette, name.split("/", 1))
        return Palette(top.light, top.mid, mix(bottom.mid, bottom.dark, 0.5), bottom.deep)
    if re.fullmatch("#[0-9a-fA-F]{6}", name):
        return Palette(mix(name, "#fffbe8", 0.65), name, mix(name, INK, 0.42), mix(name, INK, 0.8))
    return choose("palette", name, PALETTES)
