#!/usr/bin/env python3
"""Draws the window's two pictures and the application icon from shapes.

    resources/draw_pictures.py                  redraws the files beside it
    resources/draw_pictures.py --icon-png 64 96 also writes lagoral-icon-SIZE.png
                                                 at other sizes

plants.bmp   the strip of aquarium plants under the water surface
             (132 x 30, 24 bits per pixel)
turtle.bmp   the head of a freshwater turtle (90 x 90, 8 bits, 256-colour palette)
lagoral.ico  the application icon: a flaming torch on a pillar before a building
             with columns (32 x 32, 16 colours, transparent background)

The desktop's copies of the icon (installed into the hicolor theme):
lagoral-icon-32.png   the pixels of lagoral.ico, transparent where it is
lagoral-icon-48.png, lagoral-icon-128.png, lagoral-icon-256.png
                      the same shapes drawn smooth at 48, 128 and 256 pixels
lagoral-icon.svg      the same shapes as vector paths, for any size

Only the standard library is used. Every random choice comes from a seeded
generator, so a redraw gives the same bytes.
"""
import argparse
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


# --- a small floating-point canvas ----------------------------------------

class Canvas:
    """RGBA pixels in 0..1, drawn in picture units times `scale` samples."""

    def __init__(self, width, height, scale=1, background=(0, 0, 0, 0)):
        self.w = int(round(width * scale))
        self.h = int(round(height * scale))
        self.scale = scale
        self.px = [list(background) for _ in range(self.w * self.h)]

    def _blend(self, i, rgb, alpha=1.0):
        p = self.px[i]
        for c in range(3):
            p[c] = p[c] * (1 - alpha) + rgb[c] * alpha
        p[3] = p[3] * (1 - alpha) + alpha

    def fill(self, inside, colour, bbox=None, alpha=1.0):
        """Paints every sample whose centre (in picture units) is inside.
        colour is an RGB tuple or a function (x, y) -> RGB."""
        s = self.scale
        x0, y0, x1, y1 = bbox if bbox else (0, 0, self.w / s, self.h / s)
        i0, i1 = max(0, int(math.floor(x0 * s))), min(self.w, int(math.ceil(x1 * s)))
        j0, j1 = max(0, int(math.floor(y0 * s))), min(self.h, int(math.ceil(y1 * s)))
        shade = colour if callable(colour) else None
        for j in range(j0, j1):
            y = (j + 0.5) / s
            row = j * self.w
            for i in range(i0, i1):
                x = (i + 0.5) / s
                if inside(x, y):
                    self._blend(row + i, shade(x, y) if shade else colour, alpha)

    def ellipse(self, cx, cy, rx, ry, colour, angle=0.0, alpha=1.0):
        ca, sa = math.cos(angle), math.sin(angle)
        r = max(rx, ry)

        def inside(x, y):
            dx, dy = x - cx, y - cy
            u, v = dx * ca + dy * sa, -dx * sa + dy * ca
            return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0
        self.fill(inside, colour, (cx - r, cy - r, cx + r, cy + r), alpha)

    def polygon(self, pts, colour, alpha=1.0):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.fill(lambda x, y: inside_polygon(pts, x, y), colour,
                  (min(xs), min(ys), max(xs), max(ys)), alpha)

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        self.fill(lambda x, y: True, colour, (x0, y0, x1, y1), alpha)

    def stroke(self, pts, w0, w1, colour, alpha=1.0):
        """A polyline whose width runs from w0 at its start to w1 at its end."""
        total = sum(math.dist(pts[k], pts[k + 1]) for k in range(len(pts) - 1)) or 1.0
        done = 0.0
        for k in range(len(pts) - 1):
            (ax, ay), (bx, by) = pts[k], pts[k + 1]
            seg = math.dist(pts[k], pts[k + 1]) or 1e-9
            wa = w0 + (w1 - w0) * done / total
            wb = w0 + (w1 - w0) * (done + seg) / total
            done += seg
            r = max(wa, wb) / 2

            def inside(x, y, ax=ax, ay=ay, bx=bx, by=by, seg=seg, wa=wa, wb=wb):
                t = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / (seg * seg)
                t = min(1.0, max(0.0, t))
                px, py = ax + t * (bx - ax), ay + t * (by - ay)
                return math.hypot(x - px, y - py) <= (wa + (wb - wa) * t) / 2
            self.fill(inside, colour, (min(ax, bx) - r, min(ay, by) - r,
                                       max(ax, bx) + r, max(ay, by) + r), alpha)

    def reduced(self, block):
        """Averages each block x block of samples into one pixel (RGBA 0..255)."""
        s, w, h = block, self.w // block, self.h // block
        out = []
        for j in range(h):
            for i in range(w):
                acc = [0.0, 0.0, 0.0, 0.0]
                for dj in range(s):
                    for di in range(s):
                        p = self.px[(j * s + dj) * self.w + i * s + di]
                        for c in range(3):
                            acc[c] += p[c] * p[3]
                        acc[3] += p[3]
                a = acc[3] / (s * s)
                rgb = [acc[c] / acc[3] if acc[3] else 0.0 for c in range(3)]
                out.append(tuple(int(round(255 * min(1.0, max(0.0, v)))) for v in rgb + [a]))
        return w, h, out


def inside_polygon(pts, x, y):
    inside = False
    n = len(pts)
    for k in range(n):
        (ax, ay), (bx, by) = pts[k], pts[(k + 1) % n]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def rgb(r, g, b):
    return (r / 255, g / 255, b / 255)


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(a[c] + (b[c] - a[c]) * t for c in range(3))


# --- file formats ----------------------------------------------------------

def bmp_24(width, height, pixels):
    stride = (width * 3 + 3) & ~3
    rows = b''
    for j in reversed(range(height)):
        row = b''.join(bytes((p[2], p[1], p[0])) for p in pixels[j * width:(j + 1) * width])
        rows += row + b'\0' * (stride - len(row))
    return bmp_headers(width, height, 24, 0, rows)


def bmp_8(width, height, indices, palette):
    stride = (width + 3) & ~3
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    rows = b''
    for j in reversed(range(height)):
        row = bytes(indices[j * width:(j + 1) * width])
        rows += row + b'\0' * (stride - len(row))
    return bmp_headers(width, height, 8, len(palette), table + rows)


def bmp_headers(width, height, bits, colours, body):
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0,
                       len(body) - colours * 4, 2835, 2835, colours, 0)
    offset = 14 + 40 + colours * 4
    return struct.pack('<2sIHHI', b'BM', 14 + 40 + len(body), 0, 0, offset) + info + body


def ico_4bit(size, indices, opaque, palette):
    stride = size // 2
    xor = b''
    mask = b''
    for j in reversed(range(size)):
        row = indices[j * size:(j + 1) * size]
        xor += bytes((row[i] << 4) | row[i + 1] for i in range(0, size, 2))
        bits = 0
        for i in range(size):
            bits = (bits << 1) | (0 if opaque[j * size + i] else 1)
        mask += bits.to_bytes(size // 8, 'big') + b'\0' * ((4 - size // 8 % 4) % 4)
    assert len(xor) == stride * size
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    image = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0,
                        len(xor) + len(mask), 0, 0, 0, 0) + table + xor + mask
    head = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', size % 256, size % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return head + entry + image


def png_rgba(width, height, pixels):
    return png(width, height, 6, [b''.join(bytes(p) for p in pixels[j * width:(j + 1) * width])
                                  for j in range(height)])


def png_rgb(width, height, pixels):
    return png(width, height, 2, [b''.join(bytes(p[:3]) for p in pixels[j * width:(j + 1) * width])
                                  for j in range(height)])


def png_indexed(width, height, indices, palette):
    table = b''.join(bytes(c) for c in palette)
    return png(width, height, 3, [bytes(indices[j * width:(j + 1) * width]) for j in range(height)],
               palette=table)


def png(width, height, colour_type, rows, palette=None):
    raw = b''.join(b'\0' + row for row in rows)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0))
            + (chunk(b'PLTE', palette) if palette else b'')
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def median_cut(colours, count):
    """A palette of at most `count` colours for the given RGB tuples."""
    boxes = [list(colours)]
    while len(boxes) < count:
        best, best_range, axis = None, 0, 0
        for k, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for c in range(3):
                vals = [p[c] for p in box]
                spread = (max(vals) - min(vals)) * math.sqrt(len(box))
                if spread > best_range:
                    best, best_range, axis = k, spread, c
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda p: p[axis])
        mid = len(box) // 2
        boxes += [box[:mid], box[mid:]]
    palette = [tuple(int(round(sum(p[c] for p in box) / len(box))) for c in range(3))
               for box in boxes]
    return palette + [(0, 0, 0)] * (count - len(palette))


def nearest(palette, colour, cache):
    if colour not in cache:
        cache[colour] = min(range(len(palette)), key=lambda k: sum(
            (palette[k][c] - colour[c]) ** 2 for c in range(3)))
    return cache[colour]


# --- the plant strip --------------------------------------------------------

PLANTS_W, PLANTS_H = 132, 30


def draw_plants():
    rnd = random.Random(2002)
    cv = Canvas(PLANTS_W, PLANTS_H, scale=4)
    deep, shallow = rgb(18, 64, 52), rgb(52, 128, 120)
    cv.fill(lambda x, y: True, lambda x, y: mix(shallow, deep, (y - 3) / 27))

    def surface(x):
        return 3.2 + 0.7 * math.sin(x * 0.33) + 0.35 * math.sin(x * 0.97 + 1.3)
    bright, sky = rgb(236, 252, 250), rgb(132, 214, 222)
    cv.fill(lambda x, y: y <= surface(x), lambda x, y: mix(bright, sky, y / 4.2))
    # glints under the surface
    for _ in range(26):
        x = rnd.uniform(0, PLANTS_W)
        cv.stroke([(x, surface(x) + 1.0), (x + rnd.uniform(1.5, 4), surface(x) + 1.1)],
                  0.5, 0.3, rgb(190, 240, 236), alpha=0.7)

    greens = [rgb(24, 92, 30), rgb(34, 118, 36), rgb(58, 142, 40), rgb(92, 166, 42),
              rgb(128, 186, 48), rgb(166, 204, 62)]

    def blade(x, height, lean, colour, width):
        top = PLANTS_H - height
        pts = [(x + lean * (max(0.0, PLANTS_H - y) / height) ** 1.6, y)
               for y in [PLANTS_H + 1 - k * (height + 1) / 6 for k in range(7)]]
        pts[-1] = (pts[-1][0], top)
        cv.stroke(pts, width, 0.4, colour)
        cv.stroke([(p[0] - width * 0.15, p[1]) for p in pts[:-1]], width * 0.25, 0.15,
                  mix(colour, rgb(230, 250, 140), 0.35), alpha=0.6)

    def stem_plant(x, height, colour, leaf):
        sway = rnd.uniform(-3, 3)
        top = PLANTS_H - height
        y = PLANTS_H + 1.0
        pts = []
        while y > top:
            pts.append((x + sway * math.sin((PLANTS_H - y) / height * 2.2), y))
            y -= 1.5
        cv.stroke(pts, 0.8, 0.5, mix(colour, rgb(40, 60, 20), 0.3))
        # alternate leaves, rising and curling: a feathery stem, not a ladder
        for k, (sx, sy) in enumerate(pts[2:]):
            side = 1 if k % 2 else -1
            length = leaf * rnd.uniform(0.7, 1.15)
            ang = -math.pi / 2 + side * rnd.uniform(0.6, 1.25)
            mx, my = sx + length * 0.55 * math.cos(ang), sy + length * 0.55 * math.sin(ang)
            ex = sx + length * math.cos(ang + side * 0.35)
            ey = sy + length * math.sin(ang + side * 0.35) - 0.3
            cv.stroke([(sx, sy), (mx, my), (ex, ey)], 0.9, 0.25,
                      mix(colour, rgb(200, 230, 90), rnd.uniform(0, 0.35)))

    def sword(x, height, lean, colour):
        base = (x, PLANTS_H + 1)
        tipx, tipy = x + lean, PLANTS_H - height
        cx, cy = (base[0] + tipx) / 2, (base[1] + tipy) / 2
        ang = math.atan2(tipy - base[1], tipx - base[0])
        half = math.dist(base, (tipx, tipy)) / 2
        cv.ellipse(cx, cy, half, 1.9, colour, angle=ang)
        cv.stroke([base, (tipx, tipy)], 0.5, 0.2, mix(colour, rgb(30, 70, 20), 0.5))

    # back row: darker and muted
    for x in range(-2, PLANTS_W + 4, 3):
        blade(x + rnd.uniform(-1, 1), rnd.uniform(18, 27), rnd.uniform(-5, 5),
              mix(greens[rnd.randrange(3)], deep, 0.35), rnd.uniform(1.2, 1.8))
    for x in range(4, PLANTS_W, 11):
        stem_plant(x + rnd.uniform(-2, 2), rnd.uniform(20, 27), greens[rnd.randrange(1, 4)], 2.6)
    # middle row
    for x in range(0, PLANTS_W + 6, 7):
        sword(x + rnd.uniform(-2, 2), rnd.uniform(12, 20), rnd.uniform(-6, 6),
              greens[rnd.randrange(2, 6)])
    for x in range(9, PLANTS_W, 13):
        stem_plant(x + rnd.uniform(-2, 2), rnd.uniform(14, 24), greens[rnd.randrange(3, 6)], 2.2)
    # front row: short bright grass
    for x in range(-1, PLANTS_W + 2, 2):
        blade(x + rnd.uniform(-0.8, 0.8), rnd.uniform(5, 12), rnd.uniform(-3, 3),
              greens[rnd.randrange(3, 6)], rnd.uniform(1.0, 1.5))
    return cv.reduced(4)


# --- the turtle head --------------------------------------------------------

TURTLE = 90


def draw_turtle():
    rnd = random.Random(40)
    cv = Canvas(TURTLE, TURTLE, scale=4)
    light_brown, dark_brown = rgb(132, 92, 52), rgb(78, 50, 26)

    # mottled ground: soft spots of lighter and darker brown
    spots = [(rnd.uniform(0, 90), rnd.uniform(0, 90), rnd.uniform(3, 9), rnd.uniform(-1, 1))
             for _ in range(70)]

    def ground(x, y):
        t = 0.55 * (x + y) / 180 + 0.25
        for sx, sy, r, sign in spots:
            d = math.hypot(x - sx, y - sy)
            if d < r:
                t += 0.10 * sign * (1 - d / r)
        return mix(light_brown, dark_brown, t)
    cv.fill(lambda x, y: True, ground)

    # the head: cranium, snout, lower jaw and the neck running off to the right
    parts = [('e', 43, 41.5, 32, 16.5, -0.10), ('e', 17.5, 46.5, 11.5, 10, 0.22),
             ('e', 41, 54, 25, 9.5, 0.06), ('p', [(44, 32), (92, 34), (92, 92), (58, 92), (40, 58)])]

    def in_head(x, y, grow=0.0):
        for p in parts:
            if p[0] == 'e':
                _, cx, cy, rx, ry, a = p
                ca, sa = math.cos(a), math.sin(a)
                u, v = (x - cx) * ca + (y - cy) * sa, -(x - cx) * sa + (y - cy) * ca
                if (u / (rx + grow)) ** 2 + (v / (ry + grow)) ** 2 <= 1:
                    return True
            elif inside_polygon(p[1], x, y) or (grow and any(
                    inside_polygon(p[1], x + dx, y + dy)
                    for dx, dy in ((grow, 0), (-grow, 0), (0, grow), (0, -grow)))):
                return True
        return False

    # a soft shadow on the ground, then a dark rim, then the skin
    cv.fill(lambda x, y: in_head(x - 2.5, y - 3), rgb(40, 26, 12), alpha=0.45)
    cv.fill(lambda x, y: in_head(x, y, 1.2), rgb(14, 30, 12))
    skin_top, skin_low = rgb(70, 108, 48), rgb(24, 52, 22)

    def skin(x, y):
        shade = (y - 26) / 52 + 0.15 * math.sin(x * 0.4) * math.sin(y * 0.35)
        return mix(skin_top, skin_low, shade)
    cv.fill(in_head, skin)

    # pale yellow stripes: each a curve y = f(x), drawn only on the skin
    stripe = rgb(226, 222, 128)

    def stripes(x, y):
        curves = [
            (10, 58, lambda x: 44 - 0.12 * (x - 10) - 0.003 * (x - 10) ** 2, 1.3),  # above the eye
            (8, 92, lambda x: 49.5 + 0.06 * (x - 8), 1.4),                              # cheek
            (12, 92, lambda x: 56 + 0.18 * (x - 12), 1.6),                              # jaw
            (20, 92, lambda x: 60.5 + 0.32 * (x - 20), 1.3),                            # chin
            (46, 92, lambda x: 37 + 0.10 * (x - 46), 1.2),                              # nape
            (48, 92, lambda x: 68 + 0.50 * (x - 48), 1.5),                              # neck
            (52, 92, lambda x: 77 + 0.55 * (x - 52), 1.2),
            (60, 92, lambda x: 46 + 0.16 * (x - 60), 1.1),
        ]
        for x0, x1, f, w in curves:
            if x0 <= x <= x1 and abs(y - f(x)) <= w / 2:
                return True
        return False
    cv.fill(lambda x, y: in_head(x, y, -0.6) and stripes(x, y), lambda x, y: mix(
        stripe, rgb(150, 150, 70), (y - 30) / 80))

    # the orange-red patch behind the eye, with a darker edge
    cv.ellipse(52, 40.5, 9.5, 3.6, rgb(120, 30, 14), angle=0.12)
    cv.ellipse(52, 40.5, 8.6, 2.8, rgb(226, 74, 34), angle=0.12)
    cv.ellipse(50, 39.6, 5.5, 1.1, rgb(246, 128, 70), angle=0.12)

    # the eye: dark ring, yellow-green iris, black pupil and a glint
    cv.ellipse(31, 39, 6.3, 5.6, rgb(16, 28, 12))
    cv.ellipse(31, 39, 5.0, 4.4, rgb(196, 186, 78))
    cv.ellipse(30.5, 39.2, 2.8, 2.9, rgb(8, 8, 6))
    cv.ellipse(29.2, 37.8, 0.9, 0.9, rgb(255, 255, 240))

    # nostril and the line of the mouth
    cv.ellipse(10.0, 42.5, 1.0, 0.8, rgb(10, 18, 8))
    cv.stroke([(7.0, 51.5), (14, 53.5), (24, 55.2), (32, 56.2)], 1.2, 0.6, rgb(14, 26, 10))
    # light on the top of the head and the snout
    cv.ellipse(36, 31.5, 12, 2.2, rgb(150, 180, 100), angle=-0.12, alpha=0.35)
    cv.ellipse(14, 40, 4, 1.6, rgb(150, 180, 100), angle=-0.5, alpha=0.35)

    w, h, px = cv.reduced(4)
    colours = [p[:3] for p in px]
    palette = median_cut(colours, 256)
    cache = {}
    return w, h, [nearest(palette, c, cache) for c in colours], palette


# --- the application icon ---------------------------------------------------

# The sixteen colours of the standard palette.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, MAROON, OLIVE, SILVER, GREY, RED, YELLOW, WHITE = 0, 1, 3, 7, 8, 9, 11, 15


def icon_shapes():
    """The design on a 32-unit grid, back to front: (kind, geometry, colour)."""
    s = []

    def rect(x0, y0, x1, y1, c):
        s.append(('rect', (x0, y0, x1, y1), c))

    def poly(pts, c):
        s.append(('poly', pts, c))

    # the building: pediment, architrave, columns before a shaded wall, steps
    # three nested triangles of one slope, so the dark edge is a full pixel wide
    def pediment(apex, base, colour):
        half = (base - apex) * 16 / 9
        poly([(16 - half, base), (16, apex), (16 + half, base)], colour)
    pediment(1.6, 11, BLACK)
    pediment(3.4, 10.5, SILVER)
    pediment(5.4, 10.5, WHITE)
    rect(1, 10, 31, 13, BLACK)
    rect(2, 10, 30, 12, WHITE)
    rect(2, 12, 30, 13, GREY)
    rect(2, 13, 30, 26, GREY)
    for x in (3, 7, 22, 26):
        rect(x, 13, x + 3, 26, BLACK)
        rect(x, 13, x + 1, 26, WHITE)
        rect(x + 1, 13, x + 2, 26, SILVER)
    rect(0, 25, 32, 32, BLACK)
    rect(1, 26, 31, 28, SILVER)
    rect(1, 26, 31, 27, WHITE)
    rect(0, 28, 32, 31, GREY)
    rect(0, 28, 32, 29, SILVER)
    # the pillar in front, with capital and base
    rect(11, 15, 21, 31, BLACK)
    rect(11, 15, 21, 17, WHITE)
    rect(12, 16, 20, 17, SILVER)
    rect(12, 17, 20, 29, BLACK)
    rect(13, 17, 19, 29, SILVER)
    rect(13, 17, 15, 29, WHITE)
    rect(17, 17, 19, 29, GREY)
    rect(11, 29, 21, 31, WHITE)
    rect(12, 30, 21, 31, GREY)
    # the torch: a bowl on the pillar and its flame
    poly([(10, 11), (22, 11), (19.5, 15.5), (12.5, 15.5)], BLACK)
    poly([(11.5, 12), (20.5, 12), (18.8, 15), (13.2, 15)], OLIVE)
    rect(11.5, 11.7, 20.5, 12.7, YELLOW)
    poly([(16, 0), (18.5, 4), (21, 6.5), (20.5, 10), (18.8, 12), (13.2, 12), (11.5, 10),
          (11.5, 7), (13, 4.5), (14, 6.5)], MAROON)
    poly([(16, 1.2), (17.8, 4.6), (20, 7), (19.6, 9.8), (18.2, 11.6), (13.8, 11.6),
          (12.4, 9.8), (12.4, 7.4), (13.4, 5.6), (14.4, 7.6)], RED)
    poly([(16.4, 4), (18.6, 7.6), (18.4, 10), (17.2, 11.6), (14.8, 11.6), (13.6, 10),
          (14, 8), (15, 9)], YELLOW)
    poly([(16.2, 7.5), (17.2, 9.4), (16.8, 11.6), (15.2, 11.6), (15, 10)], WHITE)
    return s


def draw_icon(size, samples):
    """The icon at `size` pixels; samples per pixel side (1: crisp, in the
    palette's colours only)."""
    cv = Canvas(32, 32, scale=size * samples / 32)
    for kind, geo, colour in icon_shapes():
        c = rgb(*VGA[colour])
        if kind == 'rect':
            x0, y0, x1, y1 = geo
            cv.fill(lambda x, y, g=geo: g[0] <= x < g[2] and g[1] <= y < g[3], c,
                    (x0, y0, x1, y1))
        else:
            cv.polygon(geo, c)
    return cv.reduced(samples)


# The window's face colour (clBtnFace), behind the maskable icon.
FACE = (0xd4, 0xd0, 0xc8)


def maskable_icon(size):
    """The icon on a full square of the face colour, small enough that its
    corners stay inside the circle of 80 % of the side that every launcher's
    mask keeps."""
    inner = int(size * 0.8 / 2 ** 0.5) // 32 * 32
    _, _, px = draw_icon(inner, 4)
    at = (size - inner) // 2
    out = [FACE + (255,)] * (size * size)
    for y in range(inner):
        for x in range(inner):
            r, g, b, a = px[y * inner + x]
            if a:
                k = (at + y) * size + at + x
                out[k] = tuple((c * a + f * (255 - a)) // 255 for c, f in zip((r, g, b), FACE)) + (255,)
    return out


def icon_svg():
    """The design as SVG: the shapes of icon_shapes() in the same order and
    colours, on the same 32-unit grid."""
    def num(v):
        return f'{v:g}'
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 32 32">',
             '  <title>Lagoral</title>']
    for kind, geo, colour in icon_shapes():
        fill = '#%02x%02x%02x' % VGA[colour]
        if kind == 'rect':
            x0, y0, x1, y1 = geo
            lines.append(f'  <rect x="{num(x0)}" y="{num(y0)}" width="{num(x1 - x0)}" '
                         f'height="{num(y1 - y0)}" fill="{fill}"/>')
        else:
            points = ' '.join(f'{num(x)},{num(y)}' for x, y in geo)
            lines.append(f'  <polygon points="{points}" fill="{fill}"/>')
    lines.append('</svg>')
    return ('\n'.join(lines) + '\n').encode()


ICON_SIZES = (48, 128, 256)


def write(path, data):
    with open(path, 'wb') as f:
        f.write(data)
    print('wrote', os.path.relpath(path))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--out', default=HERE, help='folder to write to (default: beside this script)')
    ap.add_argument('--icon-png', type=int, nargs='*', default=[], metavar='SIZE',
                    help='also write the icon design as an RGBA PNG of SIZE x SIZE pixels at these sizes')
    ap.add_argument('--maskable-png', type=int, nargs='*', default=[], metavar='SIZE',
                    help='also write lagoral-icon-maskable-SIZE.png: the icon inside the safe '
                         'circle of a launcher\'s mask, on the window\'s face colour')
    ap.add_argument('--pictures-png', action='store_true',
                    help='also write the two pictures as plants.png and turtle.png, the same '
                         'pixels (the web page\'s copies: smaller, and PNG is what browsers expect)')
    args = ap.parse_args()

    w, h, px = draw_plants()
    write(os.path.join(args.out, 'plants.bmp'), bmp_24(w, h, px))
    if args.pictures_png:
        write(os.path.join(args.out, 'plants.png'), png_rgb(w, h, px))

    w, h, idx, pal = draw_turtle()
    write(os.path.join(args.out, 'turtle.bmp'), bmp_8(w, h, idx, pal))
    if args.pictures_png:
        write(os.path.join(args.out, 'turtle.png'), png_indexed(w, h, idx, pal))

    size, _, px = draw_icon(32, 1)
    index = {tuple(c): k for k, c in enumerate(VGA)}
    idx = [index[p[:3]] if p[3] else 0 for p in px]
    write(os.path.join(args.out, 'lagoral.ico'), ico_4bit(32, idx, [p[3] > 0 for p in px], VGA))

    # the 32-pixel copy is the icon itself, pixel for pixel
    write(os.path.join(args.out, 'lagoral-icon-32.png'), png_rgba(size, size, px))
    for n in sorted(set(ICON_SIZES) | (set(args.icon_png) - {32})):
        w, h, smooth = draw_icon(n, 4)
        write(os.path.join(args.out, f'lagoral-icon-{n}.png'), png_rgba(w, h, smooth))
    write(os.path.join(args.out, 'lagoral-icon.svg'), icon_svg())
    for n in args.maskable_png:
        write(os.path.join(args.out, f'lagoral-icon-maskable-{n}.png'), png_rgba(n, n, maskable_icon(n)))


if __name__ == '__main__':
    main()
