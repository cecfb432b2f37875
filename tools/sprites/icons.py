"""White icons with a soft drop shadow, so a tint colours them and they still read on light buttons."""

import math

from PIL import ImageDraw, ImageFilter

from canvas import SS, blank, finish, new_mask, paint, rounded, save, shift, subtract, union

SIZE = 96


def draw_on(mask):
    return ImageDraw.Draw(mask)


def S(v):
    return v * SS


def line(mask, points, width):
    d = draw_on(mask)
    pts = [(S(x), S(y)) for x, y in points]
    d.line(pts, fill=255, width=S(width), joint="curve")
    r = S(width) / 2
    for x, y in (pts[0], pts[-1]):
        d.ellipse([x - r, y - r, x + r, y + r], fill=255)


def speaker():
    m = new_mask(SIZE, SIZE)
    d = draw_on(m)
    d.polygon([(S(14), S(36)), (S(30), S(36)), (S(50), S(18)), (S(50), S(78)), (S(30), S(60)), (S(14), S(60))],
              fill=255)
    return rounded(m, S(2.5))


def waves():
    m = new_mask(SIZE, SIZE)
    d = draw_on(m)
    for r, w in ((14, 7), (28, 7)):
        box = [S(50 - r), S(48 - r), S(50 + r), S(48 + r)]
        d.arc(box, -48, 48, fill=255, width=S(w))
    return rounded(m, S(1.5))


def cross(cx, cy, half, width):
    m = new_mask(SIZE, SIZE)
    line(m, [(cx - half, cy - half), (cx + half, cy + half)], width)
    line(m, [(cx - half, cy + half), (cx + half, cy - half)], width)
    return m


def slash(mask, width, gap):
    """A diagonal strike with a transparent margin either side, so it stays legible over the glyph."""
    bar = new_mask(SIZE, SIZE)
    line(bar, [(18, 16), (80, 80)], width + 2 * gap)
    cut = subtract(mask, bar)
    stroke = new_mask(SIZE, SIZE)
    line(stroke, [(18, 16), (80, 80)], width)
    return union(cut, stroke)


def note():
    m = new_mask(SIZE, SIZE)
    d = draw_on(m)
    for cx in (32, 68):
        d.ellipse([S(cx - 13), S(64), S(cx + 9), S(82)], fill=255)
    d.rectangle([S(37), S(20), S(44), S(73)], fill=255)
    d.rectangle([S(73), S(14), S(80), S(67)], fill=255)
    d.polygon([(S(37), S(20)), (S(80), S(12)), (S(80), S(26)), (S(37), S(34))], fill=255)
    return rounded(m, S(1.5))


def lock():
    m = new_mask(SIZE, SIZE)
    d = draw_on(m)
    d.arc([S(28), S(12), S(68), S(52)], 180, 360, fill=255, width=S(9))
    d.rectangle([S(28), S(31), S(37), S(46)], fill=255)
    d.rectangle([S(59), S(31), S(68), S(46)], fill=255)
    d.rounded_rectangle([S(18), S(42), S(78), S(86)], radius=S(9), fill=255)
    hole = new_mask(SIZE, SIZE)
    h = draw_on(hole)
    h.ellipse([S(42), S(54), S(54), S(66)], fill=255)
    h.polygon([(S(45), S(62)), (S(51), S(62)), (S(53), S(76)), (S(43), S(76))], fill=255)
    return subtract(rounded(m, S(1.5)), hole)


def play():
    m = new_mask(SIZE, SIZE)
    r = 36
    cx, cy = 52, 48
    pts = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (0, 2 * math.pi / 3, 4 * math.pi / 3)]
    draw_on(m).polygon([(S(x), S(y)) for x, y in pts], fill=255)
    return rounded(m, S(5))


def gear():
    """Eight square teeth round a ring with a hole: the settings."""
    m = new_mask(SIZE, SIZE)
    d = draw_on(m)
    cx, cy = 48, 48
    for k in range(8):
        a = k * math.pi / 4
        half = 0.2
        pts = [(cx + r * math.cos(a + s), cy + r * math.sin(a + s)) for r, s in
               ((26, -half - 0.08), (38, -half), (38, half), (26, half + 0.08))]
        d.polygon([(S(x), S(y)) for x, y in pts], fill=255)
    d.ellipse([S(cx - 29), S(cy - 29), S(cx + 29), S(cy + 29)], fill=255)
    hole = new_mask(SIZE, SIZE)
    draw_on(hole).ellipse([S(cx - 12), S(cy - 12), S(cx + 12), S(cy + 12)], fill=255)
    return subtract(rounded(m, S(1.5)), hole)


def icon(glyph):
    img = blank(SIZE, SIZE)
    paint(img, (0, 0, 0, 110), shift(glyph, 0, S(3)).filter(ImageFilter.GaussianBlur(S(2.5))))
    paint(img, (255, 255, 255, 255), glyph)
    return finish(img)


def generate(out_dir):
    sound = union(speaker(), waves())
    glyphs = {
        "icon_sound_on": sound,
        "icon_sound_off": union(speaker(), cross(70, 48, 11, 8)),
        "icon_music_on": note(),
        "icon_music_off": slash(note(), 8, 5),
        "icon_close": cross(48, 48, 24, 14),
        "icon_lock": lock(),
        "icon_play": play(),
        "icon_settings": gear(),
    }
    for name, glyph in glyphs.items():
        save(icon(glyph), out_dir, name)
