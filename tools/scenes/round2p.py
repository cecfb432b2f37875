"""The two-player round: content/scenes/Round2p.json and its note templates.

Player one's lanes on the left half, player two's on the right, the balance bar between them
at the top. Both sets are placed from the screen's centre, so player two's check points (which
stay where they are authored) always sit under player two's buttons.
"""

import round as single
import settings
from layout import (LANES, ORTHO_SIZE, TRACK_HEIGHT, UNITS, backdrop, canvas, field_edges, fill, focus_marker, image,
                    key_cap, label, lane_arrow, lane_press, note_prefab, obj, pool_manager, rect, result_indicator, singer,
                    sprite)

# A judge's rays cover the unit left of its check point: 2.2 apart, a lane never sees its left
# neighbour's notes (their right edge is 1.6 away).
LANE_SPACING = 2.2
CENTRE_GAP = 4.0  # between the two players' inner lanes
CHECK_HEIGHT = 2.6
BUTTON_SIZE = (128, 180)  # short enough to stay below the counter panel
# Five more passes than the other player win a round started in the middle: a few minutes
# between players of one skill.
BALANCE_MAX = 10
ARROW_SCALE = 0.9
# The collider, scaled with the arrow, is 1.1 by 1 world units, so that the three rays' grades
# meet without a gap.
COLLIDER = (1.22, 1.12)
RAY_OFFSET = 1  # the judges' outer rays, below and above the check point


def travel_time(good):
    """The travel time that makes a tap Good within `good` seconds, as in the single round."""
    reach = RAY_OFFSET + COLLIDER[1] * ARROW_SCALE / 2
    return round(single.TRAVEL * good / reach, 3)


# Pairs spawned, seconds between pairs, and the Good window (seconds early or late). Weeks roll
# on by themselves, from an easy start to a brisk pace that two players can still share.
WEEKS = [
    (10, 1.00, 0.40),
    (12, 0.90, 0.34),
    (14, 0.82, 0.29),
    (16, 0.75, 0.25),
    (18, 0.68, 0.21),
    (20, 0.62, 0.18),
    (22, 0.57, 0.16),
    (24, 0.52, 0.14),
]

UI = single.UI
GAME_CONTROLLER = "GameControllerLumbra2p"
UI_CONTROLLER = "UIControllerLumbra2p"
PLAYERS = (("", -1), ("2", 1))  # suffix of the names, side of the screen
COLOURS = {"": "#4fc3ff", "2": "#ff6fa8"}


def lane_x(suffix, index):
    """World x of a lane's check point: player one from the left edge inwards, player two from
    the centre outwards, so both read Left, Up, Down, Right from left to right."""
    inner = CENTRE_GAP / 2
    if suffix == "":
        return -inner - (3 - index) * LANE_SPACING
    return inner + index * LANE_SPACING


def game():
    weeks = [{"maxNote": n, "timeNextNote": t, "durationNote": travel_time(good)} for n, t, good in WEEKS]
    fields = {"type": GAME_CONTROLLER, "noteParent": "NoteParent", "borderTop": "BorderTop",
              "listNotes": [f"prefab:Note2p{lane}" for lane in LANES], "listWeeks": weeks,
              "aniWindow": "Background/Window", "aniBoy": "Background/Boy", "aniGirl": "Background/Girl",
              "instAudioSource": "Game/Inst", "voiceAudioSource": "Game/Voice",
              "restAfterEmptyTap": single.REST_AFTER_EMPTY_TAP}
    for suffix, _ in PLAYERS:
        for lane in LANES:
            check = f"Checks/Check{lane}{suffix}"
            fields[f"check{lane}{suffix}"] = check
            fields[f"ani{lane}{suffix}"] = f"{check}/Ani{lane}{suffix}"
            fields[f"resultCheck{lane}{suffix}"] = f"{check}/Result{lane}{suffix}"
    return obj("Game", [fields], single.audio_sources())


def background():
    """The singers stand side by side in the gap between the two players' lanes, small enough to
    keep off both players' inner lanes."""
    return obj("Background", children=backdrop() + [singer("Boy", (-0.45, -6.2), (0.56, 0.56)),
                                                    singer("Girl", (0.45, -6.2), (0.56, 0.56))])


def checks():
    def check(suffix, index, lane):
        track = sprite("Track", "white.png", position=(0, -CHECK_HEIGHT), order=-4,
                       scale=(1.9 * 100 / 8, TRACK_HEIGHT * 100 / 8), color=[1, 1, 1, 0.07])
        arrow = lane_arrow(f"Ani{lane}{suffix}", lane)
        arrow["scale"] = [ARROW_SCALE, ARROW_SCALE, 1]
        return obj(f"Check{lane}{suffix}", children=[track, arrow,
                                                     result_indicator(f"Result{lane}{suffix}", (0, 1.3))],
                   position=(lane_x(suffix, index), CHECK_HEIGHT))
    return obj("Checks", children=[check(s, i, lane) for s, _ in PLAYERS for i, lane in enumerate(LANES)])


# Player one's keys by their place on the keyboard, player two's arrows by their directions: both
# in the lanes' order, Left, Up, Down, Right.
KEYS = {"": ("A", "W", "S", "D"), "2": ("\u2190", "\u2191", "\u2193", "\u2192")}
KEY_NAMES = {"": KEYS[""], "2": LANES}


def lane_buttons():
    def lane_button(suffix, index, lane):
        y = CHECK_HEIGHT * UNITS
        return obj(f"{lane}{suffix}", [
            rect(pos=(lane_x(suffix, index) * UNITS, y), size=BUTTON_SIZE),
            image(color="#ffffff00", raycast=True),
            lane_press(UI, UI_CONTROLLER, f"OnClick_{lane}{suffix}")], [key_cap(KEYS[suffix][index], y)])
    return obj("ButtonPanel", [fill()],
               [lane_button(s, i, lane) for s, _ in PLAYERS for i, lane in enumerate(LANES)], active=False)


def count_panel():
    """The week and the balance: player one's colour grows from the left towards their win."""
    bar = f"{UI}/InGameScreen/CountPanel/NotePass"
    return obj("CountPanel", [rect(anchor=(0.5, 1), pos=(0, -8), size=(600, 100), pivot=(0.5, 1))], [
        label("WeekText", "Week 0", anchor=(0.5, 1), pos=(0, -22), box=(300, 40), size=30, color="#ffcf5a"),
        obj("NotePass", [rect(anchor=(0.5, 1), pos=(0, -70), size=(420, 36)),
                         {"type": "Slider", "fillRect": f"{bar}/Fill", "maxValue": BALANCE_MAX,
                          "value": BALANCE_MAX // 2}], [
            obj("Back", [fill(), image("bar_fill.png", COLOURS["2"])]),
            obj("Fill", [fill(), image("bar_fill.png", COLOURS[""], fillMethod=1, fillOrigin=0, fillAmount=0.5)]),
            obj("Middle", [rect(size=(4, 40)), image("white.png", "#ffffffb0")]),
        ]),
        label("P1", "P1", anchor=(0.5, 1), pos=(-250, -70), box=(70, 36), size=26, color=COLOURS[""]),
        label("P2", "P2", anchor=(0.5, 1), pos=(250, -70), box=(70, 36), size=26, color=COLOURS["2"]),
    ], active=False)


def next_week_panel():
    """Weeks roll on by themselves in this round: the panel is never shown."""
    return obj("NextWeekPanel", [fill()], active=False)


def in_game_screen():
    return obj("InGameScreen", [fill()], [
        lane_buttons(), count_panel(), next_week_panel(),
        single.tap_to_play_panel(UI_CONTROLLER, "Player one A W S D, player two the arrow keys"),
        # Top centre, under the balance bar and between the two players' lanes.
        single.pause_button(anchor=(0.5, 1), pos=(0, -120), pivot=(0.5, 1))],
        active=False)


def winner(name, caption, colour):
    """A winner's display: the screen's dimmed backdrop and card with the winner's name, drawn
    under the buttons that follow it."""
    return obj(name, [fill(), image(color="#0b0720d0", raycast=True)], [
        single.card(360),
        label("Caption", caption, pos=(0, 110), box=(520, 80), size=48, color=colour)], active=False)


def player_results(name, x, colour):
    """Beside the winner: a player's passes, Perfects and streak (the controller writes them)."""
    return obj(name + "Card", [rect(pos=(x, 20), size=(280, 220)), image("panel.png")], [
        label(name, "", box=(260, 200), size=26, color=colour)])


def end_game_screen():
    screen = f"{UI}/EndGameScreen"
    return obj("EndGameScreen", [fill(), single.end_navigation(screen)], [
        winner("P1Win", "Player one wins!", COLOURS[""]),
        winner("P2Win", "Player two wins!", COLOURS["2"]),
        player_results("Player1Results", -450, COLOURS[""]),
        player_results("Player2Results", 450, COLOURS["2"]),
        single.new_best((0, 215)),
        single.hint("Fill the bar with your colour to win", 40),
        focus_marker(),
        single.go_button("RestartButton", screen, "Play again", UI_CONTROLLER, "OnClick_Restart", -40),
        *single.end_buttons(screen, UI_CONTROLLER, -130),
    ], active=False)


CONFIRM = single.CONFIRM_AT_END
BACK = single.BACK_AT_END


def ui():
    return obj(UI, [canvas(ORTHO_SIZE),
                    {**single.screens_fields(UI_CONTROLLER),
                     "player1Results": f"{UI}/EndGameScreen/Player1ResultsCard/Player1Results",
                     "player2Results": f"{UI}/EndGameScreen/Player2ResultsCard/Player2Results",
                     "newBest": f"{UI}/EndGameScreen/NewBest"},
                    single.key_bindings(tuple((key, lane + suffix) for suffix, _ in PLAYERS
                                              for key, lane in zip(KEY_NAMES[suffix], LANES)),
                                        CONFIRM, BACK),
                    settings.lane_key_bindings(((settings.PLAYER_ONE, "", True), (settings.PLAYER_TWO, "2", True)),
                                               "Player one {0}, player two {1}"),
                    single.pad_bindings(((1, ""), (2, "2")), CONFIRM, BACK),
                    single.banner_clearance([lane + suffix for suffix, _ in PLAYERS for lane in LANES]),
                    single.round_pause()],
               [single.home_screen("Two players: pick a song", "SongItem2p",
                                                   "Two players: tap a song to play"), in_game_screen(),
                end_game_screen()])


def autoplay():
    return obj("Autoplay", [{"type": "Autoplay2p", "hitRate": 0.95, "hitRate2": 0.8, "timingError": 0.08,
                             "reactionTime": 0.8, "restart": f"{UI}/EndGameScreen/RestartButton"}])


def scene():
    # The interface comes before the round controller, so that its screen controller starts
    # first and the controller finds it in its first frame instead of a second later.
    return {"objects": [single.camera(), obj("Audio", [{"type": "Tovi.AudioInitiator"}]), pool_manager(), ui(),
                        single.pause_canvas(), game(), background()]
            + field_edges() + [checks(), autoplay()]}


def resources():
    return {f"Note2p{lane}": note_prefab(lane, f"Note2p{lane}", "NoteLumbra2p", COLLIDER, (ARROW_SCALE, ARROW_SCALE))
            for lane in LANES}
