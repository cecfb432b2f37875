"""The two singers behind the lanes: a boy with a microphone and a girl, each bobbing through a short dance loop,
and an idle loop (breathing, one blink) for while no week is played."""

from dataclasses import dataclass

from canvas import finish, rgba, save
from figure import Figure, joint, rotate_layer

W, H = 256, 384
GROUND = 372
# Both singers stand on their feet: the pivot sits at the bottom centre so a bob never lifts them off the stage.
FEET_PIVOT = (0.5, 0.0)


@dataclass
class Pose:
    dy: float          # body drop, pixels (positive = lower)
    tilt: float        # head tilt, degrees (positive = anticlockwise)
    free_arm: tuple    # shoulder and elbow angles of the arm that dances
    mic_arm: tuple     # shoulder and elbow angles of the other arm
    mouth: str         # "smile" or "open"
    eyes: str = "open"  # "open" or "shut"


BOY_POSES = [
    Pose(0, -3, (-18, -10), (28, 150), "smile"),
    Pose(7, 2, (-38, -30), (30, 152), "open"),
    Pose(0, 3, (-14, 4), (28, 150), "smile"),
    Pose(-5, -2, (-130, -172), (26, 148), "open"),
]

def idle(rest):
    """Breathing in and out around the dance's rest pose, with a blink at the end."""
    def at(dy, eyes="open"):
        return Pose(rest.dy + dy, rest.tilt, rest.free_arm, rest.mic_arm, "smile", eyes)
    return [at(0), at(1), at(2), at(1), at(0), at(0, "shut")]


GIRL_POSES = [
    Pose(0, 3, (-20, -6), (20, 6), "smile"),
    Pose(6, -3, (-40, -95), (40, 95), "open"),
    Pose(0, -3, (-20, -6), (20, 6), "smile"),
    Pose(-5, 4, (-120, -160), (24, 10), "open"),
]

BOY = {
    "skin": rgba("#FFD7B5"), "skin_shade": rgba("#EDAE8A"),
    "hair": rgba("#2E3F96"), "hair_light": rgba("#5C73D6"),
    "cap": rgba("#FF4D5E"), "cap_shade": rgba("#C22D45"), "cap_front": rgba("#FFFFFF"),
    "top": rgba("#38C8F5"), "top_shade": rgba("#1E93CC"),
    "legs": rgba("#3B4290"), "legs_shade": rgba("#282D6B"),
    "shoe": rgba("#FFFFFF"), "shoe_stripe": rgba("#FF4D5E"),
}

GIRL = {
    "skin": rgba("#FFE1CB"), "skin_shade": rgba("#F0B596"),
    "hair": rgba("#6A2E97"), "hair_shade": rgba("#4A1E70"), "hair_light": rgba("#9A5BD0"),
    "bow": rgba("#FFD34D"), "bow_shade": rgba("#E0A526"),
    "dress": rgba("#FF5C7A"), "dress_shade": rgba("#D23A5C"), "collar": rgba("#FFFFFF"),
    "boot": rgba("#2E2150"), "boot_light": rgba("#5A4690"),
}

EYE = rgba("#1E1433")
BLUSH = rgba("#FF7A9A", 110)
MOUTH = rgba("#8E1B3A")
TONGUE = rgba("#FF7A90")


def arm(fig, shoulder, angles, upper, lower, sleeve, sleeve_shade, skin, sleeve_len=1.0):
    elbow = joint(shoulder, upper, angles[0])
    hand = joint(elbow, lower, angles[1])
    fig.part(fig.stroke([shoulder, elbow, hand], 17), skin)
    cuff = joint(elbow, lower * 0.55, angles[1]) if sleeve_len >= 1 else joint(shoulder, upper * sleeve_len,
                                                                                angles[0])
    sleeve_pts = [shoulder, elbow, cuff] if sleeve_len >= 1 else [shoulder, cuff]
    fig.part(fig.stroke(sleeve_pts, 22), sleeve, sleeve_shade)
    fig.part(fig.ellipse(hand[0], hand[1], 11, 11), skin)
    return hand


def leg(fig, hip, foot, bend, width, colour, shade):
    knee = ((hip[0] + foot[0]) / 2 + bend, (hip[1] + foot[1]) / 2)
    fig.part(fig.stroke([hip, knee, foot], width), colour, shade)
    return knee


def face(fig, cx, cy, pose, palette, lashes):
    for side in (-1, 1):
        ex = cx + side * 21
        if pose.eyes == "shut":
            fig.arc((ex - 8, cy + 2, ex + 8, cy + 12), 20, 160, 3.4, EYE)
        else:
            fig.detail(fig.ellipse(ex, cy + 6, 8, 12), EYE)
            fig.detail(fig.ellipse(ex - 2.5, cy + 1, 3.4, 4.2), rgba("#FFFFFF"))
            fig.detail(fig.ellipse(ex + 3, cy + 10, 1.8, 1.8), rgba("#FFFFFF"))
        fig.detail(fig.ellipse(cx + side * 36, cy + 22, 9, 5), BLUSH)
        brow_y = cy - 14 - (3 if pose.mouth == "open" else 0)
        fig.arc((ex - 9, brow_y - 3, ex + 9, brow_y + 7), 205, 335, 3.2, EYE)
        if lashes:
            base = (ex + side * 7, cy - 2)
            fig.line([base, (base[0] + side * 6, base[1] - 5)], 2.6, EYE)
            fig.line([(base[0] - side * 2, base[1] - 4), (base[0] + side * 3, base[1] - 10)], 2.6, EYE)
    if pose.mouth == "open":
        mouth = fig.ellipse(cx, cy + 30, 10, 11)
        fig.part(mouth, MOUTH, outline=True, rim=2)
        fig.clip(fig.ellipse(cx, cy + 38, 8, 6), mouth, TONGUE)
    else:
        fig.arc((cx - 11, cy + 14, cx + 11, cy + 34), 20, 160, 3.4, EYE)


def draw_boy(pose):
    fig = Figure(W, H)
    p, dy = BOY, pose.dy
    hip_y = 262 + dy
    for side, bend in ((-1, -4 - dy * 0.8), (1, 4 + dy * 0.8)):
        foot = (128 + side * 28, GROUND - 14)
        leg(fig, (128 + side * 18, hip_y), foot, side * abs(bend), 30, p["legs"], p["legs_shade"])
        shoe = fig.ellipse(foot[0] + side * 8, GROUND - 10, 25, 13)
        fig.part(shoe, p["shoe"], rgba("#C9CCE0"))
        fig.clip(fig.rounded_rect(foot[0] + side * 8 - 25, GROUND - 14, foot[0] + side * 8 + 25, GROUND - 9, 2),
                 shoe, p["shoe_stripe"])
    torso_top = 172 + dy
    shoulder_l, shoulder_r = (84, torso_top + 14), (172, torso_top + 14)
    mic_hand = joint(joint(shoulder_r, 42, pose.mic_arm[0]), 40, pose.mic_arm[1])
    body = fig.polygon([(86, torso_top + 4), (170, torso_top + 4), (178, hip_y + 8), (78, hip_y + 8)])
    fig.part(body, p["top"], p["top_shade"])
    fig.detail(fig.rounded_rect(98, hip_y - 34, 158, hip_y - 6, 10), p["top_shade"])
    fig.line([(118, torso_top + 10), (116, torso_top + 44)], 3, rgba("#FFFFFF"))
    fig.line([(138, torso_top + 10), (140, torso_top + 44)], 3, rgba("#FFFFFF"))
    head = Figure(W, H)
    hx, hy = 128, 110 + dy
    head.part(head.ellipse(hx - 60, hy + 8, 12, 14), p["skin"], p["skin_shade"])
    head.part(head.ellipse(hx + 60, hy + 8, 12, 14), p["skin"], p["skin_shade"])
    skull = head.ellipse(hx, hy, 62, 60)
    head.part(skull, p["skin"], p["skin_shade"])
    fringe = head.polygon([(hx - 64, hy - 2), (hx - 52, hy - 34), (hx - 40, hy - 14), (hx - 26, hy - 40),
                           (hx - 10, hy - 18), (hx + 8, hy - 42), (hx + 22, hy - 20), (hx + 40, hy - 40),
                           (hx + 48, hy - 14), (hx + 64, hy - 4), (hx + 60, hy - 50), (hx, hy - 66),
                           (hx - 60, hy - 50)])
    head.part(fringe, p["hair"], None)
    head.line([(hx - 30, hy - 52), (hx - 10, hy - 58)], 4, p["hair_light"])
    dome = head.polygon([(hx - 58, hy - 40), (hx - 40, hy - 72), (hx, hy - 84), (hx + 40, hy - 72),
                         (hx + 58, hy - 40)])
    head.part(dome, p["cap"], p["cap_shade"])
    head.part(head.rounded_rect(hx + 30, hy - 52, hx + 96, hy - 38, 7), p["cap"], p["cap_shade"])
    head.detail(head.ellipse(hx - 10, hy - 62, 14, 10), p["cap_front"])
    face(head, hx, hy + 4, pose, p, lashes=False)
    fig.img.alpha_composite(rotate_layer(head.img, pose.tilt, (hx, hy + 58)))
    # Arms go over the head so that a raised hand is seen in front of it.
    arm(fig, shoulder_l, pose.free_arm, 42, 40, p["top"], p["top_shade"], p["skin"])
    mic_top = (mic_hand[0] - 6, mic_hand[1] - 26)
    fig.part(fig.stroke([mic_hand, mic_top], 9), rgba("#A3A8BE"))
    fig.part(fig.ellipse(mic_top[0] - 1, mic_top[1] - 6, 11, 11), rgba("#3A3A4E"), rgba("#242434"))
    fig.detail(fig.ellipse(mic_top[0] - 4, mic_top[1] - 10, 3, 3), rgba("#8A8AA6"))
    arm(fig, shoulder_r, pose.mic_arm, 42, 40, p["top"], p["top_shade"], p["skin"])
    return finish(fig.img)


def draw_girl(pose):
    fig = Figure(W, H)
    p, dy = GIRL, pose.dy
    hx, hy = 128, 112 + dy
    hair_back = fig.polygon([(hx - 64, hy - 20), (hx - 72, hy + 60), (hx - 60, hy + 130), (hx - 30, hy + 118),
                             (hx, hy + 126), (hx + 30, hy + 118), (hx + 60, hy + 130), (hx + 72, hy + 60),
                             (hx + 64, hy - 20), (hx, hy - 70)])
    fig.part(hair_back, p["hair"], p["hair_shade"])
    hip_y = 270 + dy
    for side in (-1, 1):
        foot = (128 + side * 22, GROUND - 16)
        leg(fig, (128 + side * 16, hip_y), foot, side * (2 + dy * 0.6), 15, p["skin"], p["skin_shade"])
        boot = fig.rounded_rect(foot[0] - 14 + side * 4, GROUND - 40, foot[0] + 14 + side * 4, GROUND - 2, 8)
        fig.part(boot, p["boot"], None)
        fig.part(fig.ellipse(foot[0] + side * 12, GROUND - 8, 18, 9), p["boot"], None)
        fig.detail(fig.rounded_rect(foot[0] - 12 + side * 4, GROUND - 38, foot[0] + 12 + side * 4, GROUND - 32, 3),
                   p["boot_light"])
    torso_top = 176 + dy
    dress = fig.polygon([(104, torso_top), (152, torso_top), (164, torso_top + 56), (196, hip_y + 26),
                         (60, hip_y + 26), (92, torso_top + 56)])
    fig.part(dress, p["dress"], p["dress_shade"])
    for x in (96, 128, 160):
        fig.line([(128 + (x - 128) * 0.35, torso_top + 64), (x, hip_y + 22)], 3, p["dress_shade"])
    fig.part(fig.rounded_rect(92, torso_top + 50, 164, torso_top + 62, 5), p["bow"], p["bow_shade"])
    fig.part(fig.polygon([(106, torso_top - 2), (150, torso_top - 2), (140, torso_top + 14), (128, torso_top + 8),
                          (116, torso_top + 14)]), p["collar"], rgba("#D8D8EA"))
    head = Figure(W, H)
    skull = head.ellipse(hx, hy, 60, 58)
    head.part(skull, p["skin"], p["skin_shade"])
    bangs = head.polygon([(hx - 64, hy + 10), (hx - 58, hy - 40), (hx - 20, hy - 66), (hx + 30, hy - 64),
                          (hx + 62, hy - 36), (hx + 64, hy + 10), (hx + 50, hy - 18), (hx + 30, hy - 8),
                          (hx + 18, hy - 28), (hx - 4, hy - 12), (hx - 22, hy - 30), (hx - 40, hy - 10),
                          (hx - 52, hy - 16)])
    head.part(bangs, p["hair"], p["hair_shade"])
    head.line([(hx - 28, hy - 50), (hx + 4, hy - 58)], 5, p["hair_light"])
    bow_c = (hx + 38, hy - 58)
    for side in (-1, 1):
        head.part(head.polygon([bow_c, (bow_c[0] + side * 30, bow_c[1] - 20), (bow_c[0] + side * 30,
                                                                                bow_c[1] + 16)]),
                  p["bow"], p["bow_shade"])
    head.part(head.ellipse(bow_c[0], bow_c[1], 9, 9), p["bow"], p["bow_shade"])
    face(head, hx, hy + 8, pose, p, lashes=True)
    for side in (-1, 1):
        head.part(head.ellipse(hx + side * 58, hy + 30, 5, 5), p["bow"], None)
    fig.img.alpha_composite(rotate_layer(head.img, pose.tilt, (hx, hy + 56)))
    shoulder_l, shoulder_r = (100, torso_top + 12), (156, torso_top + 12)
    for shoulder, angles in ((shoulder_l, pose.free_arm), (shoulder_r, pose.mic_arm)):
        arm(fig, shoulder, angles, 36, 36, p["dress"], p["dress_shade"], p["skin"], sleeve_len=0.45)
    return finish(fig.img)


def generate(out_dir):
    for who, draw, poses in (("boy", draw_boy, BOY_POSES), ("girl", draw_girl, GIRL_POSES)):
        for i, pose in enumerate(poses):
            save(draw(pose), out_dir, f"{who}_{i}", pivot=FEET_PIVOT)
        for i, pose in enumerate(idle(poses[0])):
            save(draw(pose), out_dir, f"{who}_idle_{i}", pivot=FEET_PIVOT)
