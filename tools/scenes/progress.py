"""The progress screen: content/scenes/Progress.json. Totals and bests on the left, the timing of
the last judged taps on the right as a histogram (ProgressScreen sizes its bars and places the
windows' marks), and a Home button back to the home scene."""

import flow
from layout import fill, focus_marker, image, label, obj, rect

UI = "UI"
PANEL = f"{UI}/Panel"
RANGE_MS = 200
BIN_MS = 10
BAR_HEIGHT = 180
HISTOGRAM = (2 * RANGE_MS, BAR_HEIGHT)  # one canvas unit per millisecond
HISTOGRAM_AT = (225, -10)


def bottom(x, size, colour, name):
    """Stands on the histogram's baseline at `x` canvas units from its centre."""
    return obj(name, [rect(anchor=(0.5, 0), pos=(x, 0), size=size, pivot=(0.5, 0)), image("white.png", colour)])


def histogram():
    bins = 2 * RANGE_MS // BIN_MS
    bars = [bottom(-RANGE_MS + BIN_MS * (i + 0.5), (BIN_MS - 2, 0), "#9ad7ff", f"Bar{i}") for i in range(bins)]
    marks = [bottom(0, (3, BAR_HEIGHT + 16), colour, name)
             for name, colour in (("GoodEarly", "#67e07a"), ("GoodLate", "#67e07a"),
                                  ("PerfectEarly", "#ffcf5a"), ("PerfectLate", "#ffcf5a"))]
    return obj("Histogram", [rect(pos=HISTOGRAM_AT, size=HISTOGRAM)], [
        obj("Baseline", [rect(anchor=(0.5, 0), pos=(0, -2), size=(HISTOGRAM[0] + 8, 2), pivot=(0.5, 0)),
                         image("white.png", "#ffffff80")]),
        bottom(0, (1, BAR_HEIGHT + 8), "#ffffff40", "Centre"),
        *bars, *marks,
        label("Early", "-200 ms early", anchor=(0, 0), pos=(50, -24), box=(140, 30), size=16, color="#d8ccff"),
        label("Zero", "0", anchor=(0.5, 0), pos=(0, -24), box=(60, 30), size=18, color="#d8ccff"),
        label("Late", "+200 ms late", anchor=(1, 0), pos=(-50, -24), box=(140, 30), size=16, color="#d8ccff"),
    ]), [f"{PANEL}/Histogram/Bar{i}" for i in range(bins)]


def panel():
    graph, bars = histogram()
    hx, hy = HISTOGRAM_AT
    return obj("Panel", [fill(), image(color="#0b0720d8", raycast=True),
                         flow.navigation([f"{PANEL}/HomeButton"], f"{PANEL}/Focus"),
                         {"type": "ProgressScreen", "totals": f"{PANEL}/Totals", "bests": f"{PANEL}/Bests",
                          "summary": f"{PANEL}/Summary", "calibrationHint": f"{PANEL}/CalibrationHint",
                          "bars": bars, "barHeight": BAR_HEIGHT,
                          **{field: f"{PANEL}/Histogram/{field[0].upper() + field[1:]}"
                             for field in ("goodEarly", "goodLate", "perfectEarly", "perfectLate")}}], [
        obj("Card", [rect(size=(920, 560)), image("panel.png")]),
        label("Title", "Your progress", pos=(0, 235), box=(600, 64), size=46, color="#ffcf5a"),
        label("Totals", "", pos=(0, 180), box=(880, 40), size=26, color="#e8e0ff"),
        label("BestsTitle", "Bests", pos=(-235, 130), box=(420, 40), size=30, color="#ffcf5a"),
        label("Bests", "", pos=(-235, -20), box=(420, 260), size=18, color="#e8e0ff", align=1),
        label("TimingTitle", "Timing of the last taps", pos=(hx, 130), box=(420, 40), size=30, color="#ffcf5a"),
        graph,
        label("Legend", "Green: the Good window, gold: Perfect (last week played)", pos=(hx, hy - 140),
              box=(440, 30), size=15, color="#b8b0e0"),
        label("Summary", "", pos=(hx, hy - 170), box=(440, 30), size=18, color="#e8e0ff"),
        label("CalibrationHint", "", pos=(0, -235), box=(880, 36), size=22, color="#ff9aa6", active=False),
        focus_marker(),
        flow.home_button(PANEL, anchor=(0, 1), pos=(140, -60)),
    ])


def scene():
    return {"objects": [flow.camera(), flow.audio_initiator(), flow.stage(),
                        flow.canvas(UI, [{"type": "KeyBindings",
                                          "bindings": [{"key": "Escape", "target": f"{PANEL}/HomeButton"}]}],
                                    [panel()])]}
