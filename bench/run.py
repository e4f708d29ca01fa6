#!/usr/bin/env python3
"""Times the checker against references that share none of its code, on every task family.

Usage: bench/run.py [--build DIR] [--sizes contest,medium,large] [--families F,G,...]
                    [--answer valid|broken|both] [--repeat R] [--limit SECONDS]

Prints the Markdown table of the README (times in ms). Per family, size and answer, four
whole processes run in turn, R times (twenty times as often on the contest size), and their
medians are shown: the checker, floor_reader (both files mapped and parsed, nothing else),
fifo_reference (textbook Bellman-Ford over the same reading) and parse_only (the checker's
own reader). The answer is the valid one, or a broken one that leaves the question open: the
valid values with one changed so that the last constraint fails, or N zeros where NO
SOLUTION is due. Then the feasibility test alone and plain Bellman-Ford, in one process,
peak memory of the checker and the budget (32 bytes per constraint, 48 per variable, over
the checker's peak on a trivial task, which goes to standard error).
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile

SIZES = {"contest": (1000, 4999), "small": (10_000, 100_000), "medium": (100_000, 1_000_000),
         "large": (1_000_000, 4_000_000), "long": (100_000, 800_000),
         "long-large": (500_000, 4_000_000)}
PROGRAMS = ["checker", "floor_reader", "fifo_reference", "parse_only"]


class Runner:
    def __init__(self, build, limit):
        self.bin = os.path.abspath(os.path.join(build, "bin"))
        self.limit = limit

    def families(self):
        return subprocess.run([os.path.join(self.bin, "generate_task"), "--list"], check=True,
                              stdout=subprocess.PIPE, text=True).stdout.split()

    def generate(self, family, N, M, directory):
        subprocess.run([os.path.join(self.bin, "generate_task"), family, str(N), str(M), "1",
                        directory], check=True)

    def timed(self, program, directory, repeat=1):
        """Median wall seconds (None past the limit) and largest peak KiB over the repeats."""
        child = subprocess.Popen([os.path.join(self.bin, "measure"), str(repeat),
                                  os.path.join(self.bin, program)], cwd=directory,
                                 stdout=subprocess.PIPE, text=True, start_new_session=True)
        try:
            out, _ = child.communicate(timeout=self.limit * repeat)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGKILL)  # measure and the program it runs
            child.communicate()
            return None, 0
        if child.returncode != 0:
            sys.exit(f"{program} failed in {directory}")
        seconds, kib = out.split()
        return float(seconds), int(kib)

    def in_turn(self, directory, repeat):
        """Median seconds of each program (None past the limit), run in turn so that all see
        the same load on the machine, and the checker's largest peak KiB."""
        seconds = {program: [] for program in PROGRAMS}
        peak = 0
        for _ in range(repeat):
            for program in PROGRAMS:
                if None in seconds[program]:
                    continue
                time, kib = self.timed(program, directory)
                seconds[program].append(time)
                if program == "checker":
                    peak = max(peak, kib)
        medians = {program: None if None in times else statistics.median(times)
                   for program, times in seconds.items()}
        return medians, peak

    def feasibility(self, directory):
        """Seconds of the checker's feasibility test and of plain Bellman-Ford (each None past
        the limit)."""
        child = subprocess.Popen([os.path.join(self.bin, "time_feasibility")], cwd=directory,
                                 stdout=subprocess.PIPE, text=True)
        try:
            out, _ = child.communicate(timeout=self.limit)
        except subprocess.TimeoutExpired:
            child.kill()
            out, _ = child.communicate()
        if "DISAGREE" in out:
            sys.exit(f"plain Bellman-Ford disagrees in {directory}")
        times = dict(line.split() for line in out.splitlines() if len(line.split()) == 2)
        fast = float(times["feasibility"]) if "feasibility" in times else None
        plain = float(times["plain"]) if "plain" in times else None
        return fast, plain

    def baseline_kib(self, repeat):
        with tempfile.TemporaryDirectory() as directory:
            write(directory, "dovu.inp", "1 0\n")
            write(directory, "dovu.out", "0\n")
            return self.timed("checker", directory, repeat)[1]


def write(directory, name, text):
    with open(os.path.join(directory, name), "w") as f:
        f.write(text)


def last_constraint(directory):
    """The last constraint of dovu.inp whose two variables differ."""
    with open(os.path.join(directory, "dovu.inp"), "rb") as f:
        f.seek(max(0, os.path.getsize(f.name) - 4096))
        lines = f.read().decode().splitlines()[1:]
    for line in reversed(lines):
        a, b, c = map(int, line.split())
        if a != b:
            return a, b, c
    sys.exit(f"no constraint between two variables at the end of {directory}/dovu.inp")


def break_answer(directory):
    """Replaces the valid answer by one that breaks a constraint without settling whether the
    task has a solution."""
    with open(os.path.join(directory, "dovu.out")) as f:
        values = f.read().split()
    if values[0] == "NO":
        with open(os.path.join(directory, "dovu.inp")) as f:
            N = int(f.readline().split()[0])
        values = ["0"] * N
    else:
        a, b, c = last_constraint(directory)
        values[a - 1] = str(int(values[b - 1]) + c + 1)
    write(directory, "dovu.out", " ".join(values) + "\n")


def size_text(n):
    """10^5, 4·10^6: large round numbers the way the README writes them."""
    if n < 100_000:
        return str(n)
    exponent = len(str(n)) - 1
    mantissa = n // 10**exponent
    if mantissa * 10**exponent != n:
        return str(n)
    return f"10^{exponent}" if mantissa == 1 else f"{mantissa}·10^{exponent}"


def ms(seconds):
    if seconds is None:
        return "-"
    value = seconds * 1e3
    return f"{value:.0f}" if value >= 10 else f"{value:.1f}" if value >= 1 else f"{value:.2f}"


def ratio(numerator, denominator):
    return "-" if numerator is None or denominator is None else f"{numerator / denominator:.2f}"


def times(numerator, denominator):
    if numerator is None or denominator is None:
        return "-"
    value = numerator / denominator
    return f"{value:.0f}x" if value >= 10 else f"{value:.1f}x"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--sizes", default="contest,medium,large")
    parser.add_argument("--families", help="comma-separated; all of them by default")
    parser.add_argument("--answer", choices=["valid", "broken", "both"], default="both")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--limit", type=float, default=60)
    args = parser.parse_args()
    runner = Runner(args.build, args.limit)
    answers = ["valid", "broken"] if args.answer == "both" else [args.answer]
    baseline = runner.baseline_kib(args.repeat)
    print(f"checker on a trivial task: {baseline / 1024:.1f} MiB peak", file=sys.stderr)
    past_limit = f"> {args.limit:.0f} s"
    print("| family | answer | N / M | checker | floor | checker / floor | parse-only "
          "| checker / parse-only | reference | reference / checker | feasibility | plain BF "
          "| plain / feasibility | peak MiB | budget MiB |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for size in args.sizes.split(","):
        N, M = SIZES[size]
        # Small tasks take a few milliseconds, and a run at 10^5 / 10^6 moves by a third with
        # the machine's load: more runs steady their medians.
        repeat = args.repeat * {"contest": 20, "small": 10, "medium": 5}.get(size, 1)
        for family in args.families.split(",") if args.families else runner.families():
            with tempfile.TemporaryDirectory() as directory:
                runner.generate(family, N, M, directory)
                fast, plain = runner.feasibility(directory)
                for answer in answers:
                    if answer == "broken":
                        break_answer(directory)
                    medians, peak = runner.in_turn(directory, repeat)
                    checker = medians["checker"]
                    reference = medians["fifo_reference"]
                    budget = baseline + (32 * M + 48 * N) / 1024
                    print(f"| {family} | {answer} | {size_text(N)} / {size_text(M)} "
                          f"| {ms(checker)} | {ms(medians['floor_reader'])} "
                          f"| {ratio(checker, medians['floor_reader'])} "
                          f"| {ms(medians['parse_only'])} "
                          f"| {ratio(checker, medians['parse_only'])} "
                          f"| {ms(reference) if reference is not None else past_limit} "
                          f"| {times(reference, checker)} "
                          f"| {ms(fast) if fast is not None else past_limit} "
                          f"| {ms(plain) if plain is not None else past_limit} "
                          f"| {times(plain, fast)} | {peak / 1024:.1f} | {budget / 1024:.1f} |",
                          flush=True)


if __name__ == "__main__":
    main()
