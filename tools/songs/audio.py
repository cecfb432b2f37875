"""Runs sox and espeak-ng, and caches every rendered piece by what it is, so repeats cost nothing."""

import hashlib
import os
import subprocess

RATE = 48000
# Pieces are 32-bit float so that stacking parts never clips before the final normalisation.
PIECE = ["-r", str(RATE), "-c", "1", "-e", "floating-point", "-b", "32"]


class ToolError(RuntimeError):
    pass


def run(cmd):
    try:
        done = subprocess.run(cmd, capture_output=True, text=True)
    except FileNotFoundError:
        raise ToolError(f"{cmd[0]} is not installed") from None
    if done.returncode != 0:
        raise ToolError(f"{cmd[0]} failed ({' '.join(cmd)}): {done.stderr.strip()}")
    return done.stdout


def sox(*args):
    # -R seeds sox's noise and the Ogg serial number: the same script writes the same bytes.
    return run(["sox", "-R", "-V1", *map(str, args)])


def samples(seconds):
    return max(1, round(seconds * RATE))


class Cache:
    """Files in a work folder named after the hash of the recipe that made them."""

    def __init__(self, work_dir):
        self.work_dir = work_dir
        os.makedirs(work_dir, exist_ok=True)

    def path(self, recipe):
        digest = hashlib.sha1(repr(recipe).encode()).hexdigest()[:16]
        return os.path.join(self.work_dir, digest + ".wav")

    def get(self, recipe, make):
        out = self.path(recipe)
        if not os.path.exists(out):
            tmp = out + ".part.wav"
            make(tmp)
            os.replace(tmp, out)
        return out

    def silence(self, n):
        return self.get(("silence", n), lambda out: sox("-n", *PIECE, out, "trim", "0", f"{n}s"))

    def synth(self, effects, n):
        """A synthesised sound cut or padded to exactly n samples, with a short fade where it is cut."""
        recipe = ("synth", tuple(map(str, effects)), n)
        fade = min(480, n // 4)
        return self.get(recipe, lambda out: sox("-n", *PIECE, out, *effects, "pad", "0", f"{n}s",
                                                "trim", "0", f"{n}s", "fade", "q", "0", f"{n}s", f"{fade}s"))

    def concat(self, files):
        if len(files) == 1:
            return files[0]
        return self.get(("concat", tuple(files)), lambda out: sox(*files, *PIECE, out))
