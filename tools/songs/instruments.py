"""Instruments as sox effect chains: each returns the effects that synthesise one hit or note."""


def hz(midi):
    return f"{440.0 * 2 ** ((midi - 69) / 12):.3f}"


def kick():
    return ["synth", "0.34", "sine", "160/44", "fade", "q", "0.002", "0.34", "0.28", "gain", "-1"]


def snare():
    return ["synth", "0.22", "noise", "sine", "210/150", "remix", "1v0.8,2v0.5",
            "highpass", "180", "lowpass", "9000", "fade", "q", "0.001", "0.22", "0.2", "gain", "-6"]


def clap():
    return ["synth", "0.2", "noise", "bandpass", "1400", "1.2q", "echos", "0.9", "0.9", "11", "0.6", "23", "0.4",
            "fade", "q", "0.001", "0.2", "0.18", "gain", "-3"]


def hat(open_hat=False):
    length = "0.14" if open_hat else "0.05"
    return ["synth", length, "noise", "highpass", "8000", "fade", "l", "0.001", length,
            str(float(length) * 0.95), "gain", "-18" if open_hat else "-12"]


def bass(midi, seconds, tone="saw"):
    wave = "sawtooth" if tone == "saw" else "square"
    cutoff = "700" if tone == "saw" else "500"
    return ["synth", f"{seconds:.4f}", wave, hz(midi), "sine", hz(midi - 12), "remix", "1v0.5,2v0.7",
            "lowpass", cutoff, "lowpass", cutoff, "fade", "q", "0.004", f"{seconds:.4f}", f"{seconds * 0.35:.4f}"]


def sub_bass(midi, seconds):
    return ["synth", f"{seconds:.4f}", "sine", hz(midi), "triangle", hz(midi + 12), "remix", "1v0.8,2v0.25",
            "fade", "q", "0.006", f"{seconds:.4f}", f"{seconds * 0.4:.4f}", "overdrive", "4", "gain", "-3"]


def strum(notes, seconds):
    """A guitar-like strum: plucked strings, each a few milliseconds behind the last."""
    tones = [x for n in notes for x in ("pluck", hz(n))]
    delays = [f"{i * 0.014:.3f}" for i in range(len(notes))]
    return ["synth", f"{seconds:.4f}", *tones, "delay", *delays, "remix", "-", "lowpass", "4200",
            "fade", "q", "0.002", f"{seconds:.4f}", f"{seconds * 0.5:.4f}"]


def pad(notes, seconds):
    """Detuned saws through a low-pass: a warm synth pad that swells in on each chord."""
    tones = []
    for n in notes:
        tones += ["sawtooth", hz(n), "sawtooth", f"{float(hz(n)) * 1.004:.3f}"]
    return ["synth", f"{seconds:.4f}", *tones, "remix", "-", "lowpass", "1600", "lowpass", "2400",
            "fade", "q", f"{min(0.08, seconds / 4):.4f}", f"{seconds:.4f}", f"{seconds * 0.3:.4f}"]


def keys(notes, seconds):
    """An electric-piano colour: sines with a quiet octave and a slow tremolo."""
    tones = []
    for n in notes:
        tones += ["sine", hz(n), "sine", hz(n + 12)]
    vols = ",".join(f"{i + 1}v{0.9 if i % 2 == 0 else 0.25}" for i in range(len(tones) // 2))
    return ["synth", f"{seconds:.4f}", *tones, "remix", vols, "tremolo", "4.5", "25",
            "fade", "q", "0.004", f"{seconds:.4f}", f"{seconds * 0.7:.4f}"]


def lead(midi, seconds, wave="square"):
    return ["synth", f"{seconds:.4f}", wave, hz(midi), "lowpass", "2600", "fade", "q", "0.003", f"{seconds:.4f}",
            f"{seconds * 0.6:.4f}", "gain", "-6"]


def bell(midi, seconds):
    return ["synth", f"{seconds:.4f}", "sine", hz(midi), "sine", hz(midi + 19), "remix", "1v0.8,2v0.15",
            "fade", "q", "0.002", f"{seconds:.4f}", f"{seconds * 0.85:.4f}"]
