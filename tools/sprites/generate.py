"""Draws every sprite of the game into content/sprites: python3 generate.py [OUT_DIR] [MODULE...]."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import arrows  # noqa: E402
import backdrop  # noqa: E402
import characters  # noqa: E402
import icons  # noqa: E402
import labels  # noqa: E402
import props  # noqa: E402
import ui  # noqa: E402

MODULES = {"arrows": arrows, "labels": labels, "ui": ui, "icons": icons, "backdrop": backdrop,
           "characters": characters, "props": props}


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "sprites")
    wanted = sys.argv[2:] or list(MODULES)
    os.makedirs(out_dir, exist_ok=True)
    for name in wanted:
        if name not in MODULES:
            sys.exit(f"sprites: unknown module '{name}' (known: {', '.join(MODULES)})")
        MODULES[name].generate(out_dir)
        print(f"sprites: drew {name}")


if __name__ == "__main__":
    main()
