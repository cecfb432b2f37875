"""The scenes around the rounds: content/scenes/Boot.json (the first scene, with the privacy
policy's popup) and MHome.json (the home scene: the title, a button per mode, the sound and
music switches and the settings' button, the loading bar, and the ad networks' initializers)."""

import layout
from layout import (ORTHO_SIZE, ad_initiators, backdrop, button, fill, focus_marker, image, label, obj, on_click,
                    rect, singer)

BUILD = ["Boot", "MHome", "Round", "Round2p", "Demo", "Progress", "Settings", "Practice"]  # build indexes, Boot the first scene
HOME = "MHome"
POLICY_URL = "https://example.com/lumbra/privacy-policy"
UI = "UI"


def index_of(scene):
    return BUILD.index(scene)


# The widest piece of the menus: the policy's card and the loading bar, with a margin.
MIN_WIDTH = 840


def camera():
    return layout.camera(ORTHO_SIZE, MIN_WIDTH, "#120c26")


def canvas(name, components=(), children=(), order=0, overlay=False):
    """In front of the camera and zooming with it; an overlay one (the loader's, which outlives
    its scene's camera) over the screen's pixels."""
    c = layout.canvas(ORTHO_SIZE)
    if overlay:
        c = {"type": "Canvas", "renderMode": 0, "referenceResolution": list(layout.REFERENCE),
             "matchWidthOrHeight": 1}
    if order:
        c["sortingOrder"] = order
    return obj(name, [c] + list(components), children)


def audio_initiator():
    """Brings up the sound channels once per process; copies in later scenes remove themselves."""
    return obj("Audio", [{"type": "Tovi.AudioInitiator"}])


def navigation(buttons, marker, first=0):
    return {"type": "ButtonNavigation", "buttons": buttons, "marker": marker, "firstFocus": first}


def stage():
    """The rounds' room with both singers, idling, inside the narrowest view."""
    return obj("Background", children=backdrop() + [singer("Boy", (-6.6, -5.6), (1.05, 1.05)),
                                                    singer("Girl", (6.6, -5.6), (1.05, 1.05))])


# The boot scene -------------------------------------------------------------------------------

# One paragraph, wrapped to the card's width on every screen.
POLICY_TEXT = ("Lumbra keeps your settings and the songs you unlocked on this device only. Ads come from our "
               "ad partners, who may use your device's advertising identifier. Read the policy for the "
               "details; accept it to play.")
POLICY_TOUCH = ("Lumbra keeps your settings and the songs you unlocked on this device only. Ads come from our "
                "ad partners, who may use your device's advertising identifier. Tap Read the policy for the "
                "details, and Accept to play.")


def policy_popup():
    popup = "Loader/PolicyPopup"
    return obj("PolicyPopup", [fill(), image(color="#0b0720d8", raycast=True),
                               navigation([f"{popup}/PolicyBtn", f"{popup}/AcceptPolicyBtn"], f"{popup}/Focus",
                                          first=1)], [
        obj("Card", [rect(size=(760, 440)), image("panel.png")]),
        label("Title", "Your privacy", pos=(0, 150), box=(680, 70), size=46, color="#ffcf5a"),
        label("Body", POLICY_TEXT, pos=(0, 30), box=(660, 160), size=24, color="#e8e0ff", overflow=layout.SHRINK,
              touch=POLICY_TOUCH),
        focus_marker(),
        button("PolicyBtn", f"{popup}/PolicyBtn", "Read the policy", [], pos=(-160, -130), box=(280, 84),
               color="#c9c2ff", size=26),
        button("AcceptPolicyBtn", f"{popup}/AcceptPolicyBtn", "Accept", [], pos=(160, -130), box=(280, 84),
               color="#7ee08a"),
    ], active=False)


def loader():
    """Survives every scene load with its popup, hidden once consent is given."""
    return canvas("Loader", [{"type": "Loader", "policyPopup": "Loader/PolicyPopup",
                              "policyBtn": "Loader/PolicyPopup/PolicyBtn",
                              "acceptPolicyBtn": "Loader/PolicyPopup/AcceptPolicyBtn", "policyUrl": POLICY_URL,
                              "delay": 2.0, "sceneToLoad": HOME}],
                  [policy_popup()], order=10, overlay=True)


def splash():
    return canvas("Splash", children=[
        obj("Backdrop", [fill(), image(color="#0b0720e0")]),
        obj("Logo", [rect(pos=(0, 60), size=(640, 200)), image("logo.png")]),
        label("Hint", "Loading...", pos=(0, -120), box=(600, 50), size=28, color="#d8ccff"),
    ])


def boot():
    return {"objects": [camera(), audio_initiator(), stage(), splash(), loader(),
                        obj("Autoplay", [{"type": "MenuAutoplay",
                                          "buttons": ["Loader/PolicyPopup/AcceptPolicyBtn"]}])]}


# The home scene -------------------------------------------------------------------------------

# The modes, top to bottom: each one's button, caption, scene and colour.
MODES = (("PlayOnePlayer", "One player", "Round", "#7ee08a"),
         ("PlayTwoPlayers", "Two players", "Round2p", "#ffb35c"),
         ("PracticeButton", "Practice", "Practice", "#9ad7ff"))
MODE_BOX = (380, 96)
MODE_LEAST = 72  # how short a mode's button may grow when more modes share the column

# The row of round icon buttons under the modes, left to right, evenly spaced about the middle.
ICON_ROW = ("SoundSwitch", "MusicSwitch", "SettingsButton")
ICON_SIZE = 96
ICON_GAP = 24

# The column of modes and icons fills the band between the subtitle and the keys' line at the
# bottom, whatever the screen: the canvas is always 720 units high.
SUBTITLE_FROM_TOP, SUBTITLE_HEIGHT = 250, 60
KEYS_FROM_BOTTOM, KEYS_HEIGHT = 30, 36
COLUMN_MARGIN = 8
COLUMN_GAP = 16
COLUMN_TOP = layout.REFERENCE[1] / 2 - SUBTITLE_FROM_TOP - SUBTITLE_HEIGHT / 2 - COLUMN_MARGIN
COLUMN_BOTTOM = -layout.REFERENCE[1] / 2 + KEYS_FROM_BOTTOM + KEYS_HEIGHT / 2 + COLUMN_MARGIN


def column(modes):
    """Each mode's button and then the icon row, stacked down the band: their centres and heights."""
    rows = [(MODE_BOX[1], MODE_LEAST)] * len(modes) + [(ICON_SIZE, ICON_SIZE)]
    return layout.stack(rows, COLUMN_TOP, COLUMN_BOTTOM, COLUMN_GAP, "the home menu's modes and icons")


def mode_button(mode, place):
    name, caption, scene, colour = mode
    y, height = place
    path = f"{UI}/Menu/{name}"
    b = button(name, path, caption, [], pos=(0, y), box=(MODE_BOX[0], height), color=colour, size=34)
    b["components"].append({"type": "Ferngrove.MoveToScene", "scene": 1, "sceneToLoad": index_of(scene),
                            "loadingPanel": f"{UI}/LoadingPanel"})
    return b


def icon_x(name):
    step = ICON_SIZE + ICON_GAP
    return (ICON_ROW.index(name) - (len(ICON_ROW) - 1) / 2) * step


def icon_button(name, icon, sprite, calls, y, components=()):
    path = f"{UI}/Menu/{name}"
    return obj(name, [rect(pos=(icon_x(name), y), size=(ICON_SIZE, ICON_SIZE)),
                      image("button.png", "#6a56e0", raycast=True),
                      {"type": "Button", "targetGraphic": path, "colors": {"pressedColor": "#b8b8c8"},
                       "onClick": calls}] + list(components),
               [obj(icon, [rect(size=(64, 64)), image(sprite)])])


def switch(name, icon, on, toggle, y):
    return icon_button(name, icon, on, [on_click(f"{UI}/Menu", "AudioSwitchButtons", toggle)], y)


def settings_button(y):
    """Opens the settings at once, behind the loading panel."""
    return icon_button("SettingsButton", "SettingsIcon", "icon_settings.png", [], y,
                       [{"type": "Ferngrove.MHome", "scene": 1, "sceneToLoad": index_of("Settings")}])


def progress_button():
    """The progress screen, from the bottom right corner, clear of the mode buttons, the switches
    and the keys' line on every screen from 4:3 on."""
    path = f"{UI}/Menu/ProgressButton"
    b = button("ProgressButton", path, "Progress", [], anchor=(1, 0), pos=(-150, 110), box=(220, 80),
               color="#c9c2ff", size=28)
    b["components"].append({"type": "Ferngrove.MHome", "scene": 1, "sceneToLoad": index_of("Progress")})
    return b


def menu(modes=MODES):
    menu_path = f"{UI}/Menu"
    places = column(modes)
    icon_y = places[-1][0]
    names = tuple(mode[0] for mode in modes) + ICON_ROW + ("ProgressButton",)
    buttons = [f"{menu_path}/{name}" for name in names]
    return obj("Menu", [fill(),
                        {"type": "AudioSwitchButtons", "soundIcon": f"{menu_path}/SoundSwitch/SoundIcon",
                         "musicIcon": f"{menu_path}/MusicSwitch/MusicIcon",
                         "soundOn": "sprites/icon_sound_on.png", "soundOff": "sprites/icon_sound_off.png",
                         "musicOn": "sprites/icon_music_on.png", "musicOff": "sprites/icon_music_off.png"},
                        navigation(buttons, f"{menu_path}/Focus")], [
        obj("Logo", [rect(anchor=(0.5, 1), pos=(0, -120), size=(640, 200)), image("logo.png")]),
        label("Subtitle", "Pick a mode", anchor=(0.5, 1), pos=(0, -SUBTITLE_FROM_TOP), box=(400, SUBTITLE_HEIGHT),
              size=30, color="#d8ccff", touch="Tap a mode to play"),
        focus_marker(),
        *[mode_button(mode, place) for mode, place in zip(modes, places)],
        switch("SoundSwitch", "SoundIcon", "icon_sound_on.png", "ToggleSound", icon_y),
        switch("MusicSwitch", "MusicIcon", "icon_music_on.png", "ToggleMusic", icon_y),
        settings_button(icon_y),
        progress_button(),
        label("Keys", "Arrows or Tab to choose, Enter to press", anchor=(0.5, 0), pos=(0, KEYS_FROM_BOTTOM),
              box=(700, KEYS_HEIGHT), size=20, color="#b8b0e0", touch=""),
    ])


def segment(index, x):
    """One of the bar's three segments: its well, then the image the load fills."""
    name = f"Load{index}"
    return [obj(f"Well{index}", [rect(pos=(x, 0), size=(196, 40)), image("bar_bg.png")]),
            obj(name, [rect(pos=(x, 0), size=(196, 40)),
                       image("bar_fill.png", "#7ee08a", fillMethod=1, fillOrigin=0, fillAmount=0)])]


def loading_panel():
    panel = f"{UI}/LoadingPanel"
    return obj("LoadingPanel", [fill(), image(color="#0b0720e8", raycast=True),
                                {"type": "LoadingPanel", "load": f"{panel}/Load", "load1": f"{panel}/Load1",
                                 "load2": f"{panel}/Load2", "load3": f"{panel}/Load3"}], [
        label("Caption", "Loading...", pos=(0, 80), box=(600, 60), size=40, color="#ffcf5a"),
        *segment(1, -206), *segment(2, 0), *segment(3, 206),
        obj("LoadWell", [rect(pos=(0, -50), size=(608, 14)), image("white.png", "#ffffff30")]),
        obj("Load", [rect(pos=(0, -50), size=(608, 14)),
                     image("white.png", "#ffcf5a", fillMethod=1, fillOrigin=0, fillAmount=0)]),
    ], active=False)


def home():
    return {"objects": [camera(), audio_initiator(), *ad_initiators(), stage(),
                        canvas(UI, children=[menu(), loading_panel()]),
                        obj("HomeManager", [{"type": "Ferngrove.MHomeManager",
                                             "loadingPanel": f"{UI}/LoadingPanel"}]),
                        obj("Autoplay", [{"type": "MenuAutoplay", "buttons": [f"{UI}/Menu/PlayOnePlayer"]}])]}


def home_button(screen_path, anchor, pos, box=(200, 70)):
    """Back to the home scene."""
    b = button("HomeButton", f"{screen_path}/HomeButton", "Home", [], anchor=anchor, pos=pos, box=box,
               color="#9ad7ff", size=26)
    b["components"].append({"type": "Ferngrove.MHome", "scene": 0})
    return b

