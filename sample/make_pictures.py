#!/usr/bin/env python3
"""Draws the sample game's pictures and its opening chime, and writes them into the sample folder.

Everything is drawn here from shapes given by signed distances (negative inside), with the edges smoothed over one
pixel, and written as 8-bit RGBA PNG or 16-bit mono WAV with nothing but the standard library. Run it again after a
change: the files are committed, so that packing needs nothing but the packer.
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


# Pictures ------------------------------------------------------------------------------------------------------------

class Picture:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [list(fill) for _ in range(width * height)]  # Straight RGBA, 0 to 1.

    def paint(self, distance, colour, box=None):
        """Lays `colour` (RGBA, or a function of x and y giving one) over the shape where `distance` is negative."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)))):
                px, py = x + 0.5, y + 0.5
                cover = min(1.0, max(0.0, 0.5 - distance(px, py)))
                if cover <= 0:
                    continue
                r, g, b, a = colour(px, py) if callable(colour) else colour
                self.blend(x, y, (r, g, b, a * cover))

    def blend(self, x, y, colour):
        r, g, b, a = colour
        under = self.pixels[y * self.width + x]
        out = a + under[3] * (1 - a)
        if out <= 0:
            return
        for channel, value in enumerate((r, g, b)):
            under[channel] = (value * a + under[channel] * under[3] * (1 - a)) / out
        under[3] = out

    def save(self, path):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                rows.extend(int(round(min(1.0, max(0.0, v)) * 255)) for v in self.pixels[y * self.width + x])

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
        write(path, png + chunk(b"IEND", b""))


def write(path, data):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as file:
        file.write(data)


def hex_colour(text, alpha=1.0):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (1, 3, 5)) + (alpha,)


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def vertical(top, bottom, height):
    return lambda x, y: mix(top, bottom, y / height)


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(cx, cy, radius, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - width / 2


def rounded_box(cx, cy, half_width, half_height, radius):
    def distance(x, y):
        qx = abs(x - cx) - half_width + radius
        qy = abs(y - cy) - half_height + radius
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return distance


def polygon(points):
    def distance(x, y):
        nearest = float("inf")
        inside = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            nearest = min(nearest, math.hypot(x - ax - ex * t, y - ay - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -nearest if inside else nearest
    return distance


def star(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    corners = []
    for index in range(points * 2):
        radius = outer if index % 2 == 0 else inner
        angle = turn + index * math.pi / points
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(corners)


def bounds(cx, cy, half_width, half_height, margin=2):
    return (cx - half_width - margin, cy - half_height - margin, cx + half_width + margin, cy + half_height + margin)


# Words in blocks of a 5 x 7 grid, for the few pictures that carry a word.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


def word(picture, text, cx, cy, cell, colour):
    width = len(text) * 6 * cell - cell
    left, top = cx - width / 2, cy - 3.5 * cell
    for index, letter in enumerate(text):
        for row, line in enumerate(GLYPHS[letter]):
            for column, bit in enumerate(line):
                if bit == "1":
                    x = left + (index * 6 + column + 0.5) * cell
                    y = top + (row + 0.5) * cell
                    half = cell * 0.46
                    picture.paint(rounded_box(x, y, half, half, cell * 0.2), colour, bounds(x, y, half, half))


GOLD_LIGHT = hex_colour("#ffe27a")
GOLD = hex_colour("#f2b233")
GOLD_DARK = hex_colour("#a8641a")
WHITE = (1.0, 1.0, 1.0, 1.0)
INK = hex_colour("#2b1240")


def background(path, top, bottom, glow):
    width, height = 360, 732
    cx, cy = width / 2, height * 0.3

    def colour(x, y):
        distance = math.hypot(x - cx, y - cy)
        light = glow[3] * max(0.0, 1 - distance / 260)
        # Faint rays from the glow, every 0.32 radians around it.
        offset = (math.atan2(y - cy, x - cx) + math.pi / 2 + 0.16) % 0.32 - 0.16
        light += 0.07 * max(0.0, 1 - abs(offset) / 0.05) * min(1.0, distance / 40)
        return mix(mix(top, bottom, y / height), glow[:3] + (1.0,), light)

    picture = Picture(width, height)
    picture.paint(lambda x, y: -1, colour)
    picture.save(path)


def coin(picture, cx, cy, radius):
    picture.paint(circle(cx, cy + radius * 0.06, radius), hex_colour("#5a3008", 0.5), bounds(cx, cy, radius, radius, 8))
    picture.paint(circle(cx, cy, radius), vertical(GOLD_LIGHT, GOLD_DARK, cy * 2), bounds(cx, cy, radius, radius))
    picture.paint(ring(cx, cy, radius * 0.8, radius * 0.07), GOLD_DARK, bounds(cx, cy, radius, radius))
    picture.paint(star(cx, cy, radius * 0.55, radius * 0.24), GOLD_LIGHT, bounds(cx, cy, radius, radius))


def title(path):
    width, height = 512, 220
    picture = Picture(width, height)
    picture.paint(rounded_box(256, 110, 246, 100, 36), vertical(GOLD_LIGHT, GOLD_DARK, height))
    picture.paint(rounded_box(256, 110, 230, 84, 26), hex_colour("#3a1460"))
    symbols = [
        lambda cx, cy: picture.paint(circle(cx, cy, 34), hex_colour("#ff4d6d"), bounds(cx, cy, 36, 36)),
        lambda cx, cy: picture.paint(polygon([(cx, cy - 42), (cx + 34, cy), (cx, cy + 42), (cx - 34, cy)]),
                                     hex_colour("#45c7ff"), bounds(cx, cy, 36, 44)),
        lambda cx, cy: picture.paint(star(cx, cy, 44, 19), hex_colour("#ffd23f"), bounds(cx, cy, 46, 46)),
    ]
    for index, draw in enumerate(symbols):
        cx = 256 + (index - 1) * 148
        picture.paint(rounded_box(cx, 110, 64, 70, 16), vertical(WHITE, hex_colour("#d8d0e8"), height),
                      bounds(cx, 110, 64, 70))
        draw(cx, 110)
    picture.save(path)


def pill(path, width, height, top, bottom, border=None):
    picture = Picture(width, height)
    radius = height / 2
    if border:
        picture.paint(rounded_box(width / 2, height / 2, width / 2 - 1, height / 2 - 1, radius - 1), border)
        picture.paint(rounded_box(width / 2, height / 2, width / 2 - 4, height / 2 - 4, radius - 4),
                      vertical(top, bottom, height))
    else:
        picture.paint(rounded_box(width / 2, height / 2, width / 2 - 1, height / 2 - 1, radius - 1),
                      vertical(top, bottom, height))
    return picture


def glow(path, size):
    picture = Picture(size, size)
    centre = size / 2
    picture.paint(circle(centre, centre, centre - 1), lambda x, y: (1.0, 0.95, 0.7, max(
        0.0, 1 - math.hypot(x - centre, y - centre) / (centre - 1)) ** 1.6))
    picture.paint(star(centre, centre, centre * 0.7, centre * 0.12, points=4), (1, 1, 1, 0.9))
    picture.save(path)


def contact(path):
    picture = Picture(88, 88)
    picture.paint(circle(44, 44, 42), vertical(hex_colour("#7b5cff"), hex_colour("#4a2aa8"), 88))
    picture.paint(rounded_box(44, 40, 22, 15, 8), WHITE)
    picture.paint(polygon([(34, 52), (46, 52), (32, 64)]), WHITE)
    for dot in (34, 44, 54):
        picture.paint(circle(dot, 40, 3.2), hex_colour("#4a2aa8"))
    picture.save(path)


def labelled(path, text, width, height, top, bottom, ink):
    picture = pill(path, width, height, top, bottom, border=hex_colour("#ffffff", 0.85))
    word(picture, text, width / 2, height / 2, cell=height / 12, colour=ink)
    picture.save(path)


def symbol(path, draw):
    picture = Picture(128, 128)
    picture.paint(rounded_box(64, 64, 62, 62, 18), vertical(WHITE, hex_colour("#e2dcef"), 128))
    draw(picture)
    picture.save(path)


def pictures():
    launch = "UI/Launch/"
    background(launch + "launch_bg.png", hex_colour("#2a1650"), hex_colour("#0b2f5e"), hex_colour("#8f6bff", 0.35))
    background(launch + "launch_bg_act.png", hex_colour("#5c1530"), hex_colour("#b8561a"), hex_colour("#ffc46b", 0.35))
    title(launch + "launch_title.png")
    pill(launch + "launch_bar_bg.png", 623, 46, hex_colour("#1a0d2e"), hex_colour("#2e1850"),
         border=hex_colour("#c9a0ff", 0.6)).save(launch + "launch_bar_bg.png")
    pill(launch + "launch_bar_fill.png", 607, 30, GOLD_LIGHT, GOLD_DARK).save(launch + "launch_bar_fill.png")
    glow(launch + "launch_bar_glow.png", 48)
    contact(launch + "launch_contact.png")
    panel = Picture(300, 160)
    panel.paint(rounded_box(150, 80, 148, 78, 22), hex_colour("#ffffff", 0.9))
    panel.paint(rounded_box(150, 80, 144, 74, 19), vertical(hex_colour("#3b2270"), hex_colour("#22123f"), 160))
    panel.save(launch + "launch_panel.png")
    button = pill(launch + "button.png", 180, 60, hex_colour("#fefefe"), hex_colour("#d4cce4"),
                  border=hex_colour("#8f6bff"))
    button.save(launch + "button.png")

    tap = launch + "TapCoins/"
    picture = Picture(220, 220)
    coin(picture, 110, 106, 100)
    picture.save(tap + "coin_button.png")
    picture = Picture(120, 120)
    picture.paint(star(60, 60, 58, 10, points=4), (1, 1, 1, 0.95))
    picture.paint(star(60, 60, 30, 6, points=4, turn=math.pi / 4), (1, 0.95, 0.7, 0.8))
    picture.save(tap + "coin_flag.png")
    labelled(tap + "tap_EN.png", "TAP!", 260, 60, hex_colour("#ff7a3d"), hex_colour("#d9342b"), WHITE)
    labelled(tap + "tap_FR.png", "TOUCHE!", 260, 60, hex_colour("#ff7a3d"), hex_colour("#d9342b"), WHITE)
    labelled(tap + "total_EN.png", "TOTAL", 150, 48, GOLD_LIGHT, GOLD, INK)
    labelled(tap + "total_FR.png", "TOTAL", 150, 48, GOLD_LIGHT, GOLD, INK)
    pill(tap + "total_panel.png", 360, 64, hex_colour("#1a0d2e", 0.85), hex_colour("#2e1850", 0.85),
         border=GOLD).save(tap + "total_panel.png")

    game = "UI/Game/"
    background(game + "game_bg.png", hex_colour("#0d4d3a"), hex_colour("#06241d"), hex_colour("#6bffcf", 0.25))
    pill(game + "game_button.png", 320, 100, hex_colour("#ff5d73"), hex_colour("#b3122f"),
         border=hex_colour("#ffd8de")).save(game + "game_button.png")
    pill(game + "game_button_shop.png", 300, 100, GOLD_LIGHT, GOLD, border=hex_colour("#fff4c8")).save(
        game + "game_button_shop.png")
    pill(game + "game_button_ad.png", 300, 100, hex_colour("#45c7ff"), hex_colour("#1f6fd1"),
         border=hex_colour("#d6f2ff")).save(game + "game_button_ad.png")
    panel = Picture(300, 160)
    panel.paint(rounded_box(150, 80, 148, 78, 22), hex_colour("#000000", 0.45))
    panel.save(game + "game_panel.png")

    reel_symbols(game + "Symbols/")
    reel_frame(game + "reel_frame.png")
    reel_window(game + "reel_window.png")
    pill(game + "game_button_spin.png", 300, 96, hex_colour("#7dff8a"), hex_colour("#169c3a"),
         border=hex_colour("#e4ffe8")).save(game + "game_button_spin.png")

    theme = "Themes/Theme1/Symbols/"
    symbol(theme + "ring.png", lambda p: p.paint(ring(64, 64, 36, 18), hex_colour("#ff4d6d")))
    symbol(theme + "gem.png", lambda p: p.paint(polygon([(64, 18), (106, 56), (64, 110), (22, 56)]),
                                                hex_colour("#45c7ff")))
    symbol(theme + "star.png", lambda p: p.paint(star(64, 66, 50, 21), hex_colour("#ffc93f")))


def bonus_wheel_pictures(folder):
    """The bonus wheel: its disc of eight prizes, the cap on its axle, the pointer above it, the button that opens it
    and the one that closes it. Prize k (from 1) is centred k - 1 eighths of a turn anticlockwise from the top, so
    that turning the wheel clockwise by as much brings it under the pointer."""
    size = 480
    centre, rim = size / 2, size / 2 - 4
    picture = Picture(size, size)
    picture.paint(circle(centre, centre, rim), vertical(GOLD_LIGHT, GOLD_DARK, size))
    colours = [hex_colour(c) for c in ("#e8344e", "#2b1240", "#2f9be8", "#7a3fd1", "#e8344e", "#2b1240", "#2f9be8",
                                       "#7a3fd1")]
    face = rim - 22

    def sector(index):
        middle = math.pi / 2 + index * math.pi / 4  # Anticlockwise, with y pointing up.

        def distance(x, y):
            dx, dy = x - centre, centre - y
            r = math.hypot(dx, dy)
            off = abs((math.atan2(dy, dx) - middle + math.pi) % (2 * math.pi) - math.pi)
            across = r * math.sin(min(off - math.pi / 8, math.pi / 2)) if off > math.pi / 8 else \
                -r * math.sin(min(math.pi / 8 - off, math.pi / 2))
            return max(r - face, across + 1.5)
        return distance

    for index, colour in enumerate(colours):
        shade = mix(colour, (0, 0, 0, 1), 0.35)
        picture.paint(sector(index), lambda x, y, c=colour, s=shade: mix(
            c, s, (math.hypot(x - centre, y - centre) / face) ** 3))
    picture.paint(ring(centre, centre, face + 1, 3), GOLD_LIGHT)
    for index in range(16):
        angle = index * math.pi / 8 + math.pi / 8
        bx, by = centre + (rim - 11) * math.cos(angle), centre + (rim - 11) * math.sin(angle)
        picture.paint(circle(bx, by, 6), hex_colour("#fff4c8"), bounds(bx, by, 6, 6))
        picture.paint(circle(bx - 1.5, by - 1.5, 2.5), WHITE, bounds(bx, by, 6, 6))
    picture.save(folder + "wheel_disc.png")

    cap = Picture(120, 120)
    cap.paint(circle(60, 60, 56), vertical(GOLD_LIGHT, GOLD_DARK, 120))
    cap.paint(circle(60, 60, 44), vertical(hex_colour("#3b2270"), hex_colour("#22123f"), 120))
    cap.paint(star(60, 62, 34, 14), vertical(GOLD_LIGHT, GOLD, 120))
    cap.save(folder + "wheel_cap.png")

    pointer = Picture(80, 100)
    tip = [(40, 96), (8, 30), (14, 14), (40, 4), (66, 14), (72, 30)]
    pointer.paint(polygon(tip), vertical(GOLD_LIGHT, GOLD_DARK, 100))
    pointer.paint(polygon([(40, 82), (17, 32), (22, 20), (40, 13), (58, 20), (63, 32)]), hex_colour("#e8344e"))
    pointer.paint(circle(40, 32, 9), hex_colour("#ffd8de"))
    pointer.save(folder + "wheel_pointer.png")

    button = Picture(140, 140)
    button.paint(circle(70, 70, 68), vertical(GOLD_LIGHT, GOLD_DARK, 140))
    button.paint(circle(70, 70, 58), vertical(hex_colour("#a05cff"), hex_colour("#4a1f8f"), 140))
    for index in range(8):
        button.paint(sector_of(70, 70, 44, index), colours[index] if index % 2 else hex_colour("#ffe27a", 0.9))
    button.paint(circle(70, 70, 10), GOLD_LIGHT)
    button.save(folder + "wheel_button.png")

    close = Picture(80, 80)
    close.paint(circle(40, 40, 38), hex_colour("#ffd8de"))
    close.paint(circle(40, 40, 33), vertical(hex_colour("#ff5d73"), hex_colour("#b3122f"), 80))
    for turn in (math.pi / 4, -math.pi / 4):
        ex, ey = 16 * math.cos(turn), 16 * math.sin(turn)
        close.paint(polygon([(40 - ex - ey * 0.3, 40 - ey + ex * 0.3), (40 + ex - ey * 0.3, 40 + ey + ex * 0.3),
                             (40 + ex + ey * 0.3, 40 + ey - ex * 0.3), (40 - ex + ey * 0.3, 40 - ey - ex * 0.3)]),
                    WHITE)
    close.save(folder + "wheel_close.png")


def sector_of(cx, cy, radius, index, count=8):
    """The slice `index` of a disc cut in `count`, the first one centred on the top, going anticlockwise."""
    half = math.pi / count
    middle = math.pi / 2 + index * 2 * half
    corners = [(cx, cy)] + [(cx + radius * math.cos(middle + half * t / 4), cy - radius * math.sin(middle + half * t / 4))
                            for t in range(-4, 5)]
    return polygon(corners)
def reel_symbols(folder):
    """The slot reels' six symbols, 128 pixels square on a light card."""
    red, blue, gold = hex_colour("#e8344e"), hex_colour("#2f9be8"), hex_colour("#f2b233")
    seven = [(30, 26), (100, 26), (100, 44), (66, 104), (44, 104), (76, 46), (30, 46)]
    symbol(folder + "seven.png", lambda p: (p.paint(polygon(seven), hex_colour("#7a0f22")),
                                            p.paint(polygon([(x - 3, y - 3) for x, y in seven]), red)))

    def cherry(p):
        p.paint(polygon([(62, 22), (68, 24), (48, 72), (42, 70)]), hex_colour("#3f8a2a"))
        p.paint(polygon([(62, 22), (68, 22), (90, 66), (84, 68)]), hex_colour("#3f8a2a"))
        p.paint(polygon([(66, 22), (96, 14), (92, 30)]), hex_colour("#58b83a"))
        for cx in (44, 86):
            p.paint(circle(cx, 84, 22), hex_colour("#b3122f"))
            p.paint(circle(cx - 7, 77, 6), hex_colour("#ffffff", 0.55))
    symbol(folder + "cherry.png", cherry)

    def bell(p):
        outline = [(64, 20), (80, 26), (88, 44), (90, 70), (104, 92), (24, 92), (38, 70), (40, 44), (48, 26)]
        p.paint(polygon(outline), vertical(GOLD_LIGHT, GOLD_DARK, 110))
        p.paint(circle(64, 100, 10), GOLD_DARK)
        p.paint(circle(64, 16, 6), GOLD_DARK)
    symbol(folder + "bell.png", bell)

    def bar(p):
        p.paint(rounded_box(64, 64, 50, 24, 8), INK)
        word(p, "BAR", 64, 64, 4.6, GOLD_LIGHT)
    symbol(folder + "bar.png", bar)

    symbol(folder + "gem.png", lambda p: (p.paint(polygon([(64, 18), (106, 52), (64, 110), (22, 52)]), blue),
                                          p.paint(polygon([(64, 18), (84, 52), (44, 52)]), hex_colour("#9ad8ff"))))
    symbol(folder + "star.png", lambda p: p.paint(star(64, 66, 50, 21), gold))


def reel_frame(path):
    """The gilt frame around the three reels, with marks at the middle row, the one that pays."""
    width, height = 520, 420
    picture = Picture(width, height)
    picture.paint(rounded_box(width / 2, height / 2, width / 2 - 1, height / 2 - 1, 30),
                  vertical(GOLD_LIGHT, GOLD_DARK, height))
    picture.paint(rounded_box(width / 2, height / 2, width / 2 - 12, height / 2 - 12, 22), hex_colour("#2b1240"))
    for tip, back in ((17, 3), (width - 17, width - 3)):
        picture.paint(polygon([(back, height / 2 - 13), (tip, height / 2), (back, height / 2 + 13)]),
                      hex_colour("#ff4d6d"))
    picture.save(path)


def reel_window(path):
    """The three reels' drums behind their symbols: light in the middle, shaded towards the top and bottom."""
    width, height = 484, 384
    picture = Picture(width, height)
    for left in (7, 167, 327):
        picture.paint(rounded_box(left + 75, height / 2, 75, height / 2, 8), lambda x, y: mix(
            hex_colour("#fff8e8"), hex_colour("#b9a88f"), (abs(y - height / 2) / (height / 2)) ** 2))
    picture.save(path)


# Sound ---------------------------------------------------------------------------------------------------------------

def chime(path):
    rate, seconds = 22050, 0.9
    notes = [(0.0, 659.26), (0.18, 987.77)]  # E5, then B5.
    samples = bytearray()
    for index in range(int(rate * seconds)):
        t = index / rate
        value = 0.0
        for start, frequency in notes:
            if t >= start:
                age = t - start
                value += 0.32 * math.exp(-age * 5.5) * math.sin(2 * math.pi * frequency * age) * min(1.0, age * 400)
        samples.extend(struct.pack("<h", int(max(-1.0, min(1.0, value)) * 32767)))
    header = b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    write(path, header + b"data" + struct.pack("<I", len(samples)) + bytes(samples))


if __name__ == "__main__":
    pictures()
    bonus_wheel_pictures("UI/Game/")
    chime("UI/Launch/launch_open.wav")
    sys.exit(0)
