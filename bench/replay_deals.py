#!/usr/bin/env python3
"""Replays winnable deals through the real screen: for each mode, the first COUNT deals of its
table of proven deals (numbers from 1 for a mode without one) are dealt with `deal N`, solved with
`solve`, and the printed line is played in a fresh run, which must reach the finish screen.

    bench/replay_deals.py BUILD_DIR [COUNT] [MODE...]

Prints one line per mode: deals tried, won by `solve`, replayed to the finish screen."""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets", "winnable")

MODES = {
    "freecell": ("load GameSceneFreeCell\nwait 4\n", "freecell"),
    "klondike-spanish-1": ("load MainSceneZorarured\nwait 3\ntap ButtonMode0\nwait 6\n",
                           "klondike-spanish-1"),
    "klondike-spanish-3": ("load MainSceneZorarured\nwait 3\ntap ButtonMode1\nwait 6\n",
                           "klondike-spanish-3"),
    "klondike-poker-1": ("load MainSceneZorarured\nwait 3\ntap ButtonMode2\nwait 6\n",
                         "klondike-poker-1"),
    "klondike-poker-3": ("load MainSceneZorarured\nwait 3\ntap ButtonMode3\nwait 6\n",
                         "klondike-poker-3"),
    "spider-1": ("load MainSceneSpider\nwait 1\ntap ButtonMode0\nwait 8\n", "spider-1"),
    "spider-2": ("load MainSceneSpider\nwait 1\ntap ButtonMode1\nwait 8\n", "spider-2"),
    "spider-4": ("load MainSceneSpider\nwait 1\ntap ButtonMode2\nwait 8\n", None),
}


def proven(table, count):
    if table is None:
        return list(range(1, count + 1))
    path = os.path.join(ASSETS, table + ".bits")
    if not os.path.exists(path):
        return list(range(1, count + 1))
    data = open(path, "rb").read()
    out = [i + 1 for i in range(len(data) * 8) if data[i // 8] >> (i % 8) & 1]
    return out[:count]


def run(program, script):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(script)
        name = f.name
    try:
        r = subprocess.run([program, "--headless", "--script", name, "--seed", "3", "--size",
                            "1080x1920"], capture_output=True, text=True, timeout=600)
        return r.returncode, r.stdout, r.stderr
    finally:
        os.unlink(name)


def main():
    build = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    modes = sys.argv[3:] or list(MODES)
    program = os.path.join(build, "solitaire-collection")
    for mode in modes:
        opener, table = MODES[mode]
        won = replayed = 0
        numbers = proven(table, count)
        for n in numbers:
            dealt = f"{opener}deal {n}\nwait 8\n"
            status, out, err = run(program, dealt + "solve\n")
            if status != 0 or not out.startswith("# solve: won"):
                continue
            won += 1
            status, _, err = run(program, dealt + out + "wait 2\nexpect CanvasFinish active true\n")
            if status == 0:
                replayed += 1
            else:
                print(f"  {mode} deal {n}: {err.strip()}", file=sys.stderr)
        print(f"{mode}: {len(numbers)} deals, {won} won by solve, {replayed} replayed to the "
              "finish screen", flush=True)


if __name__ == "__main__":
    main()
