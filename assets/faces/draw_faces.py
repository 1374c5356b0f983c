#!/usr/bin/env python3
"""Draws the faces: 14 per gender, each with its blink and its dead look, the
eyes crossed out. The face is a picture
on the front of a smooth head; the skin around the features fills the whole
sheet, so the picture's edge never shows on the head."""
import pathlib

SKIN = "#ffe6d6"
INK = "#4a3444"
BLUSH = "#ffb4b4"
# Iris colours: no two neighbours alike.
IRIS = ["#3fae9a", "#7a4a2a", "#3f6fbf", "#5a8f3a", "#8a4fb0", "#b0702a", "#2f4f6f",
        "#c0504a", "#4a9fcf", "#6a5a4a", "#2faf6f", "#9a3a6a", "#d0a030", "#505a9a"]
# (eye shape, brow, mouth, blush, freckles) by face number.
LOOKS = [("round", "soft", "smile", True, False), ("almond", "flat", "small", False, False),
         ("happy", "soft", "grin", True, False), ("sleepy", "flat", "flat", False, False),
         ("sharp", "angry", "smirk", False, False), ("round", "worried", "o", True, False),
         ("almond", "soft", "cat", True, False), ("round", "arched", "open", False, True),
         ("sleepy", "soft", "smile", True, True), ("sharp", "flat", "flat", False, False),
         ("happy", "arched", "open", True, False), ("almond", "worried", "small", False, True),
         ("round", "angry", "grin", False, False), ("wink", "soft", "cat", True, False)]


def eye(cx, shape, iris, lashes, state, mirror):
    s = -1 if mirror else 1
    if state == "dead":
        return "".join(f'<path d="M{cx-14},{132+d*14} L{cx+14},{132-d*14}" stroke="{INK}" stroke-width="6" '
                       f'stroke-linecap="round"/>' for d in (-1, 1))
    if state == "blink" or (shape == "wink" and mirror):
        return (f'<path d="M{cx-16},{130} Q{cx},{142} {cx+16},{130}" fill="none" stroke="{INK}" '
                f'stroke-width="5" stroke-linecap="round"/>')
    if shape == "happy":
        return (f'<path d="M{cx-16},{136} Q{cx},{116} {cx+16},{136}" fill="none" stroke="{INK}" '
                f'stroke-width="6" stroke-linecap="round"/>')
    rx, ry, lid = {"round": (13, 17, 0), "almond": (14, 13, 3), "sleepy": (14, 11, 7),
                   "sharp": (15, 12, 4), "wink": (13, 17, 0)}[shape]
    parts = [f'<ellipse cx="{cx}" cy="132" rx="{rx}" ry="{ry}" fill="#ffffff"/>',
             f'<ellipse cx="{cx}" cy="{134}" rx="{rx-3}" ry="{ry-1}" fill="{iris}"/>',
             f'<ellipse cx="{cx}" cy="{136}" rx="{max(3, rx-8)}" ry="{max(4, ry-7)}" fill="{INK}"/>',
             f'<circle cx="{cx-4*s}" cy="{127}" r="4" fill="#ffffff"/>']
    top = 132 - ry + lid
    tilt = 4 * s if shape == "sharp" else 0
    lash = 7 if lashes else 5
    parts.append(f'<path d="M{cx-rx-3},{top+4-tilt} Q{cx},{top-6} {cx+rx+3},{top+4+tilt}" fill="none" '
                 f'stroke="{INK}" stroke-width="{lash}" stroke-linecap="round"/>')
    if lashes:
        parts.append(f'<path d="M{cx+(rx+2)*s},{top+3} l{6*s},-5" stroke="{INK}" stroke-width="3" '
                     f'stroke-linecap="round"/>')
    return "".join(parts)


def brow(cx, kind, mirror):
    s = -1 if mirror else 1
    inner, mid, outer = {"soft": (0, -4, 0), "flat": (0, 0, 0), "arched": (2, -8, 2), "angry": (6, 0, -6),
                         "worried": (-6, 0, 6)}[kind]
    return (f'<path d="M{cx-14*s},{102+outer} Q{cx},{100+mid} {cx+14*s},{102+inner}" '
            f'fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')


def mouth(kind):
    return {
        "smile": f'<path d="M116,178 Q128,188 140,178" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        "small": f'<path d="M122,180 Q128,184 134,180" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        "grin": f'<path d="M114,176 Q128,194 142,176 Z" fill="#c85a5a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
        "flat": f'<path d="M120,181 L136,181" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        "smirk": f'<path d="M118,182 Q130,184 140,175" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        "o": f'<ellipse cx="128" cy="182" rx="6" ry="7" fill="#c85a5a" stroke="{INK}" stroke-width="3"/>',
        "cat": f'<path d="M114,178 Q121,186 128,178 Q135,186 142,178" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        "open": f'<path d="M116,177 Q128,197 140,177 Q128,181 116,177 Z" fill="#c85a5a" stroke="{INK}" stroke-width="3"/>',
    }[kind]


def face(number, female, state):
    shape, brow_kind, mouth_kind, blush, freckles = LOOKS[number]
    iris = IRIS[number]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
           f'<rect width="256" height="256" fill="{SKIN}"/>',
           # Drawn small and enlarged about the middle, so the features fill the face.
           '<g transform="translate(128 140) scale(1.35) translate(-128 -140)">']
    for cx, mirror in ((96, False), (160, True)):
        out.append(eye(cx, shape, iris, female, state, mirror))
        out.append(brow(cx, brow_kind, mirror))
    if blush:
        out += [f'<ellipse cx="{x}" cy="160" rx="13" ry="6" fill="{BLUSH}" opacity="0.8"/>' for x in (80, 176)]
    if freckles:
        out += [f'<circle cx="{x}" cy="{y}" r="2" fill="#d9a07a"/>' for x, y in
                ((84, 152), (92, 156), (100, 151), (156, 151), (164, 156), (172, 152))]
    out.append(f'<path d="M126,160 l3,4" stroke="#e0a890" stroke-width="3" stroke-linecap="round"/>')
    out.append(mouth(mouth_kind))
    out.append("</g>")
    out.append("</svg>\n")
    return "\n".join(out)


here = pathlib.Path(__file__).parent
for gender in ("female", "male"):
    for n in range(14):
        for state in ("open", "blink", "dead"):
            name = f"{gender}_{n:02d}{'' if state == 'open' else '_' + state}.svg"
            (here / name).write_text(face(n, gender == "female", state))
