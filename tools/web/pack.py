#!/usr/bin/env python3
"""Splits the game's content for the web build: pack.py CONTENT BOOT SITE

The page's first frame needs only what the first scenes use (FIRST_SCENES and every template
and asset they name), which goes to BOOT, the folder the build packs into lumbra.data. Every
other image, and every song, goes beside the page in SITE/content, fetched by the game when it
first needs it: a scene's images before the scene loads, a song when its entry is picked.
BOOT/remote.json lists those files (size and version, the start of their SHA-256) and, for each
scene, the images it needs of them.

On the way, images are quantized to a 256-colour palette (pngquant) and the fonts cut down to
the scripts the game draws in its own fonts (Latin, Greek, Cyrillic, Hebrew, Arabic,
punctuation and symbols; fontTools), which leaves a first visit a third of the bytes. A file is
made again only when its source is newer.
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

FIRST_SCENES = ("Boot", "MHome")
# Fetched only when asked for by name (a song's tracks, the fallback font), never with a scene.
ON_DEMAND = ("songs/", "fonts/fallback.ttf")
# The fallback font for the characters the game's fonts lack, unless the content has its own:
# Debian's fonts-wqy-microhei cut down to the texts of the game and the common characters of
# Chinese (GB 2312's first level), Japanese (kana, JIS X 0208's first level) and Korean (the
# syllables of KS X 1001).
FALLBACK = "fonts/fallback.ttf"
FALLBACK_SOURCE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
FALLBACK_UNICODES = "U+0020-007E,U+00A0-00FF,U+2000-206F,U+3000-30FF,U+3130-318F,U+FF00-FFEF"
# What the game's own fonts keep on the web: the scripts of its texts and of most players'
# song names, Hebrew and Arabic (with its presentation forms) among them as on the desktop.
# Characters outside go to the fallback font.
FONT_UNICODES = ("U+0020-007E,U+00A0-024F,U+0300-036F,U+0370-03FF,U+0400-04FF,U+0590-05FF,"
                 "U+0600-06FF,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,"
                 "U+2200-22FF,U+2500-25FF,U+2600-26FF,U+2700-27BF,U+FB1D-FB4F,U+FB50-FDFF,"
                 "U+FE70-FEFF")


def fail(message):
    sys.exit(f"pack: {message}")


def texts(value):
    """Every string in a JSON document."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from texts(item)
    elif isinstance(value, list):
        for item in value:
            yield from texts(item)


def read_json(path):
    try:
        with open(path, encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError) as error:
        fail(f"{path}: {error}")


def named_files(content, scene):
    """The content files a scene needs: those it names, and those its templates and assets name."""
    found, seen = set(), set()
    pending = [f"scenes/{scene}.json"]
    while pending:
        relative = pending.pop()
        if relative in seen:
            continue
        seen.add(relative)
        found.add(relative)
        if not relative.endswith(".json"):
            continue
        for text in texts(read_json(os.path.join(content, relative))):
            candidates = [text, f"resources/{text}.json"]
            if text.startswith("prefab:"):
                candidates.append(f"resources/{text[7:]}.prefab.json")
            for candidate in candidates:
                if re.fullmatch(r"[\w./-]+", candidate) and os.path.isfile(os.path.join(content, candidate)):
                    pending.append(candidate)
    return found


def stale(source, target):
    return not os.path.exists(target) or os.path.getmtime(source) > os.path.getmtime(target)


def make(source, target, relative):
    """The file as the page ships it, at target."""
    if not stale(source, target):
        return
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if relative.endswith(".png"):
        # pngquant leaves no file (status 98/99) when the palette would lose too much.
        subprocess.run(["pngquant", "--quality=70-95", "--speed=3", "--strip", "--force", "--output", target, source],
                       check=False)
        if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source):
            return
    elif relative.endswith(".ttf") and relative.startswith("fonts/DejaVu"):
        subprocess.run([sys.executable, "-m", "fontTools.subset", source, f"--unicodes={FONT_UNICODES}",
                        "--layout-features=*", "--no-hinting", f"--output-file={target}"],
                       check=True, stderr=subprocess.DEVNULL)
        return
    shutil.copyfile(source, target)


def common_cjk():
    found = set()
    for code in range(0x4E00, 0xA000):
        for codec, first in (("gb2312", range(0xB0, 0xD8)), ("shift_jis", range(0x88, 0x99))):
            try:
                encoded = chr(code).encode(codec)
            except UnicodeEncodeError:
                continue
            if len(encoded) == 2 and encoded[0] in first:
                found.add(chr(code))
    for code in range(0xAC00, 0xD7A4):
        try:
            if len(chr(code).encode("euc_kr")) == 2:
                found.add(chr(code))
        except UnicodeEncodeError:
            pass
    return found


def make_fallback(content, target):
    if not os.path.isfile(FALLBACK_SOURCE):
        fail(f"{FALLBACK_SOURCE} is missing (Debian's fonts-wqy-microhei; scripts/web build installs it)")
    if not (stale(FALLBACK_SOURCE, target) or stale(__file__, target)):
        return
    own = {c for folder, _, names in os.walk(content) for name in names if name.endswith(".json")
           for text in texts(read_json(os.path.join(folder, name))) for c in text if ord(c) >= 0x2E80}
    os.makedirs(os.path.dirname(target), exist_ok=True)
    listed = target + ".characters"
    with open(listed, "w", encoding="utf-8") as file:
        file.write("".join(sorted(common_cjk() | own)))
    subprocess.run([sys.executable, "-m", "fontTools.subset", FALLBACK_SOURCE, "--font-number=0", f"--text-file={listed}",
                    f"--unicodes={FALLBACK_UNICODES}", "--layout-features=*", "--no-hinting", f"--output-file={target}"],
                   check=True, stderr=subprocess.DEVNULL)
    os.remove(listed)


def version(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()[:12]


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: pack.py CONTENT BOOT SITE")
    content, boot, site = sys.argv[1:]
    for tool in ("pngquant",):
        if not shutil.which(tool):
            fail(f"{tool} is missing (scripts/web build installs it)")
    try:
        import fontTools  # noqa: F401
    except ImportError:
        fail(f"{sys.executable} has no fontTools (Debian's python3-fonttools)")
    build = read_json(os.path.join(content, "scenes/build.json"))
    scenes = build.get("scenes", []) if isinstance(build, dict) else []
    for scene in FIRST_SCENES:
        if scene not in scenes:
            fail(f"{content}/scenes/build.json: the first scene {scene} is not in the build list")
    first = set().union(*(named_files(content, scene) for scene in FIRST_SCENES))
    every = []
    for folder, _, names in os.walk(content):
        every += [os.path.relpath(os.path.join(folder, name), content) for name in names]
    # Everything small goes along: settings, scenes, templates, fonts, the short sounds.
    remote = sorted(f for f in every if f not in first and (f.endswith(".png") or f.startswith(ON_DEMAND)))
    remote_dir = os.path.join(site, "content")
    for relative in every:
        target = os.path.join(remote_dir if relative in remote else boot, relative)
        make(os.path.join(content, relative), target, relative)
    if FALLBACK not in every:
        make_fallback(content, os.path.join(remote_dir, FALLBACK))
        remote.append(FALLBACK)
    # Left from an earlier split.
    for root, keep in ((boot, set(every) - set(remote)), (remote_dir, set(remote))):
        for folder, _, names in os.walk(root):
            for name in names:
                relative = os.path.relpath(os.path.join(folder, name), root)
                # The compressed copies scripts/web makes of a file kept stay beside it.
                base = re.sub(r"\.(gz|br)$", "", relative)
                if base not in keep and relative != "remote.json":
                    os.remove(os.path.join(folder, name))
    listing = {
        "files": {f: {"size": os.path.getsize(os.path.join(remote_dir, f)), "version": version(os.path.join(remote_dir, f))}
                  for f in remote},
        "scenes": {scene: sorted(f for f in named_files(content, scene) if f in remote and not f.startswith(ON_DEMAND))
                   for scene in scenes},
    }
    text = json.dumps(listing, indent=1, sort_keys=True) + "\n"
    path = os.path.join(boot, "remote.json")
    if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
    size = lambda root, files: sum(os.path.getsize(os.path.join(root, f)) for f in files)
    kept = set(every) - set(remote)
    print(f"pack: {len(kept)} files ({size(boot, kept)} bytes) for the first frame, "
          f"{len(remote)} ({size(remote_dir, remote)} bytes) fetched when needed")


if __name__ == "__main__":
    main()
