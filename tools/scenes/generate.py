"""Writes the authored scenes, their build list and the templates into content/:
python3 generate.py [CONTENT_DIR]."""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import demo  # noqa: E402
import flow  # noqa: E402
import practice  # noqa: E402
import progress  # noqa: E402
import round as single  # noqa: E402
import round2p as double  # noqa: E402
import settings  # noqa: E402

# Each scene's writer, and the modules whose templates and assets go into content/resources.
SCENES = {"Boot": flow.boot, "MHome": flow.home, "Round": single.scene, "Round2p": double.scene,
          "Demo": demo.scene, "Progress": progress.scene, "Settings": settings.scene, "Practice": practice.scene}
RESOURCES = [single, double, demo]


def write(path, data):
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content")
    for name, scene in SCENES.items():
        write(os.path.join(content, "scenes", name + ".json"), scene())
        print(f"scenes: wrote {name}")
    for module in RESOURCES:
        for prefab, data in module.resources().items():
            write(os.path.join(content, "resources", prefab + ".prefab.json"), data)
        for asset, data in getattr(module, "assets", dict)().items():
            write(os.path.join(content, "resources", asset + ".json"), data)
    with open(os.path.join(content, "scenes", "build.json"), "w") as out:
        json.dump({"scenes": flow.BUILD}, out)
        out.write("\n")
    print("scenes: wrote the build list " + ", ".join(flow.BUILD))


if __name__ == "__main__":
    main()
