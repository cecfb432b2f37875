"""A song as bars of sixteenth-note steps, with tracks of timed events, rendered to a mixed track by sox."""

import shlex
from dataclasses import dataclass, field

from audio import PIECE, RATE, sox

STEPS_PER_BAR = 16


@dataclass
class Track:
    name: str
    gain_db: float = 0.0
    pan: float = 0.0                 # -1 left .. 1 right
    effects: tuple = ()              # applied to the whole track after it is assembled
    events: dict = field(default_factory=dict)   # bar -> [(step, length in steps, piece recipe)]


class Arrangement:
    def __init__(self, bpm, bars):
        step = RATE * 60 / bpm / 4
        if abs(step - round(step)) > 1e-9:
            raise ValueError(f"{bpm} BPM does not give a whole number of samples per step at {RATE} Hz")
        self.bpm, self.bars, self.step = bpm, bars, round(step)
        self.tracks = {}

    @property
    def total_samples(self):
        return self.bars * STEPS_PER_BAR * self.step

    def seconds(self, steps):
        return steps * self.step / RATE

    def track(self, name, **kwargs):
        if name not in self.tracks:
            self.tracks[name] = Track(name, **kwargs)
        return self.tracks[name]

    def add(self, track, bar, step, length, recipe):
        if not 0 <= bar < self.bars or not 0 <= step < STEPS_PER_BAR:
            raise ValueError(f"event outside the song: bar {bar}, step {step}")
        self.tracks[track].events.setdefault(bar, []).append((step, length, recipe))

    def render_track(self, track, make_piece, cache):
        """Lays the track's pieces end to end; a note may ring into the next bar until the next event cuts it."""
        events = sorted((bar * STEPS_PER_BAR + step, length, recipe)
                        for bar, evs in track.events.items() for step, length, recipe in evs)
        last = self.bars * STEPS_PER_BAR
        pieces, at = [], 0
        for i, (start, length, recipe) in enumerate(events):
            end = min(start + length, last, events[i + 1][0] if i + 1 < len(events) else last)
            if end <= start:
                continue
            if start > at:
                pieces.append(cache.silence((start - at) * self.step))
            pieces.append(make_piece(recipe, (end - start) * self.step))
            at = end
        if at < last:
            pieces.append(cache.silence((last - at) * self.step))
        # sox holds every input open at once, so long tracks are joined in groups.
        while len(pieces) > 1:
            pieces = [cache.concat(pieces[i:i + 64]) for i in range(0, len(pieces), 64)]
        raw = pieces[0]
        n = self.total_samples
        return cache.get(("track", raw, track.effects, n),
                         lambda out: sox(raw, *PIECE, out, *track.effects, "trim", "0", f"{n}s", "pad", "0", f"{n}s",
                                         "trim", "0", f"{n}s"))

    def mix_stereo(self, rendered, out_path, quality, fade_out=1.6):
        """Pans each mono track, mixes, normalises and fades both ends, then encodes Ogg Vorbis."""
        inputs = []
        for track, path in rendered:
            gain = 10 ** (track.gain_db / 20)
            left, right = gain * min(1.0, 1 - track.pan), gain * min(1.0, 1 + track.pan)
            inputs += ["-v", "1", f"|sox -R -V1 {shlex.quote(path)} -p remix 1v{left:.3f} 1v{right:.3f}"]
        n = self.total_samples
        sox("-m", *inputs, "-C", str(quality), out_path, "norm", "-2",
            "fade", "q", "0.03", f"{n}s", str(fade_out), "trim", "0", f"{n}s")

    def encode_mono(self, path, out_path, quality, fade_out=1.0, peak_db=-3):
        n = self.total_samples
        sox(path, "-r", str(RATE), "-c", "1", "-C", str(quality), out_path, "norm", str(peak_db),
            "fade", "q", "0.03", f"{n}s", str(fade_out), "trim", "0", f"{n}s")
