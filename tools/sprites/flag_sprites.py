#!/usr/bin/env python3
"""Writes the country flags of the match screens as SVG sprites under assets/Sprites/flag/.

Flags are drawn simply, on a 96 x 64 field with rounded corners and a soft border, so that they
read at the size of a name plate. Run it again after changing a drawing: python3 flag_sprites.py
"""
import math
import os

W, H = 96, 64
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites", "flag")

RED, WHITE, BLUE, GREEN, YELLOW, BLACK = "#d52b1e", "#ffffff", "#1f4fa3", "#1e8a3c", "#ffcf3a", "#1b1b1b"


def star(cx, cy, r, color, points=5, inner=0.4, turn=-90):
    pts = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + radius * math.cos(a):.1f},{cy + radius * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{color}"/>'


def bands(colors, vertical=False, weights=None):
    weights = weights or [1] * len(colors)
    total, at, out = sum(weights), 0.0, []
    for color, weight in zip(colors, weights):
        size = (W if vertical else H) * weight / total
        if vertical:
            out.append(f'<rect x="{at:.2f}" y="0" width="{size + 0.5:.2f}" height="{H}" fill="{color}"/>')
        else:
            out.append(f'<rect x="0" y="{at:.2f}" width="{W}" height="{size + 0.5:.2f}" fill="{color}"/>')
        at += size
    return "".join(out)


def nordic(field, cross, inner=None):
    out = f'<rect width="{W}" height="{H}" fill="{field}"/>'
    out += f'<rect x="26" y="0" width="14" height="{H}" fill="{cross}"/><rect x="0" y="25" width="{W}" height="14" fill="{cross}"/>'
    if inner:
        out += f'<rect x="30" y="0" width="6" height="{H}" fill="{inner}"/><rect x="0" y="29" width="{W}" height="6" fill="{inner}"/>'
    return out


def union():
    return (f'<rect width="{W}" height="{H}" fill="#1f3f8f"/>'
            f'<path d="M0 0L{W} {H}M{W} 0L0 {H}" stroke="{WHITE}" stroke-width="12"/>'
            f'<path d="M0 0L{W} {H}M{W} 0L0 {H}" stroke="{RED}" stroke-width="4"/>'
            f'<rect x="40" y="0" width="16" height="{H}" fill="{WHITE}"/><rect x="0" y="24" width="{W}" height="16" fill="{WHITE}"/>'
            f'<rect x="43" y="0" width="10" height="{H}" fill="{RED}"/><rect x="0" y="27" width="{W}" height="10" fill="{RED}"/>')


def disc(field, color, r=18, cx=W / 2):
    return f'<rect width="{W}" height="{H}" fill="{field}"/><circle cx="{cx}" cy="{H / 2}" r="{r}" fill="{color}"/>'


FLAGS = {
    "none": f'<rect width="{W}" height="{H}" fill="#8a94a3"/><path d="M40 22a8 8 0 1 1 11 7.5c-2 1-3 2.5-3 4.5v2" '
            f'fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/><circle cx="48" cy="44" r="3" fill="{WHITE}"/>',
    "us": bands([RED, WHITE] * 3 + [RED], weights=[1] * 7) + '<rect width="42" height="34" fill="#1f3f8f"/>'
          + "".join(star(6 + 10 * c + (5 if r % 2 else 0), 6 + 7 * r, 2.6, WHITE) for r in range(5) for c in range(4 - r % 2)),
    "gb": union(),
    "ca": bands([RED, WHITE, RED], vertical=True, weights=[1, 2, 1]) + star(48, 32, 15, RED, points=11, inner=0.55),
    "cc": f'<rect width="{W}" height="{H}" fill="{GREEN}"/><circle cx="26" cy="24" r="12" fill="{YELLOW}"/>'
          + star(26, 24, 4, GREEN) + "".join(star(x, y, s, YELLOW, points=7) for x, y, s in
                                             [(72, 12, 5), (62, 30, 4), (80, 30, 4), (72, 50, 5), (86, 40, 3)])
          + star(26, 50, 6, YELLOW),
    "kr": f'<rect width="{W}" height="{H}" fill="{WHITE}"/><path d="M36 32a12 12 0 0 1 24 0z" fill="{RED}"/>'
          f'<path d="M36 32a12 12 0 0 0 24 0z" fill="{BLUE}"/>'
          + "".join(f'<rect x="{x}" y="{y}" width="14" height="3" fill="{BLACK}" transform="rotate({a} {x + 7} {y + 1})"/>'
                    for x, y, a in [(12, 12, 33), (12, 48, -33), (70, 12, -33), (70, 48, 33)]),
    "jp": disc(WHITE, "#bc002d"),
    "bd": disc("#006a4e", "#f42a41", r=17, cx=42),
    "de": bands([BLACK, "#dd0000", "#ffce00"]),
    "ru": bands([WHITE, "#0039a6", RED]),
    "nl": bands(["#ae1c28", WHITE, "#21468b"]),
    "at": bands(["#ed2939", WHITE, "#ed2939"]),
    "hu": bands(["#ce2939", WHITE, "#477050"]),
    "id": bands([RED, WHITE], weights=[1, 1]),
    "pl": bands([WHITE, "#dc143c"]),
    "ua": bands(["#0057b7", "#ffd700"]),
    "ee": bands(["#0072ce", BLACK, WHITE]),
    "lt": bands(["#fdb913", "#006a44", "#c1272d"]),
    "bg": bands([WHITE, "#00966e", "#d62612"]),
    "th": bands(["#a51931", WHITE, "#2d2a4a", WHITE, "#a51931"], weights=[1, 1, 2, 1, 1]),
    "fr": bands(["#0055a4", WHITE, "#ef4135"], vertical=True),
    "it": bands(["#009246", WHITE, "#ce2b37"], vertical=True),
    "ie": bands(["#169b62", WHITE, "#ff883e"], vertical=True),
    "be": bands([BLACK, "#fae042", "#ed2939"], vertical=True),
    "ro": bands(["#002b7f", "#fcd116", "#ce1126"], vertical=True),
    "mx": bands(["#006847", WHITE, "#ce1126"], vertical=True) + '<circle cx="48" cy="32" r="7" fill="#8c6a3b"/>',
    "ng": bands(["#008751", WHITE, "#008751"], vertical=True),
    "pe": bands(["#d91023", WHITE, "#d91023"], vertical=True),
    "es": bands(["#aa151b", "#f1bf00", "#aa151b"], weights=[1, 2, 1]),
    "pt": bands(["#006600", "#ff0000"], vertical=True, weights=[2, 3]) + '<circle cx="38" cy="32" r="10" fill="#ffe000"/>',
    "se": nordic("#006aa7", "#fecc00"),
    "dk": nordic("#c8102e", WHITE),
    "no": nordic("#ba0c2f", WHITE, "#00205b"),
    "fi": nordic(WHITE, "#002f6c"),
    "ch": f'<rect width="{W}" height="{H}" fill="{RED}"/><rect x="42" y="14" width="12" height="36" fill="{WHITE}"/>'
          f'<rect x="30" y="26" width="36" height="12" fill="{WHITE}"/>',
    "cn": f'<rect width="{W}" height="{H}" fill="#de2910"/>' + star(18, 18, 10, "#ffde00")
          + "".join(star(x, y, 3.5, "#ffde00") for x, y in [(34, 8), (40, 16), (40, 26), (34, 33)]),
    "vn": f'<rect width="{W}" height="{H}" fill="#da251d"/>' + star(48, 33, 17, "#ffff00"),
    "tr": f'<rect width="{W}" height="{H}" fill="#e30a17"/><circle cx="38" cy="32" r="16" fill="{WHITE}"/>'
          f'<circle cx="42" cy="32" r="13" fill="#e30a17"/>' + star(58, 32, 7, WHITE, turn=180),
    "br": f'<rect width="{W}" height="{H}" fill="#009c3b"/><polygon points="48,6 88,32 48,58 8,32" fill="#ffdf00"/>'
          '<circle cx="48" cy="32" r="13" fill="#002776"/>',
    "in": bands(["#ff9933", WHITE, "#138808"]) + '<circle cx="48" cy="32" r="8" fill="none" stroke="#000080" stroke-width="2"/>',
    "au": f'<rect width="{W}" height="{H}" fill="#00008b"/><g transform="scale(0.5)">{union()}</g>'
          + star(24, 48, 7, WHITE, points=7) + "".join(star(x, y, 4, WHITE, points=7) for x, y in
                                                       [(72, 14), (62, 30), (84, 26), (72, 52)]),
    "nz": f'<rect width="{W}" height="{H}" fill="#00247d"/><g transform="scale(0.5)">{union()}</g>'
          + "".join(star(x, y, 4.5, "#cc142b") for x, y in [(72, 14), (62, 30), (84, 26), (72, 52)]),
    "sg": bands(["#ef3340", WHITE]) + f'<circle cx="20" cy="16" r="10" fill="{WHITE}"/><circle cx="24" cy="16" r="9" fill="#ef3340"/>',
    "ph": bands(["#0038a8", "#ce1126"]) + f'<polygon points="0,0 44,32 0,64" fill="{WHITE}"/>' + star(14, 32, 7, "#fcd116"),
    "ar": bands(["#74acdf", WHITE, "#74acdf"]) + '<circle cx="48" cy="32" r="6" fill="#f6b40e"/>',
    "za": bands(["#e03c31", "#001489"]) + f'<path d="M0 0L40 32L0 64M40 32H96" stroke="{WHITE}" stroke-width="20" fill="none"/>'
          f'<path d="M0 0L40 32L0 64M40 32H96" stroke="#007749" stroke-width="12" fill="none"/><polygon points="0,8 30,32 0,56" fill="{BLACK}"/>',
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for code, body in FLAGS.items():
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
               f'<defs><clipPath id="f"><rect width="{W}" height="{H}" rx="6"/></clipPath></defs>'
               f'<g clip-path="url(#f)">{body}</g>'
               f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" rx="5" fill="none" stroke="#000000" '
               f'stroke-opacity="0.25" stroke-width="2"/></svg>\n')
        with open(os.path.join(OUT, code + ".svg"), "w") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
