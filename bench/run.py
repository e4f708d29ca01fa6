#!/usr/bin/env python3
"""Times the checker against the parse-only floor and plain Bellman-Ford on every task family.

Usage: bench/run.py [--build DIR] [--sizes contest,medium,large] [--repeat R] [--limit SECONDS]
Prints a Markdown table: median wall times of whole processes (checker and parse-only run in
turn, five times as often on the contest size), the feasibility test alone,
peak memory and the memory budget (32 bytes per constraint, 48 per variable, plus what the
process needs for a trivial task).
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

SIZES = {"contest": (1000, 4999), "medium": (100_000, 1_000_000), "large": (1_000_000, 4_000_000)}
FAMILIES = ["chain", "chain-negative-cycle", "random", "random-negative-cycle", "grid",
            "grid-negative-cycle", "chain-renumbered", "chain-renumbered-negative-cycle"]


class Runner:
    def __init__(self, build, repeat, limit):
        self.bin = os.path.abspath(os.path.join(build, "bin"))
        self.repeat = repeat
        self.limit = limit

    def timed(self, program, directory, repeat=1):
        """Median wall seconds and largest peak KiB over the repeats."""
        out = subprocess.run([os.path.join(self.bin, "measure"), str(repeat),
                              os.path.join(self.bin, program)], cwd=directory, check=True,
                             stdout=subprocess.PIPE, text=True).stdout.split()
        return float(out[0]), int(out[1])

    def checker_and_floor(self, directory, repeat):
        """Median seconds of the checker and of parse-only, run in turn so that both see the
        same load on the machine, and the checker's largest peak KiB."""
        checker, floor, peak = [], [], 0
        for _ in range(repeat):
            seconds, kib = self.timed("checker", directory)
            checker.append(seconds)
            peak = max(peak, kib)
            floor.append(self.timed("parse_only", directory)[0])
        return statistics.median(checker), statistics.median(floor), peak

    def feasibility(self, directory):
        """Seconds of the checker's feasibility test and of plain Bellman-Ford (None past the limit)."""
        child = subprocess.Popen([os.path.join(self.bin, "time_feasibility")], cwd=directory,
                                 stdout=subprocess.PIPE, text=True)
        try:
            out, _ = child.communicate(timeout=self.limit)
        except subprocess.TimeoutExpired:
            child.kill()
            out, _ = child.communicate()
        times = dict(line.split() for line in out.splitlines() if len(line.split()) == 2)
        if "DISAGREE" in out:
            sys.exit(f"plain Bellman-Ford disagrees in {directory}")
        fast = float(times["no_solution"])
        plain = float(times["plain"]) if "plain" in times else None
        return fast, plain

    def baseline_kib(self):
        with tempfile.TemporaryDirectory() as directory:
            with open(os.path.join(directory, "dovu.inp"), "w") as f:
                f.write("1 0\n")
            with open(os.path.join(directory, "dovu.out"), "w") as f:
                f.write("0\n")
            return self.timed("checker", directory, self.repeat)[1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--sizes", default="contest,medium,large")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--limit", type=float, default=60)
    args = parser.parse_args()
    runner = Runner(args.build, args.repeat, args.limit)
    baseline = runner.baseline_kib()
    print(f"Baseline (checker on a trivial task): {baseline / 1024:.1f} MiB peak.\n")
    print("| family | N / M | checker ms | parse-only ms | checker / parse | no_solution ms "
          "| plain BF ms | plain / no_solution | plain / checker | peak MiB | budget MiB |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for size in args.sizes.split(","):
        N, M = SIZES[size]
        for family in FAMILIES:
            with tempfile.TemporaryDirectory() as directory:
                subprocess.run([os.path.join(runner.bin, "generate_task"), family, str(N), str(M),
                                "1", directory], check=True)
                # Tiny tasks take a few milliseconds: more runs steady their medians.
                repeat = args.repeat * (5 if size == "contest" else 1)
                checker, floor, peak = runner.checker_and_floor(directory, repeat)
                fast, plain = runner.feasibility(directory)
            budget = baseline + (32 * M + 48 * N) / 1024
            plain_text = f"{plain * 1e3:.1f}" if plain is not None else f"> {args.limit:.0f} s"
            fast_ratio = f"{plain / fast:.1f}x" if plain is not None else "-"
            checker_ratio = f"{plain / checker:.1f}x" if plain is not None else "-"
            print(f"| {family} | {N} / {M} | {checker * 1e3:.1f} | {floor * 1e3:.1f} "
                  f"| {checker / floor:.2f} | {fast * 1e3:.2f} | {plain_text} | {fast_ratio} "
                  f"| {checker_ratio} | {peak / 1024:.1f} | {budget / 1024:.1f} |", flush=True)


if __name__ == "__main__":
    main()
