"""The outdoor themes and the layers that they are painted from."""
import math

from .palettes import mix
from .scene import FLOOR, HEIGHT, WIDTH
from .svg import polygon, tag, twinkle


def sky(scene, zenith, stars=0, clouds=6):
    scene.rect(0, 0, WIDTH, HEIGHT, scene.canvas.linear((0, zenith), (0.42, scene.haze), (0.62, scene.lit(0, 0.45))))
    for index in range(stars):
        x, y = scene.between(0, WIDTH), scene.between(0, 1) ** 1.5 * 340
        scene.add(twinkle(x, y, scene.between(4, 7), fill="#fff", fill_opacity=0.8) if index % 14 == 0 else
                  tag("circle", cx=x, cy=y, r=scene.between(0.5, 1.3), fill="#fff",
                      fill_opacity=scene.between(0.2, 0.8)))
    for x in scene.spread(clouds):
        y = scene.between(50, 270)
        for _ in range(5):
            scene.glow(x + scene.between(-110, 110), y + scene.between(-16, 16), scene.between(90, 220),
                       scene.lit(0, 0.55), 0.26, scene.between(0.07, 0.16))


def orb(scene, y, radius, craters=False):
    x = scene.chance.choice((0.27, 0.7, 0.78)) * WIDTH
    scene.glow(x, y, radius * 9, opacity=0.42)
    scene.glow(x, y, radius * 2.6, opacity=0.9)
    scene.add(tag("circle", cx=x, cy=y, r=radius, fill=mix(scene.light, "#ffffff", 0.55)))
    for dx, dy, size in ((-0.35, -0.25, 0.22), (0.3, 0.3, 0.28), (0.3, -0.45, 0.12), (-0.3, 0.5, 0.1)) * craters:
        scene.add(tag("circle", cx=x + dx * radius, cy=y + dy * radius, r=size * radius, fill=scene.haze, opacity=0.13))


def mountains(scene, y, height, depth, shine=0.2, peaks=7):
    line = scene.skyline(y, height, 0.75, peaks)
    scene.fill_below(line, scene.canvas.linear((0, scene.tone(depth + 0.1)), (0.55, scene.tone(depth - 0.08))))
    face = scene.canvas.linear((0, scene.light, shine), (0.85, scene.light, 0))
    span = len(line) // peaks
    for start in range(0, peaks, 2):
        summit = min(range(start * span, min(len(line), (start + 2) * span)), key=lambda at: line[at][1])
        x, top = line[summit]
        spur = [(x + scene.between(-24, 10) + step * 5, top + (y - top) * step / 6) for step in range(1, 8)]
        scene.add(polygon(line[start * span:summit + 1] + spur, fill=face))


def hills(scene, y, height, depth):
    phase, length = scene.between(0, 6), scene.between(150, 260)
    line = [(x, y - height * (0.5 + 0.35 * math.sin(x / length + phase) + 0.15 * math.sin(x / 83 + phase * 2)))
            for x in range(0, WIDTH + 1, 16)]
    scene.fill_below(line, scene.canvas.linear((0, scene.lit(depth, 0.14)), (0.25, scene.tone(depth + 0.08))))


def _pine(scene, x, base, height, depth):
    tiers = 9
    left, right = [], []
    for tier in range(1, tiers + 1):
        y = base - height * (1 - 0.9 * tier / tiers)
        for side, sign in ((left, -1), (right, 1)):
            reach = height * 0.24 * (tier / tiers) ** 0.9 * scene.between(0.8, 1.15)
            side += [(x + sign * reach, y + scene.between(0, height * 0.025)),
                     (x + sign * reach * (0.45 if tier < tiers else 0.1), y - height * 0.012)]
    trunk = [(x + height * 0.02, base + 30), (x - height * 0.02, base + 30)]
    scene.add(polygon([(x, base - height), *right, *trunk, *reversed(left)],
                      fill=scene.canvas.linear(scene.lit(depth, 0.07), scene.tone(depth), scene.tone(depth + 0.04), x=1,
                                               y=0.2)))


def _branch(scene, x, y, angle, length, width, colour, forks):
    end = x + length * math.sin(angle), y - length * math.cos(angle)
    bend = scene.between(-0.2, 0.2) * length
    scene.add(tag("path", d=f"M{x:.0f} {y:.0f}Q{(x + end[0]) / 2 + bend:.0f} {(y + end[1]) / 2:.0f} {end[0]:.0f} "
                            f"{end[1]:.0f}", stroke=colour, stroke_width=width, stroke_linecap="round", fill="none"))
    for turn in (-1, 1) if forks else ():
        _branch(scene, *end, angle + turn * scene.between(0.2, 0.75), length * scene.between(0.55, 0.8), width * 0.62,
                colour, forks - 1)


def _dead_tree(scene, x, base, height, depth):
    _branch(scene, x, base + 10, scene.between(-0.12, 0.12), height * 0.38, height * 0.065, scene.tone(depth), 5)


def _oak(scene, x, base, height, depth):
    _branch(scene, x, base + 10, 0, height * 0.4, height * 0.07, scene.tone(depth + 0.08), 2)
    for lift, shine, count in ((0.64, 0, 46), (0.72, 0.05, 26), (0.8, 0.1, 12)):
        for _ in range(count):
            angle, reach = scene.between(0, math.tau), scene.between(0, 1) ** 0.5 * height * (0.33 - shine * 1.4)
            scene.add(tag("circle", cx=x + reach * math.cos(angle),
                          cy=base - height * lift + reach * math.sin(angle) * 0.6,
                          r=height * scene.between(0.035, 0.085), fill=scene.lit(depth, shine)))


def trees(scene, draw, base, height, depth, count):
    for x in scene.spread(count):
        draw(scene, x, base + scene.between(0, 14), height * scene.between(0.6, 1.1),
             depth + scene.between(-0.03, 0.03))


def wings(scene, draw, height):
    """Near trees at both edges, which frame the stage."""
    for x, share, depth in ((130, 0.68, 0.84), (WIDTH - 140, 0.72, 0.84), (5, 1, 0.97), (WIDTH - 10, 1, 0.97)):
        draw(scene, x + scene.between(-20, 20), 330 + 330 * share, height * share, depth)


def props(scene, names, base, size, depth, count):
    for x in scene.spread(count):
        scene.prop(scene.chance.choice(names), x, base + scene.between(0, 12), size * scene.between(0.65, 1.1),
                   scene.tone(depth))


def ground(scene, colour, grass=True):
    scene.fill_below(scene.skyline(FLOOR + 8, 16, 0.5), scene.canvas.linear(
        mix(colour, scene.haze, 0.3), mix(colour, scene.shade, 0.35), mix(colour, scene.shade, 0.8)))
    scene.glow(WIDTH / 2, FLOOR + 75, 620, mix(colour, scene.light, 0.55), 0.45, 0.13)
    for near in sorted(scene.between(0.04, 1) for _ in range(130)):
        x, y, size = scene.between(0, WIDTH), FLOOR + 8 + near ** 1.5 * 235, 4 + near * 15
        dark, bright = mix(colour, scene.shade, 0.45 + near * 0.45), mix(colour, scene.light, 0.2 - near * 0.15)
        roll = scene.chance.random()
        if roll < 0.4:
            scene.glow(x, y, size * 8, scene.chance.choice((dark, bright)), 0.45, 0.07)
        elif grass and roll < 0.92:
            scene.add(*(polygon([(x + blade - 1.6, y), (x + blade * size / 7, y - size * scene.between(0.5, 1.2)),
                                 (x + blade + 1.6, y)], fill=dark) for blade in (-6, -3, 0, 3, 6)))
        elif roll > 0.82:
            top = [(x - size, y), (x - size * 0.6, y - size * 0.55), (x + size * 0.2, y - size * 0.75)]
            scene.add(polygon([*top, (x + size * 0.8, y - size * 0.35), (x + size, y)], fill=dark),
                      polygon([*top, (x - size * 0.1, y - size * 0.25)], fill=bright, opacity=0.5))


def _building(scene, x, base, width, height, roof, depth):
    scene.rect(x - width / 2, base - height, width, height + 60,
               scene.canvas.linear(scene.lit(depth, 0.1), scene.tone(depth), x=1, y=0))
    scene.add(polygon([(x - width * 0.62, base - height), (x, base - height - roof), (x + width * 0.62, base - height)],
                      fill=scene.tone(depth + 0.12)))
    for _ in range(2):
        left, top = x + scene.between(-0.3, 0.2) * width, base - height * scene.between(0.4, 0.88)
        scene.glow(left + 3, top + 5, 18, "#ffc060", 0.6)
        scene.rect(left, top, 6, 10, "#ffdc8c", rx=2)


def keep(scene, x, base, depth):
    scene.rect(x - 170, base - 85, 340, 150, scene.tone(depth + 0.05))
    for left in range(-170, 170, 20):
        scene.rect(x + left, base - 95, 11, 12, scene.tone(depth + 0.05))
    for offset, height in ((0, 235), (-58, 180), (62, 165), (-165, 115), (165, 125), (-105, 100)):
        _building(scene, x + offset, base, scene.between(34, 48), height, scene.between(50, 75), depth)


def meadow(scene):
    sky(scene, "#2c5c9e", clouds=9)
    orb(scene, 150, 34)
    mountains(scene, 400, 190, 0.16, 0.45)
    hills(scene, 450, 70, 0.32)
    trees(scene, _oak, 465, 90, 0.48, 14)
    scene.mist(470, 0.3)
    ground(scene, "#5c9445")
    wings(scene, _oak, 600)
    scene.motes(16, top=340)


def dusk(scene):
    sky(scene, "#2a1a52", stars=40, clouds=9)
    orb(scene, 270, 52)
    mountains(scene, 420, 150, 0.22)
    hills(scene, 465, 60, 0.45)
    trees(scene, _oak, 478, 110, 0.62, 9)
    ground(scene, "#5e3a4e")
    wings(scene, _oak, 560)
    scene.motes(20, top=340)


def night(scene):
    sky(scene, "#0c0c2e", stars=170)
    orb(scene, 140, 52, craters=True)
    mountains(scene, 400, 200, 0.22)
    keep(scene, WIDTH * scene.chance.choice((0.33, 0.6)), 440, 0.42)
    scene.mist(440)
    trees(scene, _pine, 465, 110, 0.52, 46)
    scene.mist(480, 0.35)
    trees(scene, _pine, 490, 170, 0.72, 13)
    ground(scene, "#2f2c5c")
    wings(scene, _pine, 640)
    scene.motes(26, "#ffe08a", 360)


def forest(scene):
    sky(scene, "#1d4a4c", clouds=3)
    scene.glow(WIDTH * 0.55, 190, 520, opacity=0.7)
    for base, height, depth, count in ((430, 260, 0.14, 30), (455, 330, 0.32, 17), (485, 420, 0.56, 8)):
        trees(scene, _pine, base, height, depth, count)
        scene.mist(base, 0.45)
    ground(scene, "#35683c")
    for x in scene.spread(5):
        scene.shaft(x * 0.6 + 380, -10, scene.between(25, 70), -260, 620, 0.13)
    wings(scene, _oak, 760)
    scene.motes(36)


def mountain(scene):
    sky(scene, "#25306b", clouds=9)
    orb(scene, 120, 30)
    for y, height, depth in ((370, 290, 0.14), (440, 210, 0.34), (490, 110, 0.55)):
        mountains(scene, y, height, depth, 0.6 - depth * 0.8)
        scene.mist(y + 20)
    ground(scene, "#5c5c72", grass=False)
    wings(scene, _pine, 480)


def desert(scene):
    sky(scene, "#5a3a78", clouds=4)
    orb(scene, 190, 58)
    for x in scene.spread(3):
        size = scene.between(90, 190)
        scene.add(polygon([(x - size * 1.2, 440), (x, 440 - size), (x + size * 1.2, 440)], fill=scene.tone(0.3)),
                  polygon([(x - size * 1.2, 440), (x, 440 - size), (x + size * 0.3, 440)], fill=scene.lit(0.15, 0.2)))
    hills(scene, 450, 60, 0.2)
    hills(scene, 490, 60, 0.36)
    props(scene, ("cactus", "palm-tree"), 488, 95, 0.62, 5)
    ground(scene, "#c48a4c", grass=False)


def snow(scene):
    sky(scene, "#16245a", stars=60)
    for x in scene.spread(9):
        scene.glow(x, 130 + 45 * math.sin(x / 170), 190, "#6dffc8", 0.3, 0.45)
    mountains(scene, 410, 260, 0.2, 0.85)
    scene.mist(440)
    trees(scene, _pine, 480, 140, 0.45, 24)
    ground(scene, "#b4cdee", grass=False)
    wings(scene, _pine, 600)
    scene.motes(110, "#ffffff", 0)


def swamp(scene):
    sky(scene, "#16262c")
    orb(scene, 190, 44, craters=True)
    trees(scene, _oak, 440, 170, 0.2, 12)
    scene.mist(440, 0.7)
    trees(scene, _dead_tree, 480, 270, 0.55, 8)
    ground(scene, "#38492c")
    for x in scene.spread(6):
        scene.glow(x, scene.between(520, 660), scene.between(130, 240), opacity=0.35, squash=0.1)
    scene.mist(510, 0.4)
    wings(scene, _dead_tree, 680)
    scene.motes(30, top=280)


def volcano(scene):
    sky(scene, "#1c0a18", clouds=10)
    x = WIDTH * scene.between(0.4, 0.65)
    scene.glow(x, 160, 380, opacity=0.85)
    scene.add(tag("path", d=f"M{x - 520:.0f} 480q380-110 465-310l35 10 30-8 45 2q90 200 465 306z",
                  fill=scene.canvas.linear(scene.tone(0.75), scene.tone(0.4))))
    for drift in (-11, -2, 9):
        points = " ".join(f"{x + drift * (2 + step * step / 7) + scene.between(-8, 8):.0f},{180 + step * 24}"
                          for step in range(11))
        for width, opacity in ((12, 0.2), (3.5, 0.9)):
            scene.add(tag("polyline", points=points, fill="none", stroke=scene.light, stroke_width=width,
                          opacity=opacity, stroke_linejoin="round"))
    scene.mist(450, 0.6)
    mountains(scene, 500, 120, 0.7, peaks=11)
    ground(scene, "#4a2226", grass=False)
    for left in scene.spread(7):
        scene.glow(left, scene.between(510, 680), scene.between(70, 170), "#ff6a1e", 0.8, 0.07)
    scene.motes(60, top=40)


def _column(scene, x, base, height, depth):
    width = 16 + height * 0.08
    top = [(x + width * share, base - height + scene.between(0, width * 0.8)) for share in (-0.5, -0.15, 0.2, 0.5)]
    fill = scene.canvas.linear(scene.tone(depth), scene.lit(depth, 0.16), scene.tone(depth + 0.1), x=1, y=0)
    scene.add(polygon([(x - width / 2, base), *top, (x + width / 2, base)], fill=fill))
    for y in range(int(base), int(base - height + width), -int(width * 1.3)):
        scene.rect(x - width / 2, y, width, 2, scene.tone(depth + 0.2), opacity=0.6)
    scene.rect(x - width * 0.7, base - width * 0.3, width * 1.4, width * 0.6, fill)


def ruins(scene):
    sky(scene, "#232a58", stars=30, clouds=8)
    orb(scene, 220, 46)
    mountains(scene, 420, 150, 0.18)
    props(scene, ("ancient-ruins", "castle-ruins", "greek-temple"), 460, 170, 0.38, 4)
    scene.mist(460)
    trees(scene, _column, 485, 220, 0.56, 9)
    ground(scene, "#55604e")
    wings(scene, _column, 560)
    scene.motes(18)


def graveyard(scene):
    sky(scene, "#0d1226", stars=90, clouds=8)
    orb(scene, 170, 72, craters=True)
    hills(scene, 440, 90, 0.3)
    trees(scene, _dead_tree, 450, 190, 0.45, 6)
    scene.mist(460, 0.6)
    props(scene, ("tombstone", "hasty-grave", "graveyard"), 492, 78, 0.7, 13)
    ground(scene, "#2c3a48")
    scene.mist(530, 0.3)
    wings(scene, _dead_tree, 660)
    scene.motes(18, top=300)


def castle(scene):
    sky(scene, "#1d1544", stars=60, clouds=9)
    orb(scene, 200, 60)
    mountains(scene, 420, 190, 0.2)
    keep(scene, WIDTH / 2, 440, 0.55)
    hills(scene, 480, 50, 0.55)
    trees(scene, _pine, 490, 100, 0.7, 20)
    ground(scene, "#4c3c58")
    wings(scene, _pine, 560)


def village(scene):
    sky(scene, "#2b2a66", stars=40, clouds=8)
    orb(scene, 230, 44)
    mountains(scene, 400, 190, 0.18, 0.35)
    hills(scene, 440, 60, 0.36)
    trees(scene, _oak, 455, 100, 0.48, 12)
    for x in scene.spread(12):
        _building(scene, x, 485, scene.between(52, 84), scene.between(36, 66), scene.between(28, 44), 0.58)
    ground(scene, "#5a6a40")
    wings(scene, _oak, 560)
    scene.motes(22, top=360)
