"""The three songs: tempo, chords, form, drum, bass and chord patterns, and the words the two singers sing."""

from dataclasses import dataclass

import instruments as ins
from arrange import Arrangement

# MIDI note numbers of the names the melodies use.
N = {name: 12 * (octave + 1) + pitch
     for octave in range(1, 7)
     for name, pitch in ((f"C{octave}", 0), (f"Db{octave}", 1), (f"D{octave}", 2), (f"Eb{octave}", 3),
                         (f"E{octave}", 4), (f"F{octave}", 5), (f"Gb{octave}", 6), (f"G{octave}", 7),
                         (f"Ab{octave}", 8), (f"A{octave}", 9), (f"Bb{octave}", 10), (f"B{octave}", 11))}


@dataclass
class Chord:
    bass: int
    notes: list


def line(text):
    """A sung line over two bars: 'word:step:length:note ...'; steps count sixteenths from the line's start."""
    out = []
    for token in text.split():
        word, step, length, note = token.split(":")
        out.append((int(step), int(length), word, N[note]))
    return out


@dataclass
class Song:
    id: str
    title: str
    bpm: int
    chords: list            # one chord per bar, cycled
    form: list              # (section, bars)
    verse: list             # (singer, line) per two bars of a verse
    chorus: list            # (singer, line) per two bars of a chorus, several singers may share a line
    build: object           # fills the instrument tracks of an arrangement

    def bars(self):
        at = 0
        for section, count in self.form:
            for i in range(count):
                yield at + i, section, i
            at += count

    def arrangement(self):
        arr = Arrangement(self.bpm, sum(count for _, count in self.form))
        self.build(self, arr)
        self.sing(arr)
        return arr

    def sing(self, arr):
        for singer in ("girl", "boy"):
            arr.track(f"voice_{singer}", effects=("highpass", "110", "equalizer", "3000", "1q", "3",
                                                  "reverb", "35", "50", "60"))
        for bar, section, i in self.bars():
            lines = {"verse": self.verse, "chorus": self.chorus}.get(section)
            if not lines or i % 2:
                continue
            for singer, words in lines[(i // 2) % len(lines)]:
                for step, length, word, midi in words:
                    arr.add(f"voice_{singer}", bar + step // 16, step % 16, length, ("sing", word, singer, midi))


def synth(effects):
    return ("synth", tuple(effects))


def drums(arr, bar, kicks=(), snares=(), hats=(), open_hats=(), claps=()):
    for s in kicks:
        arr.add("kick", bar, s, 4, synth(ins.kick()))
    for s in snares:
        arr.add("snare", bar, s, 4, synth(ins.snare()))
    for s in claps:
        arr.add("snare", bar, s, 4, synth(ins.clap()))
    for s in hats:
        arr.add("hat", bar, s, 1, synth(ins.hat()))
    for s in open_hats:
        arr.add("hat", bar, s, 2, synth(ins.hat(open_hat=True)))


def standard_tracks(arr, chord_fx, lead_fx):
    arr.track("kick", gain_db=0)
    arr.track("snare", gain_db=-4, effects=("reverb", "20", "50", "40"))
    arr.track("hat", gain_db=-9, pan=-0.25)
    arr.track("bass", gain_db=-3)
    arr.track("chords", gain_db=-7, pan=0.1, effects=chord_fx)
    arr.track("lead", gain_db=-11, pan=0.3, effects=lead_fx)


def build_sunrise(song, arr):
    standard_tracks(arr, ("reverb", "40", "50", "70"), ("echo", "0.8", "0.7", "300", "0.3", "reverb", "40"))
    for bar, section, i in song.bars():
        chord = song.chords[bar % len(song.chords)]
        sec = arr.seconds
        if section == "outro":
            if i == 0:
                arr.add("chords", bar, 0, 16, synth(ins.strum(chord.notes, sec(16))))
                arr.add("bass", bar, 0, 16, synth(ins.bass(chord.bass, sec(12))))
                drums(arr, bar, kicks=(0,))
            continue
        for step, length in ((0, 6), (6, 4), (10, 2), (12, 4)):
            arr.add("chords", bar, step, length, synth(ins.strum(chord.notes, sec(length))))
        if section == "intro":
            drums(arr, bar, hats=range(0, 16, 4))
            continue
        for step, length, offset in ((0, 4, 0), (6, 2, 0), (8, 4, 7), (12, 2, 0), (14, 2, 12)):
            arr.add("bass", bar, step, length, synth(ins.bass(chord.bass + offset, sec(length))))
        if section == "break":
            drums(arr, bar, kicks=(0,), hats=range(0, 16, 4))
            continue
        fill = i % 4 == 3
        drums(arr, bar, kicks=(0, 8, 10), snares=(4, 12, 15) if fill else (4, 12), hats=range(0, 16, 2),
              open_hats=(14,) if fill else ())
        if section == "chorus":
            tones = [n + 12 for n in chord.notes[:3]]
            for k, step in enumerate(range(0, 16, 2)):
                arr.add("lead", bar, step, 2, synth(ins.bell(tones[k % 3] if k % 4 != 3 else tones[1], sec(2))))


def build_neon(song, arr):
    standard_tracks(arr, ("chorus", "0.7", "0.9", "55", "0.4", "0.25", "2", "-t", "reverb", "50", "50", "80"),
                    ("echo", "0.8", "0.6", "351", "0.35", "reverb", "30"))
    for bar, section, i in song.bars():
        chord = song.chords[bar % len(song.chords)]
        sec = arr.seconds
        # The pad restarts on every beat, which gives it the pumping feel of side-chained synth-pop.
        for step in range(0, 16, 4):
            arr.add("chords", bar, step, 4, synth(ins.pad(chord.notes, sec(4))))
        if section == "outro":
            drums(arr, bar, kicks=(0, 4, 8, 12) if i < 2 else (0,))
            continue
        arpeggio = section in ("chorus", "break", "intro")
        if arpeggio:
            tones = [n + 12 for n in chord.notes] + [chord.notes[0] + 24]
            order = [0, 1, 2, 3, 2, 1, 2, 3]
            for step in range(16):
                arr.add("lead", bar, step, 1, synth(ins.lead(tones[order[step % 8]], sec(1))))
        if section == "intro":
            drums(arr, bar, hats=range(2, 16, 4))
            continue
        for step in range(0, 16, 2):
            arr.add("bass", bar, step, 2, synth(ins.bass(chord.bass + (12 if step % 4 else 0), sec(2))))
        if section == "break":
            drums(arr, bar, hats=range(0, 16, 2))
            continue
        drums(arr, bar, kicks=(0, 4, 8, 12), claps=(4, 12), hats=(0, 4, 8, 12) + ((1, 3, 5, 7, 9, 11, 13, 15)
                                                                                    if section == "chorus" else ()),
              open_hats=(2, 6, 10, 14))


def build_midnight(song, arr):
    standard_tracks(arr, ("reverb", "55", "50", "80"), ("echo", "0.8", "0.7", "375", "0.4", "reverb", "50"))
    arr.track("bass", gain_db=-2)
    for bar, section, i in song.bars():
        chord = song.chords[bar % len(song.chords)]
        sec = arr.seconds
        for step, length in ((0, 10), (10, 6)):
            arr.add("chords", bar, step, length, synth(ins.keys(chord.notes, sec(length))))
        if section == "outro":
            if i == 0:
                drums(arr, bar, kicks=(0,))
                arr.add("bass", bar, 0, 16, synth(ins.sub_bass(chord.bass, sec(14))))
            continue
        if section == "intro":
            drums(arr, bar, hats=range(0, 16, 2))
            continue
        for step, length, offset in ((0, 6, 0), (6, 4, 0), (10, 4, 7), (14, 2, 12)):
            arr.add("bass", bar, step, length, synth(ins.sub_bass(chord.bass + offset, sec(length))))
        if section == "break":
            drums(arr, bar, kicks=(0,), hats=range(0, 16, 4))
            continue
        drums(arr, bar, kicks=(0, 6, 10), snares=(8,), hats=range(0, 16, 2), open_hats=(15,) if i % 4 == 3 else ())
        if section == "chorus":
            melody = [chord.notes[3] + 12, chord.notes[2] + 12, chord.notes[1] + 12, chord.notes[2] + 12]
            for k, step in enumerate(range(0, 16, 4)):
                arr.add("lead", bar, step, 4, synth(ins.bell(melody[k], sec(4))))


SONGS = [
    Song(
        id="sunrise", title="Sunrise", bpm=100,
        chords=[Chord(N["C2"], [N["C4"], N["E4"], N["G4"], N["C5"]]),
                Chord(N["G2"], [N["B3"], N["D4"], N["G4"], N["B4"]]),
                Chord(N["A2"], [N["A3"], N["C4"], N["E4"], N["A4"]]),
                Chord(N["F2"], [N["A3"], N["C4"], N["F4"], N["A4"]])],
        form=[("intro", 2), ("verse", 8), ("chorus", 8), ("break", 2), ("chorus", 8), ("outro", 2)],
        verse=[
            [("girl", line("wake:0:4:E4 up:4:4:G4 the:8:2:G4 sun:10:6:A4 is:16:2:G4 rye:18:4:E4 zing:22:8:D4"))],
            [("girl", line("hold:0:4:E4 my:4:2:G4 hand:6:6:A4 we:12:2:A4 start:14:6:C5 the:20:2:B4 day:22:8:G4"))],
            [("boy", line("sky:0:4:C4 is:4:2:D4 gold:6:6:E4 and:12:2:E4 you:14:4:G4 are:18:2:E4 here:20:10:D4"))],
            [("boy", line("sing:0:4:E4 it:4:2:E4 loud:6:6:G4 the:12:2:G4 night:14:4:A4 is:18:2:G4 gone:20:10:C4"))],
        ],
        chorus=[
            [("girl", line("sun:0:4:G4 rise:4:8:C5 sun:16:4:A4 rise:20:8:G4")),
             ("boy", line("hey:12:2:E4 hey:28:2:E4"))],
            [("girl", line("la:0:2:E4 la:2:2:G4 la:4:2:A4 la:6:2:G4 la:8:4:C5 la:12:2:A4 la:14:2:G4 la:16:8:E4")),
             ("boy", line("hey:26:4:G4"))],
        ],
        build=build_sunrise,
    ),
    Song(
        id="neon", title="Neon Nights", bpm=128,
        chords=[Chord(N["A2"], [N["A3"], N["C4"], N["E4"]]),
                Chord(N["F2"], [N["A3"], N["C4"], N["F4"]]),
                Chord(N["C3"], [N["G3"], N["C4"], N["E4"]]),
                Chord(N["G2"], [N["G3"], N["B3"], N["D4"]])],
        form=[("intro", 4), ("verse", 8), ("chorus", 8), ("break", 4), ("chorus", 8), ("outro", 4)],
        verse=[
            [("boy", line("nee:0:2:A3 on:2:2:C4 lights:4:4:E4 are:8:2:D4 call:10:4:C4 ing:14:2:D4 me:16:8:E4"))],
            [("boy", line("sit:0:2:A3 tee:2:2:C4 sleeps:4:6:E4 we:12:2:G4 come:14:2:E4 uh:16:2:D4 lyve:18:10:C4"))],
            [("girl", line("dance:0:4:E4 with:4:2:D4 me:6:6:C4 in:12:2:D4 to:14:2:E4 the:16:2:G4 night:18:10:A4"))],
            [("girl", line("ev:0:2:A4 ree:2:2:G4 cull:4:2:E4 er:6:4:D4 burn:10:4:E4 ing:14:2:D4 bright:16:12:C4"))],
        ],
        chorus=[
            [("girl", line("oh:0:4:A4 oh:4:4:G4 oh:8:6:E4 nee:16:2:E4 on:18:2:G4 night:20:8:A4")),
             ("boy", line("hey:14:2:A3 hey:30:2:A3"))],
            [("girl", line("oh:0:4:C5 oh:4:4:B4 oh:8:6:G4 nee:16:2:G4 on:18:2:A4 lights:20:8:E4")),
             ("boy", line("hey:14:2:C4 hey:30:2:C4"))],
        ],
        build=build_neon,
    ),
    Song(
        id="midnight", title="Midnight Moon", bpm=120,
        chords=[Chord(N["D3"], [N["D4"], N["F4"], N["A4"], N["C5"]]),
                Chord(N["Bb2"], [N["D4"], N["F4"], N["A4"], N["Bb4"]]),
                Chord(N["G2"], [N["D4"], N["F4"], N["G4"], N["Bb4"]]),
                Chord(N["A2"], [N["Db4"], N["E4"], N["G4"], N["A4"]])],
        form=[("intro", 4), ("verse", 8), ("chorus", 8), ("break", 4), ("chorus", 8), ("outro", 2)],
        verse=[
            [("girl", line("mid:0:2:D4 night:2:4:F4 moon:6:6:A4 is:12:2:G4 shine:14:4:F4 ing:18:2:E4 down:20:10:D4"))],
            [("girl", line("stars:0:4:D4 are:4:2:F4 dance:6:4:A4 ing:10:2:C5 on:12:2:A4 the:14:2:G4 town:16:12:A4"))],
            [("boy", line("close:0:4:A3 your:4:2:C4 eyes:6:6:D4 and:12:2:D4 hear:14:4:F4 the:18:2:E4 sound:20:10:D4"))],
            [("boy", line("hold:0:4:D4 on:4:2:F4 tight:6:6:G4 we:12:2:F4 wont:14:4:E4 come:18:2:D4 down:20:10:A3"))],
        ],
        chorus=[
            [("girl", line("ooh:0:8:A4 ooh:8:8:G4 ooh:16:8:F4 ooh:24:8:E4")),
             ("boy", line("yeah:14:2:D4 yeah:30:2:A3"))],
            [("girl", line("mid:0:4:D5 night:4:12:A4 moon:16:4:G4 light:20:12:F4")),
             ("boy", line("yeah:14:2:D4 yeah:30:2:D4"))],
        ],
        build=build_midnight,
    ),
]
