"""Measures the single-player round's difficulty curve as the shipped week table makes it.

    python3 tools/scenes/difficulty.py [LUMBRA] [--seeds N] [--seconds S] [--content DIR]

Prints each week's timing windows (from the lane geometry and the week's travel time), then
plays the shipped round headless with scripted players over N seeds: the autoplay bot as
shipped, and players who tap every note with a human's timing error, normally spread with a
standard deviation of 0.05, 0.1 and 0.2 seconds (and, for comparison, one whose error is at
most 0.1 s, spread evenly as the shipped bot's is). A bot's tap is judged at the instant it
meant, as a player's is, whatever the frame that delivers it. For each player it tells when and
in which week (as the week label counts, from 0) it first loses a run, and how many weeks it
passes and runs it loses in S seconds. The players are the content's own Autoplay component
with other values, in a copy of content/.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import round as single  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLAYERS = [("autoplay as shipped", None), ("sigma 0.05 s", (0.05, True)), ("sigma 0.1 s", (0.1, True)),
           ("sigma 0.2 s", (0.2, True)), ("at most 0.1 s, even", (0.1, False))]


def windows():
    print("week  notes  every   rise    Good      Perfect")
    for i, (notes, interval, good) in enumerate(single.WEEKS):
        rise = single.travel_time(good)
        perfect = good * single.PERFECT_SHARE
        print(f"{i:>4}  {notes:>5}  {interval:.2f} s  {rise:.2f} s  +-{good:.3f} s  +-{perfect:.3f} s")


def content_for(source, player, work):
    """A copy of the content whose autoplay bot taps every note with the player's timing error."""
    content = os.path.join(work, "content")
    shutil.copytree(source, content)
    if player is None:
        return content
    error, normal = player
    path = os.path.join(content, "scenes", "Round.json")
    with open(path) as f:
        scene = json.load(f)
    for o in scene["objects"]:
        for c in o.get("components", []):
            if c["type"] == "Autoplay":
                c["hitRate"] = 1.0
                c["timingError"] = error
                c["normalTiming"] = normal
    with open(path, "w") as f:
        json.dump(scene, f)
    return content


def play(lumbra, content, seed, seconds, work):
    trace = os.path.join(work, "trace.jsonl")
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    out = subprocess.run([lumbra, "--headless", "--content", content, "--scene", "Round", "--autoplay",
                          "--seed", str(seed), "--seconds", str(seconds), "--data-dir", data, "--trace", trace],
                         capture_output=True, text=True, check=True).stdout
    first_loss, week_at_loss, week = None, None, 0
    with open(trace) as f:
        for line in f:
            if 'WeekText"' not in line and '"clip":"lose"' not in line:
                continue
            e = json.loads(line)
            if e["ev"] == "text" and e["value"] != "Week 0":
                week = max(week, int(e["value"].split()[1]))
            if e["ev"] == "audio" and e.get("clip") == "lose" and first_loss is None:
                first_loss, week_at_loss = e["rt"], week
    summary = out.strip().splitlines()[-1]
    passed = int(re.search(r"(\d+) weeks? passed", summary).group(1))
    lost = int(re.search(r"(\d+) runs? lost", summary).group(1))
    return first_loss, week_at_loss, passed, lost


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lumbra", nargs="?", default=os.path.join(ROOT, "build", "default", "app", "lumbra"))
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--seconds", type=float, default=600)
    parser.add_argument("--content", default=os.path.join(ROOT, "content"))
    args = parser.parse_args()
    windows()
    print(f"\n{args.seeds} seeds, {args.seconds:.0f} s each")
    print("player                  first loss after (median, range)   in week (median, range)"
          "   weeks passed   runs lost")
    for name, player in PLAYERS:
        with tempfile.TemporaryDirectory() as work:
            content = content_for(args.content, player, work)
            runs = [play(args.lumbra, content, seed, args.seconds, work) for seed in range(1, args.seeds + 1)]
        losses = [r[0] for r in runs if r[0] is not None]
        weeks = [r[1] for r in runs if r[1] is not None]
        never = len(runs) - len(losses)
        when = (f"{statistics.median(losses):6.0f} s ({min(losses):.0f}-{max(losses):.0f})" if losses
                else "     never        ")
        where = f"{statistics.median(weeks):4.0f} ({min(weeks)}-{max(weeks)})" if weeks else "   -     "
        print(f"{name:<22}  {when:<22} {'' if not never else f'{never} never':<10} {where:<22}"
              f"  {statistics.mean(r[2] for r in runs):6.1f}      {statistics.mean(r[3] for r in runs):5.1f}")


if __name__ == "__main__":
    main()
