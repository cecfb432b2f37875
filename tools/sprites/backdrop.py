"""The room behind the singers: a night-city window whose lights flicker over a few frames, and the stage floor.

The room is drawn at 960 x 540 and set in the middle of a larger wall (1440 x 720), so that the
backdrop still fills the screen when the camera shows more of the world: wider screens see more
wall at the sides, taller ones more wall above and floor below.
"""

import math
import random

from PIL import Image, ImageDraw

from canvas import SS, glow, mix, paint, rgba, save, vertical_gradient

W, H = 960, 540
FRAMES = 4
# The whole backdrop, and where the room sits in it.
FULL_W, FULL_H = 1440, 720
ROOM_X, ROOM_Y = (FULL_W - W) // 2, (FULL_H - H) // 2
STAGE_W, STAGE_H = FULL_W, 240

# The window's opening on the wall, in final pixels.
WIN = (200, 46, 760, 410)
FRAME_PX = 20

WINDOW_LIGHTS = [rgba("#FFD56E"), rgba("#FFC04D"), rgba("#FF86DA"), rgba("#86ECFF"), rgba("#FFE9A8")]
FAIRY = [rgba("#FF5C8A"), rgba("#FFD34D"), rgba("#5CF2FF"), rgba("#9DFF6B"), rgba("#C98BFF")]


def sky(size):
    img = vertical_gradient(size, rgba("#070A26"), rgba("#33175C"), 0.0, 0.62)
    img.alpha_composite(vertical_gradient(size, rgba("#33175C", 0), rgba("#C2407E"), 0.55, 1.0))
    return img


def stars(img, rng, frame):
    d = ImageDraw.Draw(img)
    w, h = img.size
    for i in range(90):
        x, y = rng.uniform(0, w), rng.uniform(0, h * 0.62)
        phase = rng.uniform(0, 2 * math.pi)
        bright = 0.55 + 0.45 * math.sin(phase + frame * math.pi / 2)
        r = rng.choice((0.8, 1.0, 1.2, 1.8)) * SS
        d.ellipse([x - r, y - r, x + r, y + r], fill=(255, 250, 230, round(255 * bright)))


def moon(img):
    w, h = img.size
    cx, cy, r = w * 0.78, h * 0.2, 30 * SS
    disc = Image.new("L", img.size, 0)
    ImageDraw.Draw(disc).ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    img.alpha_composite(glow(disc, rgba("#FFE7C2", 160), 26 * SS))
    paint(img, rgba("#FFF4D8"), disc)
    d = ImageDraw.Draw(img)
    for dx, dy, cr in ((-10, -6, 6), (8, 9, 8), (12, -12, 4), (-6, 14, 4)):
        d.ellipse([cx + dx * SS - cr * SS, cy + dy * SS - cr * SS, cx + dx * SS + cr * SS, cy + dy * SS + cr * SS],
                  fill=rgba("#F1DDB6"))


class Building:
    def __init__(self, rng, x, width, height, near):
        self.x, self.width, self.height, self.near = x, width, height, near
        self.cols = max(1, int(width / (14 if near else 10)))
        self.rows = max(1, int(height / (18 if near else 13)))
        self.lit = [[rng.random() < (0.3 if near else 0.22) for _ in range(self.cols)] for _ in range(self.rows)]
        self.colour = [rng.choice(WINDOW_LIGHTS) for _ in range(self.rows * self.cols)]
        self.flicker = [[rng.random() < 0.09 for _ in range(self.cols)] for _ in range(self.rows)]
        self.roof = rng.choice(("flat", "flat", "step", "spire")) if near else "flat"


def skyline(rng, view_w, near):
    out, x = [], -10
    while x < view_w:
        width = rng.randint(50, 95) if near else rng.randint(34, 70)
        height = rng.randint(70, 190) if near else rng.randint(130, 235)
        out.append(Building(rng, x, width, height, near))
        x += width + (rng.randint(-6, 8) if near else rng.randint(-10, 0))
    return out


def draw_buildings(img, buildings, base_y, body, frame):
    d = ImageDraw.Draw(img)
    for b in buildings:
        x0, x1 = b.x * SS, (b.x + b.width) * SS
        top = (base_y - b.height) * SS
        d.rectangle([x0, top, x1, base_y * SS], fill=body)
        if b.roof == "step":
            d.rectangle([x0 + b.width * 0.2 * SS, top - 14 * SS, x1 - b.width * 0.2 * SS, top], fill=body)
        elif b.roof == "spire":
            cx = (x0 + x1) / 2
            d.polygon([(cx - 10 * SS, top), (cx + 10 * SS, top), (cx, top - 30 * SS)], fill=body)
        cell_w, cell_h = b.width / b.cols, (b.height - 10) / b.rows
        for r in range(b.rows):
            for c in range(b.cols):
                on = b.lit[r][c] != (b.flicker[r][c] and (frame + r + c) % FRAMES < 2)
                if not on:
                    continue
                wx = (b.x + c * cell_w + cell_w * 0.25) * SS
                wy = (base_y - b.height + 8 + r * cell_h) * SS
                colour = b.colour[r * b.cols + c]
                if not b.near:
                    colour = mix(colour, rgba("#6A3E8F"), 0.55)
                d.rectangle([wx, wy, wx + cell_w * 0.5 * SS, wy + cell_h * 0.55 * SS], fill=colour)


def antenna(img, buildings, base_y, frame):
    tallest = max(buildings, key=lambda b: b.height)
    cx = (tallest.x + tallest.width / 2) * SS
    top = (base_y - tallest.height) * SS
    d = ImageDraw.Draw(img)
    d.line([cx, top, cx, top - 36 * SS], fill=rgba("#140C29"), width=3 * SS)
    if frame % 2 == 0:
        bulb = Image.new("L", img.size, 0)
        ImageDraw.Draw(bulb).ellipse([cx - 4 * SS, top - 40 * SS, cx + 4 * SS, top - 32 * SS], fill=255)
        img.alpha_composite(glow(bulb, rgba("#FF3344"), 8 * SS, 2.0))
        paint(img, rgba("#FF8080"), bulb)


def neon_sign(img, buildings, base_y, frame):
    """A pink heart on a rooftop; it stutters off on one frame as a cheap neon tube does."""
    b = sorted(buildings, key=lambda b: b.height)[len(buildings) // 2]
    cx = (b.x + b.width / 2) * SS
    cy = (base_y - b.height - 22) * SS
    s = 11 * SS
    heart = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(heart)
    pts = []
    for k in range(64):
        t = k / 64 * 2 * math.pi
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s / 16, cy - y * s / 16))
    d.line(pts + [pts[0]], fill=255, width=3 * SS, joint="curve")
    on = frame != 2
    colour = rgba("#FF4FD8") if on else rgba("#5A2A55")
    if on:
        img.alpha_composite(glow(heart, colour, 7 * SS, 2.2))
    paint(img, colour if not on else rgba("#FFC2F2"), heart)


def view(frame):
    """Everything seen through the glass, drawn at supersampled size."""
    vw, vh = WIN[2] - WIN[0], WIN[3] - WIN[1]
    img = sky((vw * SS, vh * SS))
    stars(img, random.Random(11), frame)
    moon(img)
    rng = random.Random(23)
    far = skyline(rng, vw, near=False)
    near = skyline(rng, vw, near=True)
    draw_buildings(img, far, vh, rgba("#3A2364"), frame)
    haze = vertical_gradient(img.size, rgba("#C2407E", 0), rgba("#C2407E", 90), 0.6, 1.0)
    img.alpha_composite(haze)
    draw_buildings(img, near, vh, rgba("#1A0F33"), frame)
    antenna(img, near, vh, frame)
    neon_sign(img, near, vh, frame)
    glass = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(glass)
    for x0, width in ((60, 46), (130, 16), (330, 60), (410, 14)):
        d.polygon([(x0 * SS, vh * SS), ((x0 + width) * SS, vh * SS), ((x0 + width + 220) * SS, 0),
                   ((x0 + 220) * SS, 0)], fill=24)
    paint(img, (255, 255, 255, 255), glass)
    return img


WALL_TOP, WALL_BOTTOM = rgba("#2B1A4D"), rgba("#140B27")


def wall(size, start=0.0, end=1.0):
    """Striped wallpaper darkening from WALL_TOP at `start` to WALL_BOTTOM at `end` of the height."""
    img = vertical_gradient(size, WALL_TOP, WALL_BOTTOM, start, end)
    stripes = Image.new("L", size, 0)
    d = ImageDraw.Draw(stripes)
    for x in range(0, size[0], 48 * SS):
        d.rectangle([x, 0, x + 20 * SS, size[1]], fill=14)
    paint(img, (255, 255, 255, 255), stripes)
    return img


def surround():
    """The wall around the room, its baseboard carried on to both sides and a dark floor below;
    the stripes keep the room's spacing (ROOM_X is a multiple of 48)."""
    img = wall((FULL_W * SS, FULL_H * SS), ROOM_Y / FULL_H, (ROOM_Y + H) / FULL_H)
    d = ImageDraw.Draw(img)
    bottom = ROOM_Y + H
    d.rectangle([0, (bottom - 26) * SS, FULL_W * SS, FULL_H * SS], fill=rgba("#0E0820"))
    d.rectangle([0, (bottom - 26) * SS, FULL_W * SS, (bottom - 22) * SS], fill=rgba("#3A2762"))
    return img.resize((FULL_W, FULL_H), Image.LANCZOS)


def window_frame(img):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = (v * SS for v in WIN)
    f = FRAME_PX * SS
    wood, light, dark = rgba("#4A3070"), rgba("#6D4C99"), rgba("#26163F")
    d.rectangle([x0 - f, y0 - f, x1 + f, y1 + f], outline=wood, width=f)
    d.rectangle([x0 - f, y0 - f, x1 + f, y0 - f + 4 * SS], fill=light)
    d.rectangle([x0, y0, x1, y0 + 5 * SS], fill=(0, 0, 0, 90))
    mid_x, mid_y = (x0 + x1) // 2, y0 + (y1 - y0) * 45 // 100
    d.rectangle([mid_x - 6 * SS, y0, mid_x + 6 * SS, y1], fill=wood)
    d.rectangle([x0, mid_y - 5 * SS, x1, mid_y + 5 * SS], fill=wood)
    d.rectangle([mid_x - 6 * SS, y0, mid_x - 3 * SS, y1], fill=light)
    d.rectangle([x0, mid_y - 5 * SS, x1, mid_y - 2 * SS], fill=light)
    sill_top = y1 + f - 4 * SS
    d.rounded_rectangle([x0 - f - 26 * SS, sill_top, x1 + f + 26 * SS, sill_top + 18 * SS], radius=4 * SS, fill=light)
    d.rectangle([x0 - f - 20 * SS, sill_top + 18 * SS, x1 + f + 20 * SS, sill_top + 26 * SS], fill=dark)


def plant(img):
    d = ImageDraw.Draw(img)
    base_y = (WIN[3] + FRAME_PX - 4) * SS
    cx = (WIN[0] + 70) * SS
    root_y = base_y - 30 * SS
    for ang, length, colour in ((-150, 40, "#2E9E63"), (-30, 42, "#2E9E63"), (-125, 52, "#3FBF7A"),
                                (-55, 54, "#3FBF7A"), (-95, 62, "#62DB93"), (-75, 50, "#4FCB85")):
        a = math.radians(ang)
        ux, uy = math.cos(a), math.sin(a)
        nx, ny = -uy, ux
        pts = []
        for k in range(21):
            t = k / 20
            half = math.sin(t * math.pi) * length * 0.22
            pts.append((cx + (ux * t * length + nx * half) * SS, root_y + (uy * t * length + ny * half) * SS))
        for k in range(20, -1, -1):
            t = k / 20
            half = math.sin(t * math.pi) * length * 0.22
            pts.append((cx + (ux * t * length - nx * half) * SS, root_y + (uy * t * length - ny * half) * SS))
        d.polygon(pts, fill=rgba(colour))
        d.line([cx, root_y, cx + ux * length * 0.8 * SS, root_y + uy * length * 0.8 * SS], fill=rgba("#247A4C"),
               width=SS)
    d.polygon([(cx - 24 * SS, base_y - 34 * SS), (cx + 24 * SS, base_y - 34 * SS), (cx + 18 * SS, base_y),
               (cx - 18 * SS, base_y)], fill=rgba("#E0795A"))
    d.rectangle([cx - 27 * SS, base_y - 38 * SS, cx + 27 * SS, base_y - 30 * SS], fill=rgba("#F29A7A"))


def fairy_lights(img, frame):
    """A string of bulbs sagging under the curtain rod; alternate bulbs swap brightness each frame."""
    x0, x1 = (WIN[0] - FRAME_PX - 10) * SS, (WIN[2] + FRAME_PX + 10) * SS
    y = (WIN[1] - FRAME_PX + 6) * SS
    d = ImageDraw.Draw(img)
    n = 22
    pts = []
    for k in range(n * 4 + 1):
        t = k / (n * 4)
        pts.append((x0 + (x1 - x0) * t, y + abs(math.sin(t * math.pi * 4)) * 18 * SS))
    d.line(pts, fill=rgba("#120A22"), width=2 * SS)
    for i, colour in enumerate(FAIRY):
        lit, unlit = Image.new("L", img.size, 0), Image.new("L", img.size, 0)
        for k in range(i, n, len(FAIRY)):
            px, py = pts[k * 4 + 2]
            target = lit if (k + frame) % 2 == 0 else unlit
            ImageDraw.Draw(target).ellipse([px - 4 * SS, py, px + 4 * SS, py + 10 * SS], fill=255)
        img.alpha_composite(glow(lit, colour, 9 * SS, 1.8))
        paint(img, mix(colour, (255, 255, 255, 255), 0.45), lit)
        paint(img, mix(colour, (20, 10, 30, 255), 0.45), unlit)


def curtain(img, left):
    w, h = img.size
    span = 130 * SS
    x0 = (WIN[0] - FRAME_PX - 70) * SS if left else (WIN[2] + FRAME_PX + 70) * SS - span
    top, bottom = (WIN[1] - FRAME_PX - 16) * SS, (WIN[3] + 40) * SS
    mask = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(mask)
    pts = []
    steps = 60
    for k in range(steps + 1):
        t = k / steps
        # Gathered by a tie at two thirds down: the drape narrows there and flares below.
        pinch = 1 - 0.55 * math.exp(-((t - 0.66) / 0.12) ** 2)
        pts.append((t, pinch))
    inner = [(x0 + span * p if left else x0 + span * (1 - p), top + (bottom - top) * t) for t, p in pts]
    outer_x = x0 if left else x0 + span
    d.polygon([(outer_x, top)] + inner + [(outer_x, bottom)], fill=255)
    cloth = Image.new("RGBA", img.size, (0, 0, 0, 0))
    folds = Image.new("RGBA", (span // SS, 1))
    for x in range(span // SS):
        v = 0.5 + 0.5 * math.sin(x / (span // SS) * math.pi * 5)
        folds.putpixel((x, 0), mix(rgba("#8E1F5E"), rgba("#E0509A"), v))
    cloth.paste(folds.resize((span, h)), (x0, 0))
    paint(img, cloth, mask)
    tie_y = top + (bottom - top) * 0.66
    tie_x = x0 + span * 0.45 if left else x0 + span * 0.55
    d2 = ImageDraw.Draw(img)
    d2.rounded_rectangle([tie_x - 40 * SS, tie_y - 7 * SS, tie_x + 40 * SS, tie_y + 7 * SS], radius=6 * SS,
                         fill=rgba("#FFC34D"))


def rod(img):
    d = ImageDraw.Draw(img)
    y = (WIN[1] - FRAME_PX - 20) * SS
    x0, x1 = (WIN[0] - FRAME_PX - 80) * SS, (WIN[2] + FRAME_PX + 80) * SS
    d.rounded_rectangle([x0, y, x1, y + 8 * SS], radius=4 * SS, fill=rgba("#C9A24A"))
    for x in (x0, x1):
        d.ellipse([x - 9 * SS, y - 5 * SS, x + 9 * SS, y + 13 * SS], fill=rgba("#E8C66A"))


def room(frame):
    img = wall((W * SS, H * SS))
    lightspill = Image.new("L", img.size, 0)
    ImageDraw.Draw(lightspill).rectangle([v * SS for v in WIN], fill=255)
    img.alpha_composite(glow(lightspill, rgba("#B44A9A", 120), 60 * SS))
    img.paste(view(frame), (WIN[0] * SS, WIN[1] * SS))
    window_frame(img)
    plant(img)
    curtain(img, left=True)
    curtain(img, left=False)
    rod(img)
    fairy_lights(img, frame)
    baseboard = ImageDraw.Draw(img)
    baseboard.rectangle([0, (H - 26) * SS, W * SS, H * SS], fill=rgba("#0E0820"))
    baseboard.rectangle([0, (H - 26) * SS, W * SS, (H - 22) * SS], fill=rgba("#3A2762"))
    return img.resize((W, H), Image.LANCZOS)


def window(frame, around):
    img = around.copy()
    img.paste(room(frame), (ROOM_X, ROOM_Y))
    return img


def stage():
    """Planks running away from the viewer towards a vanishing point, a dark lip, a row of warm footlights and
    the dark pit below them."""
    w, h = STAGE_W, STAGE_H
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    board_bottom = 112 * SS
    img.paste(vertical_gradient((w * SS, board_bottom), rgba("#4E2B22"), rgba("#A2673F")), (0, 0))
    d = ImageDraw.Draw(img)
    vx, vy = w * SS / 2, -420 * SS
    for k in range(-14, 15):
        bottom_x = vx + k * 74 * SS
        top_x = vx + (bottom_x - vx) * (-vy) / (board_bottom - vy)
        d.line([top_x, 0, bottom_x, board_bottom], fill=rgba("#3A1E16"), width=2 * SS)
    # Plank ends, staggered, foreshortened towards the back.
    for r, y in enumerate((18, 44, 78)):
        for k in range(-14, 15):
            if (k + r) % 3:
                continue
            yy = y * SS
            left = vx + ((k * 74) * SS) * (yy - vy) / (board_bottom - vy)
            right = vx + (((k + 1) * 74) * SS) * (yy - vy) / (board_bottom - vy)
            d.line([left, yy, right, yy], fill=rgba("#3A1E16"), width=2 * SS)
    img.alpha_composite(vertical_gradient(img.size, (0, 0, 0, 140), (0, 0, 0, 0), 0.0, 0.3))
    lip_bottom = 150 * SS
    d.rectangle([0, board_bottom, w * SS, lip_bottom], fill=rgba("#1C0F26"))
    d.rectangle([0, board_bottom, w * SS, board_bottom + 5 * SS], fill=rgba("#C98A58"))
    img.paste(vertical_gradient((w * SS, h * SS - lip_bottom), rgba("#150A1E"), rgba("#07030C")), (0, lip_bottom))
    lights = Image.new("L", img.size, 0)
    ld = ImageDraw.Draw(lights)
    for k in range(w // 80):
        cx = (40 + k * 80) * SS
        ld.pieslice([cx - 14 * SS, board_bottom + 8 * SS, cx + 14 * SS, board_bottom + 36 * SS], 180, 360, fill=255)
    img.alpha_composite(glow(lights, rgba("#FFC45E"), 10 * SS, 1.4))
    paint(img, rgba("#FFE9B0"), lights)
    return img.resize((w, h), Image.LANCZOS)


def generate(out_dir):
    around = surround()
    for frame in range(FRAMES):
        save(window(frame, around), out_dir, f"window_{frame}")
    save(stage(), out_dir, "stage")
