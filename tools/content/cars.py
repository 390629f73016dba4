#!/usr/bin/env python3
"""Writes the car and bus templates, their meshes and materials into assets/.

Player cars take their length and width from the parking probes of the car table (0.12 m inside
the sides, 0.18 m inside the ends) and their roof from the inside mirror (just under the roof).

    python3 tools/content/cars.py [--assets DIR]
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import assetkit  # noqa: E402

TABLE = os.path.join("Json", "parserData", "Car_Table_List.json")

GLASS = "#26323d"
TYRE = "#1d1f22"
HUB = "#9aa0a6"
TRIM = "#3a3f45"
HEAD = "#fff6d8"
TAIL_OFF = "#7a1c1c"
BED = "#2b2f33"

# name: (style, body colour, mass in kg), in the order of the car table's player cars
CARS = {
    "Car_Compact1": ("hatch", "#e8543f", 1100),
    "Car_Compact4": ("hatch", "#3aa0ff", 1080),
    "Car_Compact2": ("hatch", "#7ed957", 1120),
    "Car_Hybrid1": ("hybrid", "#eef2f5", 1350),
    "Car_Pickup1": ("pickup", "#c0392b", 1950),
    "Car_Pickup2": ("pickup", "#4b6b8a", 2000),
    "Car_Pickup3": ("pickup", "#6b7f3a", 2100),
    "Car_Sedan1": ("sedan", "#2e86de", 1420),
    "Car_Compact6": ("hatch", "#ff8c42", 1050),
    "Car_Taxi1": ("taxi", "#ffc93c", 1450),
    "Car_Compact3": ("hatch", "#9b59b6", 1100),
    "Car_Sedan2": ("sedan", "#1f3a5f", 1480),
    "Car_Sedan3": ("sedan", "#b0b7bf", 1520),
    "Car_SUV1": ("suv", "#3d7a5a", 1900),
    "Car_Compact5": ("hatch", "#ff4d6d", 1080),
    "Car_Hybrid2": ("hybrid", "#5ad1c8", 1400),
    "Car_Sedan4": ("sedan", "#d9a520", 1550),
    "Car_Van1": ("van", "#f0ece4", 2300),
}

# style: clearance, body top, wheel radius, front/rear overhang, cabin rear/front as fractions of
# the half length (-1 rear end .. 1 front end)
STYLES = {
    "hatch": dict(screens=(0.55, 0), clear=0.22, top=0.84, wheel=0.31, over=(0.72, 0.62), cabin=(-0.93, 0.22)),
    "sedan": dict(screens=(0.65, 0.5), clear=0.2, top=0.8, wheel=0.33, over=(0.9, 0.95), cabin=(-0.55, 0.3)),
    "taxi": dict(screens=(0.65, 0.5), clear=0.2, top=0.8, wheel=0.33, over=(0.9, 0.95), cabin=(-0.55, 0.3)),
    "hybrid": dict(screens=(0.8, 0.6), clear=0.2, top=0.82, wheel=0.32, over=(0.85, 0.8), cabin=(-0.8, 0.3)),
    "pickup": dict(screens=(0.35, 0), clear=0.34, top=1.08, wheel=0.4, over=(0.9, 1.0), cabin=(-0.12, 0.42)),
    "suv": dict(screens=(0.45, 0), clear=0.32, top=1.02, wheel=0.4, over=(0.85, 0.8), cabin=(-0.93, 0.3)),
    "van": dict(screens=(0.4, 0), clear=0.28, top=1.0, wheel=0.37, over=(0.7, 0.65), cabin=(-0.95, 0.62)),
}


def r3(v):
    return [round(x, 4) for x in v]


def rbox(size, pos, color, radius=0.12, segments=2):
    return {"primitive": "roundedBox", "size": r3(size), "radius": radius, "segments": segments,
            "position": r3(pos), "color": color}


def box(size, pos, color):
    return {"primitive": "box", "size": r3(size), "position": r3(pos), "color": color}


def screen(w, low, high, depth=0.45, extra=0.3):
    """A sloped glass screen whose top face runs from `low` (z, y) on the body up to `high` (z, y)
    under the roof. The slab is thick and reaches past `low`, so everything but its top face sits
    inside the body or the cabin."""
    dz, dy = low[0] - high[0], low[1] - high[1]
    run = math.hypot(dz, dy)
    pitch = math.degrees(math.atan2(-dy, abs(dz)))
    sign = 1 if dz > 0 else -1
    theta = math.radians(pitch) * sign
    # the slab's own up, tilted with it
    ny, nz = math.cos(theta), math.sin(theta)
    along = (dz / run, dy / run)
    mz = (low[0] + high[0]) / 2 + along[0] * extra / 2 - nz * depth / 2
    my = (low[1] + high[1]) / 2 + along[1] * extra / 2 - ny * depth / 2
    part = box([w, depth, run + extra], [0, my, mz], GLASS)
    part["euler"] = [round(pitch * sign, 3), 0, 0]
    return part


def cabin_parts(w, hl, top, roof, z0, z1, paint, front_run, rear_run):
    """Glass house between z0 (rear) and z1 (front) under a body-coloured roof slab, with sloped
    screens reaching `front_run` ahead of it and `rear_run` behind it down to the body."""
    glass_h = roof - top - 0.06
    parts = [
        rbox([w - 0.22, glass_h + 0.04, z1 - z0], [0, top + glass_h / 2, (z0 + z1) / 2], GLASS, 0.12),
        rbox([w - 0.22, 0.09, z1 - z0 + 0.04], [0, roof - 0.045, (z0 + z1) / 2], paint, 0.04, 1),
    ]
    if front_run > 0:
        parts.append(screen(w - 0.24, (z1 + front_run, top), (z1, roof - 0.07), extra=min(0.3, hl - z1 - front_run - 0.1)))
    if rear_run > 0:
        parts.append(screen(w - 0.24, (z0 - rear_run, top), (z0, roof - 0.07), extra=min(0.3, hl + z0 - rear_run - 0.1)))
    return parts


def lamps_in_body(w, length, top):
    hl = length / 2
    y = top - 0.16
    parts = []
    for s in (-1, 1):
        x = s * (w / 2 - 0.27)
        parts.append(box([0.3, 0.12, 0.04], [x, y, hl - 0.012], HEAD))
        parts.append(box([0.3, 0.12, 0.04], [x, y, -hl + 0.012], TAIL_OFF))
    return parts


def bumpers(w, length, clear):
    hl = length / 2
    y = clear + 0.16
    return [box([w - 0.06, 0.16, 0.12], [0, y, hl - 0.065], TRIM),
            box([w - 0.06, 0.16, 0.12], [0, y, -hl + 0.065], TRIM)]


def car_mesh(style, w, length, roof, paint):
    s = STYLES[style]
    hl = length / 2
    clear, top = s["clear"], s["top"]
    # the body sits on the wheels, with a dark floor between them
    bottom = s["wheel"] * 0.95
    parts = [rbox([w, top - bottom, length], [0, (top + bottom) / 2, 0], paint, 0.16),
             box([w - 0.5, bottom - clear + 0.05, length - 0.3], [0, (bottom + clear) / 2, 0], TRIM)]
    z0, z1 = s["cabin"][0] * hl, s["cabin"][1] * hl
    if style in ("hatch", "suv", "van"):
        z0 = -hl + 0.08
    parts += cabin_parts(w, hl, top, roof, z0, z1, paint, *s["screens"])
    if style == "pickup":
        # open bed behind the cab: dark floor inside raised side walls
        bz0, bz1 = -hl + 0.1, z0 - 0.08
        parts.append(box([w - 0.2, 0.04, bz1 - bz0], [0, top + 0.005, (bz0 + bz1) / 2], BED))
        for side in (-1, 1):
            parts.append(box([0.08, 0.22, bz1 - bz0], [side * (w / 2 - 0.06), top + 0.1, (bz0 + bz1) / 2], paint))
        parts.append(box([w - 0.12, 0.22, 0.08], [0, top + 0.1, bz0], paint))
    if style == "taxi":
        parts.append(rbox([0.62, 0.16, 0.26], [0, roof + 0.08, (z0 + z1) / 2], "#f4f4f0", 0.05, 1))
    parts += bumpers(w, length, clear)
    parts += lamps_in_body(w, length, top)
    return {"parts": parts}


def wheel_mesh(radius):
    return {"parts": [
        {"primitive": "cylinder", "radius": radius, "height": 0.24, "segments": 12, "euler": [0, 0, 90], "color": TYRE},
        {"primitive": "cylinder", "radius": round(radius * 0.55, 3), "height": 0.26, "segments": 8,
         "euler": [0, 0, 90], "color": HUB},
    ]}


def renderer(mesh, material):
    return {"type": "MeshRenderer", "mesh": mesh, "materials": [material]}


def lamp(name, mesh, material, pos):
    return {"name": name, "transform": {"position": r3(pos)}, "components": [renderer(mesh, material)]}


def lamp_groups(w, length, top, front_lamps=True):
    hl = length / 2
    y = top - 0.16
    brake = [lamp("lamp_" + side, "Meshes/Car/Lamp_Brake", "Materials/Car_Lamp_Brake",
                  [s * (w / 2 - 0.27), y, -hl + 0.008]) for side, s in (("L", -1), ("R", 1))]
    groups = [{"name": "break", "active": False, "children": brake}]
    for name, s in (("left", -1), ("right", 1)):
        x = s * (w / 2 - 0.065)
        kids = [lamp("rear", "Meshes/Car/Lamp_Indicator", "Materials/Car_Lamp_Indicator", [x, y, -hl + 0.008])]
        if front_lamps:
            kids.insert(0, lamp("front", "Meshes/Car/Lamp_Indicator", "Materials/Car_Lamp_Indicator",
                                [x, y, hl - 0.008]))
        groups.append({"name": name, "active": False, "children": kids})
    return groups


def wheel(name, radius, pos):
    return {"name": name, "transform": {"position": r3(pos)},
            "components": [renderer("Meshes/Car/Wheel_%d" % round(radius * 100), "Materials/Car_Paint")]}


def template(name, mesh, w, length, height, clear, top, axles, radius):
    """axles: list of (z, [left name, right name])."""
    x = w / 2 - 0.13
    children = [{"name": "Body", "components": [renderer(mesh, "Materials/Car_Paint")],
                 "children": lamp_groups(w, length, top)}]
    for z, (left, right) in axles:
        children.append(wheel(left, radius, [-x, radius, z]))
        children.append(wheel(right, radius, [x, radius, z]))
    children.append({"name": "Shadow", "components": [
        {"type": "BlobShadow", "size": r3([w + 0.3, length + 0.4]), "opacity": 0.55}]})
    return {
        "name": name,
        "components": [{"type": "BoxCollider", "center": r3([0, (clear + height) / 2, 0]),
                        "size": r3([w, height - clear, length])}],
        "children": children,
    }


FRONT = ["Wheel_Front_L", "Wheel_Front_R"]
REAR = ["Wheel_Rear_L", "Wheel_Rear_R"]
REAR1 = ["Wheel_Rear_L1", "Wheel_Rear_R1"]


# From the parking probes (front left in the car table) out to the body's side and nose: far enough
# in that a car standing in a bay with a little slack on every side has all four inside it.
PROBE_INSET = (0.32, 0.53)


def player_cars(out, table):
    radii = set()
    for name, (style, paint, _mass) in CARS.items():
        row = table[name]
        probe = row["ParkingAreaList1"]
        w = round(2 * (abs(probe[0]) + PROBE_INSET[0]), 3)
        length = round(2 * (probe[2] + PROBE_INSET[1]), 3)
        roof = round(row["Camera_BackMirror1"][1] + 0.12, 3)
        s = STYLES[style]
        out["Meshes/Car/" + name] = car_mesh(style, w, length, roof, paint)
        hl = length / 2
        axles = [(hl - s["over"][0], FRONT), (-hl + s["over"][1], REAR)]
        radii.add(s["wheel"])
        out["Prefabs/InGame/Object/" + name] = template(name, "Meshes/Car/" + name, w, length, roof, s["clear"],
                                                       s["top"], axles, s["wheel"])
    return radii


# Buses and trucks: (kind, colour, length)
BUSES = [
    ("city", "#3aa0ff", 10.5), ("city", "#3ecf6e", 10.5), ("city", "#ff4d4d", 10.5), ("city", "#ffc93c", 10.5),
    ("city", "#5ad1c8", 11.0), ("city", "#9b59b6", 11.0), ("city", "#ff8c42", 11.0), ("city", "#eef2f5", 11.0),
    ("coach", "#1f3a5f", 12.0), ("coach", "#c0392b", 12.0), ("coach", "#eef2f5", 12.0), ("coach", "#2e86de", 12.0),
    ("truck", "#e8543f", 9.0), ("truck", "#3d7a5a", 9.0), ("truck", "#4b6b8a", 10.0), ("truck", "#d9a520", 10.0),
]


def bus_mesh(kind, w, length, height, paint):
    hl = length / 2
    clear = 0.35
    parts = []
    if kind == "truck":
        cab_len = 2.2
        cab_top = 2.6
        parts.append(rbox([w, cab_top - clear, cab_len], [0, (cab_top + clear) / 2, hl - cab_len / 2], paint, 0.2))
        parts.append(rbox([w - 0.1, 0.7, 0.2], [0, cab_top - 0.6, hl - 0.02], GLASS, 0.06, 1))
        for s in (-1, 1):
            parts.append(box([0.04, 0.6, 1.0], [s * (w / 2 + 0.005), cab_top - 0.6, hl - 0.9], GLASS))
        box_len = length - cab_len - 0.25
        parts.append(rbox([w + 0.04, height - 0.9, box_len], [0, 0.9 + (height - 0.9) / 2, -hl + box_len / 2],
                          "#f4f4f0", 0.12))
        parts.append(box([w + 0.06, 0.35, box_len - 0.4], [0, 1.6, -hl + box_len / 2], paint))
        parts.append(box([w - 0.3, 0.3, length - 0.4], [0, 0.75, -0.1], TRIM))
    else:
        skirt = 1.2 if kind == "city" else 1.45
        parts.append(rbox([w, skirt - clear + 0.1, length], [0, (skirt + clear) / 2, 0], paint, 0.18))
        band = height - skirt - 0.45
        parts.append(rbox([w - 0.06, band + 0.1, length - 0.1], [0, skirt + band / 2, 0], GLASS, 0.16))
        parts.append(rbox([w, 0.45, length], [0, height - 0.225, 0], paint, 0.18))
        parts.append(box([w - 0.2, 0.14, 0.5], [0, height + 0.07, -hl + 1.4], "#c9c9c9"))
        # door bays on the right side, kerb side
        for z in ((hl - 1.2, -0.6) if kind == "city" else (hl - 1.2,)):
            parts.append(box([0.04, skirt + band - 0.4, 1.0], [w / 2 + 0.005, 0.35 + (skirt + band - 0.4) / 2, z], GLASS))
    parts += bumpers(w, length, clear)
    parts += lamps_in_body(w, length, 1.1)
    return {"parts": parts}


def buses(out):
    radius = 0.5
    w = 2.5
    for i, (kind, paint, length) in enumerate(BUSES, start=1):
        name = "Bus_%02d" % i
        height = 3.1 if kind == "city" else (3.4 if kind == "coach" else 3.3)
        out["Meshes/Car/" + name] = bus_mesh(kind, w, length, height, paint)
        hl = length / 2
        if kind == "coach":
            axles = [(hl - 2.6, FRONT), (-hl + 2.9, REAR), (-hl + 1.7, REAR1)]
        elif kind == "truck":
            axles = [(hl - 1.3, FRONT), (-hl + 2.2, REAR)]
            if length > 9.5:
                axles.append((-hl + 1.0, REAR1))
        else:
            axles = [(hl - 2.5, FRONT), (-hl + 2.8, REAR)]
        out["Prefabs/InGame/Object/" + name] = template(name, "Meshes/Car/" + name, w, length, height, 0.35, 1.1,
                                                       axles, radius)
    return {radius}


def shared(out, radii):
    for r in radii:
        out["Meshes/Car/Wheel_%d" % round(r * 100)] = wheel_mesh(r)
    out["Meshes/Car/Lamp_Brake"] = {"primitive": "box", "size": [0.3, 0.14, 0.04], "color": "#ffffff"}
    out["Meshes/Car/Lamp_Indicator"] = {"primitive": "box", "size": [0.1, 0.1, 0.04], "color": "#ffffff"}
    out["Materials/Car_Paint"] = {"shader": "Lit", "color": "#ffffff", "vertexColors": True}
    out["Materials/Car_Lamp_Brake"] = {"shader": "Unlit", "color": "#ff2a2a", "vertexColors": False}
    out["Materials/Car_Lamp_Indicator"] = {"shader": "Unlit", "color": "#ffb020", "vertexColors": False}
    # the opponent's see-through car: light blue at 45 % opacity
    out["Materials/Bus_Ghost"] = {"shader": "Lit", "color": "#7fd4ff73", "transparent": True, "vertexColors": False}


WHEEL_NAMES = ["Wheel_Front_L", "Wheel_Front_R", "Wheel_Rear_L", "Wheel_Rear_R",
               "Wheel_Rear_L1", "Wheel_Rear_R1", "Wheel_Rear_L2", "Wheel_Rear_R2"]
SOUNDS = [("AudioClip Template", None), ("Engine", "Sounds/Car/Engine"), ("Engine Turbo", "Sounds/Car/EngineTurbo"),
          ("Transmission", "Sounds/Car/Transmission"), ("Tire Skid", "Sounds/Car/TireSkid"),
          ("Tire Offroad", "Sounds/Car/TireOffroad"), ("Hard Body Drag", "Sounds/Car/HardBodyDrag"),
          ("Soft Body Drag", "Sounds/Car/SoftBodyDrag"), ("Wind", "Sounds/Car/Wind")]


def mirror(name, texture, pos, euler, near=0.1):
    """A mirror camera drawing into its texture, flipped as a mirror shows the world."""
    return {"name": name, "transform": {"position": pos, "euler": euler}, "components": [
        {"type": "Camera", "fieldOfView": 38, "nearClipPlane": near, "farClipPlane": 150, "depth": -1,
         "targetTexture": texture},
        {"type": "MirrorFlipCamera", "flipHorizontal": True}]}


def player_rig(out, table):
    """The player's car before its model is dressed on: the controller with every car's mass, body,
    wheel colliders (moved onto the model's wheels and switched on by the car set-up), parking probes,
    mirror cameras, the engine sound sources and the chase camera's target. Placements are the first
    car's; the set-up sets them per car."""
    row = table["Car_Compact1"]
    for name in ("Mirror_Left", "Mirror_Right", "Mirror_Back"):
        out["Textures/" + name] = {"kind": "renderTexture", "width": 256, "height": 128}
    wheels = [{"name": n, "active": False, "components": [
        {"type": "WheelCollider", "radius": 0.33, "suspensionDistance": 0.2}]} for n in WHEEL_NAMES]
    probes = [{"name": "Probe%d" % (k + 1), "transform": {"position": row["ParkingAreaList%d" % (k + 1)]},
               "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.2, 0.2, 0.2]}]}
              for k in range(4)]
    # The rear mirror starts past the car's own tail.
    cameras = [mirror("LeftCamera", "Textures/Mirror_Left", row["Camera_LeftMirror1"], row["Camera_LeftMirror2"]),
               mirror("RightCamera", "Textures/Mirror_Right", row["Camera_RightMirror1"], row["Camera_RightMirror2"]),
               mirror("BackCamera", "Textures/Mirror_Back", row["Camera_BackMirror1"], row["Camera_BackMirror2"],
                      near=3.0)]
    sources = []
    for name, clip in SOUNDS:
        fields = {"type": "AudioSource", "loop": clip is not None, "playOnAwake": False}
        if clip:
            fields["clip"] = clip
        sources.append({"name": name, "components": [fields]})
    out["Prefabs/InGame/Player/PlayerCar"] = {
        "name": "PlayerCar", "layer": "Player",
        "components": [
            {"type": "Rigidbody", "mass": 1100, "centerOfMass": [0, -1, 0], "collisionDetectionMode": 1},
            {"type": "PlayerController", "carMasses": [mass for _style, _paint, mass in CARS.values()]},
            # Steering narrows to 5 degrees by 15 units per second; off the accelerator the engine
            # holds the car back at about 0.7 m/s^2.
            {"type": "VehicleController", "enabled": False, "highSpeedSteerAngle": 5, "steerNarrowSpeed": 15,
             "engineBraking": 0.14},
            {"type": "VehicleAudio"},
        ],
        "children": [
            {"name": "Body", "children": [
                {"name": "Wheel Colliders", "children": wheels},
                {"name": "Car_Collider", "children": probes},
                {"name": "CameraRoot", "children": cameras},
            ]},
            {"name": "EngineAudio", "children": sources},
            {"name": "MainCameraPivot", "children": [{"name": "MainCameraTarget"}]},
        ],
    }


def outputs(assets):
    with open(os.path.join(assets, TABLE), encoding="utf-8") as f:
        table = json.load(f)
    out = {}
    shared(out, player_cars(out, table) | buses(out))
    player_rig(out, table)
    return out


if __name__ == "__main__":
    assetkit.run(__doc__, outputs, dumps=lambda value: json.dumps(value, indent=1))
