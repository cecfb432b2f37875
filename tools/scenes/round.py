"""The single-player round: content/scenes/Round.json and the note and effect templates."""

import flow
import layout
import settings
from layout import (FIELD_MARGIN, LANES, ORTHO_SIZE, TRACK_HEIGHT, UNITS, backdrop, button, canvas, field_edges,
                    fill, focus_marker, image, key_cap, label, lane_arrow, lane_press, note_prefab, obj, on_click,
                    pool_manager, rect, result_indicator, singer, sprite, week_effect_prefab)

# Lanes right of the screen's centre, 3 world units apart: a judge's rays reach 2 units to
# either side, so a lane never sees its neighbour's notes. They stay where they are in the
# world on every screen; the counter panel keeps to the top left corner.
LANE_SPACING = 3
CHECK_HEIGHT = 3.2
LANE_PANEL = (780, 720)  # canvas units
LANE_PANEL_X = 210  # its centre, right of the screen's centre
BUTTON_SIZE = (170, 240)
COUNT_PANEL = (400, 190)
COUNT_MARGIN = 24
# The narrowest canvas the camera's fitting allows: the counter panel, the lanes and margins.
MIN_WIDTH = 1200

# What a tap is judged by: the judges' rays at the check point's height and RAY_OFFSET below and
# above it meet a note whose collider (NOTE_HEIGHT tall) crosses them, so a tap is Perfect while
# the note's centre is within NOTE_HEIGHT / 2 of the check point and Good out to RAY_OFFSET more;
# the note rises TRAVEL units in its week's travel time. A week's windows in seconds are these
# distances over its notes' speed.
RAY_OFFSET = 1.7
NOTE_HEIGHT = 2.4
# From under the view to above it on a 16:9 screen; narrower screens zoom out, and their notes
# rise further in the same time.
TRAVEL = 2 * (ORTHO_SIZE + FIELD_MARGIN)
PERFECT_SHARE = (NOTE_HEIGHT / 2) / (RAY_OFFSET + NOTE_HEIGHT / 2)


def travel_time(good):
    """The travel time that makes a tap Good within `good` seconds of the check point."""
    return round(TRAVEL * good / (RAY_OFFSET + NOTE_HEIGHT / 2), 3)


# Passes to complete, seconds between notes, and the Good window (seconds early or late; Perfect
# is PERFECT_SHARE of it). The first week forgives a quarter of a second either way at a walking
# pace; the windows narrow a seventh or so a week to what rhythm games call demanding (Good about
# 0.12 s, Perfect 0.05 s) and past it, while the notes come closer together.
WEEKS = [
    (10, 1.00, 0.45),
    (14, 0.90, 0.38),
    (18, 0.80, 0.32),
    (22, 0.72, 0.27),
    (26, 0.64, 0.23),
    (30, 0.58, 0.19),
    (34, 0.52, 0.16),
    (38, 0.47, 0.14),
    (42, 0.43, 0.12),
    (46, 0.40, 0.10),
]

# Seconds a lane judges nothing after a tap that found no note (and after every tap in that
# rest): a player who taps for the notes never meets it, one who presses the lanes over and over
# without looking passes none of them.
REST_AFTER_EMPTY_TAP = 0.2

SONGS = [  # id, title, tracks, locked
    ("01", "Sunrise Stroll", "sunrise", False),
    ("02", "Neon Nights", "neon", False),
    ("03", "Midnight Drive", "midnight", True),
]

UI = "UI"
GAME_CONTROLLER = "GameControllerLumbra"
UI_CONTROLLER = "UIControllerLumbra"


def lane_x(index):
    """World x of a lane's check point."""
    return LANE_PANEL_X / UNITS + (index - 1.5) * LANE_SPACING


def camera():
    return layout.camera(ORTHO_SIZE, MIN_WIDTH, "#120c26")


def audio_sources():
    """The song's two tracks, muted with the music switch."""
    def track(name):
        return obj(name, [{"type": "AudioSource", "playOnAwake": False, "loop": True, "volume": 0.8},
                          {"type": "MusicState"}])
    return [track("Inst"), track("Voice")]


def game():
    weeks = [{"maxNote": n, "timeNextNote": t, "durationNote": travel_time(good)} for n, t, good in WEEKS]
    fields = {"type": GAME_CONTROLLER, "noteParent": "NoteParent", "borderTop": "BorderTop",
              "listNotes": [f"prefab:Note{lane}" for lane in LANES], "listWeeks": weeks,
              "aniWindow": "Background/Window", "aniBoy": "Background/Boy", "aniGirl": "Background/Girl",
              "particleNextWeek": "prefab:WeekPassedEffect", "instAudioSource": "Game/Inst",
              "voiceAudioSource": "Game/Voice", "restAfterEmptyTap": REST_AFTER_EMPTY_TAP}
    for lane in LANES:
        fields[f"check{lane}"] = f"Checks/Check{lane}"
        fields[f"ani{lane}"] = f"Checks/Check{lane}/Ani{lane}"
        fields[f"resultCheck{lane}"] = f"Checks/Check{lane}/Result{lane}"
    return obj("Game", [fields], audio_sources())


def background():
    return obj("Background", children=backdrop() + [singer("Boy", (-8.4, -5.6), (1.05, 1.05)),
                                                    singer("Girl", (-5.4, -5.6), (1.05, 1.05))])


def checks():
    """Check points at the lane buttons (the controller moves them there when the round starts),
    each carrying its lane's track, arrow and grade."""
    def check(index, lane):
        track = sprite("Track", "white.png", position=(0, -CHECK_HEIGHT), order=-4,
                       scale=(2.4 * 100 / 8, TRACK_HEIGHT * 100 / 8), color=[1, 1, 1, 0.07])
        return obj(f"Check{lane}", children=[track, lane_arrow(f"Ani{lane}", lane),
                                             result_indicator(f"Result{lane}", (0, 1.45))],
                   position=(lane_x(index), CHECK_HEIGHT))
    return obj("Checks", children=[check(i, lane) for i, lane in enumerate(LANES)])


# Canvas units from one song's row to the next; the player's own songs follow the shipped ones.
ROW_SPACING = 110


def song_entry(index, song_id, title, tracks, locked, entry_type="SongItem"):
    """One row of the song list: its children in the order the entry reads them."""
    path = f"{UI}/HomeScreen/SongList/{song_id}"
    y = 90 - index * ROW_SPACING
    return obj(song_id, [rect(pos=(0, y), size=(640, 96)),
                         {"type": entry_type, "instClip": f"songs/{tracks}_inst.ogg",
                          "voiceClip": f"songs/{tracks}_voice.ogg", "iD": song_id, "nameSong": title,
                          "isLock": locked}], [
        obj("Background", [fill(), image("panel.png", "#ffffff")]),
        label("ID", "", anchor=(0, 0.5), pos=(60, 0), box=(80, 60), size=30, color="#ffcf5a"),
        # Clear of the lock and the button; cut short with "…" unless the entry has the focus.
        label("Name", "", anchor=(0, 0.5), pos=(255, 0), box=(290, 60), size=30, align=3, overflow=layout.ELLIPSIS),
        label("Best", "", anchor=(0, 0.5), pos=(270, -32), box=(320, 28), size=18, color="#ffcf5a", align=3),
        button("Play", f"{path}/Play", "Play", [], anchor=(1, 0.5), pos=(-100, 0), box=(170, 70),
               color="#7ee08a", size=28),
        button("AdsToPlay", f"{path}/AdsToPlay", "Unlock", [], anchor=(1, 0.5), pos=(-100, 0), box=(170, 70),
               color="#ffb35c", size=26,
               children=[obj("Lock", [rect(anchor=(0, 0.5), pos=(-28, 0), size=(48, 48)),
                                      image("icon_lock.png")])]),
    ])


def scroll_bar():
    """Right of the song list: the thumb shows how much of the list is in view and where; the
    list shows the bar only while some of its songs are out of view."""
    return obj("ScrollBar", [rect(pos=(344, -80), size=(14, 318)), image("white.png", "#ffffff30")], [
        obj("Thumb", [rect(anchor=(0, 0), anchor_max=(1, 1), size=(0, 0)), image("white.png", "#ffcf5a")]),
    ], active=False)


def notice(screen):
    """Why a song did not unlock, over the list until closed (Escape closes it too)."""
    return obj("Notice", [rect(anchor=(0.5, 0), pos=(0, 40), size=(900, 64)), image("panel.png", "#3a2a7af0"),
                          {"type": "Notice", "message": f"{screen}/Notice/Message"}], [
        label("Message", "", pos=(-30, 0), box=(800, 50), size=24, color="#ffffff", align=3),
        obj("CloseButton", [rect(pos=(415, 0), size=(44, 44)), image("button.png", "#e0506a", raycast=True),
                            {"type": "Button"}, {"type": "CloseButton"}],
            [obj("Icon", [rect(size=(24, 24)), image("icon_close.png")])])], active=False)


def home_screen(subtitle="Pick a song", entry_type="SongItem", touch="Tap a song to play"):
    screen = f"{UI}/HomeScreen"
    songs = [f"{screen}/SongList/{song[0]}/{play}" for song in SONGS for play in ("Play", "AdsToPlay")]
    return obj("HomeScreen", [fill(), image(color="#0b0720c8", raycast=True),
                              flow.navigation(songs + [f"{screen}/HomeButton"], f"{screen}/Focus")], [
        obj("Logo", [rect(anchor=(0.5, 1), pos=(0, -110), size=(512, 160)), image("logo.png")]),
        label("Subtitle", subtitle, anchor=(0.5, 1), pos=(0, -215), size=30, color="#d8ccff", touch=touch),
        focus_marker(),
        obj("SongList", [rect(pos=(0, -80), size=(640, 330)),
                         {"type": "ScrollList", "rows": len(SONGS), "spacing": ROW_SPACING,
                          "bar": f"{screen}/ScrollBar/Thumb"},
                         {"type": "PlayerSongList"}],
            [song_entry(i, *song, entry_type=entry_type) for i, song in enumerate(SONGS)]),
        scroll_bar(),
        flow.home_button(screen, anchor=(0, 1), pos=(140, -60)),
        notice(screen),
    ], active=True)


# Keys of the lanes in screen order, left to right (the arrow keys follow their directions).
LANE_KEYS = ("D", "F", "J", "K")


def lane_buttons(controller=UI_CONTROLLER):
    """Clear buttons over the lanes' arrows: a tap anywhere on a lane's column near its check
    point judges that lane. Each shows its key at the bottom of its column."""
    def lane_button(index, lane):
        x = (index - 1.5) * LANE_SPACING * UNITS
        y = CHECK_HEIGHT * UNITS
        return obj(lane, [rect(pos=(x, y), size=BUTTON_SIZE), image(color="#ffffff00", raycast=True),
                          lane_press(UI, controller, f"OnClick_{lane}")], [key_cap(LANE_KEYS[index], y)])
    return obj("ButtonPanel", [rect(pos=(LANE_PANEL_X, 0), size=LANE_PANEL)],
               [lane_button(i, lane) for i, lane in enumerate(LANES)], active=False)


def bar(name, caption, y, tint):
    path = f"{UI}/InGameScreen/CountPanel/{name}"
    return obj(name, [rect(anchor=(0, 1), pos=(266, y), size=(256, 40)),
                      {"type": "Slider", "fillRect": f"{path}/Fill", "maxValue": 1, "value": 0}], [
        obj("Back", [fill(), image("bar_bg.png")]),
        obj("Fill", [fill(), image("bar_fill.png", tint, fillMethod=1, fillOrigin=0, fillAmount=0)]),
        label("Caption", caption, anchor=(0, 0.5), pos=(-70, 0), box=(120, 40), size=22, align=5,
              color="#e8e0ff"),
    ])


def count_panel():
    return obj("CountPanel", [rect(anchor=(0, 1), pos=(COUNT_MARGIN, -COUNT_MARGIN), size=COUNT_PANEL,
                                   pivot=(0, 1))], [
        obj("Back", [fill(), image("panel.png")]),
        label("WeekText", "Week 0", anchor=(0, 1), pos=(205, -45), box=(260, 56), size=38, color="#ffcf5a"),
        bar("NotePass", "Pass", -105, "#67e07a"),
        bar("NoteMiss", "Miss", -155, "#ff5d6c"),
    ], active=False)


def card(height):
    return obj("Card", [rect(size=(560, height)), image("panel.png")])


def hint(words, y):
    return label("Hint", words, pos=(0, y), box=(520, 40), size=24, color="#d8ccff")


def go_button(name, parent, caption, controller, handler, y):
    """The green button that carries play on."""
    return button(name, f"{parent}/{name}", caption, [on_click(UI, controller, handler)], pos=(0, y),
                  color="#7ee08a")


def menu_button(parent, controller, y, x=0):
    """The Menu button of a panel or screen: back to the song list."""
    return button("ListMenuButton", f"{parent}/ListMenuButton", "Menu",
                  [on_click(UI, controller, "OnClick_ListMenu")], pos=(x, y), box=(200, 70), color="#c9c2ff",
                  size=26)


def end_buttons(screen, controller, y):
    """Menu and Home side by side under the button that plays again, with the keyboard's
    focus moving between the three."""
    return [menu_button(screen, controller, y, x=-110), flow.home_button(screen, anchor=(0.5, 0.5), pos=(110, y))]


def end_navigation(screen):
    return flow.navigation([f"{screen}/RestartButton", f"{screen}/ListMenuButton", f"{screen}/HomeButton"],
                           f"{screen}/Focus")


def next_week_panel():
    panel = f"{UI}/InGameScreen/NextWeekPanel"
    return obj("NextWeekPanel", [fill(), image(color="#0b0720a0", raycast=True)], [
        card(340),
        label("Title", "Week passed!", pos=(0, 100), box=(520, 70), size=48, color="#ffcf5a"),
        hint("The next week is faster", 40),
        go_button("NextWeekButton", panel, "Next week", UI_CONTROLLER, "OnClick_NextWeek", -40),
        menu_button(panel, UI_CONTROLLER, -130),
    ], active=False)


def tap_to_play_panel(controller=UI_CONTROLLER, keys="Lanes left to right: D F J K, or the arrow keys"):
    path = f"{UI}/InGameScreen/TapToPlayPanel"
    return obj("TapToPlayPanel", [fill(), image(color="#0b072070", raycast=True),
                                  {"type": "Button", "targetGraphic": path,
                                   "colors": {"pressedColor": "#d0d0d0"},
                                   "onClick": [on_click(UI, controller, "OnClick_TapToPlay")]}], [
        obj("Icon", [rect(pos=(0, 40), size=(120, 120)), image("icon_play.png")]),
        label("Caption", "Tap to play", pos=(0, -60), box=(600, 70), size=46),
        label("Keys", keys, pos=(0, -115), box=(700, 40), size=22, color="#d8ccff", touch=""),
    ], active=False)


PAUSE = "RoundPause"


def pause_button(anchor=(0, 1), pos=(COUNT_MARGIN, -(COUNT_MARGIN * 2 + COUNT_PANEL[1])), pivot=(0, 1)):
    """Under the counters and clear of the lanes (top left here): two bars on a round button."""
    path = f"{UI}/InGameScreen/PauseButton"
    bars = [obj(f"Bar{i}", [rect(pos=(x, 0), size=(14, 40)), image("white.png", "#2a1f4f")])
            for i, x in enumerate((-12, 12))]
    return obj("PauseButton", [rect(anchor=anchor, pos=pos, size=(88, 88), pivot=pivot),
                               image("button.png", "#c9c2ff", raycast=True),
                               {"type": "Button", "targetGraphic": path, "colors": {"pressedColor": "#b8b8c8"},
                                "onClick": [on_click(UI, PAUSE, "OnClick_Pause")]}], bars, active=False)


# The pause's panel and its start wait lie on a canvas of their own over the round's, so that
# nothing of the round (the lanes, their keys) can be pressed beneath them.
PAUSE_CANVAS = "PauseCanvas"


def pause_panel():
    panel = f"{PAUSE_CANVAS}/PausePanel"
    return obj("PausePanel", [fill(), image(color="#0b0720c0", raycast=True),
                              flow.navigation([f"{panel}/ResumeButton", f"{panel}/HomeButton"], f"{panel}/Focus")], [
        card(340),
        label("Title", "Paused", pos=(0, 100), box=(520, 70), size=48, color="#ffcf5a"),
        focus_marker(),
        go_button("ResumeButton", panel, "Resume", PAUSE, "OnClick_Resume", 0),
        flow.home_button(panel, anchor=(0.5, 0.5), pos=(0, -95)),
    ], active=False)


def get_ready():
    """The start wait after a resume: the round shows, and nothing of it can be pressed yet."""
    return obj("GetReady", [fill(), image(color="#0b072040", raycast=True)], [
        label("Caption", "Get ready", box=(600, 90), size=56, color="#ffcf5a")], active=False)


def pause_canvas():
    c = layout.canvas(ORTHO_SIZE)
    c["sortingOrder"] = 10
    return obj(PAUSE_CANVAS, [c], [get_ready(), pause_panel()])


def round_pause(lanes=f"{UI}/InGameScreen/ButtonPanel"):
    return {"type": PAUSE, "pauseButton": f"{UI}/InGameScreen/PauseButton",
            "pausePanel": f"{PAUSE_CANVAS}/PausePanel", "getReady": f"{PAUSE_CANVAS}/GetReady", "lanes": lanes,
            "tapToPlay": f"{UI}/InGameScreen/TapToPlayPanel"}


def in_game_screen():
    return obj("InGameScreen", [fill()],
               [lane_buttons(), count_panel(), next_week_panel(), tap_to_play_panel(), pause_button()], active=False)


def new_best(pos):
    """Shown, with sparks from the pool, when a run beat the player's best on its song."""
    return label("NewBest", "New best!", pos=pos, box=(400, 44), size=34, color="#ffe27a", active=False)


def results_panel(y):
    """The run's grades, longest streak and timing (the controller writes them)."""
    def result(name, pos, box=(240, 34)):
        return label(name, name + ": 0", pos=pos, box=box, size=26, color="#e8e0ff")
    return obj("Results", [rect(pos=(0, y), size=(520, 150))], [
        result("Perfect", (-130, 50)), result("Good", (130, 50)),
        result("Miss", (-130, 14)), result("Streak", (130, 14)),
        result("Timing", (0, -24), box=(500, 34)),
        new_best((0, -64)),
    ])


def end_game_screen():
    """The lost run: how far it got and how it was played (the controller writes both), and why
    it ended."""
    screen = f"{UI}/EndGameScreen"
    return obj("EndGameScreen", [fill(), image(color="#0b0720d0", raycast=True), end_navigation(screen)], [
        card(600),
        label("Title", "Run lost", pos=(0, 235), box=(520, 70), size=52, color="#ff7a88"),
        label("WeekReached", "Reached week 0", pos=(0, 178), box=(520, 44), size=32, color="#ffcf5a"),
        hint("Four misses in one week", 138),
        results_panel(35),
        focus_marker(),
        go_button("RestartButton", screen, "Play again", UI_CONTROLLER, "OnClick_Restart", -145),
        *end_buttons(screen, UI_CONTROLLER, -240),
    ], active=False)


# The round's pause and its way back: Escape and a pad's Start press the first shown.
PAUSE_KEYS = (f"{UI}/InGameScreen/PauseButton", f"{PAUSE_CANVAS}/PausePanel/ResumeButton")


def key_bindings(lane_keys, confirm, back):
    """Keys to lane buttons by name, and Space, Enter and Escape to the first shown of the
    confirming and the back buttons (paths under the interface), Escape to the pause's."""
    lanes = f"{UI}/InGameScreen/ButtonPanel"
    bindings = [{"key": key, "target": f"{lanes}/{lane}"} for key, lane in lane_keys]
    for key in ("Space", "Return"):
        bindings += [{"key": key, "target": f"{UI}/{target}"} for target in confirm]
    bindings += [{"key": "Escape", "target": f"{UI}/{target}"} for target in back]
    bindings += [{"key": "Escape", "target": target} for target in PAUSE_KEYS]
    return {"type": "KeyBindings", "bindings": bindings}


# SDL's standard pad: the D-pad by its directions, and the face buttons where they sit, X on the
# left, Y at the top, A at the bottom and B on the right.
PAD_LANES = {"Left": ("dpleft", "x"), "Up": ("dpup", "y"), "Down": ("dpdown", "a"), "Right": ("dpright", "b")}


def pad_bindings(lane_players, confirm, back):
    """The pads' buttons to lane buttons, for each (player, suffix of the lanes' names) with player
    0 for every pad; Start to the first shown of the confirming buttons, Back and Guide to the
    first shown of the back buttons (paths under the interface)."""
    lanes = f"{UI}/InGameScreen/ButtonPanel"
    bindings = [{"button": button, "player": player, "target": f"{lanes}/{lane}{suffix}"}
                for player, suffix in lane_players for lane in LANES for button in PAD_LANES[lane]]
    bindings += [{"button": "start", "target": f"{UI}/{target}"} for target in confirm]
    bindings += [{"button": "start", "target": target} for target in PAUSE_KEYS]
    bindings += [{"button": button, "target": f"{UI}/{target}"} for button in ("back", "guide") for target in back]
    return {"type": "PadBindings", "bindings": bindings}


def banner_clearance(lanes):
    """The lanes' key labels stand clear of a banner at the bottom of the screen."""
    return {"type": "BannerClearance", "screen": f"{UI}/InGameScreen",
            "widgets": [f"{UI}/InGameScreen/ButtonPanel/{lane}/Key" for lane in lanes]}


# The buttons that carry play on, and those that go back to the song list.
CONFIRM = ("InGameScreen/TapToPlayPanel", "InGameScreen/NextWeekPanel/NextWeekButton", "EndGameScreen/RestartButton")
BACK = ("InGameScreen/NextWeekPanel/ListMenuButton", "EndGameScreen/ListMenuButton", "HomeScreen/Notice/CloseButton",
        "HomeScreen/HomeButton")
# The same in the rounds without a next-week card.
CONFIRM_AT_END = ("InGameScreen/TapToPlayPanel", "EndGameScreen/RestartButton")
BACK_AT_END = ("EndGameScreen/ListMenuButton", "HomeScreen/Notice/CloseButton", "HomeScreen/HomeButton")


def screens_fields(controller):
    """A screen controller's fields that every round authors alike: its screens, player one's
    lane buttons, the in-game screen's panels, the pass bar and the week label."""
    screen = f"{UI}/InGameScreen"
    return {"type": controller, "homeScreen": f"{UI}/HomeScreen", "inGameScreen": screen,
            "endGameScreen": f"{UI}/EndGameScreen",
            "left": f"{screen}/ButtonPanel/Left", "up": f"{screen}/ButtonPanel/Up",
            "down": f"{screen}/ButtonPanel/Down", "right": f"{screen}/ButtonPanel/Right",
            "buttonPanel": f"{screen}/ButtonPanel", "countPanel": f"{screen}/CountPanel",
            "nextWeekPanel": f"{screen}/NextWeekPanel", "tapToPlayPanel": f"{screen}/TapToPlayPanel",
            "notePass": f"{screen}/CountPanel/NotePass", "weekText": f"{screen}/CountPanel/WeekText",
            "buttonPanelRT": f"{screen}/ButtonPanel"}


def ui():
    return obj(UI, [canvas(ORTHO_SIZE),
                    {"type": UI_CONTROLLER, "homeScreen": f"{UI}/HomeScreen",
                     "inGameScreen": f"{UI}/InGameScreen", "endGameScreen": f"{UI}/EndGameScreen",
                     "left": f"{UI}/InGameScreen/ButtonPanel/Left", "up": f"{UI}/InGameScreen/ButtonPanel/Up",
                     "down": f"{UI}/InGameScreen/ButtonPanel/Down",
                     "right": f"{UI}/InGameScreen/ButtonPanel/Right",
                     "buttonPanel": f"{UI}/InGameScreen/ButtonPanel",
                     "countPanel": f"{UI}/InGameScreen/CountPanel",
                     "nextWeekPanel": f"{UI}/InGameScreen/NextWeekPanel",
                     "tapToPlayPanel": f"{UI}/InGameScreen/TapToPlayPanel",
                     "noteMiss": f"{UI}/InGameScreen/CountPanel/NoteMiss",
                     "notePass": f"{UI}/InGameScreen/CountPanel/NotePass",
                     "weekText": f"{UI}/InGameScreen/CountPanel/WeekText",
                     "buttonPanelRT": f"{UI}/InGameScreen/ButtonPanel",
                     "nextWeekHint": f"{UI}/InGameScreen/NextWeekPanel/Hint",
                     "weekReachedText": f"{UI}/EndGameScreen/WeekReached",
                     **{name.lower(): f"{UI}/EndGameScreen/Results/{name}"
                        for name in ("Perfect", "Good", "Miss", "Streak", "Timing")},
                     "newBest": f"{UI}/EndGameScreen/Results/NewBest"},
                    key_bindings(tuple(zip(LANE_KEYS, LANES)) + tuple((lane, lane) for lane in LANES), CONFIRM,
                                 BACK),
                    settings.lane_key_bindings(((settings.ONE_PLAYER, "", True),
                                                (settings.ONE_PLAYER_SECOND, "", False)),
                                               "Lanes left to right: {0}, or {1}"),
                    pad_bindings(((0, ""),), CONFIRM, BACK), banner_clearance(LANES), round_pause()],
               [home_screen(), in_game_screen(), end_game_screen()])


def autoplay():
    return obj("Autoplay", [{"type": "Autoplay", "hitRate": 0.93, "timingError": 0.12, "reactionTime": 0.8,
                             "nextWeek": f"{UI}/InGameScreen/NextWeekPanel/NextWeekButton",
                             "restart": f"{UI}/EndGameScreen/RestartButton"}])


def scene():
    # The interface comes before the round controller, so that its screen controller starts
    # first and the controller finds it in its first frame instead of a second later.
    return {"objects": [camera(), obj("Audio", [{"type": "Tovi.AudioInitiator"}]), pool_manager(), ui(),
                        pause_canvas(), game(), background()] + field_edges() + [checks(), autoplay()]}


def resources():
    prefabs = {f"Note{lane}": note_prefab(lane, f"Note{lane}", collider=(1.2, NOTE_HEIGHT)) for lane in LANES}
    prefabs["WeekPassedEffect"] = week_effect_prefab()
    return prefabs
