"""Props of the engine demo: the pooled egg, a numbered flip-book, the floating health bar."""

import math

from PIL import ImageDraw

from canvas import SS, blank, finish, glow, new_mask, paint, rgba, save, text_mask, vertical_gradient

FLIP_FRAMES = 6


def egg():
    """A cream egg with a shine, light enough to be tinted gold or any colour."""
    w, h = 64, 80
    img = blank(w, h)
    shell = new_mask(w, h)
    ImageDraw.Draw(shell).ellipse([6 * SS, 4 * SS, 58 * SS, 76 * SS], fill=255)
    paint(img, rgba("#3A2A52"), shell)
    inner = new_mask(w, h)
    ImageDraw.Draw(inner).ellipse([9 * SS, 7 * SS, 55 * SS, 73 * SS], fill=255)
    paint(img, vertical_gradient(img.size, rgba("#FFFFFF"), rgba("#E4DCCB"), 0.2, 1.0), inner)
    shine = new_mask(w, h)
    ImageDraw.Draw(shine).ellipse([18 * SS, 14 * SS, 28 * SS, 30 * SS], fill=255)
    paint(img, (255, 255, 255, 220), shine)
    return finish(img)


def flip_frame(i):
    """Frame i of the demo flip-book: a badge with its number and a hand a sixth of a turn further on,
    so playing forwards, backwards or in a loop reads at a glance."""
    w = h = 96
    img = blank(w, h)
    size = img.size
    c = w * SS / 2
    disc = new_mask(w, h)
    ImageDraw.Draw(disc).ellipse([6 * SS, 6 * SS, 90 * SS, 90 * SS], fill=255)
    hue = i / FLIP_FRAMES
    colour = rgba("#{:02X}{:02X}{:02X}".format(*(round(255 * (0.55 + 0.45 * math.cos(2 * math.pi * (hue + k / 3))))
                                                    for k in range(3))))
    img.alpha_composite(glow(disc, rgba("#FFFFFF", 90), 4 * SS))
    paint(img, rgba("#1B1433"), disc)
    face = new_mask(w, h)
    ImageDraw.Draw(face).ellipse([11 * SS, 11 * SS, 85 * SS, 85 * SS], fill=255)
    paint(img, colour, face)
    angle = -math.pi / 2 + 2 * math.pi * i / FLIP_FRAMES
    hand = new_mask(w, h)
    ImageDraw.Draw(hand).line([c, c, c + math.cos(angle) * 34 * SS, c + math.sin(angle) * 34 * SS],
                              fill=255, width=6 * SS)
    paint(img, (255, 255, 255, 150), hand)
    paint(img, rgba("#1B1433"), text_mask(size, str(i + 1), 44 * SS, (c, c + 2 * SS), stroke=4 * SS))
    paint(img, (255, 255, 255, 255), text_mask(size, str(i + 1), 44 * SS, (c, c + 2 * SS)))
    return finish(img)


def health_bar():
    """The bar over a hurt object: a green tube with a dark rim; the material's fill cuts it from the right."""
    w, h = 128, 20
    img = blank(w, h)
    rim = new_mask(w, h)
    ImageDraw.Draw(rim).rounded_rectangle([0, 0, w * SS - 1, h * SS - 1], radius=9 * SS, fill=255)
    paint(img, rgba("#140C24"), rim)
    tube = new_mask(w, h)
    ImageDraw.Draw(tube).rounded_rectangle([3 * SS, 3 * SS, (w - 3) * SS, (h - 3) * SS], radius=7 * SS, fill=255)
    paint(img, vertical_gradient(img.size, rgba("#B8FF9A"), rgba("#2FB54A"), 0.1, 0.9), tube)
    return finish(img)


def generate(out_dir):
    save(egg(), out_dir, "egg")
    for i in range(FLIP_FRAMES):
        save(flip_frame(i), out_dir, f"flip_{i}")
    save(health_bar(), out_dir, "health_bar")
