#!/usr/bin/env python3
"""The pictures a deal shows in the window: the gaps between presents, measured from outside.

  bench/frames.py BINARY [--screen NAME ...] [--seconds S]

Opens the window on each screen (needs DISPLAY) with SOLITAIRE_TRACE_PRESENTS set: the program
tells on stderr each time it shows a changed picture. The deal's motion is the stretch of
presents from the first frame up to the first pause of a tenth of a second. With every display
frame a new picture (the loop runs at 60 per second) no gap reaches one and a half frames.
"""
import argparse, os, selectors, statistics, subprocess, tempfile, time

def presents(binary, screen, seconds):
    home = tempfile.mkdtemp()
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/c", XDG_DATA_HOME=home + "/d",
               XDG_CACHE_HOME=home + "/ca", SOLITAIRE_TRACE_PRESENTS="1")
    env.pop("SDL_VIDEODRIVER", None)
    p = subprocess.Popen([binary, "--screen", screen], env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True)
    sel = selectors.DefaultSelector()
    sel.register(p.stderr, selectors.EVENT_READ)
    out, end = [], time.monotonic() + seconds
    while time.monotonic() < end:
        if sel.select(timeout=0.2):
            line = p.stderr.readline()
            if not line:
                break
            if line.startswith("present-monotonic-ns"):
                out.append(int(line.split()[1]) / 1e6)
    p.kill(); p.wait()
    return out

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--screen", action="append")
    ap.add_argument("--seconds", type=float, default=6.0)
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("needs DISPLAY")
    for screen in a.screen or ["GameSceneZorarured", "GameSceneSpider", "GameSceneFreeCell"]:
        times = presents(a.binary, screen, a.seconds)
        gaps = [b - t for t, b in zip(times, times[1:])]
        motion = []
        for g in gaps:
            if g >= 100:
                break
            motion.append(g)
        if not motion:
            print(f"{screen}: no motion seen ({len(times)} presents)")
            continue
        late = sum(1 for g in motion if g >= 25)
        span = sum(motion)
        print(f"{screen}: {len(motion)} presents in {span / 1000:.2f} s of motion "
              f"({len(motion) * 1000 / span:.1f} per s), median gap {statistics.median(motion):.1f} ms, "
              f"{late} gap(s) of 25 ms or more ({100.0 * late / len(motion):.1f} %)")

if __name__ == "__main__":
    main()
