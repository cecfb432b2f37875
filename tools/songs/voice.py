"""Sung syllables: espeak-ng speaks each word at a steady pitch, sox tunes it to the melody and fits it to its note."""

import math
import struct
import subprocess

from audio import PIECE, RATE, run, sox

# Each singer is an espeak-ng voice raised so that the melody needs only small pitch shifts.
SINGERS = {
    "girl": {"voice": "en-us+f3", "pitch": 80, "octave": 0, "nominal_hz": 250.0},
    "boy": {"voice": "en-us+m3", "pitch": 80, "octave": -12, "nominal_hz": 128.0},
}


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def length_samples(path):
    return int(run(["sox", "--i", "-s", path]).strip())


def fundamental(path, fallback):
    """Pitch of the middle of a syllable, by autocorrelation of 80 ms at 16 kHz."""
    total = length_samples(path) / RATE
    if total < 0.12:
        return fallback
    raw = subprocess.run(["sox", path, "-t", "s16", "-r", "16000", "-c", "1", "-", "trim",
                          f"{total / 2 - 0.04:.4f}", "0.08"], capture_output=True, check=True).stdout
    x = struct.unpack(f"<{len(raw) // 2}h", raw)
    if sum(v * v for v in x) < len(x) * 500 ** 2:
        return fallback
    lags = range(16000 // 500, 16000 // 70)
    corr = [sum(x[i] * x[i + lag] for i in range(len(x) - lag)) / (len(x) - lag) for lag in lags]
    best = max(corr)
    if best <= 0:
        return fallback
    # The shortest lag that nearly matches the best one is the period; longer ones are its multiples.
    for k in range(1, len(corr) - 1):
        if corr[k] >= 0.85 * best and corr[k] >= corr[k - 1] and corr[k] >= corr[k + 1]:
            return 16000 / lags[k]
    return 16000 / lags[corr.index(best)]


class Choir:
    def __init__(self, cache):
        self.cache = cache
        self.pitches = {}

    def spoken(self, word, singer):
        s = SINGERS[singer]
        ssml = f'<speak><prosody range="x-low">{word}</prosody></speak>'

        def speak(out):
            raw = out + ".espeak.wav"
            run(["espeak-ng", "-m", "-v", s["voice"], "-p", str(s["pitch"]), "-s", "110", "-w", raw, ssml])
            # Cut the silence espeak leaves around a word, so the syllable lands on its beat.
            sox(raw, *PIECE, out, "silence", "1", "0.01", "0.6%", "reverse", "silence", "1", "0.01", "0.6%", "reverse")

        path = self.cache.get(("spoken", word, singer), speak)
        if path not in self.pitches:
            self.pitches[path] = fundamental(path, s["nominal_hz"])
        return path

    def piece(self, recipe, n):
        """recipe = ("sing", word, singer, midi): the word on that note, fitted into n samples."""
        _, word, singer, midi = recipe
        spoken = self.spoken(word, singer)
        target = hz(midi + SINGERS[singer]["octave"])
        cents = 1200 * math.log2(target / self.pitches[spoken])
        natural = length_samples(spoken)
        wanted = min(n * 0.92, max(natural * 0.8, n * 0.7))
        stretch = min(1.6, max(0.55, natural / wanted))
        sung = n / RATE
        fade = min(0.12, sung * 0.3)

        effects = ["tempo", "-s", f"{stretch:.3f}", "pitch", f"{cents:.0f}",
                   # pitch works by changing the rate; bring it back before counting samples.
                   "rate", str(RATE), "fade", "q", "0.008", f"{min(sung, natural / stretch / RATE):.4f}", f"{fade:.4f}",
                   "pad", "0", f"{n}s", "trim", "0", f"{n}s"]
        return self.cache.get(("sung", spoken, tuple(effects)), lambda out: sox(spoken, *PIECE, out, *effects))
