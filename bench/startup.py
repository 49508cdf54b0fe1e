#!/usr/bin/env python3
"""Start-up, memory and idle CPU of the program, measured from the outside.

  bench/startup.py BINARY [--screen NAME] [--runs N] [--window WxH]

The window's start-up is split into its stages (the program tells them on stderr with
SOLITAIRE_TRACE_STARTUP set): libraries loaded until main, set-up of services and pictures,
video start (window open), first frame painted, and presented. Memory is read as RSS, PSS and
USS (private pages), with the thread count.

Window figures need an X display (e.g. Xvfb :99 -screen 0 1280x1024x24 and DISPLAY=:99).
"""
import argparse, os, subprocess, sys, tempfile, time, statistics

def first_frame_ms(cmd, env):
    env = dict(env, SOLITAIRE_TRACE_STARTUP="1")
    start = time.monotonic_ns()
    p = subprocess.Popen(cmd, env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    for line in p.stderr:
        if line.startswith("first-frame-monotonic-ns"):
            return p, (int(line.split()[1]) - start) / 1e6
    p.wait()
    raise SystemExit("no first frame from: " + " ".join(cmd))

STAGES = ["main", "setup", "video", "paint", "present"]

def traced_start(cmd, env):
    """Starts cmd and reads its start-up stages; returns the process and ms per stage."""
    env = dict(env, SOLITAIRE_TRACE_STARTUP="1")
    start = time.monotonic_ns()
    p = subprocess.Popen(cmd, env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    at = {}
    for line in p.stderr:
        for stage in STAGES:
            if line.startswith(f"startup-{stage}-monotonic-ns"):
                at[stage] = int(line.split()[1])
        if line.startswith("first-frame-monotonic-ns"):
            break
    else:
        p.wait()
        raise SystemExit("no first frame from: " + " ".join(cmd))
    out, prev = {}, start
    for stage in STAGES:
        if stage in at:
            out[stage] = (at[stage] - prev) / 1e6
            prev = at[stage]
    out["total"] = (prev - start) / 1e6
    return p, out

def memory_mb(pid):
    """RSS, PSS and USS in MB, and the thread count."""
    rss = pss = uss = 0
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            k, v = line.split(":", 1)
            kb = int(v.split()[0]) if v.split() and v.split()[0].isdigit() else 0
            if k == "Rss": rss = kb
            elif k == "Pss": pss = kb
            elif k in ("Private_Clean", "Private_Dirty"): uss += kb
    threads = len(os.listdir(f"/proc/{pid}/task"))
    return rss / 1024, pss / 1024, uss / 1024, threads

def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--screen", default="GameSceneZorarured")
    ap.add_argument("--runs", type=int, default=10)
    ap.add_argument("--settle", type=float, default=6.0, help="seconds before memory and CPU are read")
    ap.add_argument("--idle", type=float, default=10.0, help="seconds of idle CPU measurement")
    ap.add_argument("--window", help="WxH: the window as if last left at that size (default: "
                    "the size a first start opens at)")
    a = ap.parse_args()
    extra = ["--screen", a.screen] if a.screen else []
    env = dict(os.environ)

    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "s.txt")
        with open(script, "w") as f:
            f.write(f"wait 0\nscreenshot {tmp}/shot.png\nquit\n")
        times = []
        for _ in range(a.runs):
            p, ms = first_frame_ms([a.binary, "--headless", "--script", script] + extra, env)
            p.wait()
            times.append(ms)
        print(f"headless launch to first drawn frame (1080x1920): median {statistics.median(times):.1f} ms, "
              f"min {min(times):.1f} ms over {a.runs} runs")

        if not env.get("DISPLAY"):
            print("no DISPLAY: window figures skipped")
            return
        prefs = ["--prefs", os.path.join(tmp, "prefs.sqlite")]
        if a.window:
            w, h = a.window.split("x")
            setup = os.path.join(tmp, "window.txt")
            with open(setup, "w") as f:
                f.write(f"set-int window_x 0\nset-int window_y 0\n"
                        f"set-int window_width {w}\nset-int window_height {h}\n")
            subprocess.run([a.binary, "--headless", "--script", setup] + prefs, env=env, check=True,
                           stdout=subprocess.DEVNULL)
        stages = {k: [] for k in STAGES + ["total"]}
        for _ in range(a.runs):
            p, ms = traced_start([a.binary] + prefs + extra, env)
            p.kill(); p.wait()
            for k, v in ms.items():
                stages[k].append(v)
        parts = ", ".join(f"{k} {statistics.median(v):.1f}" for k, v in stages.items() if v and k != "total")
        print(f"window launch to first frame: median {statistics.median(stages['total']):.1f} ms, "
              f"min {min(stages['total']):.1f} ms ({parts} ms)")

        p, _ = traced_start([a.binary] + prefs + extra, env)
        time.sleep(a.settle)
        rss, pss, uss, threads = memory_mb(p.pid)
        print(f"memory after {a.settle:.0f} s: RSS {rss:.1f} MB, PSS {pss:.1f} MB, USS {uss:.1f} MB, "
              f"{threads} thread(s)")
        t0, c0 = time.monotonic(), cpu_ticks(p.pid)
        time.sleep(a.idle)
        t1, c1 = time.monotonic(), cpu_ticks(p.pid)
        hz = os.sysconf("SC_CLK_TCK")
        print(f"CPU share while idle: {100.0 * (c1 - c0) / hz / (t1 - t0):.2f} % over {t1 - t0:.0f} s")
        p.kill(); p.wait()

if __name__ == "__main__":
    main()
