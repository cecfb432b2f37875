"""A small toolkit for cartoon figures: outlined, cel-shaded parts placed in sprite pixels."""

import math

from PIL import Image, ImageDraw

from canvas import SS, grow, intersect, paint, rgba, shift, subtract

OUTLINE = rgba("#1E1433")
OUTLINE_PX = 3.5


def scaled(points):
    return [(x * SS, y * SS) for x, y in points]


class Figure:
    """Draws onto one supersampled RGBA layer; every part gets a dark rim, then its fill, then a cel shade."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))

    def mask(self):
        return Image.new("L", self.img.size, 0)

    def ellipse(self, cx, cy, rx, ry):
        m = self.mask()
        ImageDraw.Draw(m).ellipse([(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS], fill=255)
        return m

    def polygon(self, points):
        m = self.mask()
        ImageDraw.Draw(m).polygon(scaled(points), fill=255)
        return m

    def rounded_rect(self, x0, y0, x1, y1, radius):
        m = self.mask()
        ImageDraw.Draw(m).rounded_rectangle([x0 * SS, y0 * SS, x1 * SS, y1 * SS], radius=radius * SS, fill=255)
        return m

    def stroke(self, points, width):
        """A polyline with round caps and joints, as a mask."""
        m = self.mask()
        d = ImageDraw.Draw(m)
        pts = scaled(points)
        d.line(pts, fill=255, width=round(width * SS), joint="curve")
        r = width * SS / 2
        for x, y in pts:
            d.ellipse([x - r, y - r, x + r, y + r], fill=255)
        return m

    def part(self, mask, colour, shadow=None, outline=True, rim=OUTLINE_PX):
        if outline:
            paint(self.img, OUTLINE, grow(mask, rim * SS))
        paint(self.img, colour, mask)
        if shadow is not None:
            # Light comes from the top left: the shade is what a copy moved that way leaves uncovered.
            paint(self.img, shadow, subtract(mask, shift(mask, -5 * SS, -5 * SS)))

    def detail(self, mask, colour):
        paint(self.img, colour, mask)

    def clip(self, mask, within, colour):
        paint(self.img, colour, intersect(mask, within))

    def line(self, points, width, colour):
        self.detail(self.stroke(points, width), colour)

    def arc(self, box, start, end, width, colour):
        m = self.mask()
        ImageDraw.Draw(m).arc([v * SS for v in box], start, end, fill=255, width=round(width * SS))
        self.detail(m, colour)


def joint(origin, length, angle_deg):
    """The end of a bone of `length` leaving `origin` at `angle_deg` (0 = straight down, positive = to the right)."""
    a = math.radians(angle_deg)
    return (origin[0] + math.sin(a) * length, origin[1] + math.cos(a) * length)


def rotate_layer(layer, angle_deg, pivot):
    return layer.rotate(angle_deg, resample=Image.BICUBIC, center=(pivot[0] * SS, pivot[1] * SS))
