#!/usr/bin/env python3
"""Writes the traffic-rule objects into assets/: traffic lights, speed limits (sign and camera),
the barrier gate, and the lane-change and crossing mission objects, with their meshes.

    python3 tools/content/rule_objects.py [--assets DIR]

Every template's origin lies on the road's reference line, facing along the road (+z); the right
carriageway of a road of level L spans x 0.7 .. 4L + 0.7 and its pavement starts 0.3 further out.
The output depends on nothing but this code.
"""

import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import assetkit  # noqa: E402
from assetkit import LEVELS, box, renderer, shape, trigger_box  # noqa: E402
from palette import LAMP_POLE, shade  # noqa: E402
from roads import half_width  # noqa: E402

LAMP_MATERIALS = {
    "Rule_LampRed": "#ff4d4d",
    "Rule_LampYellow": "#ffc93c",
    "Rule_LampGreen": "#3ecf6e",
}
HEAD = "#2e3238"
LENS_OFF = "#474d56"
SIGN_RED = "#e8413a"
SIGN_WHITE = "#f4f4f0"
INK = "#1f2226"
CAMERA = "#d7dbe0"
# Across every carriageway up to level 4: the light's stop line, the markers and the camera line.
ACROSS_CENTER, ACROSS_SIZE = (8.4, 1.5, 0), (17, 3, 1.2)
PAVEMENT_OFFSET = 1.4  # from the asphalt's edge to the poles, past the kerb


def disc(radius, position, color, depth=0.06, segments=20):
    """A round face looking along -z, toward the oncoming driver."""
    return shape("cylinder", radius=radius, height=depth, segments=segments, position=position, euler=[90, 0, 0],
                 color=color)


def pole(height, x=0.0, z=0.0, radius=0.11, top=0.0):
    """A pole from the ground (at -height below the holder) up to `top`."""
    return shape("cylinder", radius=radius, height=height, segments=10, position=[x, top - height / 2, z],
                 color=LAMP_POLE)


def trigger(components=None, layer=None, name=None):
    node = {"components": (components or []) + [trigger_box(ACROSS_CENTER, ACROSS_SIZE)]}
    if name:
        node = dict({"name": name}, **node)
    if layer:
        node["layer"] = layer
    return node


# Seven-segment digits: segments a..g as (x, y, horizontal) on a 1 x 2 cell.
SEGMENTS = {"a": (0, 1, True), "b": (0.5, 0.5, False), "c": (0.5, -0.5, False), "d": (0, -1, True),
            "e": (-0.5, -0.5, False), "f": (-0.5, 0.5, False), "g": (0, 0, True)}
DIGITS = {"0": "abcdef", "4": "bcfg", "6": "acdefg", "8": "abcdefg"}


def number_parts(text, height, z, color=INK):
    """`text` in bold segments, centred, `height` tall, on the plane z (facing -z)."""
    cell = height / 2
    stroke = height * 0.16
    gap = height * 0.72
    parts = []
    for i, ch in enumerate(text):
        cx = (i - (len(text) - 1) / 2) * gap
        for seg in DIGITS[ch]:
            sx, sy, horizontal = SEGMENTS[seg]
            size = [cell + stroke, stroke, 0.02] if horizontal else [stroke, cell + stroke, 0.02]
            parts.append(box(size, [cx + sx * cell, sy * cell, z], color))
    return parts


LAMP_SPACING = 0.78
# The low heads are narrower, so that one on a pole's bracket stays clear of tall traffic.
LOW_LAMP_SPACING = 0.64


def light_head(spacing=LAMP_SPACING):
    """The lamp housing shape, lying flat: red, yellow, green from the left."""
    w, h = 2 * spacing + 0.94, 0.95
    parts = [box([w + 0.16, h + 0.16, 0.06], [0, 0, 0.3], INK), box([w, h, 0.5], [0, 0, 0.04], HEAD)]
    for i in (-1, 0, 1):
        parts.append(disc(0.31, [i * spacing, 0, -0.2], LENS_OFF, depth=0.04))
        parts.append(box([0.7, 0.05, 0.3], [i * spacing, 0.36, -0.34], HEAD, euler=[-20, 0, 0]))
    return parts


def lamp_positions(spacing=LAMP_SPACING):
    return {name: [(i - 1) * spacing, 0, -0.24] for i, name in enumerate(["Red", "Yellow", "Green"])}


GANTRY_HEIGHT = 5.0
# Eye height: the chase views keep a head this low clear of the HUD's top band, and the cockpit
# keeps it under the car's roof, up to the stop line, where the overhead head has long left the
# picture.
SIDE_HEIGHT = 2.3
HEAD_HALF_HEIGHT = 0.475  # the heads lie flat, so no lamp of a low head rides high


def gantry_pole_x(level):
    """The gantry's pole, from the overhead head's place over the middle of the carriageway."""
    return half_width(level) + PAVEMENT_OFFSET - (2 * level + 0.7)


BRACKET = 1.8  # the low head stands out from its pole toward the road, past the kerb


def near_head_offset(level):
    """The second head of the gantry: on a bracket of its pole at eye height, from the overhead head."""
    return [gantry_pole_x(level) - BRACKET, SIDE_HEIGHT - GANTRY_HEIGHT, 0]


def moved(parts, offset):
    return [dict(part, position=[p + o for p, o in zip(part["position"], offset)]) for part in parts]


def gantry_mesh(level, head, low_head):
    """A pole at the pavement with an arm over the carriageway; one head hangs over its middle,
    another sits on the pole at eye height."""
    pole_x = gantry_pole_x(level)
    arm = pole_x + 1.6
    low = near_head_offset(level)
    return {"parts": head + moved(low_head, low) + [
        pole(GANTRY_HEIGHT + 0.5, pole_x, 0.3, 0.16, 0.5),
        box([BRACKET, 0.14, 0.14], [pole_x - BRACKET / 2, low[1], 0.3], LAMP_POLE),
        box([arm, 0.18, 0.18], [pole_x - arm / 2 + 0.1, 0.62, 0.3], LAMP_POLE),
        box([0.08, 0.5, 0.08], [0, 0.6, 0.3], LAMP_POLE)]}


def side_mesh(head):
    return {"parts": head + [pole(SIDE_HEIGHT - HEAD_HALF_HEIGHT, 0, 0.3, 0.12, -HEAD_HALF_HEIGHT)]}


def lamp_node(name, position, also_at=None):
    """One lamp; with `also_at`, a second one there (from this one) that lights with it."""
    mesh = "Meshes/Rule/Lamp"
    node = {"name": name, "transform": {"position": position},
            "components": [renderer(mesh, "Materials/Rule_Lamp" + name)]}
    if also_at:
        node["children"] = [{"name": name + "_Low", "transform": {"position": also_at},
                             "components": [renderer(mesh, "Materials/Rule_Lamp" + name)]}]
    return node


def traffic_light():
    """Root at the stop line on the layer the traffic reads; per level a gantry housing over the
    lanes (with a second head low on its pole) and a median housing at eye height, each with its
    three lamps; the wake-up and end markers."""
    children = [trigger([{"type": "TrafficLightSubObject", "isEnd": False}], name="AwakeMarker"),
                trigger([{"type": "TrafficLightSubObject", "isEnd": True}], name="EndMarker")]
    fields = {}
    for level in LEVELS:
        for suffix, mesh, position, with_low_head in (
                ("", f"Meshes/Rule/TrafficLight_Gantry{level}", [2 * level + 0.7, GANTRY_HEIGHT, 1.5], True),
                ("_2", "Meshes/Rule/TrafficLight_Side", [0, SIDE_HEIGHT, 1.5], False)):
            name = f"Housing{level}{suffix}"
            spacing = LOW_LAMP_SPACING if suffix else LAMP_SPACING
            low = {n: [o + q - r for o, q, r in zip(near_head_offset(level), lamp_positions(LOW_LAMP_SPACING)[n], p)]
                   for n, p in lamp_positions(spacing).items()}
            lamps = [lamp_node(n, p, low[n] if with_low_head else None) for n, p in lamp_positions(spacing).items()]
            children.append({"name": name, "transform": {"position": position},
                             "components": [renderer(mesh)], "children": lamps})
            fields[f"object{level}{suffix}"] = name
    light = dict({"type": "TrafficLightObject", "awakeObject": "AwakeMarker", "signEndObject": "EndMarker"}, **fields)
    root = trigger([light], layer="TrafficLightObject")
    root = dict({"name": "TrafficLight"}, **root)
    root["children"] = children
    return root


PLATE_HEIGHT = 2.7


def limit_plate_mesh():
    """Round limit sign: red ring, white face, on a pole standing on the pavement."""
    return {"parts": [pole(PLATE_HEIGHT, 0, 0.08, 0.08), disc(0.82, [0, 0, 0.02], SIGN_RED, depth=0.05),
                      disc(0.64, [0, 0, -0.01], SIGN_WHITE, depth=0.03)]}


def face_mesh(text, height, z):
    return {"parts": number_parts(text, height, z)}


def camera_mesh():
    """A pole with a camera box looking down the road and a panel below it for the limit."""
    return {"parts": [pole(4.6, 0, 0, 0.12, 0.0),
                      box([0.55, 0.45, 0.9], [0, 0.35, -0.1], CAMERA),
                      box([0.62, 0.08, 1.0], [0, 0.62, -0.15], shade(CAMERA, 0.8)),
                      disc(0.16, [0, 0.35, -0.57], INK, depth=0.04),
                      box([0.9, 0.7, 0.06], [0, -1.0, -0.02], SIGN_WHITE),
                      box([0.98, 0.78, 0.04], [0, -1.0, 0.02], SIGN_RED)]}


def faces(height, z, y=0.0, twin_at=None):
    """The three faces; with `twin_at`, each face also shows on a twin plate there."""
    def face(speed):
        mesh = f"Meshes/Rule/Face{speed}_{int(height * 100)}"
        node = {"name": speed, "transform": {"position": [0, y, 0]}, "components": [renderer(mesh)]}
        if twin_at:
            node["children"] = [{"name": speed + "_Median", "transform": {"position": twin_at},
                                 "components": [renderer(mesh)]}]
        return node
    return [face(speed) for speed in ("40", "60", "80")]


FACE_SIZES = {"plate": (0.62, -0.04), "camera": (0.36, -0.07)}


def speed_limit():
    """Root at the camera line; per level a warning sign (a marker with its plate as first child,
    on the pavement, and a twin plate on the median, so that every lane has one in sight up to the
    sign) and a camera on the pavement, each with the three faces; the end marker."""
    children = [trigger([{"type": "SpeedLimitSubOjbect", "isEnd": True}], name="EndMarker")]
    fields = {"signEndObject": "EndMarker"}
    plate_height, plate_z = FACE_SIZES["plate"]
    cam_height, cam_z = FACE_SIZES["camera"]
    for level in LEVELS:
        side = half_width(level) + PAVEMENT_OFFSET
        sign = trigger([{"type": "SpeedLimitSubOjbect", "isEnd": False}], name=f"Sign{level}")
        median = [-side, 0, 0]
        twin = {"name": "Median", "transform": {"position": median}, "components": [renderer("Meshes/Rule/LimitPlate")]}
        sign["children"] = [{"name": "Plate", "transform": {"position": [side, PLATE_HEIGHT, 0]},
                             "components": [renderer("Meshes/Rule/LimitPlate")],
                             "children": faces(plate_height, plate_z, twin_at=median) + [twin]}]
        camera = {"name": f"Camera{level}", "transform": {"position": [side, 4.6, 0]},
                  "components": [renderer("Meshes/Rule/SpeedCamera")],
                  "children": faces(cam_height, cam_z, y=-1.0)}
        children += [sign, camera]
        fields[f"signObject{level}"] = f"Sign{level}"
        fields[f"camObject{level}"] = f"Camera{level}"
    root = trigger([dict({"type": "SpeedLimitObject"}, **fields)])
    root = dict({"name": "SpeedLimit"}, **root)
    root["children"] = children
    return root


BAR_LENGTH = 5.2
OPEN_ANGLE = 80


def gate_meshes():
    post = {"parts": [box([0.5, 1.2, 0.5], [0, 0.6, 0], "#c9c9c9"), box([0.56, 0.12, 0.56], [0, 1.2, 0], INK)]}
    stripes = []
    count = 8
    for i in range(count):
        colour = SIGN_RED if i % 2 == 0 else SIGN_WHITE
        length = BAR_LENGTH / count
        stripes.append(box([length, 0.22, 0.14], [-(i + 0.5) * length, 0, 0], colour))
    return {"Meshes/Rule/GatePost": post, "Meshes/Rule/GateBar": {"parts": stripes}}


def gate():
    """A post at the right of a driveway with a striped arm across it. The arm is the gate: it swings
    up while the player's car is inside its sensor, a square about the pivot (so it keeps covering the
    driveway as it turns) reaching 8 units in front of the arm; while it is up its motor hums."""
    def clip(name, start, end, loop):
        keys = [[0, 0, 0, start], [1.0, 0, 0, end]] if start != end else [[0, 0, 0, start]]
        return {"name": name, "loop": loop, "tracks": [{"target": "", "property": "euler", "keys": keys}]}

    animator = {"type": "Animator", "parameters": {"isOpen": False}, "defaultClip": "Closed",
                "clips": [clip("Closed", 0, 0, True), clip("Opening", 0, -OPEN_ANGLE, False),
                          clip("Closing", -OPEN_ANGLE, 0, False)],
                "transitions": [{"from": "Closed", "to": "Opening", "when": {"isOpen": True}},
                                {"from": "Closing", "to": "Opening", "when": {"isOpen": True}},
                                {"from": "Opening", "to": "Closing", "when": {"isOpen": False}}]}
    reach = 2 * BAR_LENGTH + 1.6
    return {
        "name": "Gate",
        "children": [
            {"name": "Arm", "transform": {"position": [0, 1.0, 0]},
             "components": [{"type": "GateObject"}, animator, {"type": "Rigidbody", "isKinematic": True}],
             "children": [
                 {"name": "Bar", "layer": "HitObject",
                  "components": [renderer("Meshes/Rule/GateBar"),
                                 {"type": "BoxCollider", "center": [-BAR_LENGTH / 2, 0, 0],
                                  "size": [BAR_LENGTH, 0.22, 0.14]}]},
                 {"name": "Sensor", "components": [trigger_box([0, 0, -3.5], [reach, reach, 9])]},
             ]},
            {"name": "Post", "components": [renderer("Meshes/Rule/GatePost")]},
        ],
    }


def checkpoint_mesh():
    """A chequered band across the two lanes every road has."""
    parts = []
    cells, rows = 16, 2
    width = 8.0 / cells
    for i in range(cells):
        for j in range(rows):
            colour = INK if (i + j) % 2 == 0 else SIGN_WHITE
            parts.append(box([width, 0.02, 0.5], [0.7 + (i + 0.5) * width, 0.035, (j - 0.5) * 0.5], colour))
    return {"parts": parts}


def cross_mission():
    cross = trigger([{"type": "CrossObject"}], name="Cross")
    cross["components"].append(renderer("Meshes/Rule/Checkpoint"))
    return {"name": "CrossMObject", "children": [cross]}


def lane_mission():
    """The lane mission has no body of its own: the HUD shows the lanes."""
    return {"name": "LaneMObject", "components": [{"type": "LaneMObject"}]}


def outputs(_assets):
    for name, colour in LAMP_MATERIALS.items():
        yield "Materials/" + name, {"shader": "Unlit", "color": colour, "vertexColors": False}
    yield "Meshes/Rule/Lamp", disc(0.29, [0, 0, 0], "#ffffff", depth=0.05)
    for level in LEVELS:
        yield f"Meshes/Rule/TrafficLight_Gantry{level}", gantry_mesh(level, light_head(), light_head(LOW_LAMP_SPACING))
    yield "Meshes/Rule/TrafficLight_Side", side_mesh(light_head(LOW_LAMP_SPACING))
    yield "Meshes/Rule/LimitPlate", limit_plate_mesh()
    yield "Meshes/Rule/SpeedCamera", camera_mesh()
    for height, z in FACE_SIZES.values():
        for speed in ("40", "60", "80"):
            yield f"Meshes/Rule/Face{speed}_{int(height * 100)}", face_mesh(speed, height, z)
    yield from gate_meshes().items()
    yield "Meshes/Rule/Checkpoint", checkpoint_mesh()

    yield "Prefabs/InGame/Object/TrafficLight", traffic_light()
    yield "Prefabs/InGame/Object/SpeedLimit", speed_limit()
    yield "Prefabs/InGame/Object/Gate", gate()
    yield "Prefabs/InGame/MissionObject/LaneMObject", lane_mission()
    yield "Prefabs/InGame/MissionObject/CrossMObject", cross_mission()


if __name__ == "__main__":
    assetkit.run(__doc__, outputs)
