#!/usr/bin/env bash
# Synthesises the game's sound effects with sox into content/sounds, or the folder given: tools/sounds.sh [OUT_DIR].
# Every sound starts and ends on a short fade so that no click is heard when it is cut in or out.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/content/sounds}
command -v sox >/dev/null || { echo "sounds: sox is missing (install sox and libsox-fmt-base)" >&2; exit 1; }
mkdir -p "$out"

# -R seeds sox's random generators and the Ogg stream serial, so the files repeat byte for byte.
# encode NAME INPUT... -- EFFECT...
encode() {
  local name=$1 inputs=()
  shift
  while [ "$1" != -- ]; do inputs+=("$1"); shift; done
  shift
  sox -R "${inputs[@]}" -r 48000 -c 1 -C 5 "$out/$name.ogg" "$@"
}

# A lane tap: a short pluck with a quieter pluck an octave up for sparkle; the four lanes spell a C major chord.
lane() {
  local name=$1 note=$2 octave=$3
  encode "$name" "|$(printf '%q ' sox -R -n -r 48000 -p synth 0.42 pluck "$note" 0 0 60 pluck "$octave" 0 0 40 remix 1v0.75,2v0.3)" -- \
    gain -6 highpass 120 lowpass 6000 fade q 0.004 0.42 0.18 gain -n -4
}
lane left C5 C6
lane up E5 E6
lane down G5 G6
lane right C6 C7

# The button: a soft upward blip, low-passed so it never stabs.
encode button "|$(printf '%q ' sox -R -n -r 48000 -p synth 0.12 sine 660:990 sine 1320:1980 remix 1v0.8,2v0.15)" -- \
  gain -6 lowpass 3000 fade q 0.006 0.12 0.08 gain -n -8

# The calibration's click: a short woodblock-like tick whose attack marks the beat to the millisecond.
encode click "|$(printf '%q ' sox -R -n -r 48000 -p synth 0.05 sine 1800 sine 3600 remix 1v0.8,2v0.25)" -- \
  gain -6 fade q 0.0005 0.05 0.04 gain -n -3

# Victory: a C major arpeggio whose notes stack into a shimmering chord, plucks doubled by a soft square.
arp_delays="0 0.08 0.16 0.24 0.32"
encode victory -m \
  "|$(printf '%q ' sox -R -n -r 48000 -p synth 1.05 pluck C5 pluck E5 pluck G5 pluck C6 pluck E6 delay $arp_delays remix -)" \
  "|$(printf '%q ' sox -R -n -r 48000 -p synth 1.05 square C5 square E5 square G5 square C6 square E6 delay $arp_delays remix - gain -12 lowpass 2500 tremolo 7 40)" -- \
  gain -6 lowpass 7000 fade q 0.004 1.05 0.45 gain -n -2

# Lose: three falling steps, the last one sagging down in pitch.
step() { printf '%q ' sox -R -n -r 48000 -p synth "$1" triangle "$2" square "$2" remix 1v0.8,2v0.2 gain -4 lowpass 1800 fade q 0.005 -0 "$3"; }
encode lose \
  "|$(step 0.16 G4 0.06)" "|$(step 0.16 E4 0.06)" \
  "|$(printf '%q ' sox -R -n -r 48000 -p synth 0.46 triangle C4/F3 square C4/F3 remix 1v0.8,2v0.2 gain -4 lowpass 1500 tremolo 6 30 fade q 0.005 -0 0.3)" -- \
  gain -6 fade q 0.004 0.78 0.05 gain -n -3

echo "sounds: wrote $out"
