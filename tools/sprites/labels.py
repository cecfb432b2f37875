"""Text drawn into sprites: the three tap results, the engine demo's damage labels and the game's logo."""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

from canvas import (SS, blank, finish, font, glow, grow, paint, rgba, save, shade, shift, text_mask,
                    vertical_gradient)

RESULTS = {
    "perfect": ("PERFECT!", rgba("#FFF68A"), rgba("#FF9B1F"), rgba("#5A1E00")),
    "good": ("GOOD", rgba("#B6FFC6"), rgba("#12C7A2"), rgba("#043A30")),
    "miss": ("MISS", rgba("#FFB0B8"), rgba("#D1203F"), rgba("#3D0614")),
}

# What a hit in the engine demo shows over its target: the damage, and a knock-out at no health.
DAMAGE = {
    "dame_number": ("-25", rgba("#FFD0D0"), rgba("#FF3B4E"), rgba("#3D0614")),
    "dame_ko": ("K.O.", rgba("#FFF0A0"), rgba("#FF7A1F"), rgba("#3D1400")),
}


def italic(img, slant=0.22):
    """Leans the whole image to the right around its vertical centre."""
    w, h = img.size
    return img.transform((w, h), Image.AFFINE, (1, slant, -slant * h / 2, 0, 1, 0), Image.BICUBIC)


def fit_font_px(text, box_w, box_h, start):
    px = start
    while px > 8:
        left, top, right, bottom = font(px).getbbox(text)
        if right - left <= box_w and bottom - top <= box_h:
            return px
        px -= 2
    return px


def result(word, top, bottom, outline):
    w, h = 256, 80
    img = blank(w, h)
    size = img.size
    px = fit_font_px(word, (w - 30) * SS, (h - 26) * SS, 60 * SS)
    centre = (size[0] // 2, size[1] // 2 + 2 * SS)
    letters = text_mask(size, word, px, centre)
    rim = text_mask(size, word, px, centre, stroke=5 * SS)
    paint(img, (0, 0, 0, 110), shift(grow(rim, SS).filter(ImageFilter.GaussianBlur(2 * SS)), 0, 4 * SS))
    paint(img, outline, rim)
    paint(img, vertical_gradient(size, shade(top, 1.1), bottom, 0.25, 0.8), letters)
    shine = text_mask(size, word, px, (centre[0], centre[1] - 3 * SS))
    paint(img, (255, 255, 255, 90), Image.composite(shine, Image.new("L", size, 0),
                                                     vertical_gradient(size, (0, 0, 0, 255), (0, 0, 0, 0),
                                                                       0.3, 0.5).getchannel("A")))
    return finish(italic(img))


def logo():
    """'Lumbra' with bouncing letters, a candy gradient, a thick rim and a few sparkles."""
    w, h = 512, 160
    img = blank(w, h)
    size = img.size
    word = "Lumbra"
    px = 104 * SS
    f = font(px)
    widths = [f.getlength(ch) for ch in word]
    spacing = -2 * SS
    total = sum(widths) + spacing * (len(word) - 1)
    x = (size[0] - total) / 2
    letters = Image.new("L", size, 0)
    rim = Image.new("L", size, 0)
    for i, ch in enumerate(word):
        dy = math.sin(i * 1.2 + 0.4) * 7 * SS
        tilt = math.sin(i * 1.7) * 6
        cx = x + widths[i] / 2
        for target, stroke in ((letters, 0), (rim, 9 * SS)):
            glyph = Image.new("L", size, 0)
            ImageDraw.Draw(glyph).text((cx, size[1] / 2 + dy), ch, font=f, anchor="mm", fill=255,
                                       stroke_width=stroke, stroke_fill=255)
            glyph = glyph.rotate(tilt, resample=Image.BICUBIC, center=(cx, size[1] / 2 + dy))
            target.paste(255, (0, 0), glyph)
        x += widths[i] + spacing
    img.alpha_composite(glow(rim, rgba("#FF4FD8", 200), 10 * SS))
    paint(img, (0, 0, 0, 120), shift(rim.filter(ImageFilter.GaussianBlur(3 * SS)), 0, 6 * SS))
    paint(img, rgba("#22093F"), rim)
    body = Image.new("RGBA", size)
    body.alpha_composite(vertical_gradient(size, rgba("#FFE9FF"), rgba("#FF5FC8"), 0.2, 0.55))
    lower = vertical_gradient(size, rgba("#FF5FC8", 0), rgba("#7A3CFF"), 0.5, 0.85)
    body.alpha_composite(lower)
    paint(img, body, letters)
    band = Image.new("RGBA", size, (255, 255, 255, 0))
    ImageDraw.Draw(band).rectangle([0, size[1] * 0.30, size[0], size[1] * 0.40], fill=(255, 255, 255, 70))
    paint(img, band, letters)
    sparkles(img, random.Random(7))
    return finish(img)


def sparkle_mask(size, cx, cy, r):
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    thin = r * 0.22
    d.polygon([(cx, cy - r), (cx + thin, cy - thin), (cx + r, cy), (cx + thin, cy + thin), (cx, cy + r),
               (cx - thin, cy + thin), (cx - r, cy), (cx - thin, cy - thin)], fill=255)
    return m


def sparkles(img, rng):
    spots = [(0.05, 0.22, 13), (0.93, 0.18, 16), (0.97, 0.72, 9), (0.10, 0.86, 8), (0.52, 0.07, 8)]
    for fx, fy, r in spots:
        r = (r + rng.uniform(-1, 1)) * SS
        m = sparkle_mask(img.size, fx * img.size[0], fy * img.size[1], r)
        img.alpha_composite(glow(m, rgba("#FFD6FA", 220), 3 * SS))
        paint(img, (255, 255, 255, 255), m)


def generate(out_dir):
    for name, (word, top, bottom, outline) in RESULTS.items():
        save(result(word, top, bottom, outline), out_dir, f"result_{name}")
    for name, (word, top, bottom, outline) in DAMAGE.items():
        save(result(word, top, bottom, outline), out_dir, name)
    save(logo(), out_dir, "logo")
