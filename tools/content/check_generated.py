#!/usr/bin/env python3
"""Runs every content generator into a scratch folder and compares what it wrote with the
committed assets, byte for byte. Exits 1 and names the files that differ, so an asset edited by
hand (or a generator changed without regenerating) shows up before the next run overwrites it.

    python3 tools/content/check_generated.py
"""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

GENERATORS = ("gen_content", "rule_objects", "traffic_objects", "parking_objects", "cars")
# What the generators read from the assets folder rather than make.
INPUTS = (os.path.join("Json", "parserData", "Car_Table_List.json"),)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = os.path.normpath(os.path.join(here, "..", "..", "assets"))
    differ = []
    with tempfile.TemporaryDirectory(prefix="holm-generated-") as scratch:
        for name in INPUTS:
            os.makedirs(os.path.dirname(os.path.join(scratch, name)), exist_ok=True)
            shutil.copyfile(os.path.join(assets, name), os.path.join(scratch, name))
        for generator in GENERATORS:
            subprocess.run([sys.executable, os.path.join(here, generator + ".py"), "--assets", scratch], check=True,
                           stdout=subprocess.DEVNULL)
        for folder, _dirs, files in os.walk(scratch):
            for file in files:
                written = os.path.join(folder, file)
                name = os.path.relpath(written, scratch)
                committed = os.path.join(assets, name)
                if name not in INPUTS and not (os.path.exists(committed) and filecmp.cmp(written, committed, False)):
                    differ.append(name)
    for name in sorted(differ):
        print(f"differs from its generator: assets/{name}")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
