"""Parking bays and the six lot layouts placed under a parking-lot piece's "ParkingArea" child.

Lot space: the layout's origin is the lot's centre, +x points away from the road, +z along it; the
lot spans x -12..12 and z -17..17. The strip next to the road (x < -5.5) stays free for the
driveways, which differ between the lot pieces.
"""

import math

from assetkit import renderer
from geometry import Footprint

BAY_WIDTH, BAY_LENGTH = 2.6, 5.5
BAY_TEMPLATE = "Prefabs/InGame/Plane/ParkingBay"
LINE_Y, GROUND_Y = 0.022, 0.012
CUE_Y = 0.03
# The outline's lines in order, named by the side of the bay they stand on (the car parks toward +z).
CUE_EDGES = ("Left", "Right", "Front", "Back")


def bay_meshes():
    """Outline, ground and direction arrow of one bay, in the bay's space (forward +z: the way the car
    parks); the lot layouts use the outline, the mission spaces all three."""
    hx, hz, w = BAY_WIDTH / 2 - 0.06, BAY_LENGTH / 2, 0.12
    lines = {"parts": [
        {"primitive": "strip", "points": [[-hx, LINE_Y, -hz], [-hx, LINE_Y, hz]], "width": w},
        {"primitive": "strip", "points": [[hx, LINE_Y, -hz], [hx, LINE_Y, hz]], "width": w},
        {"primitive": "strip", "points": [[-hx - w / 2, LINE_Y, hz - w / 2], [hx + w / 2, LINE_Y, hz - w / 2]],
         "width": w},
        {"primitive": "strip", "points": [[-hx - w / 2, LINE_Y, -hz + w / 2], [hx + w / 2, LINE_Y, -hz + w / 2]],
         "width": w},
    ]}
    ground = {"primitive": "plane", "size": [BAY_WIDTH - 0.24, BAY_LENGTH - 0.24], "position": [0, GROUND_Y, 0]}
    arrow = {"parts": [
        {"primitive": "strip", "points": [[0, LINE_Y, 0.2], [0, LINE_Y, 1.5]], "width": 0.3},
        {"primitive": "strip", "points": [[-0.55, LINE_Y, 1.25], [0, LINE_Y, 1.85]], "width": 0.28},
        {"primitive": "strip", "points": [[0.55, LINE_Y, 1.25], [0, LINE_Y, 1.85]], "width": 0.28},
    ]}
    meshes = {"Meshes/Parking/Bay_Lines": lines, "Meshes/Parking/Bay_Ground": ground, "Meshes/Parking/Bay_Arrow": arrow}
    # Each line on its own, a little wider and above the outline, for the cue of the edge a car
    # sticks out over.
    for name, part in zip(CUE_EDGES, lines["parts"]):
        meshes["Meshes/Parking/Bay_Edge" + name] = {
            "primitive": "strip", "points": [[x, CUE_Y, z] for x, _y, z in part["points"]], "width": part["width"] + 0.06}
    return meshes


def bay_template():
    """One bay of a lot layout: scenery only, a white outline on the lot's asphalt. The spaces a
    stage asks the player to park in are mission objects placed on top, in the parking colours."""
    return {
        "name": "ParkingBay",
        "children": [
            {"name": "light_quad", "components": [renderer("Meshes/Parking/Bay_Lines", "Materials/Paint_White")]},
        ],
    }


def row(count, x, z_centre, yaw, along_z=True, pitch=BAY_WIDTH):
    """`count` bays side by side centred on z_centre (or along x), all facing `yaw`."""
    out = []
    for k in range(count):
        t = (k - (count - 1) / 2) * pitch
        out.append((x, z_centre + t, yaw) if along_z else (x + t, z_centre, yaw))
    return out


def layouts():
    back = 11.9 - BAY_LENGTH / 2  # nose-in bays against the far kerb
    return {
        # One long row against the far kerb.
        "P001": row(12, back, 0, 90),
        # Far row and a middle row facing the road, an aisle between.
        "P002": row(10, back, 0, 90) + row(8, -2.75, 0, 270),
        # Double middle row back to back, aisles on both sides.
        "P003": row(10, -2.25, 0, 270) + row(10, 3.25, 0, 90),
        # Angled bays along the far kerb.
        "P004": [(back - 0.6, -13.545 + 3.01 * k, 60) for k in range(10)],
        # Parallel bays along the far kerb and along the middle.
        "P005": row(5, 11.9 - BAY_WIDTH / 2, 0, 0, pitch=BAY_LENGTH) + row(4, 1.5, 0, 180, pitch=BAY_LENGTH),
        # Bays on three sides of the lot around a turning square.
        "P006": row(8, back, 0, 90) + row(3, 2.0, 16.7 - BAY_LENGTH / 2, 0, along_z=False)
        + row(3, 2.0, -16.7 + BAY_LENGTH / 2, 180, along_z=False),
    }


def layout_template(name, bays):
    children = []
    for k, (x, z, yaw) in enumerate(bays):
        children.append({"template": BAY_TEMPLATE, "name": f"Bay{k + 1:02d}",
                         "transform": {"position": [x, 0, z], "euler": [0, yaw % 360, 0]}})
    return {"name": name, "children": children}


def bay_footprint(x, z, yaw):
    return Footprint(x, z, yaw, BAY_WIDTH / 2, BAY_LENGTH / 2)


def check_layout(name, bays):
    """Every bay inside the lot, clear of the driveway strip and of the other bays."""
    prints = [bay_footprint(*b) for b in bays]
    for k, fp in enumerate(prints):
        for x, z in fp.corners():
            # The lot's far corners are rounded (radius 1, kerb inside it).
            in_corner = x > 11 and abs(z) > 16 and math.hypot(x - 11, abs(z) - 16) > 0.9
            if not (-5.5 <= x <= 11.9 and -16.9 <= z <= 16.9) or in_corner:
                raise ValueError(f"{name}: bay {k + 1} leaves the lot")
        for other in prints[k + 1:]:
            if fp.grown(-0.01).overlaps(other.grown(-0.01)):
                raise ValueError(f"{name}: bay {k + 1} overlaps another")
