"""Runs the content generators into a temporary folder and compares what they write, byte for
byte, with the committed content: python3 generated.py SOURCE_DIR.

A hand edit of a generated file would be lost at the next generation, and a changed generator
whose output was not committed ships stale content; both fail here with the files named."""

import filecmp
import os
import subprocess
import sys
import tempfile

# Each generator: its command (with {out} for the temporary folder), and the content folders it
# writes, each marked True where the folder holds nothing but that generator's output.
GENERATORS = [
    (["{python}", "tools/scenes/generate.py", "{out}"], {"scenes": True, "resources": False}),
    (["{python}", "tools/sprites/generate.py", "{out}/sprites"], {"sprites": True}),
    (["tools/sounds.sh", "{out}/sounds"], {"sounds": True}),
    (["tools/fonts.sh", "{out}/fonts"], {"fonts": True}),
]


def files(folder):
    return {os.path.relpath(os.path.join(top, name), folder)
            for top, _, names in os.walk(folder) for name in names}


def compare(generated, committed, whole):
    """Lists what differs: changed files, and for a folder that holds only generated files, the
    generated files not committed and the committed ones no generator writes."""
    made, kept = files(generated), files(committed) if os.path.isdir(committed) else set()
    problems = []
    for name in sorted(made):
        if name not in kept:
            problems.append(f"{name}: generated but not committed")
        elif not filecmp.cmp(os.path.join(generated, name), os.path.join(committed, name), shallow=False):
            problems.append(f"{name}: differs from what its generator writes")
    if whole:
        problems += [f"{name}: committed but no generator writes it" for name in sorted(kept - made)]
    return problems


def main():
    source = os.path.abspath(sys.argv[1])
    python = os.environ.get("PYTHON", sys.executable)
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    with tempfile.TemporaryDirectory(prefix="lumbra-content-") as out:
        for folder in ("scenes", "resources"):
            os.makedirs(os.path.join(out, folder))
        # The sprites take the longest: every generator runs at once.
        runs = []
        for command, _ in GENERATORS:
            argv = [part.format(python=python, out=out) for part in command]
            runs.append((argv, subprocess.Popen(argv, cwd=source, env=env, stdout=subprocess.DEVNULL,
                                                stderr=subprocess.PIPE, text=True)))
        failed = False
        for argv, run in runs:
            _, errors = run.communicate()
            if run.returncode != 0:
                print(f"content_generated: {' '.join(argv)} failed ({run.returncode}): {errors.strip()}")
                failed = True
        if failed:
            return 1
        problems = []
        for _, folders in GENERATORS:
            for folder, whole in folders.items():
                problems += [f"content/{folder}/{line}" for line in
                             compare(os.path.join(out, folder), os.path.join(source, "content", folder),
                                     whole)]
    for line in problems:
        print(f"content_generated: {line}")
    if problems:
        print("content_generated: change the generator under tools/ and run it again rather than "
              "editing its output (content/README.md says which tool writes what)")
        return 1
    print("content_generated: every generated file matches its generator")
    return 0


if __name__ == "__main__":
    sys.exit(main())
