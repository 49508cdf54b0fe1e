#!/usr/bin/env python3
"""How often the program wakes while nothing is touched, per thread, measured from the outside.

  bench/wakes.py BINARY [--screen NAME ...] [--settle S] [--seconds S] [--stock-tap]

Opens the window on each screen (needs DISPLAY), waits --settle seconds for the deal to end,
then counts each thread's context switches over --seconds: a sleeping loop that wakes once a
second shows about one or two switches a second on its thread (the wake and the X server's
answer to the frame it draws). --stock-tap clicks the window's stock first (xdotool), so that a
Klondike table's clock runs. Also reports the CPU share over the same span.
"""
import argparse, glob, os, subprocess, sys, tempfile, time

def switches(pid):
    out = {}
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        tid = status.split("/")[4]
        try:
            name = open(f"/proc/{pid}/task/{tid}/comm").read().strip()
            n = 0
            for line in open(status):
                if "ctxt_switches" in line:
                    n += int(line.split()[1])
            out[tid] = (name, n)
        except OSError:
            pass
    return out

def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--screen", action="append")
    ap.add_argument("--settle", type=float, default=7.0)
    ap.add_argument("--seconds", type=float, default=10.0)
    ap.add_argument("--stock-tap", action="store_true")
    a = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("needs DISPLAY")
    for screen in a.screen or ["GameSceneZorarured", "GameSceneSpider", "GameSceneFreeCell"]:
        home = tempfile.mkdtemp()
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/c", XDG_DATA_HOME=home + "/d",
                   XDG_CACHE_HOME=home + "/ca")
        env.pop("SDL_VIDEODRIVER", None)
        p = subprocess.Popen([a.binary, "--screen", screen], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        time.sleep(a.settle)
        if a.stock_tap:
            # The stock stands top right in the wide window.
            subprocess.run(["xdotool", "search", "--sync", "--pid", str(p.pid), "windowactivate",
                            "--sync", "mousemove", "--window", "%1", "955", "80", "click", "1"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.5)
        s0, c0, t0 = switches(p.pid), cpu_ticks(p.pid), time.monotonic()
        time.sleep(a.seconds)
        s1, c1, t1 = switches(p.pid), cpu_ticks(p.pid), time.monotonic()
        span = t1 - t0
        parts = []
        for tid, (name, n) in sorted(s1.items()):
            before = s0.get(tid, (name, n))[1]
            role = "main" if tid == str(p.pid) else name
            parts.append(f"{role} {(n - before) / span:.1f}/s")
        cpu = 100.0 * (c1 - c0) / os.sysconf("SC_CLK_TCK") / span
        print(f"{screen}: {len(s1)} thread(s); switches {', '.join(parts)}; CPU {cpu:.2f} %")
        p.kill(); p.wait()

if __name__ == "__main__":
    main()
