"""Lays the home menu out as the scene generator would with one, two and three modes, on every
screen shape the camera's fitting knows, and checks that no two buttons overlap and each stays on
the canvas; a menu with more modes than its column holds stops the generation with one line:
python3 home_layout.py SOURCE_DIR."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(sys.argv[1], "tools", "scenes"))

import flow  # noqa: E402
import layout  # noqa: E402

HEIGHT = layout.REFERENCE[1]  # the canvas matches the screen's height
WIDEST_SCREEN = (3840, 1600)


def modes(count):
    extra = [(f"PlayMode{i}", f"Mode {i}", "Round", "#ffffff") for i in range(count)]
    return (flow.MODES + tuple(extra))[:count]


def buttons(menu, width):
    """Each button of the menu as (name, left, bottom, right, top) in canvas units from the centre."""
    found = []
    for child in menu["children"]:
        kinds = {c["type"]: c for c in child.get("components", [])}
        if "Button" not in kinds:
            continue
        r = kinds["RectTransform"]
        x = (r["anchorMin"][0] - 0.5) * width + r["anchoredPosition"][0]
        y = (r["anchorMin"][1] - 0.5) * HEIGHT + r["anchoredPosition"][1]
        w, h = r["sizeDelta"]
        found.append((child["name"], x - w / 2, y - h / 2, x + w / 2, y + h / 2))
    return found


def problems(count):
    menu = flow.menu(modes(count))
    widths = [HEIGHT * w / h for w, h in layout.ASPECTS] + [HEIGHT * WIDEST_SCREEN[0] / WIDEST_SCREEN[1]]
    said = []
    for width in widths:
        placed = buttons(menu, width)
        if len(placed) != count + len(flow.ICON_ROW) + 1:
            said.append(f"{count} modes: {len(placed)} buttons")
        for i, (name, left, bottom, right, top) in enumerate(placed):
            if left < -width / 2 or right > width / 2 or bottom < -HEIGHT / 2 or top > HEIGHT / 2:
                said.append(f"{count} modes, {width:g} wide: {name} leaves the canvas")
            for other, l2, b2, r2, t2 in placed[i + 1:]:
                if left < r2 and l2 < right and bottom < t2 and b2 < top:
                    said.append(f"{count} modes, {width:g} wide: {name} overlaps {other}")
    return said


def main():
    said = [line for count in (1, 2, 3) for line in problems(count)]
    try:
        flow.menu(modes(4))
        said.append("4 modes: the generator laid out a column taller than its band")
    except SystemExit as stop:
        if "home menu" not in str(stop) or "\n" in str(stop):
            said.append(f"4 modes: the generator stopped with {stop!r}")
    for line in said:
        print("content_home_layout: " + line)
    return 1 if said else 0


if __name__ == "__main__":
    sys.exit(main())
