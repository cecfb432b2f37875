"""The web page's app icons, for a phone's home screen: python3 appicon.py [OUT_DIR] (app/web/icons).

The four lane notes in a fan on the night sky of the stage, on a full square, so that a launcher
may cut it to a circle or a rounded square (the notes keep to the middle four fifths, the safe zone
of maskable icons).
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageDraw  # noqa: E402

import arrows  # noqa: E402
from canvas import SS, blank, finish, glow, new_mask, rgba, vertical_gradient  # noqa: E402

SIZE = 512
SIZES = (192, 512)
# Where each note sits, as fractions of the icon, and how large it is drawn.
FAN = (("left", 0.28, 0.56), ("down", 0.43, 0.62), ("up", 0.57, 0.44), ("right", 0.72, 0.50))
NOTE = 0.30


def icon():
    img = blank(SIZE, SIZE)
    w, h = img.size
    img.alpha_composite(vertical_gradient(img.size, rgba("#2A1450"), rgba("#0D0920"), 0.0, 1.0))
    moon = new_mask(SIZE, SIZE)
    ImageDraw.Draw(moon).ellipse([w * 0.62, h * 0.10, w * 0.82, h * 0.30], fill=255)
    img.alpha_composite(glow(moon, rgba("#FFF2C4", 150), 18 * SS))
    img.alpha_composite(Image.composite(Image.new("RGBA", img.size, rgba("#FFF5D6")),
                                        Image.new("RGBA", img.size, (0, 0, 0, 0)), moon))
    stage = new_mask(SIZE, SIZE)
    ImageDraw.Draw(stage).rectangle([0, h * 0.80, w, h], fill=255)
    img.alpha_composite(Image.composite(vertical_gradient(img.size, rgba("#6B3A2A"), rgba("#3A1E16"), 0.8, 1.0),
                                        Image.new("RGBA", img.size, (0, 0, 0, 0)), stage))
    side = round(SIZE * NOTE)
    for direction, x, y in FAN:
        note = arrows.note(direction).resize((side * SS, side * SS), Image.LANCZOS)
        halo = glow(note.getchannel("A"), arrows.LANES[direction], 8 * SS)
        corner = (round(w * x - note.width / 2), round(h * y - note.height / 2))
        img.alpha_composite(halo, corner)
        img.alpha_composite(note, corner)
    return finish(img)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "app", "web", "icons")
    os.makedirs(out_dir, exist_ok=True)
    picture = icon()
    for size in SIZES:
        picture.resize((size, size), Image.LANCZOS).save(os.path.join(out_dir, f"icon-{size}.png"), optimize=True)
    print(f"appicon: drew {', '.join(f'icon-{s}.png' for s in SIZES)} into {out_dir}")


if __name__ == "__main__":
    main()
