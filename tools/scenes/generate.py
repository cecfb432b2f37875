"""Writes the authored scenes and templates into content/: python3 generate.py [CONTENT_DIR]."""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import demo  # noqa: E402
import round as single  # noqa: E402
import round2p as double  # noqa: E402

SCENES = {"Round": single, "Round2p": double, "Demo": demo}


def write(path, data):
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content")
    for name, module in SCENES.items():
        write(os.path.join(content, "scenes", name + ".json"), module.scene())
        for prefab, data in module.resources().items():
            write(os.path.join(content, "resources", prefab + ".prefab.json"), data)
        for asset, data in getattr(module, "assets", dict)().items():
            write(os.path.join(content, "resources", asset + ".json"), data)
        print(f"scenes: wrote {name}")


if __name__ == "__main__":
    main()
