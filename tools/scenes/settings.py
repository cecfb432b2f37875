"""The settings screen, content/scenes/Settings.json: the two offsets with their - and + buttons
and calibrations, the lanes' keys of both rounds, and the calibration's panel; and the rounds'
component that plays the keys chosen there."""

import flow
from layout import button, fill, focus_marker, image, label, obj, on_click, rect

UI = "UI"
ROUND_UI = "UI"  # the rounds' interface
SCREEN = f"{UI}/Screen"
PANEL = f"{UI}/Calibration"
LANES = ("Left", "Up", "Down", "Right")
# The sets of LaneKeys, in its order: the object under Keys and its row's caption.
KEY_SETS = (("OnePlayer", "One player"), ("OnePlayerSecond", "or"), ("PlayerOne", "Player one"),
            ("PlayerTwo", "Player two"))
# The two columns, inside the narrowest view (960 units across at 4:3).
TIMING_X = -230
KEYS_X = 230
KEY_ROWS_Y = (150, 82, 14, -54)


def lane_key_bindings(groups, hint_format):
    """The player's own lane keys in place of the authored ones: for each (set of the saved lane
    keys, suffix of its lanes' names, whether their key caps show it), and the tap-to-play
    panel's line of keys with {0}, {1} for each group's keys."""
    lanes = f"{ROUND_UI}/InGameScreen/ButtonPanel"
    return {"type": "LaneKeyBindings",
            "groups": [{"set": key_set, "lanes": [f"{lanes}/{lane}{suffix}" for lane in LANES],
                        "caps": [f"{lanes}/{lane}{suffix}/Key" for lane in LANES] if caps else []}
                       for key_set, suffix, caps in groups],
            "hint": f"{ROUND_UI}/InGameScreen/TapToPlayPanel/Keys", "hintFormat": hint_format}


# The sets of the saved lane keys (LaneKeys): the single player's first and second keys, and
# the two players'.
ONE_PLAYER, ONE_PLAYER_SECOND, PLAYER_ONE, PLAYER_TWO = range(4)


def small_button(name, path, caption, calls, pos, box=(64, 56), size=26, color="#c9c2ff"):
    return button(name, path, caption, calls, pos=pos, box=box, color=color, size=size)


def offset_row(name, caption, y):
    """An offset: its caption, - and + around the value."""
    timing = f"{SCREEN}/Timing"
    return [label(f"{name}Caption", caption, pos=(TIMING_X - 160, y), box=(110, 56), size=22, color="#e8e0ff",
                  align=5),
            small_button(f"{name}Minus", f"{timing}/{name}Minus", "\u2212",
                         [on_click(timing, "OffsetControls", f"{name}Minus")], (TIMING_X - 60, y)),
            label(f"{name}Offset", "0 ms", pos=(TIMING_X + 50, y), box=(140, 56), size=24, color="#ffcf5a"),
            small_button(f"{name}Plus", f"{timing}/{name}Plus", "+",
                         [on_click(timing, "OffsetControls", f"{name}Plus")], (TIMING_X + 160, y))]


def timing():
    timing_path = f"{SCREEN}/Timing"
    calibrate = [on_click(UI, "CalibrationPanel", "CalibrateSound")]
    return obj("Timing", [fill(), {"type": "OffsetControls", "inputText": f"{timing_path}/InputOffset",
                                   "visualText": f"{timing_path}/VisualOffset"}], [
        label("Heading", "Timing", pos=(TIMING_X, 225), box=(420, 50), size=32, color="#ffcf5a"),
        *offset_row("Input", "Sound", 150),
        *offset_row("Visual", "Picture", 82),
        button("CalibrateSound", f"{timing_path}/CalibrateSound", "Calibrate sound", calibrate,
               pos=(TIMING_X, -4), box=(400, 72), color="#7ee08a", size=28),
        button("CalibratePicture", f"{timing_path}/CalibratePicture", "Calibrate picture",
               [on_click(UI, "CalibrationPanel", "CalibratePicture")], pos=(TIMING_X, -92), box=(400, 72),
               color="#ffb35c", size=28),
        label("Note", "Tap along for 20 beats; the median\nof your taps is the offset", pos=(TIMING_X, -170),
              box=(420, 60), size=18, color="#b8b0e0"),
    ])


def key_paths():
    return [f"{SCREEN}/Keys/{row}/{lane}" for row, _ in KEY_SETS for lane in LANES]


def keys():
    keys_path = f"{SCREEN}/Keys"
    rows = []
    for (row, caption), y in zip(KEY_SETS, KEY_ROWS_Y):
        rows.append(obj(row, [fill()], [
            label("Caption", caption, pos=(KEYS_X - 160, y), box=(130, 56), size=20, color="#e8e0ff", align=5),
            *[small_button(lane, f"{keys_path}/{row}/{lane}", "", [], (KEYS_X - 55 + 72 * i, y))
              for i, lane in enumerate(LANES)]]))
    return obj("Keys", [fill(), {"type": "KeyControls", "buttons": key_paths(),
                                 "captions": [f"{path}/Caption" for path in key_paths()],
                                 "status": f"{SCREEN}/KeysStatus", "capture": UI}], [
        label("Heading", "Keys", pos=(KEYS_X, 225), box=(420, 50), size=32, color="#ffcf5a"),
        label("Lanes", "\u2190 Left   \u2191 Up   \u2193 Down   \u2192 Right", pos=(KEYS_X + 53, 190), box=(300, 30),
              size=16, color="#b8b0e0"),
        *rows,
        button("ResetKeys", f"{keys_path}/ResetKeys", "Reset", [on_click(keys_path, "KeyControls", "Reset")],
               pos=(KEYS_X + 53, -130), box=(200, 64), color="#ff9aa8", size=26),
    ])


def navigation_order():
    timing_path = f"{SCREEN}/Timing"
    return ([f"{timing_path}/{name}" for name in ("InputMinus", "InputPlus", "VisualMinus", "VisualPlus",
                                                  "CalibrateSound", "CalibratePicture")]
            + key_paths() + [f"{SCREEN}/Keys/ResetKeys", f"{SCREEN}/HomeButton"])


def screen():
    order = navigation_order()
    return obj("Screen", [fill(), flow.navigation(order, f"{SCREEN}/Focus",
                                                  first=order.index(f"{SCREEN}/Timing/CalibrateSound"))], [
        obj("Card", [rect(pos=(0, -20), size=(920, 560)), image("panel.png")]),
        label("Title", "Settings", anchor=(0.5, 1), pos=(0, -50), box=(400, 70), size=46, color="#ffcf5a"),
        focus_marker(),
        flow.home_button(SCREEN, anchor=(0, 1), pos=(140, -60)),
        timing(),
        keys(),
        label("KeysStatus", "", pos=(0, -255), box=(880, 40), size=22, color="#ffe27a"),
        label("Hint", "Arrows or Tab to choose, Enter to press", anchor=(0.5, 0), pos=(0, 30), box=(700, 36),
              size=20, color="#b8b0e0"),
    ])


def calibration_panel():
    """While the beats go: the pad and Cancel; after them the result with Accept, Again and Cancel.
    Each part has its own navigation, so the one shown has the keys."""
    running = f"{PANEL}/Running"
    result = f"{PANEL}/Result"
    cancel = [on_click(UI, "CalibrationPanel", "Cancel")]
    return obj("Calibration", [fill(), image(color="#0b0720e8", raycast=True)], [
        obj("Card", [rect(size=(760, 520)), image("panel.png")]),
        label("Title", "Tap along with the click", pos=(0, 200), box=(700, 60), size=38, color="#ffcf5a"),
        obj("Mark", [rect(pos=(0, 110), size=(96, 96)), image("slider_knob.png", "#ffd54a26")]),
        label("Beat", "Beat 0 of 20", pos=(0, 35), box=(500, 44), size=26, color="#e8e0ff"),
        obj("Running", [fill(), flow.navigation([f"{running}/Pad", f"{running}/CancelButton"], f"{running}/Focus")], [
            focus_marker(),
            obj("Pad", [rect(pos=(0, -70), size=(440, 130)), image("button.png", "#7ee08a", raycast=True),
                        {"type": "CalibrationPad", "targetGraphic": f"{running}/Pad", "calibration": UI,
                         "colors": {"pressedColor": "#b8b8c8", "disabledColor": "#808080"}}],
                [label("Caption", "Tap", box=(440, 130), size=44, color="#2a1f4f")]),
            button("CancelButton", f"{running}/CancelButton", "Cancel", cancel, pos=(230, -195), box=(200, 70),
                   color="#ff9aa8", size=28),
        ]),
        obj("Result", [fill(), flow.navigation([f"{result}/AcceptButton", f"{result}/AgainButton",
                                                f"{result}/CancelButton"], f"{result}/Focus")], [
            label("ResultText", "", pos=(0, -70), box=(700, 90), size=28, color="#ffe27a"),
            focus_marker(),
            button("AcceptButton", f"{result}/AcceptButton", "Accept",
                   [on_click(UI, "CalibrationPanel", "Accept")], pos=(-230, -195), box=(200, 70), color="#7ee08a",
                   size=28),
            button("AgainButton", f"{result}/AgainButton", "Again", [on_click(UI, "CalibrationPanel", "Again")],
                   pos=(0, -195), box=(200, 70), color="#c9c2ff", size=28),
            button("CancelButton", f"{result}/CancelButton", "Cancel", cancel, pos=(230, -195), box=(200, 70),
                   color="#ff9aa8", size=28),
        ], active=False),
    ], active=False)


# Escape and a pad's Back: the first of these that is shown.
BACK = (f"{PANEL}/Running/CancelButton", f"{PANEL}/Result/CancelButton", f"{SCREEN}/HomeButton")


def ui():
    return flow.canvas(UI, [
        {"type": "CalibrationPanel", "panel": PANEL, "title": f"{PANEL}/Title", "beatText": f"{PANEL}/Beat",
         "mark": f"{PANEL}/Mark", "running": f"{PANEL}/Running", "result": f"{PANEL}/Result",
         "resultText": f"{PANEL}/Result/ResultText", "acceptButton": f"{PANEL}/Result/AcceptButton"},
        {"type": "KeyCapture"},
        {"type": "KeyBindings", "bindings": [{"key": "Escape", "target": target} for target in BACK]},
        {"type": "PadBindings", "bindings": [{"button": button_name, "target": target}
                                             for button_name in ("back", "guide") for target in BACK]},
    ], [screen(), calibration_panel()])


def scene():
    return {"objects": [flow.camera(), flow.audio_initiator(), flow.stage(), ui(),
                        obj("Autoplay", [{"type": "CalibrationBot",
                                          "steps": [f"{SCREEN}/Timing/CalibrateSound",
                                                    f"{SCREEN}/Timing/CalibratePicture"],
                                          "calibration": UI, "pad": f"{PANEL}/Running/Pad",
                                          "accept": f"{PANEL}/Result/AcceptButton"}])]}
