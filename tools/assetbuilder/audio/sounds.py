"""Short effects: the `sound` kind."""
import math

from ..content import Asset
from ..errors import choose
from .synth import Clip, Note


def _run(instrument, pitches, step, start=0.0, length=0.2, volume=1.0):
    return [Note(instrument, start + index * step, pitch, length, volume) for index, pitch in enumerate(pitches)]


def _thud(start, pitch, volume=1.0):
    return Note("drum", start, pitch, 0.2, volume, -9)


# Each preset's peak in dB, its room and its notes. What is heard often is quiet and dry.
PRESETS = {
    "click": (-13, 8, [Note("wood", 0, 79, 0.05), Note("wood", 0.03, 86, 0.05, 0.5)]),
    "cancel": (-14, 8, [Note("wood", 0, 76, 0.05), Note("wood", 0.055, 69, 0.07, 0.8)]),
    "error": (-12, 10, _run("lute", (55, 51), 0.11, length=0.1)),
    "open": (-13, 25, [Note("wind", 0, 80, 0.1, 0.3, 12), *_run("harp", (72, 79), 0.06)]),
    "page": (-15, 10, [Note("wind", 0, 92, 0.12, 1, 12), Note("snap", 0.16, 98, 0.05, 0.6)]),
    "draw": (-15, 8, [Note("wind", 0, 94, 0.06, 1, 14), Note("snap", 0.1, 102, 0.03, 0.5)]),
    "place": (-11, 12, [Note("snap", 0, 92, 0.05, 0.6), _thud(0, 55)]),
    "shuffle": (-14, 8, _run("snap", (96, 99, 95, 100, 97, 101, 98, 94), 0.045, length=0.02)),
    "whoosh": (-12, 20, [Note("wind", 0, 72, 0.25, 1, 22)]),
    "step": (-13, 15, [_thud(0, 50), Note("snap", 0, 78, 0.05, 0.4), _thud(0.2, 47), Note("snap", 0.2, 75, 0.05, 0.4)]),
    "coin": (-11, 25, _run("bell", (88, 93), 0.07, length=0.1)),
    "coins": (-10, 25, [*_run("metal", (93, 98, 91, 100, 96, 103), 0.055, length=0.08),
                        Note("bell", 0.3, 93, 0.1, 0.6)]),
    "slash": (-8, 15, [Note("wind", 0, 102, 0.08, 0.8, -20), Note("metal", 0.08, 88, 0.1, 0.3), _thud(0.08, 52)]),
    "hit": (-7, 15, [_thud(0, 52), Note("snap", 0, 84, 0.1, 0.8, -14)]),
    "crush": (-6, 35, [_thud(0, 45), _thud(0.05, 38), Note("snap", 0, 88, 0.1), Note("wind", 0, 66, 0.4, 0.7, -18)]),
    "block": (-9, 25, [Note("metal", 0, 74, 0.2), _thud(0, 55, 0.7)]),
    "equip": (-10, 20, [*_run("metal", (72, 81), 0.09, length=0.12), Note("snap", 0, 96, 0.04, 0.5)]),
    "forge": (-9, 35, [*_run("metal", (84, 84), 0.2), _thud(0, 55), *_run("bell", (84, 91), 0.08, 0.42, volume=0.6)]),
    "fire": (-8, 30, [Note("wind", 0, 60, 0.4, 1, 20), *_run("snap", (96, 90, 100, 93), 0.07, 0.1, 0.01, 0.4)]),
    "ice": (-11, 45, [*_run("metal", (100, 96, 103, 98, 105), 0.04), Note("snap", 0, 106, 0.1, 0.5)]),
    "thunder": (-7, 55, [*_run("snap", (104, 96, 102), 0.035, length=0.04), _thud(0.08, 40),
                         Note("wind", 0.05, 62, 0.6, 0.8, -20)]),
    "dig": (-10, 30, [note for at in (0, 0.3) for note in (Note("metal", at, 91, 0.06, 0.5), _thud(at, 52),
                                                           Note("snap", at + 0.04, 80, 0.12, 0.7))]),
    "snip": (-13, 15, [note for at in (0, 0.2) for note in (Note("wind", at, 100, 0.03, 0.5, 8),
                                                            Note("metal", at + 0.08, 102, 0.01))]),
    "toast": (-10, 35, [*_run("metal", (95, 98), 0.06, volume=0.5),
                        *_run("lute", (55, 62, 67, 71, 74), 0.04, 0.22, 0.5)]),
    "magic": (-10, 55, [Note("wind", 0, 84, 0.3, 0.25, 20), *_run("bell", (76, 81, 83, 88, 93), 0.05)]),
    "heal": (-11, 55, [*_run("harp", (72, 76, 79, 84, 88), 0.07),
                       *_run("strings", (72, 79), 0, length=0.3, volume=0.5)]),
    "buff": (-12, 40, [Note("drop", 0, 64, 0.2, 0.6, 12), *_run("bell", (76, 83), 0.09, 0.05)]),
    "curse": (-11, 50, [Note("flute", 0, 63, 0.3, 0.6, -5), *_run("harp", (69, 63, 57), 0.09)]),
    "potion": (-11, 25, [Note("drop", step * 0.08, pitch, 0.05, 1, 9)
                         for step, pitch in enumerate((62, 67, 64, 71, 74))]),
    "death": (-8, 50, [_thud(0, 43), Note("horn", 0, 50, 0.5, 0.5, -12), Note("wind", 0.05, 76, 0.5, 0.5, -24)]),
    "turn": (-11, 45, [_thud(0, 50, 0.6), *_run("bell", (74, 81), 0.13)]),
    "notice": (-12, 40, _run("bell", (84, 79, 88), 0.1)),
    "chest": (-9, 45, [*_run("wood", (52, 55, 59), 0.05), _thud(0.15, 50),
                       *_run("bell", (79, 84, 88, 91), 0.06, 0.24, volume=0.6)]),
    "reward": (-9, 50, [*_run("harp", (67, 72, 76, 79), 0.065), *_run("bell", (84, 88, 91), 0.03, 0.28, 0.4, 0.6)]),
    "levelup": (-8, 55, [*_run("harp", (60, 64, 67, 72, 76, 79), 0.055),
                         *_run("horn", (64, 67, 72), 0, 0.34, 0.5, 0.45),
                         *_run("bell", (84, 91, 96), 0.08, 0.34, volume=0.5)]),
    "battle": (-7, 50, [_thud(0, 45), _thud(0.18, 45), _thud(0.36, 41), *_run("horn", (50, 57), 0, 0, 0.25, 0.4),
                        *_run("horn", (50, 57, 62), 0, 0.36, 0.6, 0.4)]),
    "victory": (-7, 55, [*_run("horn", (67, 67, 67), 0.13, length=0.07), *_run("horn", (64, 72), 0, 0.39, 0.3, 0.7),
                         *_run("horn", (65, 74), 0, 0.78, 0.2, 0.7),
                         *_run("horn", (48, 67, 72, 76), 0, 1.04, 0.9, 0.55),
                         _thud(0.39, 48), _thud(1.04, 48), *_run("bell", (84, 88, 91, 96), 0.08, 1.04, volume=0.4)]),
    "lament": (-10, 65, [*_run("harp", (76, 72, 71, 69, 64), 0.24, length=0.5), Note("bell", 1.25, 57, 0.9),
                         *_run("strings", (45, 52, 60), 0, 0.3, 1.4, 0.4)]),
    "defeat": (-9, 60, [*_run("flute", (69, 67, 65), 0.34, length=0.3, volume=0.7), Note("flute", 1.02, 62, 0.9, 0.7),
                        *_run("strings", (46, 53), 0, 0, 0.8, 0.6), *_run("strings", (38, 50, 57), 0, 0.9, 1.0, 0.6)]),
}


def sound(recipe):
    peak, room, notes = choose("preset", recipe.word("preset"), PRESETS)
    shift, speed = recipe.number("pitch", 0), recipe.positive("speed", 1)
    notes = [note._replace(pitch=note.pitch + shift, start=note.start / speed, length=note.length / speed)
             for note in notes]
    return [Asset(recipe.path, Clip(notes, min(-1, peak + 20 * math.log10(recipe.positive("volume", 1))), room))]
