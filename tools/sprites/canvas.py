"""Supersampled RGBA drawing helpers shared by every sprite module."""

import json
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

# Shapes are drawn this many times larger and scaled down at the end, which antialiases every edge.
SS = 4

FONT_DIR = "/usr/share/fonts/truetype/dejavu"


def font(size, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def rgba(hex_colour, alpha=255):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def shade(colour, factor):
    """Darkens (factor < 1) or lightens towards white (factor > 1) an RGBA colour."""
    r, g, b, a = colour
    if factor <= 1:
        return (round(r * factor), round(g * factor), round(b * factor), a)
    t = min(factor - 1, 1)
    return mix(colour, (255, 255, 255, a), t)


def blank(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def new_mask(w, h):
    return Image.new("L", (w * SS, h * SS), 0)


def finish(img):
    w, h = img.size
    return img.resize((w // SS, h // SS), Image.LANCZOS)


def threshold(mask, level):
    return mask.point(lambda v: 255 if v >= level else 0)



def rounded(mask, radius):
    """Rounds the corners of a hard mask: blur, then cut at half height."""
    return threshold(mask.filter(ImageFilter.GaussianBlur(radius)), 128)


def grow(mask, distance):
    """Dilates a mask by about `distance` pixels, rounding its convex corners."""
    if distance <= 0:
        return mask
    return threshold(mask.filter(ImageFilter.GaussianBlur(distance / 2)), 6)


def shrink(mask, distance):
    """Erodes a mask by about `distance` pixels."""
    if distance <= 0:
        return mask
    return threshold(mask.filter(ImageFilter.GaussianBlur(distance / 2)), 249)


def polygon_mask(w, h, points, corner=0):
    """Mask of a polygon given in 0..1 coordinates of a w x h sprite."""
    m = new_mask(w, h)
    W, H = m.size
    ImageDraw.Draw(m).polygon([(x * W, y * H) for x, y in points], fill=255)
    return rounded(m, corner * SS) if corner else m


def fill(size, colour):
    return Image.new("RGBA", size, colour)


def vertical_gradient(size, top, bottom, start=0.0, end=1.0):
    """RGBA image fading from `top` at `start` to `bottom` at `end` (fractions of the height)."""
    w, h = size
    column = Image.new("RGBA", (1, h))
    px = column.load()
    for y in range(h):
        t = (y / max(h - 1, 1) - start) / max(end - start, 1e-6)
        px[0, y] = mix(top, bottom, min(max(t, 0.0), 1.0))
    return column.resize((w, h), Image.NEAREST)



def paint(base, layer_colour_or_image, mask):
    """Composites a colour or an image through a mask onto base, in place."""
    layer = layer_colour_or_image
    if not isinstance(layer, Image.Image):
        layer = fill(base.size, layer)
    tinted = layer.copy()
    alpha = ImageChops.multiply(tinted.getchannel("A"), mask)
    tinted.putalpha(alpha)
    base.alpha_composite(tinted)


def shift(mask, dx, dy):
    return ImageChops.offset(mask, dx, dy)


def intersect(a, b):
    return ImageChops.multiply(a, b)


def subtract(a, b):
    return ImageChops.subtract(a, b)


def union(a, b):
    return ImageChops.lighter(a, b)


def glow(mask, colour, radius, strength=1.0):
    """A soft halo of `colour` around a mask, as an RGBA layer."""
    halo = mask.filter(ImageFilter.GaussianBlur(radius))
    if strength != 1.0:
        halo = halo.point(lambda v: min(255, round(v * strength)))
    layer = fill(mask.size, colour)
    layer.putalpha(ImageChops.multiply(halo, fill(mask.size, colour).getchannel("A")))
    return layer


def text_mask(size, text, font_px, centre, stroke=0, anchor="mm"):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).text(centre, text, font=font(font_px), fill=255, anchor=anchor,
                           stroke_width=stroke, stroke_fill=255)
    return m


def save(img, out_dir, name, pivot=None, pixels_per_unit=None, border=None):
    """Writes <name>.png and, only when they differ from the defaults, its sidecar: pivot,
    pixels per unit and the border (left, bottom, right, top) that interface images keep unstretched."""
    path = os.path.join(out_dir, name + ".png")
    img.save(path, optimize=True)
    sidecar = os.path.join(out_dir, name + ".json")
    if pivot is None and pixels_per_unit is None and border is None:
        if os.path.exists(sidecar):
            os.remove(sidecar)
        return
    meta = {"pixelsPerUnit": pixels_per_unit or 100, "pivot": list(pivot or (0.5, 0.5))}
    if border is not None:
        meta["border"] = list(border)
    with open(sidecar, "w", encoding="utf-8") as f:
        json.dump(meta, f)
        f.write("\n")
