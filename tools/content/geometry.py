"""Plane geometry of road pieces: centre lines made of straights and arcs, offset polylines, and the
same mitred strips the engine's strip primitive builds (for colliders and clearance checks).

Space is the game's: x right, z forward, y up; a heading (yaw, degrees) of 0 looks along +z and a
positive yaw turns toward +x.
"""

import math

# Ends of every sampled polyline get a tiny first and last step along the true tangent, so the
# engine's strip cuts its ends square to the road and neighbouring pieces meet without a wedge.
END_STEP = 0.02
ARC_STEP_DEGREES = 2.0
LINE_STEP = 4.0
COARSE_ARC_STEP_DEGREES = 5.0


def forward(yaw):
    r = math.radians(yaw)
    return (math.sin(r), math.cos(r))


def right(yaw):
    r = math.radians(yaw)
    return (math.cos(r), -math.sin(r))


def wrap_degrees(yaw):
    yaw = math.fmod(yaw, 360.0)
    if yaw < 0:
        yaw += 360.0
    if abs(yaw - 360.0) < 1e-9:
        yaw = 0.0
    return yaw


class Path:
    """A centre line from a start point and heading, built of straights and arcs."""

    def __init__(self, x=0.0, z=0.0, yaw=0.0):
        self.start = (x, z, yaw)
        self.segments = []  # (kind, length, turn degrees signed, radius, start state)
        self.length = 0.0
        self._end = (x, z, yaw)

    def straight(self, length):
        self.segments.append(("line", length, 0.0, 0.0, self._end))
        x, z, yaw = self._end
        fx, fz = forward(yaw)
        self._end = (x + fx * length, z + fz * length, yaw)
        self.length += length
        return self

    def arc(self, turn, radius):
        """Turns by `turn` degrees (positive: to the right) on a circle of `radius`."""
        length = abs(math.radians(turn)) * radius
        self.segments.append(("arc", length, turn, radius, self._end))
        self._end = self._arc_point(self._end, turn, radius, length)
        self.length += length
        return self

    def end(self):
        return self._end

    @staticmethod
    def _arc_point(state, turn, radius, t):
        x, z, yaw = state
        side = 1.0 if turn > 0 else -1.0
        rx, rz = right(yaw)
        cx, cz = x + rx * radius * side, z + rz * radius * side
        new_yaw = yaw + side * math.degrees(t / radius)
        nx, nz = right(new_yaw)
        return (cx - nx * radius * side, cz - nz * radius * side, new_yaw)

    def at(self, s):
        """Point and heading at distance s along the line (clamped to its ends)."""
        s = min(max(s, 0.0), self.length)
        for kind, length, turn, radius, state in self.segments:
            if s <= length + 1e-9:
                if kind == "line":
                    x, z, yaw = state
                    fx, fz = forward(yaw)
                    return (x + fx * s, z + fz * s, yaw)
                return self._arc_point(state, turn, radius, s)
            s -= length
        return self._end

    def arc_centre(self, segment_index):
        kind, length, turn, radius, (x, z, yaw) = self.segments[segment_index]
        side = 1.0 if turn > 0 else -1.0
        rx, rz = right(yaw)
        return (x + rx * radius * side, z + rz * radius * side)

    def sample_distances(self, s0, s1, coarse=False):
        """Distances from s0 to s1: arcs every ARC_STEP_DEGREES and straights every LINE_STEP, plus a
        tiny tangent step at both ends. Coarse (for colliders): fewer arc steps, whole straights."""
        cuts = [s0, s1]
        start = 0.0
        for kind, length, turn, radius, state in self.segments:
            if kind == "arc":
                step = COARSE_ARC_STEP_DEGREES if coarse else ARC_STEP_DEGREES
                steps = max(1, int(math.ceil(abs(turn) / step)))
            else:
                # Short steps on straights: a software rasteriser leaves sparkles along the edges of
                # very long triangles.
                steps = 1 if coarse else max(1, int(math.ceil(length / LINE_STEP)))
            cuts += [start + length * k / steps for k in range(steps + 1)]
            start += length
        inside = sorted(c for c in cuts if s0 - 1e-9 <= c <= s1 + 1e-9)
        result = []
        for c in inside:
            if not result or c - result[-1] > 1e-6:
                result.append(c)
        if s1 - s0 > 4 * END_STEP and not coarse:
            result = [s0, s0 + END_STEP] + [c for c in result if s0 + 2 * END_STEP < c < s1 - 2 * END_STEP]
            result += [s1 - END_STEP, s1]
        return result

    def offset_point(self, s, offset):
        x, z, yaw = self.at(s)
        rx, rz = right(yaw)
        return (x + rx * offset, z + rz * offset)

    def offset_points(self, s0, s1, offset, y, coarse=False):
        return [(px, y, pz) for px, pz in
                (self.offset_point(s, offset) for s in self.sample_distances(s0, s1, coarse))]


def strip_quads(points, width, thickness):
    """The quads the engine's open strip builds along `points`: top, then side walls when solid."""
    pts = []
    for p in points:
        if not pts or math.dist(pts[-1], p) > 1e-4:
            pts.append(p)
    n = len(pts)
    if n < 2:
        return []
    half = abs(width) * 0.5

    def flat_dir(a, b):
        dx, dz = b[0] - a[0], b[2] - a[2]
        length = math.hypot(dx, dz)
        return (dx / length, dz / length) if length > 1e-6 else (0.0, 1.0)

    def right_of(d):
        return (d[1], -d[0])

    offsets = []
    for i in range(n):
        r_prev = right_of(flat_dir(pts[i - 1], pts[i])) if i > 0 else None
        r_next = right_of(flat_dir(pts[i], pts[i + 1])) if i + 1 < n else None
        r_prev = r_prev or r_next
        r_next = r_next or r_prev
        mx, mz = r_prev[0] + r_next[0], r_prev[1] + r_next[1]
        ml = math.hypot(mx, mz)
        mx, mz = (mx / ml, mz / ml) if ml > 1e-6 else r_next
        cos_half = max(mx * r_next[0] + mz * r_next[1], 0.25)
        offsets.append((mx * half / cos_half, mz * half / cos_half))

    lift = abs(thickness)
    quads = []
    for i in range(n - 1):
        j = i + 1

        def edge(k, sign, up):
            return (pts[k][0] + sign * offsets[k][0], pts[k][1] + up, pts[k][2] + sign * offsets[k][1])

        li, ri, lj, rj = edge(i, -1, lift), edge(i, 1, lift), edge(j, -1, lift), edge(j, 1, lift)
        quads.append((li, ri, rj, lj))
        if thickness > 0:
            quads.append((ri, edge(i, 1, 0), edge(j, 1, 0), rj))
            quads.append((li, edge(i, -1, 0), edge(j, -1, 0), lj))
    return quads


class Footprint:
    """An upright box's ground rectangle: centre, heading of its local +z, and its half sizes."""

    def __init__(self, cx, cz, yaw, half_x, half_z):
        self.cx, self.cz, self.yaw = cx, cz, yaw
        self.half_x, self.half_z = half_x, half_z

    def corners(self):
        fx, fz = forward(self.yaw)
        rx, rz = right(self.yaw)
        out = []
        for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            out.append((self.cx + rx * sx * self.half_x + fx * sz * self.half_z,
                        self.cz + rz * sx * self.half_x + fz * sz * self.half_z))
        return out

    def outline(self, per_edge=4):
        """Points along the rectangle's edges, corners included."""
        c = self.corners()
        out = []
        for k in range(4):
            a, b = c[k], c[(k + 1) % 4]
            for t in range(per_edge):
                f = t / per_edge
                out.append((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f))
        return out

    def grown(self, margin):
        return Footprint(self.cx, self.cz, self.yaw, self.half_x + margin, self.half_z + margin)

    def overlaps(self, other):
        """Separating-axis test of two rectangles."""
        mine, theirs = self.corners(), other.corners()
        for shape in (mine, theirs):
            for k in range(2):
                ax = shape[k + 1][0] - shape[k][0]
                az = shape[k + 1][1] - shape[k][1]
                nx, nz = -az, ax
                a = [p[0] * nx + p[1] * nz for p in mine]
                b = [p[0] * nx + p[1] * nz for p in theirs]
                if max(a) < min(b) or max(b) < min(a):
                    return False
        return True


def distance_to_path(path, x, z):
    """Least distance from (x, z) to the path's centre line and the distance along it there."""
    best = (float("inf"), 0.0)
    start = 0.0
    for index, (kind, length, turn, radius, (sx, sz, yaw)) in enumerate(path.segments):
        if kind == "line":
            fx, fz = forward(yaw)
            t = min(max((x - sx) * fx + (z - sz) * fz, 0.0), length)
            px, pz = sx + fx * t, sz + fz * t
        else:
            cx, cz = path.arc_centre(index)
            # Angle swept from the segment's start, measured the way the arc turns.
            a0 = math.atan2(sx - cx, sz - cz)
            a = math.atan2(x - cx, z - cz)
            sweep = math.radians(abs(turn))
            delta = (a - a0) if turn > 0 else (a0 - a)
            delta = math.fmod(delta + 4 * math.pi, 2 * math.pi)
            if delta > sweep:
                # Outside the arc: whichever end is nearer.
                delta = sweep if delta - sweep < 2 * math.pi - delta else 0.0
            t = delta * radius
            px, pz, _ = path.at(start + t)
        d = math.hypot(px - x, pz - z)
        if d < best[0]:
            best = (d, start + t)
        start += length
    return best
