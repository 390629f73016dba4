#!/usr/bin/env python3
"""Writes the road content into assets/: shared materials, every road piece of road levels 2, 3
and 4 with its mesh, the parking bay and lot layouts, and the roadside building sets.

    python3 tools/content/gen_content.py [--assets DIR]

The output depends on nothing but this code, so running it again gives the same files.
"""

import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import assetkit  # noqa: E402
from assetkit import LEVELS  # noqa: E402
from buildings import dress_piece, dressing_piece, set_json  # noqa: E402
from palette import MATERIALS  # noqa: E402
from parking import bay_meshes, bay_template, check_layout, layout_template, layouts  # noqa: E402
from roads import KINDS, build_piece, road_end_mesh, road_end_template  # noqa: E402

# Building prefix and variant count for each set of road pieces that shares one.
BUILDING_SETS = [("_A1_B", 4), ("_A2_B", 4), ("_A3_B", 4), ("_A4_B", 4), ("_B1_B", 4), ("_B2_B", 4), ("_B3_B", 1),
                 ("_B4_B", 1), ("_C1_B", 4), ("_C2_B", 4), ("_C3_B", 1), ("_D_B", 4), ("_F1_L_B", 4),
                 ("_F1_R_B", 4)]


def outputs(_assets):
    for name, material in MATERIALS.items():
        yield "Materials/" + name, material

    for level in LEVELS:
        for kind in KINDS:
            piece = build_piece(level, kind)
            yield "Meshes/Road/" + piece.name, piece.mesh_json()
            yield "Prefabs/InGame/Plane/" + piece.name, piece.template_json()
    yield "Meshes/Road/RoadEnd", road_end_mesh()
    yield "Prefabs/InGame/Plane/RoadEnd", road_end_template()

    yield from bay_meshes().items()
    yield "Prefabs/InGame/Plane/ParkingBay", bay_template()
    for name, bays in layouts().items():
        check_layout(name, bays)
        yield "Prefabs/InGame/Plane/" + name, layout_template(name, bays)

    for level in LEVELS:
        for prefix, variants in BUILDING_SETS:
            piece = dressing_piece(level, prefix)
            for variant in range(1, variants + 1):
                name = f"{level}{prefix}{variant}"
                mesh, template = set_json(dress_piece(name, piece, variant, mixed=variants == 1))
                yield "Meshes/Building/" + name, mesh
                yield "Prefabs/InGame/Building/" + name, template


if __name__ == "__main__":
    assetkit.run(__doc__, outputs)
