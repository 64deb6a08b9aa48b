"""The indoor and underground themes and the layers that they are painted from."""
import math

from . import landscapes
from .figures import silhouette
from .palettes import mix
from .scene import FLOOR, HEIGHT, WIDTH
from .svg import polygon, tag

_FLAME = "#ffab45"
_CLOTHS = ("#8c2f3c", "#2f4f86", "#3d6b48", "#a8793a", "#5d3a80", "#7a4a2c")


def _arch(x, top, width, bottom, **paint):
    half = width / 2
    return tag("path", d=f"M{x - half} {bottom}V{top + width * 0.7}Q{x - half} {top + width * 0.2} {x} {top}"
                         f"Q{x + half} {top + width * 0.2} {x + half} {top + width * 0.7}V{bottom}z", **paint)


def _wall(scene, width, height, top=0):
    """Courses of blocks; tall narrow ones read as planks."""
    scene.rect(0, top, WIDTH, HEIGHT - top, scene.tone(0.78))
    for row, y in enumerate(range(top, FLOOR, height)):
        for x in range(-(row % 2) * width // 2, WIDTH, width):
            depth = scene.between(0.46, 0.62)
            scene.rect(x + 1, y + 1, width - 2, height - 2, scene.tone(depth), rx=3)
            scene.rect(x + 3, y + 1, width - 6, 2, scene.tone(depth - 0.14))
    scene.rect(0, top, WIDTH, FLOOR - top, scene.canvas.linear((0, scene.shade, 0.7), (0.55, scene.shade, 0),
                                                               (1, scene.shade, 0.35)))


def _across(x, y):
    """Where a line on the floor that meets the wall at `x` has got to at the height `y`."""
    return WIDTH / 2 + (x - WIDTH / 2) * (1 + (y - FLOOR) / 170)


def _floor(scene, width, rows):
    scene.rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, scene.tone(0.85))
    edges = [FLOOR + (HEIGHT - FLOOR) * (row / rows) ** 1.6 for row in range(rows + 1)]
    for far, near in zip(edges, edges[1:]):
        for x in range(0, WIDTH, width):
            corners = (x + 1, far + 1), (x + width - 1, far + 1), (x + width - 1, near - 1), (x + 1, near - 1)
            scene.add(polygon([(_across(*corner), corner[1]) for corner in corners],
                              fill=scene.tone(scene.between(0.42, 0.6))))
    scene.rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, scene.canvas.linear((0, scene.shade, 0.7), (0.25, scene.shade, 0.1),
                                                                    (1, scene.shade, 0.6)))
    scene.glow(WIDTH / 2, FLOOR + 90, 520, opacity=0.25, squash=0.2)


def _carpet(scene, colour):
    for half, fill in ((96, "#a8793a"), (90, colour)):
        corners = (640 - half, FLOOR), (640 + half, FLOOR), (640 + half, HEIGHT), (640 - half, HEIGHT)
        scene.add(polygon([(_across(*corner), corner[1]) for corner in corners],
                          fill=scene.canvas.linear(mix(fill, scene.shade, 0.5), fill, mix(fill, scene.shade, 0.5))))


def _pillar(scene, x, width, base=FLOOR + 24):
    fill = scene.canvas.linear(scene.tone(0.8), scene.tone(0.25), scene.tone(0.55), scene.tone(0.92), x=1, y=0)
    scene.glow(x, base, width * 1.5, scene.shade, 0.9, 0.2)
    scene.rect(x - width / 2, 0, width, base, fill)
    for y, height, extra in ((base - 22, 22, 12), (base - 36, 12, 6), (70, 16, 11), (88, 9, 5)):
        scene.rect(x - width / 2 - extra, y, width + 2 * extra, height, fill, rx=3, stroke=scene.tone(0.9))


def _window(scene, x, top, width, bottom, glass):
    scene.glow(x, (top + bottom) / 2, width * 2.2, glass, 0.4)
    scene.add(_arch(x, top - 14, width + 26, bottom + 12, fill=scene.tone(0.35), stroke=scene.tone(0.9),
                    stroke_width=3),
              _arch(x, top, width, bottom, fill=scene.canvas.linear(mix(glass, scene.shade, 0.55), glass,
                                                                    mix(glass, scene.light, 0.6))))
    lead = {"fill": "none", "stroke": scene.tone(0.85), "stroke_width": 4}
    scene.add(*(_arch(x + side * width / 4, top + width * 0.5, width / 2, bottom, **lead) for side in (-1, 1)),
              tag("circle", cx=x, cy=top + width * 0.36, r=width * 0.16, **lead), _arch(x, top, width, bottom, **lead))
    for y in range(int(top + width), int(bottom), 44):
        scene.rect(x - width / 2, y, width, 2.5, scene.tone(0.85))
    scene.shaft(x, bottom - 60, width, (WIDTH / 2 - x) * -0.15, 380, 0.09)


def _flame(scene, x, y, size):
    for colour, share in (("#e8541e", 1), (_FLAME, 0.76), ("#fff3b8", 0.44)):
        scene.add(tag("path", d="M0 0C-.7-.1-.6-.8-.2-1.2C-.2-.9 0-1.3.1-1.9C.4-1.3.9-.2 0 0", fill=colour,
                      transform=f"translate({x:.0f} {y:.0f}) scale({size * share:.1f})"))


def _torch(scene, x, y):
    scene.glow(x, y - 14, 210, _FLAME, 0.42)
    scene.glow(x, y - 14, 50, _FLAME, 0.8)
    _flame(scene, x, y + 2, 22)
    scene.add(polygon([(x - 15, y), (x + 15, y), (x + 4, y + 16), (x, y + 48), (x - 4, y + 16)], fill=scene.shade))


def _banner(scene, x, top, length, colour):
    scene.add(polygon([(x - 34, top), (x + 34, top), (x + 34, top + length), (x, top + length - 26),
                       (x - 34, top + length)], stroke="#a8793a", stroke_width=2.5,
                      fill=scene.canvas.linear(mix(colour, scene.shade, 0.5), colour, mix(colour, scene.shade, 0.4),
                                               x=1, y=0)),
              silhouette(scene.canvas, "fleur-de-lys", "#d8a850", x, top + length * 0.48, 50, opacity=0.85))
    scene.rect(x - 42, top - 4, 84, 7, "#7a5526", rx=3)


def _shelf(scene, left, width, y, fill_with):
    x = left + 6
    while x < left + width - 24:
        x += fill_with(scene, x, y) + (scene.between(8, 24) if scene.chance.random() < 0.1 else 1)
    scene.rect(left, y, width, 10, scene.canvas.linear(scene.tone(0.15), scene.tone(0.7)))


def _book(scene, x, y):
    width, height = scene.between(9, 18), scene.between(36, 56)
    scene.rect(x, y - height, width, height, mix(scene.chance.choice(_CLOTHS), scene.shade, scene.between(0.15, 0.55)),
               rx=2)
    for band in (0.2, 0.82):
        scene.rect(x + 1, y - height * band, width - 2, 2, "#d8a850", opacity=0.45)
    return width


def _bottle(scene, x, y):
    width, height = scene.between(14, 22), scene.between(22, 36)
    colour = mix(scene.chance.choice(_CLOTHS), scene.shade, 0.2)
    scene.rect(x + width / 2 - 3, y - height - 14, 6, 18, colour, rx=2)
    scene.rect(x, y - height, width, height, colour, rx=6)
    scene.rect(x + 3, y - height + 5, 2.5, height - 11, scene.light, opacity=0.4, rx=1)
    return width + 7


def _barrel(scene, x, base, size):
    scene.glow(x, base, size * 0.8, scene.shade, 1, 0.2)
    scene.add(tag("path", d="M-.33 0Q-.5-.5-.33-1H.33Q.5-.5.33 0z", transform=f"translate({x} {base}) scale({size})",
                  fill=scene.canvas.linear(scene.tone(0.75), scene.tone(0.15), scene.tone(0.5), scene.tone(0.9), x=1,
                                           y=0)))
    for share in (0.24, 0.8):
        scene.rect(x - size * 0.4, base - size * share, size * 0.8, size * 0.055, scene.tone(0.9), rx=2)


def hall(scene):
    _wall(scene, 80, 40)
    _floor(scene, 80, 6)
    _carpet(scene, "#8c2438")
    _window(scene, 640, 50, 190, 400, "#8a7ae8")
    for side in (-1, 1):
        _window(scene, 640 + side * 400, 130, 110, 380, "#5a6ad0")
        _banner(scene, 640 + side * 172, 90, 220, "#8c2438")
        _pillar(scene, 640 + side * 265, 58)
        _pillar(scene, 640 + side * 565, 92, 590)
        _torch(scene, 640 + side * 265, 290)
    scene.motes(26)


def temple(scene):
    _wall(scene, 128, 60)
    _floor(scene, 128, 5)
    _window(scene, 640, 30, 240, 430, "#ffe2a0")
    for offset, width, base in ((210, 44, 496), (370, 62, 535), (570, 92, 610)):
        for side in (-1, 1):
            _pillar(scene, 640 + side * offset, width, base)
    scene.motes(50)


def dungeon(scene):
    _wall(scene, 64, 32)
    _floor(scene, 64, 7)
    for x, width, top in ((240, 170, 210), (640, 230, 130), (1040, 170, 210)):
        scene.add(_arch(x, top - 22, width + 44, FLOOR, fill=scene.tone(0.36), stroke=scene.shade, stroke_width=3))
        opening = _arch(x, top, width, FLOOR, fill=scene.canvas.linear(scene.shade, scene.shade, scene.lit(0.7, 0.2)))
        bars = [tag("rect", x=left, y=top, width=6, height=FLOOR - top) for left in range(x - 120, x + 120, 26)]
        bars += [tag("rect", x=x - 120, y=y, width=240, height=6) for y in (290, 410)]
        scene.add(opening, tag("g", *bars, fill=scene.tone(0.62), clip_path=scene.canvas.clip(opening)))
    for x in (435, 845):
        _torch(scene, x, 280)
    for x in (30, WIDTH - 30):
        _pillar(scene, x, 100, 580)
    scene.mist(520, 0.22)


def tavern(scene):
    _wall(scene, 46, FLOOR)
    _floor(scene, 40, 2)
    for y in range(0, FLOOR, 32):
        half = 100 if y < 224 else 150
        for x in range(640 - half, 640 + half, 50):
            scene.rect(x, y, 50, 32, mix("#6a5a58", scene.shade, scene.between(0.3, 0.55)), rx=5, stroke=scene.shade)
    scene.rect(470, 240, 340, 20, scene.canvas.linear(scene.tone(0.1), scene.tone(0.75)), rx=3)
    scene.add(_arch(640, 290, 190, FLOOR, fill=scene.shade),
              silhouette(scene.canvas, "stag-head", "#c8a878", 640, 155, 130, opacity=0.8))
    scene.glow(640, 440, 480, _FLAME, 0.5)
    for offset, size in ((-48, 38), (46, 44), (-18, 54), (14, 66)):
        _flame(scene, 640 + offset, FLOOR - 4, size)
    scene.rect(570, FLOOR - 12, 140, 14, scene.shade, rx=7)
    for left in (120, 900):
        for y in (200, 280, 360):
            _shelf(scene, left, 260, y, _bottle)
    beam = scene.canvas.linear(scene.tone(0.6), scene.tone(0.9), x=1, y=0)
    for x in (50, 410, 834, 1194):
        scene.rect(x, 0, 36, FLOOR + 8, beam)
    scene.rect(0, 56, WIDTH, 40, scene.canvas.linear(scene.tone(0.95), scene.tone(0.65)))
    for x in (428, 852):
        _torch(scene, x, 210)
    for x, base, size in ((190, 530, 120), (80, 590, 170), (1110, 535, 120), (1215, 600, 175)):
        _barrel(scene, x, base, size)
    scene.motes(16)


def library(scene):
    _wall(scene, 80, 40)
    _floor(scene, 48, 3)
    _carpet(scene, "#2f3f7a")
    for left in (0, 250, 790, 1040):
        scene.rect(left, 0, 240, FLOOR, scene.tone(0.93))
        for y in range(50, FLOOR, 70):
            _shelf(scene, left, 240, y, _book)
    for x in (245, 490, 790, 1035):
        _pillar(scene, x, 26, FLOOR + 10)
    _window(scene, 640, 60, 180, 400, "#6a8ae0")
    for x in (245, 1035):
        _torch(scene, x, 270)
    scene.motes(40)


def arena(scene):
    landscapes.sky(scene, "#2a1a4a", stars=30, clouds=8)
    for top, height, step, depth in ((150, 110, 64, 0.3), (255, 110, 80, 0.42), (360, 130, 128, 0.54)):
        for x in range(0, WIDTH + 1, step):
            y = top - (FLOOR - top) * 0.3 * ((x - 640) / 640) ** 2  # the stands curve towards the viewer
            scene.rect(x - step / 2, y, step + 1, height + 120, scene.tone(depth + scene.between(0, 0.04)))
            scene.rect(x - step / 2, y, step + 1, 9, scene.lit(depth, 0.2))
            scene.add(_arch(x, y + 24, step * 0.58, y + height + 40,
                            fill=scene.canvas.linear(scene.tone(depth + 0.45), scene.tone(depth + 0.2))))
    landscapes.ground(scene, "#b4804c", grass=False)
    for index, x in enumerate((192, 448, 832, 1088)):
        _banner(scene, x, 230, 150, _CLOTHS[index // 2])
    for x in (64, 320, 576, 704, 960, 1216):
        _torch(scene, x, 415)
    scene.motes(24)


def _grotto(scene):
    """Rings of rock that recede to a light."""
    scene.rect(0, 0, WIDTH, HEIGHT, scene.haze)
    scene.glow(660, 360, 380, opacity=0.9)
    for ring, depth in enumerate((0.2, 0.38, 0.56, 0.74, 0.92)):
        opening = []
        for step in range(90):
            angle = step * math.tau / 90
            hangs = math.sin(angle) < -0.3 and step % 2 and scene.chance.random() < 0.6
            x = 640 + (210 + ring * 125) * math.cos(angle) * scene.between(0.96, 1.04)
            y = 380 + (150 + ring * 66) * math.sin(angle) + hangs * scene.between(20, 50 + ring * 20)
            opening.append(f"{x:.0f} {y + scene.between(-7, 7):.0f}")
        scene.add(tag("path", d=f"M-9-9H{WIDTH + 9}V{HEIGHT + 9}H-9zM{'L'.join(opening)}z", fill_rule="evenodd",
                      fill=scene.canvas.radial((0.2, scene.tone(depth - 0.08)), (1, scene.tone(depth + 0.12))),
                      stroke=scene.lit(depth, 0.12), stroke_width=2))
    landscapes.ground(scene, scene.tone(0.5), grass=False)


def _crystals(scene, x, base, size, colour):
    scene.glow(x, base - size * 0.4, size * 2, colour, 0.5)
    for lean, share in ((-42, 0.55), (38, 0.62), (-17, 0.82), (8, 1)):
        faces = (tag("path", d=f"M0 0H{side * 0.09}L{side * 0.15} -.75L0 -1z", fill=fill) for side, fill in (
            (-1, scene.canvas.linear(mix(colour, "#ffffff", 0.7), colour)),
            (1, scene.canvas.linear(colour, mix(colour, scene.shade, 0.7)))))
        scene.add(tag("g", *faces, transform=f"translate({x:.0f} {base}) rotate({lean}) scale({size * share:.0f})"))


def cave(scene):
    _grotto(scene)
    for x, base, size in ((400, 495, 50), (905, 500, 66), (215, 530, 100), (1120, 560, 130), (60, 640, 160)):
        _crystals(scene, x + scene.between(-25, 25), base, size, scene.chance.choice((scene.light, "#b07aff")))
    scene.mist(500, 0.25)
    scene.motes(30)


def mine(scene):
    _grotto(scene)
    for half, top, width, base in ((270, 215, 20, 500), (480, 70, 38, 570)):
        timber = scene.canvas.linear("#6b4526", "#2a180e", x=1, y=0.3)
        for side in (-1, 1):
            scene.rect(640 + side * half - width / 2, top, width, base - top, timber)
            _torch(scene, 640 + side * half, top + 130)
        scene.rect(640 - half - width, top - width, 2 * (half + width), width * 1.1, timber)
    for x, base, size in ((270, 530, 56), (1020, 540, 70), (60, 640, 110)):
        _crystals(scene, x, base, size, "#f2c14e")
    scene.motes(20)
