"""Checks that the README's list of the scenes `--scene` opens is the build list the generator
writes into content/scenes/build.json, in its order with its indexes: python3 build_list.py SOURCE_DIR."""

import json
import os
import re
import sys

INTRO = "- `--scene` opens a scene of the build list"


def listed(readme):
    """The (name, index) pairs of the README's item that starts with INTRO, up to the next item."""
    text = readme.split(INTRO, 1)
    if len(text) < 2:
        return None
    item = re.split(r"\n- ", text[1], maxsplit=1)[0]
    return [(name, int(index)) for name, index in re.findall(r"`(\w+)` \((\d+)", item)]


def main():
    source = sys.argv[1]
    with open(os.path.join(source, "content", "scenes", "build.json")) as built:
        scenes = json.load(built)["scenes"]
    with open(os.path.join(source, "README.md")) as readme:
        found = listed(readme.read())
    expected = [(name, index) for index, name in enumerate(scenes)]
    if found is None:
        print(f"content_build_list: README.md has no item starting \"{INTRO}\"")
        return 1
    if found != expected:
        print("content_build_list: README.md lists " + ", ".join(f"{n} ({i})" for n, i in found))
        print("content_build_list: content/scenes/build.json holds " + ", ".join(f"{n} ({i})" for n, i in expected))
        return 1
    print("content_build_list: the README lists the build list")
    return 0


if __name__ == "__main__":
    sys.exit(main())
