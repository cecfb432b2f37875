"""Lane notes and the receptor arrows at the check points, in their idle, pressed and hit states."""

from PIL import Image

from canvas import (SS, blank, finish, grow, intersect, paint, polygon_mask, rgba, save, shade, shift, shrink,
                    subtract, vertical_gradient, glow)

SIZE = 128

# Lane colours follow the genre's habit, so players read them at a glance.
LANES = {
    "left": rgba("#C24BFF"),
    "down": rgba("#12D9FF"),
    "up": rgba("#2BEA5A"),
    "right": rgba("#FF3B5C"),
}

# An upward arrow in 0..1 coordinates: a broad head over a short stem.
UP_ARROW = [(0.50, 0.10), (0.90, 0.50), (0.655, 0.50), (0.655, 0.88), (0.345, 0.88), (0.345, 0.50), (0.10, 0.50)]

ROTATIONS = {"up": None, "left": Image.ROTATE_90, "down": Image.ROTATE_180, "right": Image.ROTATE_270}


def arrow_mask(direction, scale=1.0):
    pts = [(0.5 + (x - 0.5) * scale, 0.5 + (y - 0.5) * scale) for x, y in UP_ARROW]
    mask = polygon_mask(SIZE, SIZE, pts, corner=5 * scale)
    rot = ROTATIONS[direction]
    return mask.transpose(rot) if rot is not None else mask


def glossy(img, mask, top, bottom, outline, outline_px):
    """Dark rim, a vertical gradient body and a soft highlight on the upper half."""
    rim = grow(mask, outline_px * SS)
    paint(img, outline, rim)
    paint(img, vertical_gradient(img.size, top, bottom, 0.15, 0.85), mask)
    inner = shrink(mask, 5 * SS)
    upper = intersect(inner, subtract(inner, shift(inner, 0, 10 * SS)))
    paint(img, vertical_gradient(img.size, (255, 255, 255, 150), (255, 255, 255, 0), 0.1, 0.6), upper)


def note(direction):
    base = LANES[direction]
    img = blank(SIZE, SIZE)
    glossy(img, arrow_mask(direction, 0.95), shade(base, 1.35), shade(base, 0.8), shade(base, 0.22), 6)
    return finish(img)


def receptor(direction):
    """Grey-white rim around a dark see-through body: the target a note must meet."""
    img = blank(SIZE, SIZE)
    mask = arrow_mask(direction, 0.95)
    paint(img, rgba("#14121E", 235), grow(mask, 6 * SS))
    paint(img, vertical_gradient(img.size, rgba("#F4F6FA"), rgba("#9AA3B5"), 0.1, 0.9), mask)
    # The body is see-through: a receptor must not hide the lane behind it.
    body = shrink(mask, 9 * SS)
    img.putalpha(subtract(img.getchannel("A"), body))
    paint(img, vertical_gradient(img.size, rgba("#5A607A", 120), rgba("#1E2130", 140)), body)
    return finish(img)


def pressed(direction):
    """A tap that found no note: the receptor squeezes and takes a dull tint of its lane."""
    base = LANES[direction]
    img = blank(SIZE, SIZE)
    mask = arrow_mask(direction, 0.86)
    dull = tuple(round(c * 0.55 + 150 * 0.45) for c in base[:3]) + (255,)
    glossy(img, mask, shade(dull, 1.2), shade(dull, 0.85), rgba("#14121E"), 6)
    return finish(img)


def hit(direction):
    """A tap that passed a note: the lane colour flares with a halo and a white-hot core."""
    base = LANES[direction]
    img = blank(SIZE, SIZE)
    mask = arrow_mask(direction, 0.84)
    img.alpha_composite(glow(grow(mask, 4 * SS), shade(base, 1.3), 9 * SS, 1.6))
    glossy(img, mask, shade(base, 1.7), shade(base, 1.15), shade(base, 0.45), 5)
    core = shrink(mask, 16 * SS)
    img.alpha_composite(glow(core, (255, 255, 255, 200), 6 * SS))
    return finish(img)


def generate(out_dir):
    for direction in LANES:
        save(note(direction), out_dir, f"arrow_{direction}")
        save(receptor(direction), out_dir, f"lane_{direction}")
        save(pressed(direction), out_dir, f"lane_{direction}_pressed")
        save(hit(direction), out_dir, f"lane_{direction}_glow")
