"""Road pieces: the drivable surface, kerbs, pavements, grass and markings of every piece kind, with
the piece's end marker, path markers, collider and the ground plan its buildings are set out on.

Cross-section (units to the right of the reference line): lane n from 4n - 3.3 to 4n + 0.7, a
1.4-unit median around the line, the other direction mirrored; asphalt to 4L + 0.7, a 0.3 kerb and
a 3-unit pavement beyond it, then grass.
"""

import math

from assetkit import shape
from geometry import Footprint, Path, strip_quads, wrap_degrees
from palette import ASPHALT, GRASS, KERB, PAVEMENT, SURFACE_MATERIALS, WATER, WHITE, YELLOW

KERB_WIDTH, PAVEMENT_WIDTH = 0.3, 3.0
KERB_HEIGHT, PAVEMENT_HEIGHT = 0.16, 0.14
GRASS_Y, LINE_Y = -0.03, 0.02
GRASS_REACH = 300.0  # past the fog, so the ground never shows an edge
COLLIDER_GROUND = 20.0  # drivable ground kept beyond the pavement
DASH, DASH_PERIOD = 3.0, 10.0
LINE_WIDTH, EDGE_WIDTH = 0.15, 0.2
SIDE_HALF_WIDTH = 4.7  # side streets: one lane each way
CORNER_RADIUS = 6.0
SIDE_STREET_REACH = 70.0
LOT_DEPTH, LOT_LENGTH = 24.0, 34.0
LAYBY_DEPTH = 2.6
JOINT_OVERLAP = 0.3
RENDER_STRIP_WIDTH = 8.5
TUCK = 0.1  # asphalt reaching under the kerbs, so no seam opens along their foot

LEFT, RIGHT = -1, 1


def half_width(level):
    return 4 * level + 0.7


def kerb_edge(level):
    """Outer edge of the pavement."""
    return half_width(level) + KERB_WIDTH + PAVEMENT_WIDTH


class Band:
    """A strip along `path` from s0 to s1 covering lateral offsets a..b (right positive)."""

    def __init__(self, path, s0, s1, a, b, sub, y=0.0, thickness=0.0, render=True, collide=False,
                 joints=(False, False)):
        self.path, self.s0, self.s1, self.a, self.b = path, s0, s1, a, b
        self.sub, self.y, self.thickness = sub, y, thickness
        self.render, self.collide = render, collide
        # Whether the band's start and end meet a neighbouring piece.
        self.joints = joints

    def split(self, widest):
        """Narrower bands side by side: a software rasteriser leaves sparkles along the edges of very
        large triangles."""
        return [Band(self.path, self.s0, self.s1, a, b, self.sub, self.y, self.thickness, self.render,
                     self.collide, self.joints) for a, b in split_offsets(self.a, self.b, widest)]

    def points(self, coarse=False):
        points = self.path.offset_points(self.s0, self.s1, (self.a + self.b) / 2, self.y, coarse)
        # Where a band meets the next piece, it reaches a little past the joint: two meshes placed end
        # to end leave hairline cracks otherwise, and the overlap is the same colour at the same height.
        if len(points) >= 2:
            if self.joints[0] and self.s0 <= 1e-9:
                points[0] = extended(points[1], points[0], JOINT_OVERLAP)
            if self.joints[1] and self.s1 >= self.path.length - 1e-9:
                points[-1] = extended(points[-2], points[-1], JOINT_OVERLAP)
        return points


def split_offsets(a, b, widest):
    """Cuts a..b into strips no wider than `widest` near the centre line, ever wider beyond it."""
    cuts = [a]
    while b - cuts[-1] > widest * 1.01:
        near = min(abs(cuts[-1]), abs(b))
        step = widest if near < 30 else widest * max(1.0, near / 15.0)
        cuts.append(min(b, cuts[-1] + step))
    cuts.append(b)
    return list(zip(cuts, cuts[1:]))


def extended(before, end, distance):
    dx, dz = end[0] - before[0], end[2] - before[2]
    length = math.hypot(dx, dz)
    if length < 1e-9:
        return end
    return (end[0] + dx / length * distance, end[1], end[2] + dz / length * distance)


class Frontage:
    """Where a row of buildings may stand: along `path` from s0 to s1 on `side`, starting `offset` out."""

    def __init__(self, path, s0, s1, side, offset):
        self.path, self.s0, self.s1, self.side, self.offset = path, s0, s1, side, offset


class Piece:
    def __init__(self, level, kind, path):
        self.level, self.kind, self.name = level, kind, f"{level}{kind}"
        self.path = path
        self.bands = []
        self.parts = []  # extra mesh parts (cylinders) as JSON objects
        self.path_positions = []
        self.components = []
        self.children = []
        # Ground plan for buildings: centre lines to keep clear (path, clearance) and closed areas.
        self.clear_lines = [(path, kerb_edge(level) + 0.5)]
        self.keep_out = []
        self.frontages = []
        # Pavement runs where lamp posts may stand: (path, s0, s1, lateral offset).
        self.lamp_lines = []
        # Buildings stay within the stretch of this line that the piece covers.
        self.extent = path
        self.vista = []
        self.plaza = None

    # --- surfaces -------------------------------------------------------------------------------
    def band(self, path, *args, joints=None, **kwargs):
        """Bands along the piece's own centre line meet its neighbours at both ends."""
        if joints is None:
            joints = (True, True) if path is self.path else (False, False)
        self.bands.append(Band(path, *args, joints=joints, **kwargs))

    def asphalt(self, path, s0, s1, a, b):
        self.band(path, s0, s1, a, b, ASPHALT, collide=True)

    def side_edge(self, path, s0, s1, side, joints=None):
        """Kerb and pavement along the asphalt's edge on one side of `path`."""
        hw = half_width(self.level)
        inner, kerb, outer = side * hw, side * (hw + KERB_WIDTH), side * kerb_edge(self.level)
        self.band(path, s0, s1, *sorted((inner, kerb)), KERB, thickness=KERB_HEIGHT, collide=True, joints=joints)
        self.band(path, s0, s1, *sorted((kerb, outer)), PAVEMENT, thickness=PAVEMENT_HEIGHT, collide=True,
                  joints=joints)

    def chain_edge(self, chain, pavement_width=PAVEMENT_WIDTH, joints=(False, False)):
        """Kerb and pavement on the right of a chain path that runs along a block's edge."""
        self.band(chain, 0, chain.length, 0, KERB_WIDTH, KERB, thickness=KERB_HEIGHT, collide=True, joints=joints)
        if pavement_width > 0:
            self.band(chain, 0, chain.length, KERB_WIDTH, KERB_WIDTH + pavement_width, PAVEMENT,
                      thickness=PAVEMENT_HEIGHT, collide=True, joints=joints)

    def cylinder(self, x, y, z, radius, height, sub, segments=16):
        self.parts.append({"primitive": "cylinder", "radius": radius, "height": height, "segments": segments,
                           "position": [x, y + height / 2, z], "submesh": sub})

    # --- markings -------------------------------------------------------------------------------
    def line(self, path, s0, s1, offset, width=LINE_WIDTH, sub=WHITE):
        if s1 - s0 > 0.05:
            self.band(path, s0, s1, offset - width / 2, offset + width / 2, sub, y=LINE_Y)

    def dashed(self, path, s0, s1, offset, width=LINE_WIDTH, sub=WHITE, dash=DASH, period=DASH_PERIOD):
        count = max(1, round((s1 - s0) / period))
        step = (s1 - s0) / count
        if step < dash + 0.5:
            return
        for k in range(count):
            start = s0 + k * step + (step - dash) / 2
            self.line(path, start, start + dash, offset, width, sub)

    def median(self, path, s0, s1):
        for side in (LEFT, RIGHT):
            self.line(path, s0, s1, side * 0.6, LINE_WIDTH, YELLOW)

    def dividers(self, path, s0, s1, side, solid=False):
        for n in range(1, self.level):
            offset = side * (4 * n + 0.7)
            if solid:
                self.line(path, s0, s1, offset)
            else:
                self.dashed(path, s0, s1, offset)

    def edge_line(self, path, s0, s1, side):
        self.line(path, s0, s1, side * (half_width(self.level) - 0.3), EDGE_WIDTH)

    def markings(self, path, s0, s1):
        self.median(path, s0, s1)
        for side in (LEFT, RIGHT):
            self.dividers(path, s0, s1, side)
            self.edge_line(path, s0, s1, side)

    def crosswalk(self, z0, z1, x0, x1):
        """Zebra stripes across a straight piece from x0 to x1 between z0 and z1."""
        count = int((x1 - x0) // 1.0)
        first = (x0 + x1) / 2 - (count - 1) / 2 * 1.0
        for k in range(count):
            self.line(self.path, z0, z1, first + k * 1.0, 0.5)

    def stop_line(self, z, x0, x1):
        self.band(self.path, z, z + 0.4, x0, x1, WHITE, y=LINE_Y)

    # --- ground -------------------------------------------------------------------------------
    def grass_along(self, path, s0, s1, inner=-GRASS_REACH, outer=GRASS_REACH):
        self.band(path, s0, s1, inner, outer, GRASS, y=GRASS_Y, joints=(True, True))

    def ground_collider(self, path, s0, s1, a, b):
        self.band(path, s0, s1, a, b, GRASS, y=GRASS_Y, render=False, collide=True)

    # --- markers ------------------------------------------------------------------------------
    def straight_path_positions(self):
        length = self.path.length
        self.path_positions = [self.path.at(s) for s in (5.0, length - 5.0)]

    def curve_path_positions(self, step=6.0):
        length = self.path.length
        count = max(2, math.ceil(length / step))
        self.path_positions = [self.path.at(length * k / count) for k in range(1, count)]

    # --- output -------------------------------------------------------------------------------
    def mesh_json(self):
        parts = []
        for band in self.bands:
            if not band.render:
                continue
            for piece_band in band.split(RENDER_STRIP_WIDTH):
                part = {"primitive": "strip", "points": [list(p) for p in piece_band.points()],
                        "width": piece_band.b - piece_band.a}
                if band.thickness > 0:
                    part["thickness"] = band.thickness
                part["submesh"] = band.sub
                parts.append(part)
        parts += self.parts
        return {"parts": parts}

    def materials(self):
        subs = sorted({b.sub for b in self.bands if b.render} | {p["submesh"] for p in self.parts})
        return ["Materials/" + SURFACE_MATERIALS[s] for s in subs]

    def collider(self):
        vertices, index, triangles = [], {}, []

        def vid(p):
            key = tuple(round(c, 3) for c in p)
            if key not in index:
                index[key] = len(vertices)
                vertices.append(list(key))
            return index[key]

        for band in self.bands:
            if not band.collide:
                continue
            for quad in strip_quads(band.points(coarse=True), band.b - band.a, band.thickness):
                a, b, c, d = (vid(p) for p in quad)
                if len({a, b, c}) == 3:
                    triangles += [a, b, c]
                if len({a, c, d}) == 3:
                    triangles += [a, c, d]
        return vertices, triangles

    def template_json(self):
        vertices, triangles = self.collider()
        components = [{"type": "MeshRenderer", "mesh": "Meshes/Road/" + self.name, "materials": self.materials()}]
        components += self.components
        components.append({"type": "MeshCollider", "vertices": vertices, "triangles": triangles})
        children = list(self.children)
        if self.path_positions:
            children.append({"name": "pathPosition", "children": [
                {"name": f"p{k + 1}", "transform": marker_transform(p)} for k, p in enumerate(self.path_positions)]})
        children.append({"name": "endPosition", "transform": marker_transform(self.path.end())})
        return {"name": self.name, "components": components, "children": children}


def marker_transform(state):
    x, z, yaw = state
    return {"position": [x, 0, z], "euler": [0, wrap_degrees(yaw), 0]}


# ------------------------------------------------------------------------------------------------
# Piece kinds


def standard_piece(piece, marks=True):
    """Asphalt, both kerbs and pavements, markings and the collider ground along the whole centre line."""
    path, level = piece.path, piece.level
    hw, edge = half_width(level), kerb_edge(level)
    piece.asphalt(path, 0, path.length, -hw - TUCK, hw + TUCK)
    for side in (LEFT, RIGHT):
        piece.side_edge(path, 0, path.length, side)
        piece.frontages.append(Frontage(path, 0, path.length, side, edge))
        piece.lamp_lines.append((path, 0, path.length, side * (edge - 0.7)))
    if marks:
        piece.markings(path, 0, path.length)


def straight_ground(piece, z0=0.0, z1=None):
    z1 = piece.path.length if z1 is None else z1
    reach = kerb_edge(piece.level) + COLLIDER_GROUND
    ground = Path(0, z0).straight(z1 - z0)
    piece.grass_along(ground, 0, ground.length)
    piece.ground_collider(ground, 0, ground.length, -reach, reach)


def straight(level, kind, length):
    piece = Piece(level, kind, Path().straight(length))
    standard_piece(piece)
    straight_ground(piece)
    piece.straight_path_positions()
    return piece


def crosswalk_straight(level, kind):
    """20 long with a zebra crossing in the middle."""
    piece = Piece(level, kind, Path().straight(20))
    path, hw = piece.path, half_width(level)
    standard_piece(piece, marks=False)
    for side in (LEFT, RIGHT):
        piece.edge_line(path, 0, 20, side)
        piece.dividers(path, 0, 7, side)
        piece.dividers(path, 13, 20, side)
    piece.median(path, 0, 7)
    piece.median(path, 13, 20)
    piece.crosswalk(8, 12, -hw + 0.4, hw - 0.4)
    straight_ground(piece)
    piece.straight_path_positions()
    return piece


def stop_straight(level, kind):
    """40 long: lanes held solid up to a stop line, then a zebra crossing; the same for the other way."""
    piece = Piece(level, kind, Path().straight(40))
    path, hw = piece.path, half_width(level)
    standard_piece(piece, marks=False)
    for side in (LEFT, RIGHT):
        piece.edge_line(path, 0, 40, side)
    piece.dividers(path, 0, 18, RIGHT)
    piece.dividers(path, 18, 27.6, RIGHT, solid=True)
    piece.dividers(path, 0, 29.5, LEFT)
    piece.dividers(path, 36.4, 40, LEFT, solid=True)
    piece.median(path, 0, 29.5)
    piece.median(path, 34.5, 40)
    piece.stop_line(27.6, 0.7, hw - 0.3)
    piece.stop_line(36.0, -hw + 0.3, -0.7)
    piece.crosswalk(30, 34, -hw + 0.4, hw - 0.4)
    straight_ground(piece)
    piece.straight_path_positions()
    return piece


def layby_chain(hw, side):
    """Kerb line that steps out by the bay depth for z 9..31 with smooth S-shaped tapers."""
    taper = 5.0
    turn = math.degrees(2 * math.atan(LAYBY_DEPTH / taper))
    radius = (taper / 2) / math.sin(math.radians(turn))
    if side == RIGHT:
        chain = Path(hw, 0, 0)
    else:
        chain = Path(-hw, 40, 180)
    chain.straight(4).arc(turn, radius).arc(-turn, radius).straight(22).arc(-turn, radius).arc(turn, radius)
    return chain.straight(4)


def layby_straight(level, kind):
    """40 long with a lay-by of four parallel bays on each side."""
    piece = Piece(level, kind, Path().straight(40))
    path, hw = piece.path, half_width(level)
    piece.asphalt(path, 0, 40, -hw - TUCK, hw + TUCK)
    piece.median(path, 0, 40)
    for side in (LEFT, RIGHT):
        piece.dividers(path, 0, 40, side)
        piece.chain_edge(layby_chain(hw, side), joints=(True, True))
        lo, hi = (hw - 0.01, hw + LAYBY_DEPTH + 0.2) if side == RIGHT else (-hw - LAYBY_DEPTH - 0.2, -hw + 0.01)
        piece.asphalt(path, 4, 36, lo, hi)
        piece.edge_line(path, 0, 4, side)
        piece.edge_line(path, 36, 40, side)
        piece.dashed(path, 4, 36, side * (hw - 0.3), EDGE_WIDTH, dash=1.0, period=2.0)
        for z in (9, 14.5, 20, 25.5, 31):
            piece.band(path, z - 0.075, z + 0.075, *sorted((side * hw, side * (hw + LAYBY_DEPTH))), WHITE, y=LINE_Y)
        edge = kerb_edge(level) + LAYBY_DEPTH
        piece.frontages.append(Frontage(path, 0, 40, side, edge))
        piece.lamp_lines.append((path, 10, 30, side * (edge - 0.7)))
    piece.clear_lines = [(path, kerb_edge(level) + LAYBY_DEPTH + 0.5)]
    straight_ground(piece)
    piece.straight_path_positions()
    return piece


def curve(level, kind, turn, radius):
    piece = Piece(level, kind, Path().arc(turn, radius))
    standard_piece(piece)
    path, edge = piece.path, kerb_edge(level)
    inner = RIGHT if turn > 0 else LEFT
    # Grass: the sector inside the bend down to its centre, and a wide band outside it.
    if inner == RIGHT:
        piece.grass_along(path, 0, path.length, -GRASS_REACH, radius)
        piece.ground_collider(path, 0, path.length, -(edge + COLLIDER_GROUND), min(edge + COLLIDER_GROUND, radius))
    else:
        piece.grass_along(path, 0, path.length, -radius, GRASS_REACH)
        piece.ground_collider(path, 0, path.length, -min(edge + COLLIDER_GROUND, radius), edge + COLLIDER_GROUND)
    piece.curve_path_positions()
    return piece


S_BEND_LENGTH, S_BEND_SHIFT = 40.0, 8.0


def s_bend(level, kind, side):
    """Two opposite arcs moving the road `S_BEND_SHIFT` sideways over `S_BEND_LENGTH` forward."""
    half = math.degrees(2 * math.atan(S_BEND_SHIFT / S_BEND_LENGTH))
    radius = (S_BEND_LENGTH / 2) / math.sin(math.radians(half))
    first = half if side == RIGHT else -half
    piece = Piece(level, kind, Path().arc(first, radius).arc(-first, radius))
    standard_piece(piece)
    straight_ground(piece, 0, S_BEND_LENGTH)
    piece.curve_path_positions(step=5.2)
    return piece


def corner_chain(hw, z_side, lower, side):
    """Kerb line from the main road round a corner into a side street (block on the chain's right)."""
    sw, rc, reach = SIDE_HALF_WIDTH, CORNER_RADIUS, SIDE_STREET_REACH
    main_run = z_side - sw - rc if lower else 40 - (z_side + sw + rc)
    side_run = reach - hw - rc
    if side == RIGHT:
        if lower:
            return Path(hw, 0, 0).straight(main_run).arc(90, rc).straight(side_run)
        return Path(reach, z_side + sw, 270).straight(side_run).arc(90, rc).straight(main_run)
    if lower:
        return Path(-reach, z_side - sw, 90).straight(side_run).arc(90, rc).straight(main_run)
    return Path(-hw, 40, 180).straight(main_run).arc(90, rc).straight(side_run)


def junction(level, kind, sides):
    """40 long with side streets on `sides` crossing at z = 20: kerbs round the corners, stop lines
    and zebra crossings on every approach."""
    piece = Piece(level, kind, Path().straight(40))
    path, hw, edge = piece.path, half_width(level), kerb_edge(level)
    sw, rc, reach, zc = SIDE_HALF_WIDTH, CORNER_RADIUS, SIDE_STREET_REACH, 20.0
    piece.asphalt(path, 0, 40, -hw - TUCK, hw + TUCK)
    cross_lo, cross_hi = zc - sw - rc - 4.5, zc + sw + rc + 0.5
    for side in (LEFT, RIGHT):
        if side in sides:
            for lower in (True, False):
                chain = corner_chain(hw, zc, lower, side)
                # The chains that run along the main road reach the piece's ends there.
                starts_at_joint = (side == RIGHT) == lower
                piece.chain_edge(chain, joints=(starts_at_joint, not starts_at_joint))
                # Asphalt out from the kerb's bend to the corner where the two roads' edges meet.
                arc_start = chain.segments[0][1]
                piece.asphalt(chain, arc_start, arc_start + chain.segments[1][1], -rc * (math.sqrt(2) - 1) - 0.3, 0)
            street = Path(side * (hw - 0.01), zc, 90 if side == RIGHT else 270).straight(reach - hw)
            piece.asphalt(street, 0, street.length, -sw, sw)
            mouth = rc + 0.5
            piece.dashed(street, mouth + 5.5, street.length, 0)
            # Traffic leaving the side street stops at its mouth; a zebra crossing lies before it.
            piece.band(street, mouth + 5.5, mouth + 5.9, -sw + 0.3, -0.2, WHITE, y=LINE_Y)
            count = int((2 * sw - 0.8) // 1.0)
            for k in range(count):
                offset = -(count - 1) / 2 + k
                piece.line(street, mouth + 0.5, mouth + 4.5, offset, 0.5)
            piece.edge_line(path, 0, zc - sw - rc, side)
            piece.edge_line(path, zc + sw + rc, 40, side)
            piece.clear_lines.append((street, sw + KERB_WIDTH + PAVEMENT_WIDTH + 0.5))
            piece.frontages.append(Frontage(path, 0, zc - sw - rc, side, edge))
            piece.frontages.append(Frontage(path, zc + sw + rc, 40, side, edge))
            # Along the side street, both kerbs of it.
            street_edge = sw + KERB_WIDTH + PAVEMENT_WIDTH
            for street_side in (LEFT, RIGHT):
                piece.frontages.append(Frontage(street, rc + 2, street.length, street_side, street_edge))
                piece.lamp_lines.append((street, rc + 6, street.length, street_side * (street_edge - 0.7)))
            piece.lamp_lines.append((path, 0, zc - sw - rc, side * (edge - 0.7)))
            piece.lamp_lines.append((path, zc + sw + rc, 40, side * (edge - 0.7)))
            piece.vista.append((side * (reach + 1.0), zc, 90 if side == RIGHT else 270))
        else:
            piece.side_edge(path, 0, 40, side)
            piece.edge_line(path, 0, 40, side)
            piece.frontages.append(Frontage(path, 0, 40, side, edge))
            piece.lamp_lines.append((path, 0, 40, side * (edge - 0.7)))
    piece.dividers(path, 0, cross_lo - 1.4, RIGHT)
    piece.dividers(path, cross_hi + 4.0 + 1.4, 40, LEFT)
    piece.dividers(path, cross_hi + 4.0, 40, RIGHT)
    piece.dividers(path, 0, cross_lo, LEFT)
    piece.median(path, 0, cross_lo)
    piece.median(path, cross_hi + 4.0, 40)
    piece.stop_line(cross_lo - 1.4, 0.7, hw - 0.3)
    piece.stop_line(cross_hi + 5.0, -hw + 0.3, -0.7)
    piece.crosswalk(cross_lo, cross_lo + 4.0, -hw + 0.4, hw - 0.4)
    piece.crosswalk(cross_hi, cross_hi + 4.0, -hw + 0.4, hw - 0.4)
    straight_ground(piece)
    piece.straight_path_positions()
    return piece


PLAZA_DEPTH = 16.0


def start_plaza(level, kind):
    """20 of road that begins at a kerb in front of a paved square with a fountain."""
    piece = Piece(level, kind, Path().straight(20))
    path, hw, edge = piece.path, half_width(level), kerb_edge(level)
    piece.asphalt(path, 0, 20, -hw - TUCK, hw + TUCK)
    behind = Path(0, -KERB_WIDTH).straight(20 + KERB_WIDTH)
    for side in (LEFT, RIGHT):
        piece.side_edge(behind, 0, behind.length, side, joints=(False, True))
        piece.dividers(path, 4, 20, side)
        piece.edge_line(path, 0, 20, side)
        piece.frontages.append(Frontage(behind, 0, behind.length, side, edge))
        piece.frontages.append(Frontage(Path(0, -PLAZA_DEPTH).straight(PLAZA_DEPTH), 0, PLAZA_DEPTH, side, edge))
        piece.lamp_lines.append((path, 0, 20, side * (edge - 0.7)))
    piece.median(path, 4, 20)
    # The road's first kerb, across it, and the square behind.
    cross = Path(-hw - KERB_WIDTH, -KERB_WIDTH / 2, 90).straight(2 * (hw + KERB_WIDTH))
    piece.band(cross, 0, cross.length, -KERB_WIDTH / 2, KERB_WIDTH / 2, KERB, thickness=KERB_HEIGHT, collide=True)
    square = Path(0, -PLAZA_DEPTH).straight(PLAZA_DEPTH - KERB_WIDTH)
    piece.band(square, 0, square.length, -edge, edge, PAVEMENT, thickness=PAVEMENT_HEIGHT, collide=True)
    piece.stop_line(1.5, 0.7, hw - 0.3)
    # Fountain: basin, water, column, bowl.
    fx, fz = 0.0, -PLAZA_DEPTH / 2
    top = PAVEMENT_HEIGHT
    piece.cylinder(fx, top, fz, 4.6, 0.5, KERB, 20)
    piece.cylinder(fx, top + 0.5, fz, 4.1, 0.03, WATER, 20)
    piece.cylinder(fx, top, fz, 0.55, 2.2, KERB, 8)
    piece.cylinder(fx, top + 2.2, fz, 1.5, 0.3, KERB, 12)
    piece.cylinder(fx, top + 2.5, fz, 1.25, 0.03, WATER, 12)
    ground = Path(0, -GRASS_REACH).straight(GRASS_REACH + 20)
    piece.grass_along(ground, 0, ground.length)
    reach = edge + COLLIDER_GROUND
    collider_ground = Path(0, -PLAZA_DEPTH - 20).straight(PLAZA_DEPTH + 40)
    piece.ground_collider(collider_ground, 0, collider_ground.length, -reach, reach)
    # Where the square's ground ends behind it, facing away: the world goes on from there.
    piece.children.append({"name": "backPosition", "transform": marker_transform((0, -PLAZA_DEPTH - 20, 180))})
    piece.keep_out.append(Footprint(0, -PLAZA_DEPTH / 2, 0, edge + 0.5, PLAZA_DEPTH / 2 + 0.5))
    piece.plaza = (edge, PLAZA_DEPTH)
    piece.extent = Path(0, -PLAZA_DEPTH - 40).straight(PLAZA_DEPTH + 60)
    piece.straight_path_positions()
    return piece


# Driveways of the parking-lot pieces, as (z from, z to).
ONE_DRIVEWAY = [(15.0, 25.0)]
TWO_DRIVEWAYS = [(5.0, 11.0), (29.0, 35.0)]


def lot_chain(edge, side):
    """Kerb round the lot's three far sides, the outside on the chain's right."""
    z0, z1 = 20 - LOT_LENGTH / 2, 20 + LOT_LENGTH / 2
    corner = 1.0
    if side == RIGHT:
        chain = Path(edge, z0, 90).straight(LOT_DEPTH - corner).arc(-90, corner)
        return chain.straight(LOT_LENGTH - 2 * corner).arc(-90, corner).straight(LOT_DEPTH - corner)
    chain = Path(-edge, z1, 270).straight(LOT_DEPTH - corner).arc(-90, corner)
    return chain.straight(LOT_LENGTH - 2 * corner).arc(-90, corner).straight(LOT_DEPTH - corner)


def parking_piece(level, kind, side, driveways):
    """40 of road with a parking lot beside it, reached over driveways through the pavement."""
    piece = Piece(level, kind, Path().straight(40))
    path, hw, edge = piece.path, half_width(level), kerb_edge(level)
    piece.asphalt(path, 0, 40, -hw - TUCK, hw + TUCK)
    piece.markings(path, 0, 40)
    other = -side
    piece.side_edge(path, 0, 40, other)
    cuts = [0.0] + [z for d in driveways for z in d] + [40.0]
    for k in range(0, len(cuts), 2):
        piece.side_edge(path, cuts[k], cuts[k + 1], side)
    for z0, z1 in driveways:
        lo, hi = sorted((side * (hw - 0.01), side * (edge + 0.1)))
        piece.asphalt(path, z0, z1, lo, hi)
    lot_lo, lot_hi = sorted((side * edge, side * (edge + LOT_DEPTH)))
    piece.asphalt(path, 20 - LOT_LENGTH / 2, 20 + LOT_LENGTH / 2, lot_lo, lot_hi)
    piece.chain_edge(lot_chain(edge, side), pavement_width=1.2)
    piece.components.append({"type": "MapTool_ParkingArea"})
    piece.children.append({"name": "ParkingArea", "transform": {
        "position": [side * (edge + LOT_DEPTH / 2), 0, 20], "euler": [0, 0 if side == RIGHT else 180, 0]}})
    lot_outer = edge + LOT_DEPTH + KERB_WIDTH + 1.2
    piece.keep_out.append(Footprint(side * (edge + LOT_DEPTH / 2 + 1.4), 20, 0, LOT_DEPTH / 2 + 1.4,
                                    LOT_LENGTH / 2 + 1.5))
    # Buildings for every lot piece share one set, so both sides keep back behind a lot's depth.
    for s in (LEFT, RIGHT):
        piece.frontages.append(Frontage(path, 0, 40, s, lot_outer))
        # Clear of the driveways of every lot piece.
        piece.lamp_lines.append((path, 11, 15, s * (edge - 0.7)))
        piece.lamp_lines.append((path, 25, 29, s * (edge - 0.7)))
    straight_ground(piece)
    reach = edge + LOT_DEPTH + COLLIDER_GROUND
    piece.ground_collider(Path().straight(40), 0, 40, -reach, reach)
    piece.straight_path_positions()
    return piece


KINDS = ["_A1", "_A1_S", "_A2", "_A2_S", "_A3", "_A4", "_B1", "_B2", "_B3", "_B4", "_C1", "_C2", "_C3",
         "_D1", "_D2", "_D3", "_D4", "_F1_L", "_F1_R"]


def build_piece(level, kind):
    makers = {
        "_A1": lambda: straight(level, kind, 20),
        "_A1_S": lambda: crosswalk_straight(level, kind),
        "_A2": lambda: straight(level, kind, 40),
        "_A2_S": lambda: stop_straight(level, kind),
        "_A3": lambda: layby_straight(level, kind),
        "_A4": lambda: straight(level, kind, 80),
        "_B1": lambda: curve(level, kind, -45, 40),
        "_B2": lambda: curve(level, kind, 45, 40),
        "_B3": lambda: curve(level, kind, -90, 30),
        "_B4": lambda: curve(level, kind, 90, 30),
        "_C1": lambda: junction(level, kind, (LEFT, RIGHT)),
        "_C2": lambda: junction(level, kind, (RIGHT,)),
        "_C3": lambda: start_plaza(level, kind),
        "_D1": lambda: parking_piece(level, kind, RIGHT, ONE_DRIVEWAY),
        "_D2": lambda: parking_piece(level, kind, LEFT, ONE_DRIVEWAY),
        "_D3": lambda: parking_piece(level, kind, RIGHT, TWO_DRIVEWAYS),
        "_D4": lambda: parking_piece(level, kind, LEFT, TWO_DRIVEWAYS),
        "_F1_L": lambda: s_bend(level, kind, LEFT),
        "_F1_R": lambda: s_bend(level, kind, RIGHT),
    }
    return makers[kind]()


# ------------------------------------------------------------------------------------------------
# Past the road's ends

ROAD_END_WIDTH, ROAD_END_DEPTH = 400.0, 300.0
# The barrier stands well past the end: a car leaving the road is stopped before it reaches it.
ROAD_END_BARRIER_AT = 12.0
ROAD_END_BARRIER_HALF = 22.0
ROAD_END_GROUND = -0.05  # just under the pieces' own verge, so the two never fight


def road_end_mesh():
    """The field past either end of the road, and a striped barrier across the road's line."""
    parts = [shape("plane", size=(ROAD_END_WIDTH, ROAD_END_DEPTH),
                   position=(0, ROAD_END_GROUND, ROAD_END_DEPTH / 2), submesh=0)]
    boards = int(ROAD_END_BARRIER_HALF)
    for k in range(boards):
        red = k % 2 == 0
        parts.append(shape("box", size=(2, 0.5, 0.12), position=(2 * k - ROAD_END_BARRIER_HALF + 1, 0.75, ROAD_END_BARRIER_AT),
                           color=(1, 0.3, 0.3, 1) if red else (1, 1, 1, 1), submesh=1))
    for x in range(-int(ROAD_END_BARRIER_HALF), int(ROAD_END_BARRIER_HALF) + 1, 4):
        parts.append(shape("box", size=(0.12, 1.0, 0.12), position=(x, 0.5, ROAD_END_BARRIER_AT + 0.08),
                           color=(0.35, 0.35, 0.38, 1), submesh=1))
    return {"parts": parts}


def road_end_template():
    half = ROAD_END_WIDTH / 2
    ground = [[-half, ROAD_END_GROUND, 0], [half, ROAD_END_GROUND, 0], [half, ROAD_END_GROUND, ROAD_END_DEPTH],
              [-half, ROAD_END_GROUND, ROAD_END_DEPTH]]
    return {"name": "RoadEnd", "components": [
        {"type": "MeshRenderer", "mesh": "Meshes/Road/RoadEnd", "materials": ["Materials/Grass", "Materials/Paint_White"]},
        {"type": "MeshCollider", "vertices": ground, "triangles": [0, 1, 2, 0, 2, 3]}]}
