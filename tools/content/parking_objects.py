#!/usr/bin/env python3
"""Writes the goal, parking and guide objects into assets/: the finish gantries, the mission parking
spaces (plain and turntable), the floating guide arrow, the parking-lot gates, the road notice and the
tutorial target, with their meshes and two vertex-coloured materials.

    python3 tools/content/parking_objects.py [--assets DIR]

The mission spaces share the bay meshes that gen_content.py writes (Meshes/Parking/Bay_*). The output
depends on nothing but this code, so running it again gives the same files.

Placement: every object's origin is where the stage puts it, facing +z the way the car drives.
The goal and the notice stand on the road's reference line; the goal's trigger spans the whole road,
the notice's the lanes to its right. Gates stand across a lot's driveway, guide arrows in a lane.
"""

import math
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import assetkit  # noqa: E402
from assetkit import LEVELS, box, renderer, shape, trigger_box  # noqa: E402
from parking import BAY_LENGTH, BAY_WIDTH, CUE_EDGES, CUE_Y, LINE_Y  # noqa: E402
from roads import half_width  # noqa: E402

SOLID = "Materials/MissionObject"
GLOW = "Materials/MissionGlow"
MATERIALS = {
    "MissionObject": {"shader": "Lit", "color": "#ffffff", "vertexColors": True},
    # Guides read from afar and in shade alike.
    "MissionGlow": {"shader": "Unlit", "color": "#ffffff", "vertexColors": True},
}

WHITE, BLACK, BLUE, GREEN, GOLD, RED = "#f4f4f0", "#23262b", "#3aa0ff", "#3ecf6e", "#ffc93c", "#ff4d4d"
STEEL, DARK_STEEL, DISC = "#7c828c", "#565c66", "#9aa1ab"
# The finish line and the gantry's banner lie just above the road paint.
LINE_Y = 0.026


def cylinder(radius, height, position, color, segments=16):
    return shape("cylinder", radius=radius, height=height, position=position, color=color, segments=segments)


def checker(width, depth, square, y, z_centre, colors=(WHITE, BLACK)):
    """A chequered band across x, `depth` deep, lying flat at height y."""
    columns = max(2, round(width / square))
    rows = max(1, round(depth / square))
    w, d = width / columns, depth / rows
    parts = []
    for r in range(rows):
        for c in range(columns):
            x = -width / 2 + (c + 0.5) * w
            z = z_centre - depth / 2 + (r + 0.5) * d
            parts.append({"primitive": "plane", "size": [w, d], "position": [x, y, z], "color": colors[(r + c) % 2]})
    return parts


def finish_mesh(level):
    """Chequered line across the asphalt under a gantry whose posts stand on the pavements."""
    hw = half_width(level)
    post_x = hw + 1.2
    parts = checker(2 * hw, 1.2, 0.6, LINE_Y, 0)
    for side in (-1, 1):
        parts.append(cylinder(0.28, 6.2, [side * post_x, 3.1, 0], STEEL))
        parts.append(cylinder(0.45, 0.3, [side * post_x, 0.15, 0], DARK_STEEL))
    parts.append(box([2 * post_x + 0.6, 0.35, 0.4], [0, 6.0, 0], STEEL))
    parts.append(box([2 * hw - 1.0, 1.3, 0.2], [0, 5.1, 0], BLUE))
    # Chequered strips on both faces of the banner.
    for face in (-1, 1):
        for part in checker(2 * hw - 1.6, 0.5, 0.25, 0, 0):
            x, _, z = part["position"]
            part.update({"primitive": "box", "size": [part["size"][0], part["size"][1], 0.02],
                         "position": [x, 5.1 + z, face * 0.11]})
            parts.append(part)
    return {"parts": parts}


def guide_arrow_mesh():
    """Three chevrons in a row, the way to go, gold with a white one in the middle."""
    parts = []
    for k, z in enumerate((-2.0, 0, 2.0)):
        for sign in (-1, 1):
            parts.append(box([0.7, 0.3, 2.6], [sign * 0.85, 0, z], GOLD if k != 1 else WHITE,
                             euler=[0, -sign * 45, 0]))
    return {"parts": parts}


def tutorial_arrow_mesh():
    """A big arrow pointing down at the target, with a ring around its point."""
    parts = [
        box([0.7, 2.2, 0.35], [0, 1.6, 0], GREEN),
        box([0.55, 1.7, 0.36], [-0.5, 0.45, 0], GREEN, euler=[0, 0, 45]),
        box([0.55, 1.7, 0.36], [0.5, 0.45, 0], GREEN, euler=[0, 0, -45]),
        box([0.3, 1.4, 0.38], [0, 1.7, 0], WHITE),
    ]
    return {"parts": parts}


def tutorial_ring_mesh():
    """Twelve short bars in a circle on the ground around the target."""
    parts = []
    for k in range(12):
        a = math.radians(k * 30)
        parts.append(box([0.6, 0.06, 0.18], [1.3 * math.sin(a), 0.03, 1.3 * math.cos(a)], GREEN,
                         euler=[0, k * 30 + 90, 0]))
    return {"parts": parts}


def gate_mesh(color):
    """A thin frame across a lot driveway: two posts and a top bar with a coloured band."""
    parts = []
    for side in (-1, 1):
        parts.append(box([0.18, 3.4, 0.18], [side * 4.0, 1.7, 0], STEEL))
    parts.append(box([8.2, 0.3, 0.2], [0, 3.45, 0], STEEL))
    for k in range(-3, 4):
        parts.append(box([1.1, 0.5, 0.22], [k * 1.1, 3.45, 0], color if k % 2 == 0 else WHITE))
    return {"parts": parts}


def notice_mesh():
    """A blue notice panel with a white border and mark on a pole in the median."""
    parts = [
        cylinder(0.09, 3.0, [0, 1.5, 0], STEEL, segments=10),
        box([1.7, 1.7, 0.06], [0, 3.6, 0], WHITE),
        box([1.5, 1.5, 0.08], [0, 3.6, 0], BLUE),
    ]
    for face in (-1, 1):
        parts.append(box([0.24, 0.75, 0.02], [0, 3.8, face * 0.05], WHITE))
        parts.append(box([0.24, 0.24, 0.02], [0, 3.14, face * 0.05], WHITE))
    return {"parts": parts}


def turntable_mesh():
    """A grey disc flush with the ground with a darker rim and stripes that show it turning."""
    parts = [
        cylinder(3.15, 0.03, [0, 0.015, 0], DARK_STEEL, segments=40),
        cylinder(3.0, 0.05, [0, 0.025, 0], DISC, segments=40),
    ]
    for k in range(4):
        parts.append(box([0.12, 0.01, 5.8], [0, 0.055, 0], STEEL, euler=[0, k * 45, 0]))
    return {"parts": parts}


def model(name, mesh, material=SOLID, transform=None):
    node = {"name": name, "components": [renderer(mesh, material)]}
    if transform:
        node["transform"] = transform
    return node


def goal_template():
    widest = 2 * half_width(max(LEVELS)) + 2
    return {
        "name": "GoalMObject",
        "components": [{"type": "GoalObject"}, trigger_box([0, 2, 0], [widest, 4, 2])],
        "children": [model(f"{level}_finish", f"Meshes/Mission/Finish_{level}") for level in LEVELS],
    }


def parking_template(name, turntable):
    """One mission space: the judge and its trigger, the direction arrow first, then the tinted
    ground and the outline (named "light_quad", which the colouring pass tells from the ground)."""
    ground = model("Ground", "Meshes/Parking/Bay_Ground", "Materials/Line_BY")
    components = [{"type": "ParkingArea", "isRotate": turntable}, trigger_box([0, 1, 0], [BAY_WIDTH, 2, BAY_LENGTH])]
    if not turntable:
        # Under the ground, which has a renderer, so that the colouring pass leaves the cue's red alone.
        cues = [dict(model(edge, "Meshes/Parking/Bay_Edge" + edge, "Materials/Line_R"), active=False)
                for edge in CUE_EDGES]
        cues.append(dict(model("Arrow", "Meshes/Parking/Bay_Arrow", "Materials/Line_R",
                               {"position": [0, CUE_Y - LINE_Y, 0]}), active=False))
        ground["children"] = [{"name": "Cue", "children": cues}]
        components.append({"type": "ParkingCue"})
    children = [
        {"name": "Arrow", "children": [model("light_quad", "Meshes/Parking/Bay_Arrow", "Materials/Line_Y")]},
        ground,
        model("light_quad", "Meshes/Parking/Bay_Lines", "Materials/Line_Y"),
    ]
    if turntable:
        children.append(model("Disc", "Meshes/Mission/Turntable"))
    return {"name": name, "components": components, "children": children}


def guide_arrow_template():
    return {
        "name": "ArrowMObject",
        "components": [{"type": "ArrowObject"}, trigger_box([0, 2, 0], [6, 4, 4])],
        "children": [model("Model", "Meshes/Mission/GuideArrow", GLOW,
                           {"position": [0, 1.6, 0], "euler": [-20, 0, 0]})],
    }


def gate_template(name, gate_type, color_name):
    return {
        "name": name,
        # The gate's own "type" field goes inside "fields": "type" names the component.
        "components": [{"type": "ParkingGateZone", "fields": {"type": gate_type}}, trigger_box([0, 2, 0], [10, 4, 2])],
        "children": [model("Frame", f"Meshes/Mission/Gate_{color_name}")],
    }


def notice_template():
    # Across the right-hand lanes of the widest road, beside the pole in the median.
    reach = half_width(max(LEVELS))
    return {
        "name": "Notice",
        "components": [{"type": "NoticeObject"}, trigger_box([reach / 2, 2, 0], [reach, 4, 2])],
        "children": [model("Sign", "Meshes/Mission/Notice")],
    }


def tutorial_template():
    # The pictures hang two levels down, so a parking space's colouring pass never reaches them.
    return {
        "name": "Object_TutorialTarget",
        "components": [{"type": "TutorialTargetObject", "arrow": "arrow"}, trigger_box([0, 2, 0], [4, 4, 4])],
        "children": [
            {"name": "arrow", "children": [
                model("Model", "Meshes/Mission/TutorialArrow", GLOW, {"position": [0, 3.2, 0]}),
                model("Ring", "Meshes/Mission/TutorialRing", GLOW),
            ]},
        ],
    }


def outputs(_assets):
    """Every resource path and its JSON value."""
    out = {"Materials/" + name: value for name, value in MATERIALS.items()}
    for level in LEVELS:
        out[f"Meshes/Mission/Finish_{level}"] = finish_mesh(level)
    out["Meshes/Mission/GuideArrow"] = guide_arrow_mesh()
    out["Meshes/Mission/TutorialArrow"] = tutorial_arrow_mesh()
    out["Meshes/Mission/TutorialRing"] = tutorial_ring_mesh()
    out["Meshes/Mission/Gate_Enter"] = gate_mesh(GREEN)
    out["Meshes/Mission/Gate_Exit"] = gate_mesh(RED)
    out["Meshes/Mission/Notice"] = notice_mesh()
    out["Meshes/Mission/Turntable"] = turntable_mesh()
    mission = "Prefabs/InGame/MissionObject/"
    out[mission + "GoalMObject"] = goal_template()
    out[mission + "ParkingMObject"] = parking_template("ParkingMObject", False)
    out[mission + "ParkingMObject_Turn"] = parking_template("ParkingMObject_Turn", True)
    out[mission + "ArrowMObject"] = guide_arrow_template()
    world = "Prefabs/InGame/Object/"
    out[world + "ParkingGateEnter"] = gate_template("ParkingGateEnter", 0, "Enter")
    out[world + "ParkingGateExit"] = gate_template("ParkingGateExit", 1, "Exit")
    out[world + "Notice"] = notice_template()
    out[world + "Object_TutorialTarget"] = tutorial_template()
    return out


if __name__ == "__main__":
    assetkit.run(__doc__, outputs)
