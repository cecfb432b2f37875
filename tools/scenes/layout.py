"""Building blocks of the authored scenes: objects, widgets and the round's lane pieces.

World units: on a 16:9 screen the camera's orthographic size is 6, so the 720-unit-high canvas
(matching the screen's height) has 60 canvas units per world unit. On narrower screens the
camera's fitting zooms out, and the canvas zooms with it (referenceOrthographicSize), so the
canvas keeps 60 units per world unit everywhere and widgets stay over the world points they
were laid out for.
"""

import math

ORTHO_SIZE = 6
UNITS = 360 / ORTHO_SIZE  # canvas units per world unit
REFERENCE = (1280, 720)
# Landscape screens the fitting knows, narrowest first: 4:3 tablets to 21:9 and wider phones.
ASPECTS = ((4, 3), (3, 2), (16, 10), (5, 3), (16, 9), (2, 1), (20, 9), (64, 27))
FONT = "fonts/DejaVuSans-Bold.ttf"
LANES = ("Left", "Up", "Down", "Right")
LANE_KEYS = {"Left": 0, "Up": 1, "Down": 2, "Right": 3}
# The stage sprite (1440 x 240 pixels at 100 per unit, scaled by 1.6 upright): its top edge in
# world units, where the room's floor meets it.
STAGE_TOP = -4.1
STAGE_HEIGHT = 2.4 * 1.6
# Lane tracks run past the top and bottom of the tallest view the fitting makes.
TRACK_HEIGHT = 16


def aspect_filters(ortho, min_width):
    """AspectRaito's table: for each proportion the orthographic size that shows at least
    `min_width` canvas units across every screen that picks it. A screen picks the nearest
    entry, so an entry serves proportions down to half-way to the entry below it, and its size
    is made for that narrowest one (rounded up to a hundredth)."""
    filters = []
    for i, (w, h) in enumerate(ASPECTS):
        low = w / h if i == 0 else (w / h + ASPECTS[i - 1][0] / ASPECTS[i - 1][1]) / 2
        size = max(ortho, ortho * min_width / (REFERENCE[1] * low))
        filters.append({"width": w, "height": h, "orthoSize": math.ceil(size * 100 - 1e-9) / 100})
    return filters


def camera(ortho, min_width, background, components=()):
    """The main camera, zoomed by AspectRaito so that `min_width` canvas units always fit across,
    also after the window is resized."""
    return obj("Main Camera", [{"type": "Camera", "orthographicSize": ortho, "backgroundColor": background},
                               {"type": "AspectRaito", "filters": aspect_filters(ortho, min_width),
                                "followScreen": True}]
               + list(components), position=(0, 0, -10))


def canvas(ortho):
    """The interface in front of the main camera, matching the screen's height and zooming with the camera."""
    return {"type": "Canvas", "renderMode": 1, "referenceResolution": list(REFERENCE), "matchWidthOrHeight": 1,
            "referenceOrthographicSize": ortho}


def obj(name, components=(), children=(), position=None, scale=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position) + [0] * (3 - len(position))
    if scale is not None:
        o["scale"] = list(scale) + [1] * (3 - len(scale))
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def stack(rows, top, bottom, gap, what):
    """Lays rows out as a column centred in the band from `top` down to `bottom` (canvas units,
    y up), `gap` apart: each row is (height, least), and when the column is taller than the band
    the rows that may shrink (least under height) shrink alike, never below their least. Gives
    each row's (centre, height), top row first; a column that cannot fit stops the generation
    with a line naming `what`."""
    room = top - bottom - gap * (len(rows) - 1)
    fixed = sum(height for height, least in rows if least >= height)
    flexible = sum(height for height, least in rows if least < height)
    scale = 1.0 if fixed + flexible <= room else (room - fixed) / flexible if flexible else 0
    heights = [height if least >= height else height * scale for height, least in rows]
    if any(h < least for h, (_, least) in zip(heights, rows)) or sum(heights) > room + 1e-9:
        need = sum(least for _, least in rows) + gap * (len(rows) - 1)
        raise SystemExit(f"scenes: {what}: {len(rows)} rows need at least {need:g} canvas units,"
                         f" the band from {top:g} to {bottom:g} holds {top - bottom:g}")
    y = (top + bottom + sum(heights) + gap * (len(rows) - 1)) / 2
    placed = []
    for h in heights:
        placed.append((tidy(y - h / 2), tidy(h)))
        y -= h + gap
    return placed


def tidy(value):
    """A whole number as an integer, anything else to a hundredth, as the scene files write them."""
    value = round(value, 2)
    return int(value) if value == int(value) else value


def fill():
    """Stretches over the whole parent."""
    return rect(anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))


def image(sprite=None, color="#ffffff", raycast=False, **extra):
    i = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        i["sprite"] = "sprites/" + sprite
    i.update(extra)
    return i


# What a label does with text wider than its box (TextOverflow).
OVERFLOW, WRAP, ELLIPSIS, SHRINK = 0, 1, 2, 3


def text(value, size=32, color="#ffffff", align=4, overflow=OVERFLOW):
    t = {"type": "Text", "text": value, "font": FONT, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if overflow != OVERFLOW:
        t["overflow"] = overflow
    return t


def label(name, value, anchor=(0.5, 0.5), pos=(0, 0), box=(400, 60), size=32, color="#ffffff", align=4,
          active=True, overflow=OVERFLOW, touch=None):
    """`value` is what the label says; with `touch`, what it says instead to a player who taps
    (InputModeText: an empty one hides a key's hint on a touch screen)."""
    components = [rect(anchor, pos, box), text(value, size, color, align, overflow)]
    if touch is not None:
        components.append({"type": "InputModeText", "keys": value, "touch": touch})
    return obj(name, components, active=active)


def on_click(target, component, method):
    return {"target": target, "component": component, "method": method}


def button(name, path, caption, calls, anchor=(0.5, 0.5), pos=(0, 0), box=(260, 84), color="#ffffff",
           caption_color="#2a1f4f", size=30, active=True, children=()):
    """A tinted candy button with a caption; `path` is the button's own path for its target graphic."""
    return obj(name, [rect(anchor, pos, box), image("button.png", color, raycast=True),
                      {"type": "Button", "targetGraphic": path,
                       "colors": {"pressedColor": "#b8b8c8", "disabledColor": "#808080"}, "onClick": calls}],
               [label("Caption", caption, box=box, size=size, color=caption_color)] + list(children),
               active=active)


def lane_press(target, component, method):
    """A lane's button: it judges the lane on the press of a finger or a key, not on its release,
    which would add the length of the press to every tap."""
    return {"type": "Tovi.UI.Button", "onPointerDown": [on_click(target, component, method)]}


def key_cap(key, lane_top):
    """The key that plays a lane, small at the bottom of its column where the notes come in;
    `lane_top` is how far the lane's button stands above the screen's centre, in canvas units."""
    return label("Key", key, pos=(0, -360 - lane_top + 34), box=(120, 40), size=24, color="#ffffff80", touch="")


def focus_marker(name="Focus"):
    """Laid behind the button that has the keyboard's focus (see ButtonNavigation)."""
    return obj(name, [rect(), image("button.png", "#ffd54a")], active=False)


# The second ad network's ids for this game, and where its banner goes (BOTTOM_CENTER).
ORBIS_GAME_ID_ANDROID = "4912207"
ORBIS_GAME_ID_IOS = "4912206"
ORBIS_BANNER_BOTTOM_CENTER = 4


def ad_initiators():
    """The objects that bring up the two ad networks once per process, placed in the home scene:
    they survive the scene loads that follow, and copies in scenes loaded later remove themselves."""
    return [obj("AdMob", [{"type": "Tovi.AdMobInitiator"}]),
            obj("OrbisAds", [{"type": "Tovi.OrbisAdsInitiator"}]),
            obj("OrbisBanner", [{"type": "OrbisBannerAds", "bannerPlacement": "banner", "testMode": True,
                                 "gameIDAndroid": ORBIS_GAME_ID_ANDROID, "gameIDIos": ORBIS_GAME_ID_IOS,
                                 "bannerPosition": ORBIS_BANNER_BOTTOM_CENTER}])]


def sprite(name, file, position=(0, 0), order=0, scale=None, color=None, components=(), children=()):
    s = {"type": "SpriteRenderer", "sprite": "sprites/" + file, "sortingOrder": order}
    if color:
        s["color"] = color
    return obj(name, [s] + list(components), children, position=position, scale=scale)


def animator(parameters, states):
    return {"type": "Animator", "controller": {"parameters": parameters, "states": states}}


def state(name, when=None, sprite_file=None, frames=None, rate=0, color=None, scale=None):
    s = {"name": name}
    if when:
        s["when"] = when
    if sprite_file:
        s["sprite"] = "sprites/" + sprite_file
    if frames:
        s["frames"] = ["sprites/" + f for f in frames]
        s["frameRate"] = rate
    if color:
        s["color"] = color
    if scale:
        s["scale"] = list(scale)
    return s


def lane_arrow(name, lane):
    """The lane's arrow at its check point: lit on a pass, red on a miss."""
    base = f"lane_{lane.lower()}.png"
    return sprite(name, base, order=2, components=[animator(
        {"Pass": False, "Miss": False, "Check": 0, "Stop": True},
        [state("Pass", {"Pass": True}, f"lane_{lane.lower()}_glow.png", scale=(1.15, 1.15, 1)),
         state("Miss", {"Miss": True}, f"lane_{lane.lower()}_pressed.png", color=[1, 0.45, 0.45, 1],
               scale=(0.92, 0.92, 1)),
         state("Idle", sprite_file=base)])])


def result_indicator(name, position):
    """The grade of the lane's last tap above its arrow: 1 Perfect, 2 Good, 3 Miss."""
    return obj(name, [{"type": "SpriteRenderer", "sortingOrder": 8}, animator(
        {"Pass": False, "Miss": False, "Check": 0, "Stop": True},
        [state("Perfect", {"Check": 1}, "result_perfect.png"),
         state("Good", {"Check": 2}, "result_good.png"),
         state("Miss", {"Check": 3}, "result_miss.png"),
         state("Hidden")])], position=position, scale=(0.85, 0.85))


def looping(name, frames, rate):
    """Flip-book while the round plays ("Stop" false), the first frame otherwise."""
    return animator({"Pass": False, "Miss": False, "Check": 0, "Stop": True},
                    [state("Playing", {"Stop": False}, frames=frames, rate=rate),
                     state("Still", sprite_file=frames[0])])


def flip_book(type_name, frames, rate, loop=True, **extra):
    """A flip-book component: Tovi.SpriteAnimation, Tovi.ImageAnimation, Tovi.MeshAnimation or a subclass."""
    f = {"type": type_name, "frameRate": rate, "Loop": loop, "Frames": ["sprites/" + frame for frame in frames]}
    f.update(extra)
    return f


def singer(name, position, scale):
    """A singer: the Animator dances while a week is played; between weeks the idle flip-book breathes and blinks."""
    who = name.lower()
    return sprite(name, f"{who}_0.png", position=position, order=-5, scale=scale,
                  components=[looping(name, [f"{who}_{i}.png" for i in range(4)], 4),
                              flip_book("CharacterIdle", [f"{who}_idle_{i}.png" for i in range(6)], 4)])


def backdrop():
    """The room and the stage, big enough to fill every screen the fitting knows."""
    return [sprite("Window", "window_0.png", order=-10, scale=(2.25, 2.25),
                   components=[looping("Window", [f"window_{i}.png" for i in range(4)], 2)]),
            sprite("Stage", "stage.png", position=(0, STAGE_TOP - STAGE_HEIGHT / 2), order=-9, scale=(2.25, 1.6))]


FIELD_MARGIN = 1.5  # how far beyond the camera's edges notes come on and leave


def field_edges():
    """Where notes come onto the field and leave it: just beyond the camera's bottom and top edges."""
    return [obj("NoteParent", [{"type": "FieldEdge", "side": 1, "margin": FIELD_MARGIN}],
                position=(0, -ORTHO_SIZE - FIELD_MARGIN)),
            obj("BorderTop", [{"type": "FieldEdge", "side": 0, "margin": FIELD_MARGIN}],
                position=(0, ORTHO_SIZE + FIELD_MARGIN))]


def pool_manager():
    return obj("PoolManager", [{"type": "Tovi.PoolManager"}])


def note_prefab(lane, name, component="NoteLumbra", collider=(1.2, 1.7), scale=None):
    """A rising arrow of one lane, with the collider the lane's rays meet."""
    return {"objects": [obj(name, [
        {"type": "SpriteRenderer", "sprite": f"sprites/arrow_{lane.lower()}.png", "sortingOrder": 5},
        {"type": "BoxCollider2D", "size": list(collider)},
        {"type": component, "typeNote": LANE_KEYS[lane]}], scale=scale)]}


def week_effect_prefab():
    """Sparks over the check point of the note that completed a week; a pooled copy goes back to
    sleep after the effect's duration."""
    return {"objects": [obj("WeekPassedEffect", [
        {"type": "ParticleSystem", "sprite": "sprites/particle.png", "sortingOrder": 9,
         "main": {"duration": 1.5, "loop": False, "startLifetime": 1.2, "startSpeed": 4.5, "startSize": 0.55,
                  "startColor": "#ffe27a", "playOnAwake": True},
         "emission": {"rateOverTime": 0, "burstCount": 48}},
        {"type": "Tovi.Scheduler", "scheduler": {"time": 1.5, "Event": 0}}])]}
