#!/usr/bin/env python3
"""quarlo-render as a whole process against the script pipelines a user could write instead
(libvips, ImageMagick; /work/shared/anchors style scripts), on the same inputs in the same run.

    bench/render-vs-peers.py [--quarlo build/bin/quarlo-render [--quarlo OTHER ...]]
                             [--anchors DIR] [--runs 15] [--peer-runs 3] [--no-im]
    taskset -c 0-3 bench/render-vs-peers.py ...     # the four-core figures

The cases are the default composition at 2 px per point of a 1920 x 1080 capture: a 135 degree
gradient (#120806 -> #6b1f14, the "Cinder" preset), and a 3840 x 2160 wallpaper blurred by
20 points (sigma 40 px) with saturation 150 %. The programs take turns run by run, so a change
in the machine's load falls on all of them alike; each figure is the median wall time from
spawn to exit. Several --quarlo binaries (e.g. before and after a change) are measured side by
side. Prints `uptime` with the figures: the machine may be shared. A measuring tool, not a test.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def run_once(argv, env=None):
    start = time.perf_counter()
    done = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("failed: %s\n%s" % (" ".join(argv), done.stderr.decode(errors="replace")))
    return elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--quarlo", action="append", help="quarlo-render binary (repeatable)")
    parser.add_argument("--anchors", default=os.environ.get("QUARLO_ANCHORS", "/work/shared/anchors"),
                        help="folder with make_inputs.sh, beautify_vips.sh and beautify_im.sh")
    parser.add_argument("--runs", type=int, default=15, help="runs of each quarlo-render case")
    parser.add_argument("--peer-runs", type=int, default=3, help="runs of each script pipeline")
    parser.add_argument("--no-im", action="store_true", help="leave ImageMagick out (the slowest)")
    parser.add_argument("--no-vips", action="store_true", help="leave libvips out")
    parser.add_argument("--out-dir", default="/dev/shm" if os.path.isdir("/dev/shm") else None,
                        help="where the outputs go (default /dev/shm: the figures are the work, not the disk)")
    args = parser.parse_args()
    binaries = args.quarlo or [os.path.join(ROOT, "build", "bin", "quarlo-render")]

    work = tempfile.mkdtemp(prefix="quarlo-vs-peers.", dir=args.out_dir)
    try:
        inputs = os.path.join(tempfile.gettempdir(), "quarlo-anchors", "in")
        shot, wall = os.path.join(inputs, "shot1080.png"), os.path.join(inputs, "wall2160.jpg")
        if not (os.path.exists(shot) and os.path.exists(wall)):
            subprocess.run(["sh", os.path.join(args.anchors, "make_inputs.sh")], check=True,
                           stdout=subprocess.DEVNULL, env=dict(os.environ, D=inputs))
        styles = {
            "gradient": {"backgroundType": "gradient", "selectedGradientPreset": "Cinder"},
            "wallpaper": {"backgroundType": "image", "backgroundImageURL": wall,
                          "gradientConfig": {"blurAmount": 20, "saturation": 150}},
        }
        commands = {}  # case -> [(label, argv, runs)]
        for case, style in styles.items():
            path = os.path.join(work, case + ".json")
            with open(path, "w") as f:
                json.dump(style, f)
            rows = []
            for i, binary in enumerate(binaries):
                label = "quarlo-render" if len(binaries) == 1 else "quarlo-render[%d]" % i
                rows.append((label, [binary, "--style", path, shot, os.path.join(work, "q%d.png" % i)], args.runs))
            peer = [wall] if case == "wallpaper" else []
            if not args.no_vips and shutil.which("vips"):
                rows.append(("libvips", ["sh", os.path.join(args.anchors, "beautify_vips.sh"), case, shot,
                                         os.path.join(work, "v.png")] + peer, args.peer_runs))
            if not args.no_im and shutil.which("convert"):
                rows.append(("ImageMagick", ["sh", os.path.join(args.anchors, "beautify_im.sh"), case, shot,
                                             os.path.join(work, "m.png")] + peer, args.peer_runs))
            commands[case] = rows

        for rows in commands.values():  # warm the page cache and the dynamic loader
            for _, argv, _ in rows:
                run_once(argv)
        times = {(case, label): [] for case, rows in commands.items() for label, _, _ in rows}
        for r in range(max(args.runs, args.peer_runs)):
            for case, rows in commands.items():
                for label, argv, runs in rows:
                    if r < runs:
                        times[(case, label)].append(run_once(argv))

        affinity = len(os.sched_getaffinity(0))
        print("cores: %d of %d   %s" % (affinity, os.cpu_count(), subprocess.run(
            ["uptime"], capture_output=True, text=True).stdout.strip()))
        for i, binary in enumerate(binaries):
            print("quarlo-render[%d] = %s" % (i, binary))
        for case, rows in commands.items():
            medians = {label: statistics.median(times[(case, label)]) for label, _, _ in rows}
            quarlo = [m for label, m in medians.items() if label.startswith("quarlo")]
            print("%s:" % case)
            for label, _, _ in rows:
                m = medians[label]
                runs = times[(case, label)]
                line = "  %-18s median %8.1f ms  (min %.1f, max %.1f, %d runs)" % (
                    label, m * 1e3, min(runs) * 1e3, max(runs) * 1e3, len(runs))
                if not label.startswith("quarlo"):
                    line += "  = " + ", ".join("%.1f x" % (m / q) for q in quarlo) + " quarlo-render"
                print(line)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
