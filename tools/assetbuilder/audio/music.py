"""Looping music: the `music` kind. A mood gives harmony, rhythm and players; the seed gives the tune."""
import random
from typing import NamedTuple

from ..content import Asset
from ..errors import choose
from .synth import Clip, Note

_MAJOR = (0, 2, 4, 5, 7, 9, 11)
_MINOR = (0, 2, 3, 5, 7, 8, 10)
_DORIAN = (0, 2, 3, 5, 7, 9, 10)
_KEYS = {"G": 55, "Ab": 56, "A": 57, "Bb": 58, "B": 59, "C": 60, "Db": 61, "D": 62, "Eb": 63, "E": 64, "F": 65}
_PHRASE = 4  # bars
_PEAK = -2
_ROOM = 62

# The lengths of a bar's melody notes, in eighths, by eighths to the bar.
_RHYTHMS = {8: ((3, 1, 2, 2), (2, 1, 1, 4), (4, 2, 2), (2, 2, 3, 1), (3, 1, 4), (2, 1, 1, 2, 2)),
            6: ((2, 1, 2, 1), (3, 2, 1), (1, 1, 1, 3), (2, 1, 3))}


class _Mood(NamedTuple):
    scale: tuple
    key: str
    tempo: int
    chords: str  # the scale degree of each bar's chord; four phrases, A A' B A''
    lead: str
    answer: str  # leads the B phrase
    plucked: str
    figure: tuple  # the accompaniment's steps above the chord's root, one an eighth
    drums: str = ""  # one character an eighth: D deep, d light, s shaker


MOODS = {
    "calm": _Mood(_MAJOR, "D", 76, "1645 1641 4536 1651", "flute", "bell", "harp", (0, 4, 7, 9, 11, 9, 7, 4)),
    "village": _Mood(_MAJOR, "F", 92, "1415 1451 6345 1451", "flute", "harp", "lute", (0, 4, 7, 9, 7, 4), "d..s.s"),
    "mystery": _Mood(_MINOR, "A", 70, "1645 1671 4165 1651", "bell", "flute", "harp", (0, 4, 7, 8, 9, 7, 4, 7)),
    "journey": _Mood(_DORIAN, "D", 94, "1734 1771 3745 1741", "flute", "horn", "harp", (0, 4, 7, 4, 9, 4, 7, 4),
                     "d..s.ds."),
    "battle": _Mood(_MINOR, "E", 126, "1637 1671 4675 1671", "horn", "flute", "lute", (0, 0, 4, 0, 7, 0, 4, 2),
                    "D.sdD.ds"),
    "boss": _Mood(_MINOR, "C", 138, "1165 1141 6745 1651", "horn", "horn", "lute", (0, 0, 7, 0, 0, 7, 4, 2),
                  "DsdDsdDd"),
    "tavern": _Mood(_DORIAN, "G", 132, "1717 1751 3745 1771", "flute", "lute", "lute", (0, 4, 7, 2, 4, 7), "D.sd.s"),
    "triumph": _Mood(_MAJOR, "C", 104, "1545 1451 6425 1451", "horn", "flute", "harp", (0, 4, 7, 9, 7, 4, 7, 4),
                     "D..dD.s."),
}
_DRUMS = {"D": ("drum", 41, 0.25, 0.62, -7), "d": ("drum", 50, 0.15, 0.3, -5), "s": ("snap", 104, 0.03, 0.07)}


def _nearest_chord_step(root, step, avoid=None):
    """Steps are degrees of the scale counted from the key note; the tune keeps within a tenth of it."""
    choices = [other for other in range(-1, 10) if (other - root) % 7 in (0, 2, 4) and other != avoid]
    return min(choices, key=lambda other: abs(other - step))


def _phrase(roots, rhythms, contour, bar_length):
    """(eighth, step, length) for four bars: chord notes on the beats, steps between them, and a long last note."""
    notes, previous = [], None
    for bar, (root, rhythm, aims) in enumerate(zip(roots, rhythms, contour)):
        eighth = bar * bar_length
        for length, aim in zip(rhythm, aims):
            is_passing = length == 1 and eighth % bar_length
            if is_passing:
                previous += 1 if aim > previous else -1
            else:
                previous = _nearest_chord_step(root, aim, previous)
            notes.append((eighth, previous, length))
            eighth += length
    last = (7 if previous > 3 else 0) if roots[-1] == 0 else _nearest_chord_step(roots[-1], previous)
    return [*notes, ((_PHRASE - 1) * bar_length, last, bar_length - 1)]


def _theme(chance, bar_length, start):
    """The rhythms and the outline of a phrase's first three bars; the third echoes the first."""
    motif, reply = chance.sample(_RHYTHMS[bar_length], 2)
    outline = [start]
    for _ in range(4):
        outline.append(outline[-1] + chance.choice((-2, -1, 1, 2)))
    return (motif, reply, motif), (outline, [aim + 1 for aim in reversed(outline)], [aim + 2 for aim in outline])


def compose(mood, key_note, tempo, seed):
    """The notes of the loop and its length in seconds."""
    bar_length, eighth = len(mood.figure), 30 / tempo
    chance = random.Random(seed)
    verse, bridge = _theme(chance, bar_length, 3), _theme(chance, bar_length, 6)
    notes = []

    def play(instrument, at, step, octave, length, volume):
        pitch = key_note + 12 * (octave + step // 7) + mood.scale[step % 7]
        notes.append(Note(instrument, at * eighth, pitch, length * eighth, volume))

    def accompany(at, root):
        root -= 7 * (root > 3)
        for beat, step in enumerate(mood.figure):
            play(mood.plucked, at + beat, root + step, -1, 2, 0.2 if beat % 2 else 0.26)
        for step in (0, 2, 4):
            play("strings", at, (root + step) % 7, -1, bar_length, 0.15)
        for beat in (0, bar_length // 2) if mood.drums else (0,):
            play("bass", at + beat, root, -2 if key_note + root * 2 > 58 else -1, bar_length // 2, 0.36)
        notes.extend(Note(_DRUMS[hit][0], (at + beat) * eighth, *_DRUMS[hit][1:])
                     for beat, hit in enumerate(mood.drums) if hit in _DRUMS)

    phrases = mood.chords.split()
    for index, chords in enumerate(phrases):
        start, roots = index * _PHRASE * bar_length, [int(degree) - 1 for degree in chords]
        for bar, root in enumerate(roots):
            accompany(start + bar * bar_length, root)
        player, theme = (mood.answer, bridge) if index == 2 else (mood.lead, verse)
        for at, step, length in _phrase(roots, *theme, bar_length):
            play(player, start + at, step, 0 if player == "horn" or key_note > 61 else 1, length * 0.92, 0.36)
            if index == len(phrases) - 1:
                play("bell", start + at, step, 1, 1, 0.1)
    return notes, len(phrases) * _PHRASE * bar_length * eighth


def music(recipe):
    mood = choose("mood", recipe.word("mood"), MOODS)
    key_note = choose("key", recipe.option("key", mood.key), _KEYS)
    notes, length = compose(mood, key_note, recipe.positive("tempo", mood.tempo), recipe.seed())
    return [Asset(recipe.path, Clip(notes, _PEAK, _ROOM, length))]
