#!/usr/bin/env python3
"""Writes the traffic objects into assets/: the road blocks "4x4block" and "8x4block" (striped
barrier boards on A-frames, cones and warning lamps, one static box collider) and the car-path
templates "CarPath" (plain traffic) and "CarMObject" (mission traffic).

    python3 tools/content/traffic_objects.py [--assets DIR]

The output depends on nothing but this code, so running it again gives the same files.
"""

import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import assetkit  # noqa: E402
from assetkit import LIT, shape  # noqa: E402

STRIPE_RED = "#ff4d4d"
STRIPE_WHITE = "#f4f4f0"
FRAME_GREY = "#7c828c"
CONE_ORANGE = "#ff8a3a"
LAMP_AMBER = "#ffc93c"
BASE_DARK = "#3a3f46"

BOARD_HEIGHTS = (0.55, 0.95)  # centres of the two boards of a barrier
BOARD_SIZE = (0.34, 0.08)  # height, thickness
STRIPE_LENGTH = 0.5
COLLIDER_HEIGHT = 1.3


def box(size, position, colour, euler=(0, 0, 0)):
    """Every barrier part carries its turn, even an unturned one."""
    return shape("box", size=size, position=position, euler=euler, color=colour)


def cylinder(radius, height, position, colour, segments=8):
    return shape("cylinder", radius=radius, height=height, segments=segments, position=position, color=colour)


def barrier(width, z):
    """One barrier across the block at depth z: two boards striped red and white on two A-frames."""
    parts = []
    count = max(2, round(width / STRIPE_LENGTH))
    stripe = width / count
    height, thickness = BOARD_SIZE
    for y in BOARD_HEIGHTS:
        for k in range(count):
            x = -width / 2 + stripe * (k + 0.5)
            colour = STRIPE_RED if k % 2 == 0 else STRIPE_WHITE
            parts.append(box((stripe, height, thickness), (x, y, z), colour))
    for side in (-1, 1):
        x = side * (width / 2 - 0.15)
        for lean in (-12, 12):
            parts.append(box((0.07, 1.2, 0.07), (x, 0.58, z + lean / 100), FRAME_GREY, (lean, 0, 0)))
        parts.append(box((0.14, 0.12, 0.14), (x, 1.2, z), BASE_DARK))
        parts.append(box((0.2, 0.2, 0.12), (x, 1.36, z), LAMP_AMBER))
    return parts


def cone(x, z):
    """A traffic cone from three shrinking rounds and a square foot."""
    return [box((0.42, 0.05, 0.42), (x, 0.025, z), BASE_DARK),
            cylinder(0.17, 0.22, (x, 0.16, z), CONE_ORANGE),
            cylinder(0.12, 0.18, (x, 0.36, z), STRIPE_WHITE),
            cylinder(0.07, 0.2, (x, 0.55, z), CONE_ORANGE)]


def block(width, depth):
    """A lane closure `width` across the road and `depth` along it, centred on its origin."""
    inner = width - 0.4
    parts = barrier(inner, -depth / 2 + 0.3) + barrier(inner, depth / 2 - 0.3)
    cones = max(2, round(width / 2))
    for k in range(cones):
        x = -inner / 2 + inner * (k + 0.5) / cones
        parts += cone(x, 0)
    return {"parts": parts}


def block_template(name, width, depth):
    return {
        "name": name,
        "components": [
            {"type": "MeshRenderer", "mesh": "Meshes/Traffic/" + name, "materials": [LIT]},
            {"type": "BoxCollider", "center": [0, COLLIDER_HEIGHT / 2, 0], "size": [width, COLLIDER_HEIGHT, depth]},
        ],
    }


def car_path_template(name, is_mission):
    # Component order matters: the stage's option layout reads the car path, then the lane, then the
    # way-point edits of the path holder.
    car_path = {"type": "CarPathObject"}
    if is_mission:
        car_path["isMission"] = True
    return {"name": name, "components": [car_path, {"type": "GeneratePath"}, {"type": "PathCreator"}]}


BLOCKS = {"4x4block": (4.0, 4.0), "8x4block": (8.0, 4.0)}


def outputs(_assets):
    for name, (width, depth) in BLOCKS.items():
        yield "Meshes/Traffic/" + name, block(width, depth)
        yield "Prefabs/InGame/Object/" + name, block_template(name, width, depth)
    yield "Prefabs/InGame/Object/CarPath", car_path_template("CarPath", False)
    yield "Prefabs/InGame/MissionObject/CarMObject", car_path_template("CarMObject", True)


if __name__ == "__main__":
    assetkit.run(__doc__, outputs)
