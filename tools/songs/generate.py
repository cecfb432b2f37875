"""Writes every song's instrumental and voice tracks: python3 generate.py [OUT_DIR] [SONG_ID...]."""

import os
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from audio import Cache, ToolError, sox  # noqa: E402
from arrange import RATE  # noqa: E402
from songbook import SONGS  # noqa: E402
from voice import Choir  # noqa: E402

INST_QUALITY = 3
VOICE_QUALITY = 2


def render(song, out_dir, cache):
    arr = song.arrangement()
    choir = Choir(cache)

    def piece(recipe, n):
        kind = recipe[0]
        if kind == "synth":
            return cache.synth(list(recipe[1]), n)
        if kind == "sing":
            return choir.piece(recipe, n)
        raise ValueError(f"unknown piece kind {kind!r}")

    rendered = {name: (track, arr.render_track(track, piece, cache)) for name, track in arr.tracks.items()}
    instruments = [v for name, v in rendered.items() if not name.startswith("voice_")]
    voices = [path for name, (_, path) in rendered.items() if name.startswith("voice_")]
    arr.mix_stereo(instruments, os.path.join(out_dir, f"{song.id}_inst.ogg"), INST_QUALITY)
    both = cache.get(("voices", tuple(voices)), lambda out: sox("-m", *[x for p in voices for x in ("-v", "1", p)],
                                                                  out))
    arr.encode_mono(both, os.path.join(out_dir, f"{song.id}_voice.ogg"), VOICE_QUALITY)
    return arr.total_samples / RATE


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "songs")
    wanted = sys.argv[2:] or [s.id for s in SONGS]
    known = {s.id: s for s in SONGS}
    os.makedirs(out_dir, exist_ok=True)
    work = os.environ.get("LUMBRA_SONG_CACHE")
    with tempfile.TemporaryDirectory(prefix="lumbra-songs-") as tmp:
        cache = Cache(work or tmp)
        for song_id in wanted:
            if song_id not in known:
                sys.exit(f"songs: unknown song '{song_id}' (known: {', '.join(known)})")
            try:
                seconds = render(known[song_id], out_dir, cache)
            except ToolError as e:
                sys.exit(f"songs: {song_id}: {e}")
            print(f"songs: wrote {song_id} ({seconds:.1f} s, {known[song_id].bpm} BPM)")


if __name__ == "__main__":
    main()
