"""Turns a score into an MP3: additive instruments mixed here, then room, level and encoding by sox."""
import array
import functools
import math
import operator
import random
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from .. import cache
from ..content import Rendered

RATE = 32000
_LOOP_RATE = 16000  # music holds nothing above 8 kHz, and half the samples take half the time
_OWN_SOURCE = cache.digest(Path(__file__).read_bytes())  # a changed instrument must not be served from the cache


class Note(NamedTuple):
    instrument: str
    start: float  # seconds
    pitch: float  # MIDI number; for noise, the centre of its band
    length: float
    volume: float = 1.0
    slide: float = 0.0  # semitones gained over the note


class _Instrument(NamedTuple):
    attack: float
    release: float
    partials: tuple = ()  # (frequency ratio, level, decay per second); none for noise
    vibrato: float = 0.0
    noise_decay: float = 0.0


INSTRUMENTS = {
    "harp": _Instrument(0.004, 0.5, ((1, 1, 2.6), (2, 0.42, 4.5), (3, 0.18, 7), (4, 0.07, 11))),
    "lute": _Instrument(0.003, 0.15, ((1, 0.8, 4.5), (2, 0.55, 6), (3, 0.36, 9), (4, 0.16, 13), (5, 0.1, 18))),
    "bell": _Instrument(0.002, 0.7, ((1, 1, 3.4), (2, 0.25, 5), (3.01, 0.14, 8), (4.2, 0.08, 13))),
    "metal": _Instrument(0.001, 0.2, ((1, 0.7, 12), (1.51, 0.5, 15), (2.76, 0.4, 20), (4.07, 0.2, 28))),
    "wood": _Instrument(0.001, 0.04, ((1, 1, 42), (2.4, 0.35, 75), (3.9, 0.12, 110))),
    "drum": _Instrument(0.002, 0.1, ((1, 1, 11), (1.6, 0.35, 20), (2.3, 0.2, 34))),
    "flute": _Instrument(0.05, 0.16, ((1, 1, 0.35), (2, 0.22, 0.5), (3, 0.07, 0.8)), 0.004),
    "horn": _Instrument(0.04, 0.16, ((1, 0.8, 0.5), (2, 0.55, 0.7), (3, 0.33, 1), (4, 0.16, 1.4), (5, 0.07, 2)), 0.002),
    "strings": _Instrument(0.4, 0.6, ((0.998, 0.5, 0.1), (1.002, 0.4, 0.1), (2.003, 0.3, 0.2), (2.996, 0.14, 0.3))),
    "bass": _Instrument(0.012, 0.14, ((1, 1, 1.3), (2, 0.45, 2), (3, 0.18, 3.5))),
    "drop": _Instrument(0.004, 0.04, ((1, 1, 10),)),
    "snap": _Instrument(0.001, 0.04, noise_decay=26),
    "wind": _Instrument(0.07, 0.12, noise_decay=5),
}


def _frequencies(pitch, slide, count, rate):
    """Radians a sample, for each sample."""
    first = math.tau * 440 * 2 ** ((pitch - 69) / 12) / rate
    return [first * 2 ** (slide / 12 * at / count) for at in range(count)] if slide else [first] * count


def _noise(instrument, steps, rate):
    """White noise through a band-pass filter that follows the pitch."""
    chance, low, band, samples = random.Random(len(steps)), 0.0, 0.0, []
    for at, step in enumerate(steps):
        step = min(step, 1.0)  # above this the filter is unstable
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - 0.8 * band)
        samples.append(band * math.exp(-instrument.noise_decay * at / rate) * 0.7 / math.sqrt(step))
    return samples


def _tone(instrument, steps, rate):
    phases, phase, wobble = [], 0.0, math.tau * 5 / rate
    for at, step in enumerate(steps):
        phase += step * (1 + instrument.vibrato * math.sin(at * wobble))
        phases.append(phase)
    samples = [0.0] * len(steps)
    for ratio, level, decay in instrument.partials:
        if ratio * max(steps[0], steps[-1]) < math.pi:  # anything higher would alias
            fall = -decay / rate
            samples = [sample + level * math.exp(fall * at) * math.sin(ratio * angle)
                       for at, (sample, angle) in enumerate(zip(samples, phases))]
    return samples


def _play(rate, name, pitch, length, volume, slide):
    instrument = INSTRUMENTS[name]
    count = int((length + instrument.release) * rate)
    steps = _frequencies(pitch, slide, count, rate)
    samples = (_tone if instrument.partials else _noise)(instrument, steps, rate)
    attack, release = instrument.attack * rate, instrument.release * rate
    return array.array("f", (sample * volume * min(1, at / attack) * min(1, (count - at) / release) ** 2
                             for at, sample in enumerate(samples)))


def mix(notes, loop_length=0.0, rate=RATE):
    """The samples of a score. In a loop, what rings past the end sounds at the start."""
    play = functools.cache(_play)
    voices = [(int(note.start * rate), play(rate, note.instrument, *note[2:])) for note in notes]
    loop = int(loop_length * rate)
    track = [0.0] * max(loop, *(start + len(samples) for start, samples in voices))
    for start, samples in voices:
        track[start:start + len(samples)] = map(operator.add, track[start:start + len(samples)], samples)
    if loop:
        track, tail = track[:loop], track[loop:]
        track[:len(tail)] = map(operator.add, track, tail)
    return track


@dataclass
class Clip(Rendered):
    notes: list
    peak: float  # dB
    room: int  # reverberance, 0 to 100
    loop_length: float = 0.0

    @functools.cached_property
    def key(self):
        return cache.digest(_OWN_SOURCE + repr(self))

    def render(self):
        rate = _LOOP_RATE if self.loop_length else RATE
        track = mix(self.notes, self.loop_length, rate)
        headroom = 0.3 / max(map(abs, track))
        samples = array.array("f", (sample * headroom for sample in track))
        room = ["channels", "2", "reverb", str(self.room), "60", "80"]
        if self.loop_length:
            # Played three times and the middle kept, so that the room and the resampler carry across the seam.
            length = f"{len(samples) * RATE // rate}s"
            effects = ["repeat", "2", *room, "rate", str(RATE), "trim", length, length]
        else:
            effects = ["pad", "0", str(self.room / 100), *room, "reverse", "fade", "0.03", "reverse"]
        with tempfile.TemporaryDirectory() as scratch:
            # A file and a variable bit rate make the encoder record its padding, which players then skip.
            file = Path(scratch) / "clip.mp3"
            cache.run_tool(["sox", "-R", "-t", "f32", "-r", str(rate), "-c", "1", "-", "-r", str(RATE), "-C", "-4.5",
                            str(file), *effects, "gain", "-n", str(self.peak)], samples.tobytes())
            return file.read_bytes()
