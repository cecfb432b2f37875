"""The engine demo: content/scenes/Demo.json, the pool's configuration asset and its templates.

Eight panels in a grid of four by two, each a world-space card (so that world sprites show on
it) with its interface on top: sprites, ray cast, audio, input, pool, flip-books, health bars
and the screen's fitting. The camera's orthographic size is 5, so the canvas has 72 units per
world unit; the grid needs 1200 canvas units across, and the fitting keeps that and a margin on
every screen.
"""

import layout
from layout import FONT, fill, flip_book, image, obj, on_click, rect

ORTHO = 5
UNITS = 360 / ORTHO  # canvas units per world unit
MIN_WIDTH = 1240  # the grid and a margin
PANEL = (285, 300)
COLUMNS = (-457.5, -152.5, 152.5, 457.5)
ROWS = (150, -165)
CARD, BAND, HEADER, MUTED, WHITE = "#1d1640eb", "#2e2466", "#ffd36b", "#b8b0e0", "#ffffff"
GOLD = "#ffd14d"
FLIP_FRAMES = [f"flip_{i}.png" for i in range(6)]


def world(x, y):
    """Canvas units to world units."""
    return (x / UNITS, y / UNITS)


def centre(column, row):
    return COLUMNS[column], ROWS[row]


def text(value, size=15, color=MUTED, align=4, bold=False):
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        t["font"] = FONT
    return t


def label(name, value, pos, box, **style):
    return obj(name, [rect(pos=pos, size=box), text(value, **style)])


def header(word, cx, cy):
    return label("Header", word, (cx, cy + PANEL[1] / 2 - 20), (PANEL[0] - 30, 30), size=18, color=HEADER,
                 align=3, bold=True)


def white_sprite(name, position, size, color, order):
    return obj(name, [{"type": "SpriteRenderer", "sprite": "sprites/white.png", "color": color,
                       "sortingOrder": order}], position=position, scale=(size[0] / 0.08, size[1] / 0.08))


def card(name, column, row):
    """A panel's card and its header band, drawn in the world under everything else."""
    cx, cy = centre(column, row)
    w, h = PANEL[0] / UNITS, PANEL[1] / UNITS
    band_y = (cy + PANEL[1] / 2 - 20) / UNITS
    return obj(name, children=[white_sprite("Frame", world(cx, cy), (w, h), CARD, -6),
                               white_sprite("Band", (cx / UNITS, band_y), (w, 40 / UNITS), BAND, -5)])


def button(name, path, caption, calls, pos, box=(84, 40), color="#6a56e0", size=15, component="Button"):
    b = {"type": component}
    if component == "Button":
        b["onClick"] = calls
    return obj(name, [rect(pos=pos, size=box), image("button.png", color, raycast=True), b],
               [obj("Label", [fill(), text(caption, size=size, color=WHITE, bold=True)])])


def icon_button(name, pos, color, calls, icon_name, icon, icon_size, extra=()):
    return obj(name, [rect(pos=pos, size=(80, 80)), image("button.png", color, raycast=True)] + list(extra)
               + [{"type": "Button", "onClick": calls}],
               [obj(icon_name, [rect(size=(icon_size, icon_size)), image(icon)])])


# Panels: world parts first, then interface parts (paths from the canvas down).

def sprites_world():
    cx, cy = centre(0, 0)

    def arrow(name, dx, extra=()):
        return obj(name, [{"type": "SpriteRenderer", "sprite": f"sprites/arrow_{name.lower()}.png"}] + list(extra),
                   position=world(cx + dx, cy + 25), scale=(0.55, 0.55))
    return obj("Sprites", children=[
        arrow("Left", -93), arrow("Up", -31, [{"type": "Oscillator", "offset": [0, 0.12], "period": 1.2}]),
        arrow("Down", 31), arrow("Right", 93),
        obj("Sparkles", [{"type": "ParticleSystem", "sprite": "sprites/particle.png",
                          "main": {"startLifetime": 1.1, "startSpeed": 0.6, "startSize": 0.2,
                                   "startColor": "#ffd36bd0"},
                          "emission": {"rateOverTime": 24}}], position=world(cx, cy - 65))])


def sprites_panel():
    cx, cy = centre(0, 0)
    return obj("SpritesPanel", children=[
        header("SPRITES", cx, cy),
        label("Caption", "SpriteRenderer  Oscillator  ParticleSystem", (cx, cy - 128), (270, 20), size=13)])


def ray_world():
    cx, cy = centre(0, 1)
    return obj("RayBench", children=[
        obj("Probe", [{"type": "SpriteRenderer", "sprite": "sprites/arrow_right.png"},
                      {"type": "RayProbe", "direction": [1, 0], "distance": 3,
                       "hitText": "Canvas/RayPanel/HitText", "beam": "RayBench/Beam"}],
            position=world(cx - 110, cy - 5), scale=(0.4, 0.4)),
        obj("Beam", [{"type": "SpriteRenderer", "sprite": "sprites/white.png", "color": "#ff6b9a",
                      "sortingOrder": -1}], scale=(1, 0.6)),
        obj("Target", [{"type": "SpriteRenderer", "sprite": "sprites/button.png", "color": "#6bd3ff"},
                       {"type": "BoxCollider2D", "size": [0.96, 0.96]},
                       {"type": "Oscillator", "offset": [0, 0.9], "period": 3}], position=world(cx + 75, cy - 5))])


def ray_panel():
    cx, cy = centre(0, 1)
    return obj("RayPanel", children=[
        header("RAY CAST", cx, cy),
        label("HitText", "ray hits nothing", (cx, cy + 98), (260, 28), size=18, color=WHITE, align=4, bold=True),
        label("Caption", "Physics2D.Raycast, a moving collider", (cx, cy - 128), (270, 20), size=13)])


def audio_panel():
    cx, cy = centre(1, 0)
    base = "Canvas/AudioPanel"
    return obj("AudioPanel", [
        rect(pos=(cx, cy), size=PANEL),
        {"type": "AudioSwitchButtons", "soundIcon": f"{base}/SoundSwitch/SoundIcon",
         "musicIcon": f"{base}/MusicSwitch/MusicIcon", "soundOn": "sprites/icon_sound_on.png",
         "soundOff": "sprites/icon_sound_off.png", "musicOn": "sprites/icon_music_on.png",
         "musicOff": "sprites/icon_music_off.png"},
        {"type": "PlaybackBar", "music": "Music", "progress": f"{base}/Progress", "timeText": f"{base}/TimeText"}], [
        label("Header", "AUDIO", (0, PANEL[1] / 2 - 20), (PANEL[0] - 30, 30), size=18, color=HEADER, align=3,
              bold=True),
        icon_button("SoundSwitch", (-90, 50), "#6a56e0", [on_click(base, "AudioSwitchButtons", "ToggleSound")],
                    "SoundIcon", "icon_sound_on.png", 54),
        icon_button("MusicSwitch", (0, 50), "#6a56e0", [on_click(base, "AudioSwitchButtons", "ToggleMusic")],
                    "MusicIcon", "icon_music_on.png", 54),
        icon_button("PlaySound", (90, 50), "#2fa57f", [on_click(f"{base}/PlaySound", "SoundPlayer", "Play")],
                    "Icon", "icon_play.png", 48,
                    [{"type": "AudioSource", "clip": "sounds/button.ogg", "playOnAwake": False},
                     {"type": "AudioState"}, {"type": "SoundPlayer"}]),
        label("SoundCaption", "Sound", (-90, 0), (90, 22), size=14, color=WHITE),
        label("MusicCaption", "Music", (0, 0), (90, 22), size=14, color=WHITE),
        label("PlayCaption", "Play sound", (90, 0), (90, 22), size=14, color=WHITE),
        label("TrackCaption", "songs/neon_inst.ogg", (0, -40), (255, 22), size=13, align=3),
        obj("Progress", [rect(pos=(-45, -72), size=(170, 18)), image("bar_bg.png"),
                         {"type": "Slider", "fillRect": f"{base}/Progress/Fill"}],
            [obj("Fill", [fill(), image("bar_fill.png", "#ff6b9a", fillMethod=1, fillAmount=0)])]),
        label("TimeText", "0:00 / 0:00", (90, -72), (90, 24), size=14, color=WHITE, align=5),
        label("Note", "switches kept across restarts", (0, -128), (270, 20), size=13)])


def input_panel():
    cx, cy = centre(1, 1)
    base = "Canvas/InputPanel"
    hold = f"{base}/HoldButton"
    return obj("InputPanel", [rect(pos=(cx, cy), size=PANEL)], [
        label("Header", "INPUT", (0, PANEL[1] / 2 - 20), (PANEL[0] - 30, 30), size=18, color=HEADER, align=3,
              bold=True),
        obj("HoldButton", [rect(pos=(0, 80), size=(200, 52)), image("button.png", "#d0507f", raycast=True),
                           {"type": "HoldMeter", "meter": f"{base}/MeterBack/Meter", "heldText": f"{base}/HeldText",
                            "secondsToFill": 1.5},
                           {"type": "Tovi.UI.Button", "onPointerDown": [on_click(hold, "HoldMeter", "Empty")],
                            "onPointerHover": [on_click(hold, "HoldMeter", "Fill")]}],
            [obj("Label", [fill(), text("Hold me", size=18, color=WHITE, bold=True)])]),
        obj("MeterBack", [rect(pos=(-30, 38), size=(180, 18)), image("bar_bg.png")],
            [obj("Meter", [fill(), image("bar_fill.png", "#ffd36b", fillMethod=1, fillAmount=0)])]),
        label("HeldText", "held 0.0 s", (95, 38), (80, 22), size=14, color=WHITE, align=3),
        obj("VibrateButton", [rect(pos=(0, -20), size=(200, 52)), image("button.png", "#3a86d8", raycast=True),
                              {"type": "VibrateButton", "milliseconds": 200},
                              {"type": "Button", "onClick": [on_click(f"{base}/VibrateButton", "VibrateButton",
                                                                      "Vibrate")]}],
            [obj("Label", [fill(), text("Vibrate", size=18, color=WHITE, bold=True)])]),
        label("VibrateCaption", "Vibration.Vibrate(200)\ndesktop: java trace", (0, -72), (255, 40), size=13),
        label("Caption", "Tovi.UI.Button: onPointerHover while held", (0, -128), (270, 20), size=12)])


def pool_world():
    cx, cy = centre(2, 0)
    return obj("PoolBench", position=world(cx, cy - 55))


def pool_panel():
    cx, cy = centre(2, 0)
    base = "Canvas/PoolPanel"
    calls = {name: [on_click(base, "PoolBench", name)] for name in ("Burst", "Collect", "StopAll")}
    return obj("PoolPanel", [rect(pos=(cx, cy), size=PANEL),
                             {"type": "PoolBench", "origin": "PoolBench", "countText": f"{base}/CountText",
                              "count": 5, "spread": 2.4}], [
        label("Header", "POOL", (0, PANEL[1] / 2 - 20), (PANEL[0] - 30, 30), size=18, color=HEADER, align=3,
              bold=True),
        label("CountText", "", (0, 100), (270, 22), size=13, color=WHITE),
        button("Burst", f"{base}/Burst", "Burst", calls["Burst"], (-90, -95)),
        button("Collect", f"{base}/Collect", "Collect 2", calls["Collect"], (0, -95)),
        button("StopAll", f"{base}/StopAll", "Stop all", calls["StopAll"], (90, -95)),
        label("Caption", "Collect 2 spares the gold eggs", (0, -128), (270, 20), size=13)])


def flip_world():
    cx, cy = centre(2, 1)
    return obj("FlipBooks", children=[
        obj("Sprite", [{"type": "SpriteRenderer", "sprite": "sprites/flip_0.png"},
                       flip_book("Tovi.SpriteAnimation", FLIP_FRAMES, 3)],
            position=world(cx - 85, cy + 40), scale=(0.75, 0.75)),
        obj("Mesh", [{"type": "MeshRenderer", "material": "FlipBookMesh", "size": [0.96, 0.96]},
                     flip_book("Tovi.MeshAnimation", FLIP_FRAMES, 3)],
            position=world(cx + 85, cy + 40), scale=(0.75, 0.75))])


def flip_panel():
    cx, cy = centre(2, 1)
    base = "Canvas/FlipBookPanel"
    calls = {name: [on_click(base, "FlipBookBench", name)] for name in ("Forward", "Reverse", "ToggleLoop")}
    return obj("FlipBookPanel", [rect(pos=(cx, cy), size=PANEL),
                                 {"type": "FlipBookBench",
                                  "books": ["FlipBooks/Sprite", f"{base}/Image", "FlipBooks/Mesh"],
                                  "statusText": f"{base}/StatusText"}], [
        label("Header", "FLIP-BOOK", (0, PANEL[1] / 2 - 20), (PANEL[0] - 30, 30), size=18, color=HEADER, align=3,
              bold=True),
        obj("Image", [rect(pos=(0, 40), size=(72, 72)), image("flip_0.png"),
                      flip_book("Tovi.ImageAnimation", FLIP_FRAMES, 3)]),
        label("SpriteCaption", "sprite", (-85, -8), (80, 20), size=13),
        label("ImageCaption", "image", (0, -8), (80, 20), size=13),
        label("MeshCaption", "mesh", (85, -8), (80, 20), size=13),
        label("StatusText", "", (0, -42), (270, 22), size=13, color=WHITE),
        button("Forward", f"{base}/Forward", "Forward", calls["Forward"], (-90, -90)),
        button("Reverse", f"{base}/Reverse", "Reverse", calls["Reverse"], (0, -90)),
        button("Loop", f"{base}/Loop", "Loop", calls["ToggleLoop"], (90, -90), color="#2fa57f"),
        label("Caption", "Sprite-, Image- and MeshAnimation", (0, -128), (270, 20), size=13)])


def health_world():
    cx, cy = centre(3, 0)

    def target(name, dx, scale, spin, colour):
        return obj(name, [{"type": "SpriteRenderer", "sprite": "sprites/button.png", "color": colour},
                          {"type": "Oscillator", "offset": [0, 0.25], "period": 2 + dx / 200},
                          {"type": "Spinner", "degreesPerSecond": spin}],
                   position=world(cx + dx, cy - 10), scale=(scale, scale))
    return obj("HealthTargets", children=[target("Small", -85, 0.45, 120, "#ff6b9a"),
                                          target("Middle", 0, 0.6, -70, "#6bd3ff"),
                                          target("Large", 85, 0.75, 45, "#ffb35c")])


def health_panel():
    cx, cy = centre(3, 0)
    base = "Canvas/HealthPanel"
    return obj("HealthPanel", [rect(pos=(cx, cy), size=PANEL),
                               {"type": "HealthBench",
                                "targets": ["HealthTargets/Small", "HealthTargets/Middle", "HealthTargets/Large"],
                                "healthText": f"{base}/HealthText", "fullHealth": 100, "damage": 25}], [
        label("Header", "HEALTH BARS", (0, PANEL[1] / 2 - 20), (PANEL[0] - 30, 30), size=18, color=HEADER, align=3,
              bold=True),
        label("HealthText", "", (0, 100), (270, 22), size=13, color=WHITE),
        button("Hit", f"{base}/Hit", "Hit", [on_click(base, "HealthBench", "Hit")], (-55, -95), color="#e0506a"),
        button("Heal", f"{base}/Heal", "Heal", [on_click(base, "HealthBench", "Heal")], (55, -95), color="#2fa57f"),
        label("Caption", "hidden when full or empty, held level", (0, -128), (270, 20), size=13)])


def screen_panel():
    cx, cy = centre(3, 1)
    base = "Canvas/ScreenPanel"
    return obj("ScreenPanel", [rect(pos=(cx, cy), size=PANEL),
                               {"type": "AspectLabel", "camera": "Main Camera", "filterText": f"{base}/FilterText",
                                "screenText": f"{base}/ScreenText"}], [
        label("Header", "SCREEN", (0, PANEL[1] / 2 - 20), (PANEL[0] - 30, 30), size=18, color=HEADER, align=3,
              bold=True),
        label("Chosen", "AspectRaito chose", (0, 92), (255, 20), size=13, align=3),
        label("FilterText", "", (0, 68), (255, 24), size=12, color=WHITE, align=3),
        label("ScreenText", "", (0, 0), (255, 70), size=14, color=WHITE, align=3),
        label("Caption", "resize the window: the zoom follows\nwhen another entry is nearest",
              (0, -100), (270, 40), size=12)])


def notice():
    return obj("Notice", [rect(anchor=(0.5, 0), pos=(-152.5, 22), size=(895, 36)), image(color="#2e2466f0")], [
        label("Message", "Turn sound or music off, quit and start again: the switches stay as you left them.",
              (-20, 0), (820, 30), size=15, color=WHITE, align=3),
        obj("CloseButton", [rect(pos=(425, 0), size=(30, 30)), image("button.png", "#e0506a", raycast=True),
                            {"type": "Button"}, {"type": "CloseButton"}],
            [obj("Icon", [rect(size=(18, 18)), image("icon_close.png")])])])


def ui():
    return obj("Canvas", [layout.canvas(ORTHO)], [
        obj("Title", [rect(anchor=(0.5, 1), pos=(0, -22), size=(1200, 40)),
                      text("LUMBRA  ENGINE TEST BENCH", size=28, color=WHITE, align=3, bold=True)]),
        obj("Hint", [rect(anchor=(0.5, 1), pos=(0, -22), size=(1200, 40)),
                     text("click, hold and tap the controls", size=15, align=5)]),
        sprites_panel(), ray_panel(), audio_panel(), input_panel(), pool_panel(), flip_panel(), health_panel(),
        screen_panel(), notice()])


def scene():
    cards = obj("Cards", children=[card(name, c, r) for name, c, r in (
        ("Sprites", 0, 0), ("Ray", 0, 1), ("Audio", 1, 0), ("Input", 1, 1), ("Pool", 2, 0), ("FlipBook", 2, 1),
        ("Health", 3, 0), ("Screen", 3, 1))])
    return {"objects": [
        layout.camera(ORTHO, MIN_WIDTH, "#1b1533", [{"type": "CameraAspect3D"}]),
        obj("Audio", [{"type": "Tovi.AudioInitiator"}]),
        layout.pool_manager(),
        obj("Music", [{"type": "AudioSource", "clip": "songs/neon_inst.ogg", "playOnAwake": True, "loop": True,
                       "volume": 0.6}, {"type": "MusicState"}]),
        obj("Backdrop", [{"type": "SpriteRenderer", "sprite": "sprites/window_0.png", "color": "#5c5480",
                          "sortingOrder": -10}], scale=(1.852, 1.852)),
        cards, sprites_world(), ray_world(), pool_world(), flip_world(), health_world(), ui(),
        # Last, so that the bars are put away before it when the scene ends.
        obj("HealthManager", [{"type": "Tovi.HealthManager", "Source": "prefab:HealthBar", "position": [0, 0, 0],
                               "lockRotation": True, "rotationConstraint": [0, 0, 0]}]),
    ]}


def floating(name, sprite_file, velocity, lifetime, scale, sway=0, order=4, color=None):
    s = {"type": "SpriteRenderer", "sprite": "sprites/" + sprite_file, "sortingOrder": order}
    if color:
        s["color"] = color
    return {"objects": [obj(name, [s, {"type": "Floater", "velocity": list(velocity), "sway": sway,
                                       "lifetime": lifetime}], scale=(scale, scale))]}


def resources():
    return {
        "FloatingEgg": floating("FloatingEgg", "egg.png", (0, 0.8), 2.6, 0.5, sway=0.12),
        "DragonBullet": floating("DragonBullet", "particle.png", (6, 0), 1, 0.5, color="#ff9a5c"),
        "DragonImpact": {"objects": [obj("DragonImpact", [
            {"type": "ParticleSystem", "sprite": "sprites/particle.png", "sortingOrder": 6,
             "main": {"duration": 0.6, "loop": False, "startLifetime": 0.5, "startSpeed": 2.5, "startSize": 0.25,
                      "startColor": "#ff8a5c", "playOnAwake": True},
             "emission": {"rateOverTime": 0, "burstCount": 16}},
            {"type": "Tovi.Scheduler", "scheduler": {"time": 0.8, "Event": 0}}])]},
        "DameDisplayer": floating("DameDisplayer", "dame_ko.png", (0, 0.5), 1.2, 0.35, order=8),
        "DameNumber": floating("DameNumber", "dame_number.png", (0, 1.2), 0.8, 0.3, order=7),
        "HealthBar": {"objects": [obj("HealthBar", [
            {"type": "SpriteRenderer", "sprite": "sprites/health_bar.png", "sortingOrder": 5,
             "material": "HealthBar"},
            {"type": "Tovi.Health", "property": "_Horizontal"}], scale=(0.6, 0.6))]},
    }


POOL_AMOUNTS = (("FloatingEgg", 6), ("DragonBullet", 2), ("DragonImpact", 3), ("DameDisplayer", 3),
                ("DameNumber", 3), ("WeekPassedEffect", 2))


def assets():
    """Configuration assets by name: the pool (an entry per key) and the demo's materials."""
    return {
        "Pool": {"initData": [{"key": key, "poolAmount": amount, "source": f"prefab:{key}"}
                              for key, amount in POOL_AMOUNTS]},
        "HealthBar": {"color": "#ffffff", "floats": [{"name": "_Horizontal", "value": 1}]},
        "FlipBookMesh": {"mainTexture": "sprites/flip_0.png", "color": "#ffffff"},
    }
