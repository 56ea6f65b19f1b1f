#!/usr/bin/env python3
"""Runs randomized input scripts through the headless runner built with the address and
undefined-behaviour sanitizers, and reports every sanitizer report.

    scripts/random-scripts.py [--count 200] [--seed 1] [--jobs 4] [--build-dir build-asan]

Each run picks a platform kind (all of them in turn), a screen and density that suit it, and
a few seconds of random pointer, touch, key, typed text, wheel, acceleration and keyboard
events; about one script in ten also holds a bad line, which must stop the run with exit code 2
and one error line. The sanitizer build is configured and built first when the build folder has
no runner (4 compile jobs). Scripts and logs of failed runs are kept in BUILD_DIR/random-scripts/.
Exit code 0 when every run was clean.
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Kinds with screens (pixels) and densities that such a device has.
PLATFORMS = {
    "windows": ([(1280, 800), (1920, 1080), (1024, 768)], [96, 120, 144]),
    "mac": ([(1440, 900), (2560, 1600)], [110, 220]),
    "editor-windows": ([(1280, 800), (1080, 1920)], [96, 480]),
    "editor-mac": ([(1440, 900), (2048, 1536)], [110, 264]),
    "android": ([(1080, 1920), (2048, 1536), (2560, 1600), (720, 1280), (1200, 1920)], [160, 240, 264, 320, 480]),
    "ios": ([(2048, 1536), (1024, 768), (750, 1334), (1170, 2532)], [132, 264, 326, 460]),
    "webgl": ([(1280, 800), (1920, 1080)], [96]),
    "wp8": ([(768, 1280), (1080, 1920)], [240, 320]),
}
KEYS = ["Escape", "Return", "Space", "Backspace", "Tab", "Delete", "Left", "Right", "Up", "Down", "F1", "F12",
        "S", "A", "Z", "0", "9"]
BAD_LINES = ["pointer down 10 10 3", "touch begin -1 5 5", "touch move 32 5 5", "pointer move nan 0",
             "scroll inf", "accel 0 1e300 0", "keyboard 2", "key Nope", "jump 1 2", "pointer up 1"]
TYPED = "aZ0 .-ěščřžýáíéúůťďňĚŠČŘŽ€\u00a0\u0301😀"  # what "text" events type: Czech, a combining mark, an emoji
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer")


def make_script(rng, width, height, scale, touch, seconds, bad):
    """Lines of a script: events at random times up to `seconds`, sorted. `scale` is pixels per
    unit of the interface: the main menu's buttons are 48-unit icons, 50 units apart, from 64
    units below the top left. With `touch` they are touched, else clicked."""
    events = []
    fingers = {}
    t = 0.5
    while t < seconds:
        t += rng.uniform(0.02, 0.4)
        # Half of the positions fall on the left and top edges, where the menus and buttons are.
        x = rng.uniform(0, width * (0.25 if rng.random() < 0.5 else 1.0))
        y = rng.uniform(height * (0.75 if rng.random() < 0.5 else 0.0), height)
        kind = rng.choices(["menu", "tap", "drag", "touch", "key", "text", "scroll", "accel", "keyboard", "hold"],
                           [12, 25, 10, 20, 6, 3, 8, 5, 3, 5])[0]
        if kind == "menu":
            x = 24 * scale
            y = height - (64 + 24 + 50 * rng.randint(0, 5)) * scale
            if touch and 0 not in fingers:
                events += [(t, f"touch begin 0 {x:.1f} {y:.1f}"), (t + 0.05, f"touch end 0 {x:.1f} {y:.1f}")]
                continue
            kind = "tap"
        if kind == "tap":
            button = rng.choice([0, 0, 0, 1, 2])
            events += [(t, f"pointer down {x:.1f} {y:.1f} {button}"), (t + 0.05, f"pointer up {x:.1f} {y:.1f} {button}")]
        elif kind == "drag":
            steps = rng.randint(2, 6)
            dx, dy = rng.uniform(-300, 300), rng.uniform(-300, 300)
            events.append((t, f"pointer down {x:.1f} {y:.1f}"))
            for i in range(1, steps + 1):
                events.append((t + 0.03 * i, f"pointer move {x + dx * i / steps:.1f} {y + dy * i / steps:.1f}"))
            events.append((t + 0.03 * (steps + 1), f"pointer up {x + dx:.1f} {y + dy:.1f}"))
        elif kind == "touch":
            finger = rng.randint(0, 4)
            if finger in fingers:
                end = rng.choice(["end", "end", "cancel"])
                events.append((t, f"touch move {finger} {x:.1f} {y:.1f}"))
                events.append((t + 0.03, f"touch {end} {finger} {x:.1f} {y:.1f}"))
                del fingers[finger]
            else:
                fingers[finger] = (x, y)
                events.append((t, f"touch begin {finger} {x:.1f} {y:.1f}"))
                if rng.random() < 0.7:  # a tap; otherwise the finger stays for a pinch or a drag
                    events.append((t + 0.05, f"touch end {finger} {x:.1f} {y:.1f}"))
                    del fingers[finger]
        elif kind == "key":
            # Escape quits with an empty history: rarer, and not in the first seconds.
            key = rng.choice(KEYS[1:]) if t < 2 or rng.random() < 0.7 else "Escape"
            events.append((t, f"key {key}" if rng.random() < 0.8 else f"keydown {key}"))
        elif kind == "text":
            typed = "".join(rng.choice(TYPED) for _ in range(rng.randint(1, 40))).strip()
            events.append((t, "text " + (typed or "a")))
        elif kind == "scroll":
            events.append((t, f"scroll {rng.choice([-3, -1, -0.5, 0.5, 1, 2])}"))
        elif kind == "accel":
            events.append((t, f"accel {rng.uniform(-3, 3):.2f} {rng.uniform(-3, 3):.2f} {rng.uniform(-3, 3):.2f}"))
        elif kind == "keyboard":
            events.append((t, f"keyboard {rng.randint(0, 1)}"))
        else:
            events.append((t, f"pointer move {x:.1f} {y:.1f}"))
    for finger, (x, y) in fingers.items():
        events.append((seconds, f"touch end {finger} {x:.1f} {y:.1f}"))
    lines = [f"{time_:.3f} {event}" for time_, event in sorted(events, key=lambda e: e[0])]
    if bad:
        lines.insert(rng.randint(0, len(lines)), f"{rng.uniform(0, seconds):.2f} {rng.choice(BAD_LINES)}")
    return lines


def ensure_build(build_dir):
    runner = build_dir / "proud"
    if runner.exists():
        return runner
    print(f"building the sanitizer runner in {build_dir} ...", flush=True)
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build_dir), "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DPROUD_SANITIZE=ON", "-DPROUD_BENCH=OFF"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build_dir), "-j", "4", "--target", "proud"], check=True)
    return runner


def run_one(runner, index, seed, keep_dir, timeout):
    rng = random.Random(seed * 100003 + index)
    kinds = list(PLATFORMS)
    kind = kinds[index % len(kinds)]
    screens, densities = PLATFORMS[kind]
    width, height = rng.choice(screens)
    dpi = rng.choice(densities)
    seconds = rng.uniform(3, 7)
    bad = rng.random() < 0.1
    desktop = kind in ("windows", "mac", "editor-windows", "editor-mac", "webgl")
    lines = make_script(rng, width, height, 1.0 if desktop else dpi / 132, not desktop, seconds, bad)
    work = Path(tempfile.mkdtemp(prefix="proud-random-"))
    try:
        script = work / "input.script"
        script.write_text("\n".join(lines) + "\n")
        args = [str(runner), "--headless", "--platform", kind, "--screen", f"{width}x{height}", "--dpi", str(dpi),
                "--seconds", f"{seconds + 1:.2f}", "--script", str(script), "--data-dir", str(work / "data"),
                "--content", str(ROOT / "content")]
        env = dict(os.environ, ASAN_OPTIONS="halt_on_error=1:detect_leaks=1",
                   UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
        started = time.monotonic()
        try:
            done = subprocess.run(args, capture_output=True, text=True, errors="replace", timeout=timeout, env=env)
            code, log = done.returncode, done.stderr + done.stdout
        except subprocess.TimeoutExpired as e:
            partial = e.stderr or b""  # bytes even in text mode
            code, log = "timeout", partial.decode(errors="replace") if isinstance(partial, bytes) else partial
        elapsed = time.monotonic() - started
        sanitizer = any(mark in log for mark in SANITIZER_MARKS)
        if bad:
            error_lines = [line for line in log.splitlines() if line.strip()]
            ok = code == 2 and len(error_lines) == 1 and "line " in error_lines[0] and not sanitizer
        else:
            ok = code == 0 and not sanitizer
        frames = next((line.split()[2] for line in log.splitlines() if line.startswith("Stopped after ")), "0")
        if not ok:
            target = keep_dir / f"run-{index:03d}-{kind}"
            target.mkdir(parents=True, exist_ok=True)
            shutil.copy(script, target / "input.script")
            (target / "log.txt").write_text(log)
            (target / "command.txt").write_text(" ".join(args) + "\n")
        opened = sum(line.startswith("Menu content opened") for line in log.splitlines())
        return {"index": index, "kind": kind, "ok": ok, "sanitizer": sanitizer, "code": code, "bad": bad, "opened": opened,
                "events": len(lines), "frames": int(frames) if frames.isdigit() else 0, "seconds": elapsed}
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=300, help="seconds per run")
    parser.add_argument("--build-dir", default=str(ROOT / "build-asan"))
    options = parser.parse_args()
    if not 1 <= options.count <= 10000 or not 1 <= options.jobs <= 16:
        parser.error("--count must be 1 to 10000 and --jobs 1 to 16")
    build_dir = Path(options.build_dir).resolve()
    runner = ensure_build(build_dir)
    keep_dir = build_dir / "random-scripts"
    shutil.rmtree(keep_dir, ignore_errors=True)
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda i: run_one(runner, i, options.seed, keep_dir, options.timeout),
                                range(options.count)))
    failed = [r for r in results if not r["ok"]]
    reports = [r for r in results if r["sanitizer"]]
    print(f"{len(results)} scripts (seed {options.seed}) in {time.monotonic() - started:.0f} s, "
          f"{sum(r['events'] for r in results)} events, {sum(r['frames'] for r in results)} frames, "
          f"{sum(r['opened'] for r in results)} menu contents opened")
    for kind in PLATFORMS:
        mine = [r for r in results if r["kind"] == kind]
        print(f"  {kind:15} {len(mine):4} runs, {sum(r['bad'] for r in mine):3} with a bad line, "
              f"{sum(not r['ok'] for r in mine):3} failed")
    print(f"sanitizer reports: {len(reports)}; failed runs: {len(failed)}")
    for r in failed:
        print(f"  run {r['index']} ({r['kind']}): exit {r['code']}{', sanitizer report' if r['sanitizer'] else ''}"
              f" -> {keep_dir}/run-{r['index']:03d}-{r['kind']}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
