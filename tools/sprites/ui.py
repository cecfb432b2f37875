"""Widget skins: white shapes to be tinted, dark translucent panels, bars, the slider knob and particles."""

import math

from PIL import Image, ImageDraw, ImageFilter

from canvas import SS, blank, finish, glow, new_mask, paint, rgba, save, shift, shrink, vertical_gradient

WHITE = (255, 255, 255, 255)


def rounded_rect_mask(w, h, radius, inset=0, top=0, bottom=0):
    m = new_mask(w, h)
    ImageDraw.Draw(m).rounded_rectangle(
        [inset * SS, (inset + top) * SS, (w - inset) * SS - 1, (h - inset - bottom) * SS - 1],
        radius=radius * SS, fill=255)
    return m


def button():
    """A white candy button: a grey lip under a white face, so a tint keeps its depth.
    9-slice border: 32 px on every side."""
    w = h = 96
    img = blank(w, h)
    paint(img, (0, 0, 0, 70), shift(rounded_rect_mask(w, h, 28, inset=2), 0, 2 * SS).filter(
        ImageFilter.GaussianBlur(2 * SS)))
    paint(img, rgba("#B4B7C4"), rounded_rect_mask(w, h, 28, inset=3))
    face = rounded_rect_mask(w, h, 26, inset=3, bottom=7)
    paint(img, vertical_gradient(img.size, WHITE, rgba("#E9EAF0"), 0.3, 0.9), face)
    return finish(img)


def panel():
    """Dark translucent card with a faint light rim. 9-slice border: 40 px on every side."""
    w = h = 128
    img = blank(w, h)
    outer = rounded_rect_mask(w, h, 32, inset=2)
    paint(img, rgba("#FFFFFF", 70), outer)
    inner = rounded_rect_mask(w, h, 29, inset=5)
    img.putalpha(Image.composite(Image.new("L", img.size, 0), img.getchannel("A"), inner))
    paint(img, vertical_gradient(img.size, rgba("#2E2457", 225), rgba("#140F2B", 225)), inner)
    return finish(img)


def bar_bg():
    w, h = 256, 40
    img = blank(w, h)
    paint(img, rgba("#FFFFFF", 80), rounded_rect_mask(w, h, 20, inset=1))
    well = rounded_rect_mask(w, h, 17, inset=3)
    img.putalpha(Image.composite(Image.new("L", img.size, 0), img.getchannel("A"), well))
    paint(img, rgba("#0B0818", 230), well)
    paint(img, vertical_gradient(img.size, rgba("#171232", 220), rgba("#2D2652", 220)),
          rounded_rect_mask(w, h, 16, inset=4))
    return finish(img)


def bar_fill():
    """White fill sitting inside bar_bg's rim, shaded so a tint still reads as a rounded tube."""
    w, h = 256, 40
    img = blank(w, h)
    paint(img, vertical_gradient(img.size, WHITE, rgba("#C9CCD8"), 0.4, 1.0), rounded_rect_mask(w, h, 16, inset=4))
    paint(img, (255, 255, 255, 255), rounded_rect_mask(w, h, 6, inset=10, top=-3, bottom=17))
    return finish(img)


def slider_knob():
    w = h = 64
    img = blank(w, h)
    d = 4 * SS
    shadow = new_mask(w, h)
    ImageDraw.Draw(shadow).ellipse([d, d + 3 * SS, w * SS - d, h * SS - d + 3 * SS], fill=255)
    paint(img, (0, 0, 0, 90), shadow.filter(ImageFilter.GaussianBlur(2 * SS)))
    ring = new_mask(w, h)
    ImageDraw.Draw(ring).ellipse([d, d, w * SS - d, h * SS - d], fill=255)
    paint(img, rgba("#9EA3B5"), ring)
    face = shrink(ring, 4 * SS)
    paint(img, vertical_gradient(img.size, WHITE, rgba("#E3E5EE"), 0.2, 0.9), face)
    dot = new_mask(w, h)
    ImageDraw.Draw(dot).ellipse([26 * SS, 26 * SS, 38 * SS, 38 * SS], fill=255)
    paint(img, rgba("#C4C8D6"), dot)
    return finish(img)


def particle():
    """A soft white spark: a round glow with four long, thin rays."""
    w = h = 64
    img = blank(w, h)
    c = w * SS / 2
    core = new_mask(w, h)
    ImageDraw.Draw(core).ellipse([c - 7 * SS, c - 7 * SS, c + 7 * SS, c + 7 * SS], fill=255)
    img.alpha_composite(glow(core, WHITE, 9 * SS, 1.3))
    rays = new_mask(w, h)
    r, t = 30 * SS, 3.2 * SS
    pts = []
    for k in range(8):
        a = k * math.pi / 4 - math.pi / 2
        dist = r if k % 2 == 0 else t
        pts.append((c + math.cos(a) * dist, c + math.sin(a) * dist))
    ImageDraw.Draw(rays).polygon(pts, fill=255)
    paint(img, WHITE, rays.filter(ImageFilter.GaussianBlur(SS)))
    paint(img, WHITE, core.filter(ImageFilter.GaussianBlur(2 * SS)))
    return finish(img)


def white():
    return Image.new("RGBA", (8, 8), WHITE)


# Borders that stay unstretched when an interface image is larger than the sprite.
BORDERS = {"button": (32, 32, 32, 32), "panel": (40, 40, 40, 40), "bar_bg": (20, 20, 20, 20),
           "bar_fill": (20, 20, 20, 20)}


def generate(out_dir):
    for name, draw in (("button", button), ("panel", panel), ("bar_bg", bar_bg), ("bar_fill", bar_fill),
                       ("slider_knob", slider_knob), ("particle", particle), ("white", white)):
        save(draw(), out_dir, name, border=BORDERS.get(name))
