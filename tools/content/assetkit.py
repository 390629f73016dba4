"""What the content generators share: running one (its --assets option, writing every output as a
JSON resource), the road levels, and the builders of mesh parts and components.

A generator script starts with `sys.dont_write_bytecode = True` before its imports, keeping the
source folder clean, and ends with `assetkit.run(__doc__, outputs)`.
"""

import argparse
import os

import jsonout

LEVELS = (2, 3, 4)
LIT = "Materials/Building"  # lit, vertex colours


def run(doc, outputs, dumps=jsonout.dumps):
    """Writes what `outputs(assets)` gives, (resource path, JSON value) pairs or a dictionary of them,
    under the assets folder (--assets, by default the repository's) and says how many files it wrote."""
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--assets", default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    assets = parser.parse_args().assets
    produced = outputs(assets)
    count = 0
    for resource, value in produced.items() if isinstance(produced, dict) else produced:
        path = os.path.join(assets, resource + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(dumps(value) + "\n")
        count += 1
    print(f"wrote {count} files under {assets}")


def shape(primitive, **fields):
    """A mesh part; fields keep their order, tuples become lists and None leaves a field out."""
    part = {"primitive": primitive}
    for key, value in fields.items():
        if value is not None:
            part[key] = list(value) if isinstance(value, tuple) else value
    return part


def box(size, position, color, euler=None):
    return shape("box", size=size, position=position, color=color, euler=euler)


def renderer(mesh, material=LIT):
    return {"type": "MeshRenderer", "mesh": mesh, "material": material}


def trigger_box(center, size):
    return {"type": "BoxCollider", "isTrigger": True, "center": list(center), "size": list(size)}
