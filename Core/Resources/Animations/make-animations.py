#!/usr/bin/env python3
"""Writes the project's own vector animations (Lottie JSON) beside this file.

They stand in for the application's artwork, as the icon catalogue does for
its images: simple shapes in the screens' palette, one file a name the code
plays. Run it again after changing a drawing; the JSON files are committed.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

AZUL = [0x1C / 255, 0x5B / 255, 0xD8 / 255, 1]
NAVY = [0x0B / 255, 0x1F / 255, 0x4B / 255, 1]
ICE = [0xEE / 255, 0xF4 / 255, 0xFB / 255, 1]
GOLD = [0xF5 / 255, 0xB7 / 255, 0x1F / 255, 1]
GREEN = [0x2E / 255, 0x9E / 255, 0x4F / 255, 1]
DARKGREEN = [0x1E / 255, 0x6E / 255, 0x37 / 255, 1]
RED = [0xE0 / 255, 0x3A / 255, 0x3A / 255, 1]
WHITE = [1, 1, 1, 1]
GREY = [0x9A / 255, 0xA3 / 255, 0xB1 / 255, 1]
SKY = [0x8C / 255, 0xC8 / 255, 0xF5 / 255, 1]
NIGHT = [0x10 / 255, 0x18 / 255, 0x38 / 255, 1]


def static(value):
    return {"a": 0, "k": value}


def keyed(frames):
    """Key frames [(t, value), ...], eased in and out."""
    keys = []
    for i, (t, v) in enumerate(frames):
        value = v if isinstance(v, list) else [v]
        key = {"t": t, "s": value}
        if i < len(frames) - 1:
            n = len(value)
            key["i"] = {"x": [0.5] * n, "y": [1] * n}
            key["o"] = {"x": [0.5] * n, "y": [0] * n}
        keys.append(key)
    return {"a": 1, "k": keys}


def transform(position=(0, 0), anchor=(0, 0), scale=None, rotation=None, opacity=None):
    return {
        "p": position if isinstance(position, dict) else static(list(position) + [0]),
        "a": static(list(anchor) + [0]),
        "s": scale or static([100, 100, 100]),
        "r": rotation or static(0),
        "o": opacity or static(100),
    }


def group(shapes, position=(0, 0), scale=None, rotation=None, opacity=None):
    tr = {"ty": "tr", "p": position if isinstance(position, dict) else static(list(position)), "a": static([0, 0]),
          "s": scale or static([100, 100]), "r": rotation or static(0), "o": opacity or static(100)}
    return {"ty": "gr", "it": shapes + [tr]}


def ellipse(w, h, at=(0, 0)):
    return {"ty": "el", "p": static(list(at)), "s": static([w, h])}


def rect(w, h, at=(0, 0), radius=0):
    return {"ty": "rc", "p": static(list(at)), "s": static([w, h]), "r": static(radius)}


def path(points, closed=True):
    return {"ty": "sh", "ks": static({"c": closed, "v": [list(p) for p in points],
                                      "i": [[0, 0]] * len(points), "o": [[0, 0]] * len(points)})}


def fill(colour, opacity=100):
    return {"ty": "fl", "c": static(colour), "o": static(opacity), "r": 1}


def stroke(colour, width, opacity=100):
    return {"ty": "st", "c": static(colour), "o": static(opacity), "w": static(width), "lc": 2, "lj": 2}


def trim(start, end, offset=None):
    return {"ty": "tm", "s": start if isinstance(start, dict) else static(start),
            "e": end if isinstance(end, dict) else static(end), "o": offset or static(0), "m": 1}


def layer(index, name, shapes, frames, ks=None):
    return {"ddd": 0, "ind": index, "ty": 4, "nm": name, "sr": 1, "ks": ks or transform(), "ao": 0,
            "shapes": shapes, "ip": 0, "op": frames, "st": 0, "bm": 0}


def animation(name, w, h, frames, layers):
    # Lottie draws the first layer on top.
    return {"v": "5.7.4", "fr": 30, "ip": 0, "op": frames, "w": w, "h": h, "nm": name, "ddd": 0, "assets": [],
            "layers": [dict(l, ind=i + 1) for i, l in enumerate(layers)]}


def loader():
    # A ring whose arc runs round and grows and shrinks.
    ring = group([ellipse(56, 56), trim(keyed([(0, 0), (30, 10), (60, 0)]), keyed([(0, 25), (30, 80), (60, 25)])),
                  stroke(AZUL, 7)])
    track = group([ellipse(56, 56), stroke(ICE, 7)])
    return animation("activity_indicator", 80, 80, 60, [
        layer(1, "arc", [ring], 60, transform((40, 40), rotation=keyed([(0, 0), (60, 360)]))),
        layer(2, "track", [track], 60, transform((40, 40))),
    ])


def bell_shapes(colour, filled):
    body = path([(-7, 5), (-6, -3), (-4, -7), (0, -9), (4, -7), (6, -3), (7, 5), (9, 7), (-9, 7)])
    clapper = ellipse(4, 4, (0, 9))
    paint = [fill(colour)] if filled else [stroke(colour, 2)]
    return [group([body] + paint), group([clapper, fill(colour)])]


def bell(name, on):
    swing = keyed([(0, 0), (8, 18), (16, -14), (24, 10), (32, -6), (40, 0), (60, 0)])
    layers = []
    if on:
        dot = group([ellipse(7, 7), fill(RED)])
        layers.append(layer(1, "dot", [dot], 60, transform((18, 6), scale=keyed([(0, [0, 0, 100]), (20, [120, 120, 100]),
                                                                               (28, [100, 100, 100])]))))
    # It swings from its top, which hangs 3 points under the canvas's: the
    # body and the clapper (down to 11 points under the anchor) fit inside.
    layers.append(layer(2, "bell", bell_shapes(AZUL, on), 60, transform((12, 3), anchor=(0, -9), rotation=swing)))
    return animation(name, 24, 24, 60, layers)


def confetti(w, h, frames, count, colours, seed):
    layers = []
    for i in range(count):
        x = (seed * (i + 3) * 37) % w
        drift = ((i * 53) % 41) - 20
        start = -20 - (i * 29) % 120
        spin = 180 + (i * 67) % 360
        piece = group([rect(8, 14, radius=2), fill(colours[i % len(colours)])])
        layers.append(layer(i, f"confetti {i}", [piece], frames, transform(
            keyed([(0, [x, start, 0]), (frames, [x + drift, h + 30, 0])]), rotation=keyed([(0, 0), (frames, spin)]))))
    return layers


def match_win():
    w, h, frames = 342, 420, 90
    cup = [
        group([rect(120, 90, (0, -20), 40), fill(GOLD)]),
        group([ellipse(44, 44, (-70, -30)), stroke(GOLD, 10)]),
        group([ellipse(44, 44, (70, -30)), stroke(GOLD, 10)]),
        group([rect(24, 50, (0, 45)), fill(GOLD)]),
        group([rect(90, 20, (0, 78), 6), fill(NAVY)]),
        group([path([(0, -52), (8, -36), (25, -34), (12, -22), (16, -5), (0, -14), (-16, -5), (-12, -22), (-25, -34),
                     (-8, -36)]), fill(WHITE)]),
    ]
    pulse = keyed([(0, [90, 90, 100]), (45, [105, 105, 100]), (90, [90, 90, 100])])
    return animation("matchWin", w, h, frames,
                     confetti(w, h, frames, 18, [AZUL, GOLD, RED, GREEN], 5) +
                     [layer(0, "cup", cup, frames, transform((w / 2, h / 2), scale=pulse))])


def resting_team():
    frames = 90
    layers = []
    for i in range(3):
        z = group([path([(-6, -6), (6, -6), (-6, 6), (6, 6)], closed=False), stroke(AZUL, 3)])
        t0 = i * 30
        layers.append(layer(i, f"z {i}", [z], frames, transform(
            keyed([(0, [52 + i * 6, 40 - i * 4, 0]), (frames, [60 + i * 6, 8 - i * 4, 0])]),
            scale=static([60 + i * 25, 60 + i * 25, 100]),
            opacity=keyed([(0, 0), (t0 + 10 if t0 + 10 < frames else frames - 1, 100), (frames, 0)]))))
    bench = [group([rect(56, 8, (0, 0), 3), fill(NAVY)]), group([rect(6, 16, (-22, 10)), fill(NAVY)]),
             group([rect(6, 16, (22, 10)), fill(NAVY)])]
    layers.append(layer(9, "bench", bench, frames, transform((36, 58))))
    return animation("restingTeam_animation", 80, 80, frames, layers)


def generic_error():
    mark = [group([rect(7, 24, (0, -6), 3), fill(WHITE)]), group([ellipse(8, 8, (0, 16)), fill(WHITE)])]
    disc = [group([ellipse(64, 64), fill(RED)])]
    pulse = keyed([(0, [92, 92, 100]), (30, [104, 104, 100]), (60, [92, 92, 100])])
    return animation("genericError_animation", 80, 80, 60, [
        layer(1, "mark", mark, 60, transform((40, 40), rotation=keyed([(0, -8), (15, 8), (30, -8), (45, 8), (60, -8)]))),
        layer(2, "disc", disc, 60, transform((40, 40), scale=pulse)),
    ])


def not_started():
    face = [group([ellipse(60, 60), fill(ICE)]), group([ellipse(60, 60), stroke(AZUL, 5)])]
    hand = [group([rect(4, 24, (0, -10), 2), fill(NAVY)])]
    short = [group([rect(5, 16, (0, -6), 2), fill(AZUL)])]
    return animation("competitionNotStarted_animation", 80, 80, 120, [
        layer(1, "minutes", hand, 120, transform((40, 40), rotation=keyed([(0, 0), (120, 360)]))),
        layer(2, "hours", short, 120, transform((40, 40), rotation=keyed([(0, 0), (120, 30)]))),
        layer(3, "face", face, 120, transform((40, 40))),
    ])


def eliminated():
    cross = [group([rect(10, 52, radius=4), fill(WHITE)], rotation=static(45)),
             group([rect(10, 52, radius=4), fill(WHITE)], rotation=static(-45))]
    disc = [group([ellipse(64, 64), fill(NAVY)])]
    shake = keyed([(0, [40, 40, 0]), (6, [34, 40, 0]), (12, [46, 40, 0]), (18, [36, 40, 0]), (24, [44, 40, 0]),
                   (30, [40, 40, 0]), (60, [40, 40, 0])])
    return animation("eliminated_animation", 80, 80, 60, [
        layer(1, "cross", cross, 60, transform(shake)),
        layer(2, "disc", disc, 60, transform(shake)),
    ])


def no_competitions():
    cup = [group([rect(40, 30, (0, -6), 14), stroke(GREY, 4)]), group([rect(8, 14, (0, 16)), fill(GREY)]),
           group([rect(30, 6, (0, 25), 3), fill(GREY)])]
    dot = [group([ellipse(10, 10), fill(AZUL)])]
    return animation("noCompetitionsAvailable_animation", 80, 80, 60, [
        layer(1, "dot", dot, 60, transform(keyed([(0, [40, 34, 0]), (30, [40, 22, 0]), (60, [40, 34, 0])]))),
        layer(2, "cup", cup, 60, transform((40, 40))),
    ])


def team_not_completed():
    shirt = path([(-24, -20), (-10, -26), (-5, -20), (5, -20), (10, -26), (24, -20), (30, -6), (20, -2), (18, 26),
                  (-18, 26), (-20, -2), (-30, -6)])
    outline = [group([shirt, stroke(AZUL, 3)])]
    filling = [group([rect(40, 52, (0, 0)), fill(AZUL, 60)])]
    return animation("teamNotCompleted_animation", 80, 80, 90, [
        layer(1, "outline", outline, 90, transform((40, 42))),
        layer(2, "filling", filling, 90, transform((40, 68), anchor=(0, 26),
                                                     scale=keyed([(0, [100, 0, 100]), (60, [100, 100, 100]),
                                                                  (90, [100, 100, 100])]))),
    ])


def waiting_for_winner():
    # The sand runs from the top bulb to the bottom one, then the glass turns.
    top = [group([path([(-16, -24), (16, -24), (0, 0)]), fill(GOLD)])]
    bottom = [group([path([(-16, 24), (16, 24), (0, 0)]), fill(GOLD)])]
    frame = [group([path([(-18, -26), (18, -26), (2, 0), (18, 26), (-18, 26), (-2, 0)]), stroke(NAVY, 3)])]
    turn = keyed([(0, 0), (60, 0), (90, 180)])
    return animation("waitingForWinner_animation", 80, 80, 90, [
        layer(1, "frame", frame, 90, transform((40, 40), rotation=turn)),
        layer(2, "top sand", top, 90, transform((40, 40), rotation=turn,
                                                  scale=keyed([(0, [100, 100, 100]), (60, [100, 0, 100]), (90, [100, 0, 100])]))),
        layer(3, "bottom sand", bottom, 90, transform((40, 64), anchor=(0, 24), rotation=turn,
                                                        scale=keyed([(0, [100, 0, 100]), (60, [100, 100, 100]), (90, [100, 100, 100])]))),
    ])


def live_serie_a(name, night):
    w, h, frames = 343, 110, 90
    ground = DARKGREEN if night else GREEN
    sky = NIGHT if night else SKY
    layers = []
    ball = [group([ellipse(18, 18), fill(WHITE)]), group([ellipse(7, 7), fill(NAVY)])]
    # The ball hops along the pitch, under the card's texts (they end 34 points
    # above the bottom), never across them.
    low, high = h - 13, h - 22
    bounce = keyed([(0, [20, low, 0]), (15, [80, high, 0]), (30, [140, low, 0]), (45, [200, high, 0]),
                    (60, [260, low, 0]), (75, [320, high, 0]), (90, [20, low, 0])])
    layers.append(layer(1, "ball", ball, frames, transform(bounce, rotation=keyed([(0, 0), (90, 720)]))))
    if night:
        for i, x in enumerate([40, 300]):
            light = [group([ellipse(14, 14), fill(GOLD)])]
            layers.append(layer(2 + i, f"light {i}", light, frames, transform(
                (x, 16), opacity=keyed([(0, 100), (45, 40), (90, 100)]))))
    stripes = [group([rect(30, 30, (i * 60 - w / 2 + 15, 0)), fill(ground, 70)]) for i in range(6)]
    layers.append(layer(5, "stripes", stripes, frames, transform((w / 2, h - 15))))
    layers.append(layer(6, "pitch", [group([rect(w, 30), fill(ground)])], frames, transform((w / 2, h - 15))))
    layers.append(layer(7, "sky", [group([rect(w, h), fill(sky)])], frames, transform((w / 2, h / 2))))
    return animation(name, w, h, frames, layers)


def dashboard_header():
    # Soft lights bobbing over the team's header, each on its own beat; a
    # seamless loop, every light showing from the first frame.
    w, h, frames = 390, 385, 150
    layers = []
    for i in range(14):
        x = 14 + (i * 89) % (w - 28)
        y = 30 + (i * 53) % (h - 60)
        size = 18 + (i * 7) % 22
        rise = 10 + (i * 17) % 24
        low, high = 18 + (i * 11) % 20, 45 + (i * 13) % 25
        light = [group([ellipse(size, size), fill(WHITE)])]
        layers.append(layer(i, f"light {i}", light, frames, transform(
            keyed([(0, [x, y, 0]), (frames // 2, [x + ((i * 13) % 21) - 10, y - rise, 0]), (frames, [x, y, 0])]),
            opacity=keyed([(0, low), (frames // 2, high), (frames, low)]))))
    return animation("dashboard_header", w, h, frames, layers)


ANIMATIONS = [
    loader(),
    bell("notifica-off", False),
    bell("notifica-on", True),
    match_win(),
    resting_team(),
    generic_error(),
    not_started(),
    eliminated(),
    no_competitions(),
    team_not_completed(),
    waiting_for_winner(),
    live_serie_a("liveSerieA", False),
    live_serie_a("liveSerieA_night", True),
    dashboard_header(),
]

if __name__ == "__main__":
    for a in ANIMATIONS:
        with open(os.path.join(HERE, a["nm"] + ".json"), "w") as out:
            json.dump(a, out, separators=(",", ":"))
            out.write("\n")
