#!/usr/bin/env python3
"""Writes the page's service worker: worker.py SITE TEMPLATE

SITE/sw.js is TEMPLATE with @KEPT@ replaced by the files the worker keeps and @VERSION@ by the
build's version, the start of the SHA-256 of those files, so that a new build is a new worker. The file is left alone when
it would not change.
"""
import hashlib
import json
import os
import sys

KEPT = ("index.html", "lumbra.js", "lumbra.wasm", "lumbra.data", "lumbra.webmanifest",
        "icons/icon-192.png", "icons/icon-512.png")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: worker.py SITE TEMPLATE")
    site, template = sys.argv[1:]
    digest = hashlib.sha256()
    for name in KEPT:
        try:
            with open(os.path.join(site, name), "rb") as file:
                digest.update(name.encode() + b"\0" + file.read())
        except OSError as error:
            sys.exit(f"worker: {error}")
    with open(template, encoding="utf-8") as file:
        text = file.read().replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@KEPT@", ", ".join(json.dumps(name) for name in KEPT))
    path = os.path.join(site, "sw.js")
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    main()
