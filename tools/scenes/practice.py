"""The practice round: content/scenes/Practice.json. The single-player round's field, lanes, notes
and week table, with a picker of the week and the speed above the song list, and an end screen
that shows the run's results each time the week is passed."""

import flow
import round as single
import settings
from layout import LANES, ORTHO_SIZE, button, canvas, field_edges, fill, focus_marker, image, label, obj, on_click, \
    pool_manager, rect

UI = single.UI
GAME_CONTROLLER = "GameControllerPractice"
UI_CONTROLLER = "UIControllerPractice"
HOME = f"{UI}/HomeScreen"
PICKER = f"{HOME}/Picker"
SLOWER = f"{PICKER}/SlowerSpeeds"
# The song list sits lower than the rounds' own, under the picker.
LIST_DROP = 50


def child(o, name):
    return next(c for c in o["children"] if c["name"] == name)


def game():
    g = single.game()
    g["components"][0].update({"type": GAME_CONTROLLER, "practiceWeek": 0, "speed": 1})
    return g


def small_button(name, path, caption, handler, pos, box=(84, 70), size=34):
    return button(name, path, caption, [on_click(UI, UI_CONTROLLER, handler)], anchor=(0.5, 1), pos=pos, box=box,
                  color="#c9c2ff", size=size)


def speed_button(name, caption, x, path=SLOWER):
    return small_button(name, f"{path}/{name}", caption, f"OnClick_{name}", (x, -230), box=(150, 64), size=28)


def picker():
    """The week, stepped with − and +, and the speed: 0.5x and 0.75x only where songs can be
    slowed, a line saying why in their place otherwise."""
    return obj("Picker", [fill()], [
        small_button("WeekMinus", f"{PICKER}/WeekMinus", "-", "OnClick_WeekMinus", (-190, -140)),
        label("WeekChoice", "Week 1", anchor=(0.5, 1), pos=(0, -140), box=(280, 60), size=34, color="#ffcf5a"),
        small_button("WeekPlus", f"{PICKER}/WeekPlus", "+", "OnClick_WeekPlus", (190, -140)),
        label("SpeedChoice", "Speed 1x", anchor=(0.5, 1), pos=(-330, -230), box=(200, 60), size=28, color="#ffcf5a"),
        obj("SlowerSpeeds", [fill()], [speed_button("Speed050", "0.5x", -150), speed_button("Speed075", "0.75x", 20)]),
        # Under the speeds, clear of the song list.
        label("NoStretch", "Slower speeds need the desktop game: here songs play at 1x", anchor=(0.5, 1),
              pos=(0, -290), box=(700, 40), size=22, color="#d8ccff", active=False),
        speed_button("Speed100", "1x", 190, path=PICKER),
    ])


def home_screen():
    """The picker, then the songs; each entry plays the song at the picked week and speed (no
    bests are shown: practice keeps none)."""
    screen = single.home_screen("Practice", "SongItem", "Practice")
    screen["children"] = [c for c in screen["children"] if c["name"] not in ("Logo", "Subtitle")]
    songs = child(screen, "SongList")
    songs["components"][0]["anchoredPosition"] = [0, -80 - LIST_DROP]
    for entry in songs["children"]:
        entry["children"] = [c for c in entry["children"] if c["name"] != "Best"]
    child(screen, "ScrollBar")["components"][0]["anchoredPosition"] = [344, -80 - LIST_DROP]
    nav = screen["components"][2]
    picks = [f"{PICKER}/WeekMinus", f"{PICKER}/WeekPlus", f"{SLOWER}/Speed050", f"{SLOWER}/Speed075",
             f"{PICKER}/Speed100"]
    nav["buttons"] = picks + nav["buttons"]
    screen["children"].insert(0, label("Title", "Practice", anchor=(0.5, 1), pos=(0, -60), box=(400, 70), size=46,
                                       color="#ffcf5a"))
    screen["children"].insert(1, picker())
    return screen


def preparing():
    """Over the tap to play while the slowed song is made."""
    return obj("Preparing", [fill(), image(color="#0b072070", raycast=True)], [
        label("Caption", "Slowing the song...", box=(600, 70), size=40, color="#ffcf5a")], active=False)


def in_game_screen():
    counts = single.count_panel()
    week = child(counts, "WeekText")
    week["components"][0]["sizeDelta"] = [360, 56]
    week["components"][1]["fontSize"] = 30
    return obj("InGameScreen", [fill()], [
        single.lane_buttons(UI_CONTROLLER), counts, obj("NextWeekPanel", [fill()], active=False),
        single.tap_to_play_panel(UI_CONTROLLER), preparing(), single.pause_button()], active=False)


def end_game_screen():
    """The week passed: the run's results so far, Again for the week once more."""
    screen = f"{UI}/EndGameScreen"
    results = single.results_panel(35)
    results["children"] = [c for c in results["children"] if c["name"] != "NewBest"]
    return obj("EndGameScreen", [fill(), image(color="#0b0720d0", raycast=True), single.end_navigation(screen)], [
        single.card(600),
        label("Title", "Week passed!", pos=(0, 235), box=(520, 70), size=52, color="#ffcf5a"),
        label("PassedText", "", pos=(0, 178), box=(520, 44), size=30, color="#ffcf5a"),
        single.hint("No best is kept in practice", 138),
        results,
        focus_marker(),
        single.go_button("RestartButton", screen, "Again", UI_CONTROLLER, "OnClick_Restart", -145),
        *single.end_buttons(screen, UI_CONTROLLER, -240),
    ], active=False)


CONFIRM = single.CONFIRM_AT_END
BACK = single.BACK_AT_END


def ui():
    screen = f"{UI}/InGameScreen"
    end = f"{UI}/EndGameScreen"
    return obj(UI, [canvas(ORTHO_SIZE),
                    {**single.screens_fields(UI_CONTROLLER), "noteMiss": f"{screen}/CountPanel/NoteMiss",
                     "weekChoice": f"{PICKER}/WeekChoice", "speedChoice": f"{PICKER}/SpeedChoice",
                     "slowerSpeeds": SLOWER, "noStretch": f"{PICKER}/NoStretch",
                     "preparing": f"{screen}/Preparing", "passedText": f"{end}/PassedText",
                     **{name.lower(): f"{end}/Results/{name}" for name in ("Perfect", "Good", "Miss", "Streak", "Timing")}},
                    single.key_bindings(tuple(zip(single.LANE_KEYS, LANES)) + tuple((lane, lane) for lane in LANES),
                                        CONFIRM, BACK),
                    settings.lane_key_bindings(((settings.ONE_PLAYER, "", True),
                                                (settings.ONE_PLAYER_SECOND, "", False)),
                                               "Lanes left to right: {0}, or {1}"),
                    single.pad_bindings(((0, ""),), CONFIRM, BACK), single.banner_clearance(LANES),
                    single.round_pause()],
               [home_screen(), in_game_screen(), end_game_screen()])


def autoplay():
    return obj("Autoplay", [{"type": "Autoplay", "hitRate": 0.93, "timingError": 0.12, "reactionTime": 0.8,
                             "restart": f"{UI}/EndGameScreen/RestartButton"}])


def scene():
    # The interface before the controller, as in the other rounds.
    return {"objects": [single.camera(), obj("Audio", [{"type": "Tovi.AudioInitiator"}]), pool_manager(), ui(),
                        single.pause_canvas(), game(), single.background()] + field_edges()
            + [single.checks(), autoplay()]}
