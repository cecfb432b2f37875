#!/usr/bin/env bash
# Copies the DejaVu Sans faces the game's text uses, with their licence, into content/fonts or the folder given.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
src=/usr/share/fonts/truetype/dejavu
copyright=/usr/share/doc/fonts-dejavu-core/copyright
out=${1:-$root/content/fonts}
for f in "$src/DejaVuSans.ttf" "$src/DejaVuSans-Bold.ttf" "$copyright"; do
  [ -r "$f" ] || { echo "fonts: $f is missing (install fonts-dejavu-core)" >&2; exit 1; }
done
mkdir -p "$out"
install -m 644 "$src/DejaVuSans.ttf" "$src/DejaVuSans-Bold.ttf" "$out/"
# The font licence is the first stanza of Debian's copyright file; the packaging's own GPL stanza is not ours to ship.
awk '/^Files: debian/ { exit } { print }' "$copyright" > "$out/LICENSE"
grep -q '^License: bitstream-vera' "$out/LICENSE" || { echo "fonts: $copyright has no bitstream-vera licence stanza" >&2; exit 1; }
echo "fonts: wrote $out"
