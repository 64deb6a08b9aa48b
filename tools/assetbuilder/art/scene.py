"""What every painted backdrop shares: its stage, its colours by distance, and its air."""
import random

from .figures import silhouette
from .palettes import mix
from .svg import polygon, tag

WIDTH = 1280
HEIGHT = 720
FLOOR = 480


class Scene:
    """Painted back to front. Things go from the colour of the `haze` at depth 0 to that of the `shade` at depth 1."""

    def __init__(self, canvas, seed, haze, shade, light):
        self.canvas = canvas
        self.chance = random.Random(seed)
        self.between = self.chance.uniform
        self.add = canvas.add
        self.haze = haze
        self.shade = shade
        self.light = light

    def tone(self, depth):
        return mix(self.haze, self.shade, max(0, min(1, depth)))

    def lit(self, depth, share):
        return mix(self.tone(depth), self.light, share)

    def rect(self, x, y, width, height, fill, **paint):
        self.add(tag("rect", x=x, y=y, width=width, height=height, fill=fill, **paint))

    def glow(self, x, y, radius, colour=None, opacity=1.0, squash=1.0):
        self.add(self.canvas.glow(x, y, radius, colour or self.light, opacity, squash))

    def prop(self, icon, x, base, size, colour, solid=True):
        """An icon's silhouette standing on `base`."""
        self.add(silhouette(self.canvas, icon, colour, x, base - size * 0.42, size, self.chance.random() < 0.5,
                            solid=solid))

    def spread(self, count):
        """Places across the stage, even but not regular."""
        return [(index + self.between(0.1, 0.9)) * WIDTH / count for index in range(count)]

    def skyline(self, y, height, roughness, peaks=5):
        """A natural line across the stage, by halving and displacing."""
        points = [(index * WIDTH / peaks, y - height * self.between(0.55, 1) * (1 if index % 2 else 0.35))
                  for index in range(peaks + 1)]
        reach = height * 0.3
        for _ in range(5):
            middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + self.between(-reach, reach) * roughness)
                       for a, b in zip(points, points[1:])]
            points = [point for pair in zip(points, middles) for point in pair] + points[-1:]
            reach *= 0.55
        return points

    def fill_below(self, line, fill, **paint):
        self.add(polygon([*line, (WIDTH, HEIGHT), (0, HEIGHT)], fill=fill, **paint))

    def mist(self, y, opacity=0.5):
        self.rect(0, y - 110, WIDTH, 170, self.canvas.linear((0, self.haze, 0), (0.65, self.haze, opacity),
                                                             (1, self.haze, 0)))
        for x in self.spread(4):
            self.glow(x, y + self.between(-20, 10), self.between(220, 380), self.lit(0, 0.25), opacity * 0.5, 0.12)

    def shaft(self, x, y, width, slant, length, opacity=0.16):
        fill = self.canvas.linear((0, self.light, opacity), (1, self.light, 0))
        for spread in (0.6, 1.0):
            half = width * spread / 2
            self.add(polygon([(x - half, y), (x + half, y), (x + slant + half * 2.2, y + length),
                              (x + slant - half * 2.2, y + length)], fill=fill))

    def motes(self, count, colour=None, top=120):
        for _ in range(count):
            x, y, size = self.between(0, WIDTH), self.between(top, HEIGHT - 60), self.between(0.8, 2.2)
            self.glow(x, y, size * 6, colour, 0.4)
            self.add(tag("circle", cx=x, cy=y, r=size, fill=colour or self.light, fill_opacity=self.between(0.4, 0.9)))
