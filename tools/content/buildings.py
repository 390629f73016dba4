"""Roadside dressing for each road piece: pastel buildings with window bands, trees and lamp posts,
set out on the piece's ground plan so that nothing stands on the road, its pavement or a lot.

A set is placed at its piece's origin and heading, so it is laid out in the piece's own space. Each
variant has its own character (flats, houses, shops, offices with parks); the random choices are
seeded by the set's name, so the output never changes between runs.
"""

import math
import random
import zlib

from geometry import Footprint, distance_to_path, forward, right
from palette import AWNINGS, CROWNS, LAMP_HEAD, LAMP_POLE, PASTELS, ROOFS, TRUNK, mix, shade
from roads import LEFT, PAVEMENT_HEIGHT, RIGHT, build_piece

BODY, GLASS = 0, 1
FLOOR = 3.2
GROUND = -0.05  # a little into the grass, so nothing floats


class Frame:
    """A building's own space: +z away from the road, x along it, origin at the footprint centre."""

    def __init__(self, x, z, yaw):
        self.x, self.z, self.yaw = x, z, yaw

    def point(self, lx, ly, lz):
        rx, rz = right(self.yaw)
        fx, fz = forward(self.yaw)
        return [self.x + rx * lx + fx * lz, ly, self.z + rz * lx + fz * lz]


class DressingSet:
    def __init__(self, name, piece, variant):
        self.name, self.piece, self.variant = name, piece, variant
        self.rng = random.Random(zlib.crc32(name.encode()))
        self.parts = []
        self.colliders = []
        self.placed = []

    # --- ground plan ----------------------------------------------------------------------------
    def fits(self, footprint, exempt=(), margin=0.0):
        extent = self.piece.extent
        for k, (x, z) in enumerate(footprint.outline()):
            d, s = distance_to_path(extent, x, z)
            if s < 0.4 or s > extent.length - 0.4:
                return False
            for index, (path, clearance) in enumerate(self.piece.clear_lines):
                if index in exempt:
                    continue
                if distance_to_path(path, x, z)[0] < clearance:
                    return False
        grown = footprint.grown(margin)
        if any(grown.overlaps(other) for other in self.piece.keep_out):
            return False
        return not any(grown.overlaps(other) for other in self.placed)

    # --- parts ----------------------------------------------------------------------------------
    def part(self, frame, primitive, size, local, colour, sub=BODY, tilt=(0, 0), **extra):
        entry = {"primitive": primitive}
        if primitive in ("box", "roundedBox"):
            entry["size"] = list(size)
        entry.update(extra)
        entry["position"] = frame.point(*local)
        entry["euler"] = [tilt[0], frame.yaw % 360, tilt[1]]
        if sub == BODY:
            entry["color"] = colour
        entry["submesh"] = sub
        self.parts.append(entry)

    def box(self, frame, size, local, colour, sub=BODY, tilt=(0, 0)):
        self.part(frame, "box", size, local, colour, sub, tilt)

    def collider(self, frame, size, base=GROUND):
        self.colliders.append({
            "name": f"Collider{len(self.colliders) + 1}",
            "transform": {"position": [frame.x, 0, frame.z], "euler": [0, frame.yaw % 360, 0]},
            "components": [{"type": "BoxCollider", "center": [0, base + size[1] / 2, 0], "size": list(size)}]})

    # --- building kinds --------------------------------------------------------------------------
    def bands(self, frame, w, d, h, colour, sub=BODY, start=1, height=1.1):
        floors = int((h - 0.8) // FLOOR)
        for f in range(start, floors + 1):
            y = GROUND + (f - 1) * FLOOR + 1.7
            if y + height / 2 < h - 0.4:
                self.box(frame, (w + 0.14, height, d + 0.14), (0, y, 0), colour, sub)

    def flats(self, frame, w, d, h, wall):
        self.box(frame, (w, h, d), (0, GROUND + h / 2, 0), wall)
        self.bands(frame, w, d, h, shade(wall, 0.7))
        self.box(frame, (w + 0.4, 0.4, d + 0.4), (0, GROUND + h + 0.2, 0), shade(wall, 1.08))
        rw, rd = w * self.rng.uniform(0.2, 0.35), d * self.rng.uniform(0.25, 0.4)
        self.box(frame, (rw, 1.6, rd), (self.rng.uniform(-w / 4, w / 4), GROUND + h + 1.2, d / 6), "#d8d4cc")
        # Entrance canopy toward the road.
        self.box(frame, (2.8, 0.25, 1.4), (0, GROUND + 2.9, -d / 2 - 0.7), shade(wall, 0.8))
        self.collider(frame, (w, h + 0.4, d))

    def house(self, frame, w, d, floors, wall):
        h = floors * FLOOR
        self.box(frame, (w, h, d), (0, GROUND + h / 2, 0), wall)
        self.bands(frame, w, d, h + 0.8, shade(wall, 0.72), height=0.9)
        roof = self.rng.choice(ROOFS[:3])
        side = (d + 0.9) / math.sqrt(2)
        self.box(frame, (w + 0.5, side, side), (0, GROUND + h, 0), roof, tilt=(45, 0))
        self.box(frame, (0.7, 1.8, 0.7), (w / 4, GROUND + h + d / 3, d / 6), shade(roof, 0.8))
        self.box(frame, (1.1, 2.1, 0.2), (self.rng.uniform(-w / 4, w / 4), GROUND + 1.05, -d / 2 - 0.05),
                 shade(wall, 0.55))
        self.collider(frame, (w, h + d / 2, d))

    def shop(self, frame, w, d, h, wall):
        self.box(frame, (w, h, d), (0, GROUND + h / 2, 0), wall)
        self.box(frame, (w + 0.1, 2.3, d + 0.1), (0, GROUND + 1.45, 0), "", GLASS)
        self.bands(frame, w, d, h, shade(wall, 0.7), start=2)
        awning = self.rng.choice(AWNINGS)
        self.box(frame, (w * 0.92, 0.16, 1.8), (0, GROUND + 3.05, -d / 2 - 0.85), awning, tilt=(-12, 0))
        self.box(frame, (w * 0.5, 0.7, 0.2), (0, GROUND + h - 0.9, -d / 2 - 0.15), "#f4f4f0")
        self.box(frame, (w + 0.3, 0.35, d + 0.3), (0, GROUND + h + 0.17, 0), shade(wall, 0.85))
        self.collider(frame, (w, h + 0.4, d))

    def tower(self, frame, w, d, h, wall):
        self.box(frame, (w, h, d), (0, GROUND + h / 2, 0), wall)
        # Curtain-wall bands: the wall's shade cooled toward the sky.
        self.bands(frame, w, d, h, mix(shade(wall, 0.62), "#6f8ea6", 0.55), height=1.5)
        self.box(frame, (w * 0.7, 2.0, d * 0.7), (0, GROUND + h + 1.0, 0), shade(wall, 0.9))
        self.box(frame, (w + 0.6, 3.6, d + 0.6), (0, GROUND + 1.8, 0), shade(wall, 0.78))
        self.collider(frame, (w + 0.6, h + 2, d + 0.6))

    def civic(self, frame, w, d, h, wall):
        """The hall at the head of the start square, with a clock tower and a colonnade."""
        self.box(frame, (w, h, d), (0, GROUND + h / 2, 0), wall)
        self.bands(frame, w, d, h, shade(wall, 0.72))
        self.box(frame, (w + 0.6, 0.6, d + 0.6), (0, GROUND + h + 0.3, 0), "#f4f4f0")
        self.box(frame, (5, 9, 5), (0, GROUND + h + 4.5, 0), shade(wall, 0.95))
        self.box(frame, (5.4, 0.5, 5.4), (0, GROUND + h + 9.2, 0), "#f4f4f0")
        self.box(frame, (3.4, 2.4, 3.4), (0, GROUND + h + 10.6, 0), ROOFS[1], tilt=(45, 0))
        for side in (-1, 1):
            self.box(frame, (2.6, 2.6, 0.3), (0, GROUND + h + 6.5, side * 2.55), "#fff8e6")
        self.box(frame, (w * 0.55, 0.5, 3.2), (0, GROUND + 5.2, -d / 2 - 1.6), "#f4f4f0")
        for k in range(6):
            x = (k - 2.5) * w * 0.1
            self.part(frame, "cylinder", None, (x, GROUND + 2.6, -d / 2 - 2.8), "#f4f4f0", radius=0.35,
                      height=5.2, segments=8)
        self.collider(frame, (w, h + 10, d))

    # --- small things ---------------------------------------------------------------------------
    def tree(self, x, z):
        frame = Frame(x, z, self.rng.uniform(0, 90))
        crown = self.rng.choice(CROWNS)
        trunk = self.rng.uniform(1.4, 2.2)
        self.part(frame, "cylinder", None, (0, GROUND + trunk / 2, 0), TRUNK, radius=0.22, height=trunk, segments=6)
        if self.rng.random() < 0.35:
            # A pine: stacked, narrowing tiers.
            for k, (radius, tier) in enumerate(((1.5, 1.6), (1.1, 1.4), (0.6, 1.2))):
                y = GROUND + trunk + 0.6 + k * 1.15
                self.part(frame, "cylinder", None, (0, y, 0), shade(crown, 0.9), radius=radius, height=tier,
                          segments=6)
        else:
            size = self.rng.uniform(2.4, 3.2)
            self.part(frame, "roundedBox", (size, size * 0.9, size), (0, GROUND + trunk + size * 0.4, 0), crown,
                      radius=size * 0.3, segments=1)
        self.collider(frame, (0.5, trunk + 1, 0.5))

    def lamp(self, frame):
        top = PAVEMENT_HEIGHT
        self.part(frame, "cylinder", None, (0, top + 3.0, 0), LAMP_POLE, radius=0.1, height=6.0, segments=6)
        self.box(frame, (0.14, 0.14, 1.6), (0, top + 5.9, -0.75), LAMP_POLE)
        self.box(frame, (0.45, 0.2, 0.8), (0, top + 5.8, -1.5), LAMP_HEAD)
        self.collider(frame, (0.3, 6.0, 0.3), base=top)

    def hedge(self, frame, w):
        self.box(frame, (w, 0.9, 0.8), (0, GROUND + 0.45, 0), CROWNS[3])

    def bench(self, frame):
        self.box(frame, (1.8, 0.12, 0.5), (0, GROUND + 0.5, 0), "#9a7b5a")
        self.box(frame, (1.8, 0.5, 0.1), (0, GROUND + 0.8, 0.25), "#9a7b5a")


# Per variant: building kind, width, depth, height (or floors), gap, tree spacing.
STYLES = {
    1: {"kind": "flats", "w": (10, 14), "d": (9, 12), "h": (12.8, 22.4), "gap": (2.0, 4.0), "trees": 9.0},
    2: {"kind": "house", "w": (7, 9.5), "d": (7, 8.5), "h": (1, 2), "gap": (3.0, 5.0), "trees": 6.5},
    3: {"kind": "shop", "w": (9, 13), "d": (9, 12), "h": (7.0, 11.0), "gap": (1.0, 2.0), "trees": 10.0},
    4: {"kind": "tower", "w": (12, 15), "d": (11, 14), "h": (19.0, 30.0), "gap": (6.0, 12.0), "trees": 5.0},
}


def build_one(dress, style, size=1.0):
    """A building of the style, `size` times its usual footprint (lower too when smaller)."""
    rng = dress.rng
    w = rng.uniform(*style["w"]) * size
    d = min(rng.uniform(*style["d"]), 13.0) * size
    wall = rng.choice(PASTELS)
    kind = style["kind"]
    if kind == "house":
        floors = rng.randint(*style["h"])
        return w, d, lambda f: dress.house(f, w, d, floors, wall)
    h = rng.uniform(*style["h"]) * (0.5 + 0.5 * size)
    h = max(FLOOR * 2, round(h / FLOOR) * FLOOR + 0.6)
    maker = {"flats": dress.flats, "shop": dress.shop, "tower": dress.tower}[kind]
    return w, d, lambda f: maker(f, w, d, h, wall)


def place_row(dress, frontage, style_of):
    """Buildings along one frontage, each turned to the road where it stands; where a full-size one
    does not fit, a smaller one is tried."""
    path, side = frontage.path, frontage.side
    s = frontage.s0 + 1.0
    misses = 0
    while s < frontage.s1 and misses < 400:
        style = style_of()
        placed = False
        for size in (1.0, 0.6):
            setback = dress.rng.uniform(3.0, 4.5)
            w, d, make = build_one(dress, style, size)
            lateral = frontage.offset + setback + d / 2
            scale = local_scale(path, s, side * lateral)
            centre = s + (w / 2) / scale
            x, z = path.offset_point(centre, side * lateral)
            yaw = path.at(centre)[2] + 90 * side
            footprint = Footprint(x, z, yaw, w / 2, d / 2)
            if centre < frontage.s1 and dress.fits(footprint, margin=0.8):
                make(Frame(x, z, yaw))
                dress.placed.append(footprint)
                s = centre + (w / 2 + dress.rng.uniform(*style["gap"])) / scale
                placed = True
                break
        if placed:
            misses = 0
        else:
            s += 0.75 / local_scale(path, s, side * (frontage.offset + 6))
            misses += 1


def local_scale(path, s, lateral):
    """Units of length at `lateral` per unit along the centre line, near s."""
    a = path.offset_point(min(s, path.length - 0.5), lateral)
    b = path.offset_point(min(s, path.length - 0.5) + 0.5, lateral)
    return max(0.2, math.dist(a, b) / 0.5)


def place_trees(dress, frontage, spacing):
    path, side = frontage.path, frontage.side
    lateral = frontage.offset + 1.6
    scale = local_scale(path, frontage.s0, side * lateral)
    count = int((frontage.s1 - frontage.s0) * scale // spacing)
    for k in range(count):
        s = frontage.s0 + (k + 0.5) * (frontage.s1 - frontage.s0) / count
        jitter = dress.rng.uniform(-0.3, 0.3)
        # At the verge, or a little further back where something is in the way.
        for extra in (0.0, 1.2):
            x, z = path.offset_point(s, side * (lateral + extra + jitter))
            footprint = Footprint(x, z, 0, 0.9, 0.9)
            if dress.fits(footprint, margin=0.3):
                dress.tree(x, z)
                dress.placed.append(footprint)
                break


def place_park(dress, frontage, attempts):
    """Trees and benches scattered over the open ground behind the verge."""
    path, side = frontage.path, frontage.side
    for _ in range(attempts):
        s = dress.rng.uniform(frontage.s0, frontage.s1)
        lateral = frontage.offset + dress.rng.uniform(4.0, 16.0)
        x, z = path.offset_point(s, side * lateral)
        footprint = Footprint(x, z, 0, 1.2, 1.2)
        if dress.fits(footprint, margin=0.6):
            if dress.rng.random() < 0.8:
                dress.tree(x, z)
            else:
                dress.bench(Frame(x, z, path.at(s)[2] + 90 * side))
            dress.placed.append(footprint)


def place_lamps(dress):
    for path, s0, s1, lateral in dress.piece.lamp_lines:
        count = max(1, round((s1 - s0) / 20.0))
        for k in range(count):
            s = s0 + (k + 0.5) * (s1 - s0) / count
            x, z = path.offset_point(s, lateral)
            side = RIGHT if lateral > 0 else LEFT
            footprint = Footprint(x, z, 0, 0.3, 0.3)
            if not any(footprint.overlaps(o) for o in dress.piece.keep_out):
                dress.lamp(Frame(x, z, path.at(s)[2] + 90 * side))


def place_vistas(dress):
    """A building closing the view at the far end of each side street."""
    for x, z, yaw in dress.piece.vista:
        wall = dress.rng.choice(PASTELS)
        w, d = 22.0, 10.0
        fx, fz = forward(yaw)
        frame = Frame(x + fx * d / 2, z + fz * d / 2, yaw)
        footprint = Footprint(frame.x, frame.z, yaw, w / 2, d / 2)
        streets = tuple(range(1, len(dress.piece.clear_lines)))
        if dress.fits(footprint, exempt=streets, margin=0.5):
            dress.flats(frame, w, d, dress.rng.choice((10.2, 13.4, 16.6)), wall)
            dress.placed.append(footprint)


def place_civic(dress):
    edge, depth = dress.piece.plaza
    w, d = 2 * edge - 6, 12.0
    frame = Frame(0, -depth - 5.0 - d / 2, 180)
    footprint = Footprint(frame.x, frame.z, 180, w / 2, d / 2 + 3.5)
    if dress.fits(footprint):
        dress.civic(frame, w, d, 12.0, "#f3e1a6")
        dress.placed.append(footprint)
    # Planted corners of the square.
    for sx in (-1, 1):
        for z in (-3.0, -depth + 3.0):
            x = sx * (edge - 3.0)
            dress.part(Frame(x, z, 0), "cylinder", None, (0, PAVEMENT_HEIGHT + 0.3, 0), "#c9c9c9", radius=1.3,
                       height=0.6, segments=8)
            trunk = Frame(x, z, 0)
            dress.part(trunk, "cylinder", None, (0, PAVEMENT_HEIGHT + 1.4, 0), TRUNK, radius=0.2, height=1.8,
                       segments=6)
            dress.part(trunk, "roundedBox", (2.6, 2.3, 2.6), (0, PAVEMENT_HEIGHT + 3.2, 0), CROWNS[1],
                       radius=0.8, segments=1)
            dress.collider(trunk, (2.6, 1.0, 2.6), base=PAVEMENT_HEIGHT)


def dress_piece(name, piece, variant, mixed):
    dress = DressingSet(name, piece, variant)
    if mixed:
        def style_of():
            return STYLES[dress.rng.randint(1, 4)]
    else:
        def style_of():
            return STYLES[variant]
    if piece.plaza:
        place_civic(dress)
    place_vistas(dress)
    for frontage in piece.frontages:
        place_row(dress, frontage, style_of)
    spacing = STYLES[variant]["trees"] if not mixed else 7.0
    for frontage in piece.frontages:
        place_trees(dress, frontage, spacing)
    if variant == 4 or mixed:
        for frontage in piece.frontages:
            place_park(dress, frontage, 30)
    place_lamps(dress)
    return dress


def dressing_piece(level, prefix):
    """The road piece whose ground plan a building prefix is laid out on."""
    kind = prefix[:-2]
    if kind == "_D":
        # One set serves every lot piece: keep clear of a lot on either side.
        piece = build_piece(level, "_D1")
        lot = piece.keep_out[0]
        piece.keep_out.append(Footprint(-lot.cx, lot.cz, 0, lot.half_x, lot.half_z))
        return piece
    return build_piece(level, kind)


def set_json(dress):
    subs = sorted({p["submesh"] for p in dress.parts})
    materials = ["Materials/Building", "Materials/Glass"]
    mesh = {"parts": dress.parts}
    template = {
        "name": dress.name,
        "components": [{"type": "MeshRenderer", "mesh": "Meshes/Building/" + dress.name,
                        "materials": [materials[s] for s in subs]}],
        "children": [{"name": "Colliders", "children": dress.colliders}],
    }
    return mesh, template
