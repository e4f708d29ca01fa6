#!/usr/bin/env python3
"""Times the checker against references that share none of its code, on every task family.

Usage: bench/run.py [--build DIR] [--sizes contest,small,...] [--families F,G,...]
                    [--answers valid,one-changed,one-percent-changed] [--repeat R]
                    [--limit SECONDS] [--write PAGE]

Per family, size and answer, four whole processes run in turn, R times at the largest sizes
and more often at the smaller ones, and the medians and spreads of their times and of the
ratios of each turn are shown: the checker, floor_reader (both files mapped and parsed,
nothing else), fifo_reference (textbook Bellman-Ford over the same reading) and parse_only
(the checker's own reader). Then the feasibility test alone and plain Bellman-Ford, in one
process, and the checker's peak memory against its budget. The families are those
`generate_task --list` prints. Without --sizes, every family runs at contest, small, medium
and large, and the long grids at long and long-large too.

The answers: the valid one (a solution or NO SOLUTION), `one-changed` (the valid values with
one changed so that the last constraint between two variables breaks) and
`one-percent-changed` (1% of the valid values, at least one, redrawn at random between the
least and greatest of them). Where NO SOLUTION is due, either wrong kind is N zeros, run once.

Prints the Markdown table as it goes (times in ms). With --write, also writes PAGE whole:
how it was run, what is measured, a headline, summary lines, plots (PNG files in a folder
named after PAGE, beside it: they need matplotlib, Debian's python3-matplotlib), the tables,
the families and what judges pay to compile the checker (compile_time.py). The page's
explanatory text is the template below; nothing on it is written by hand.
"""
import argparse
import dataclasses
import datetime
import glob
import math
import os
import platform
import random
import re
import shlex
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

SIZES = {"contest": (1000, 4999), "small": (10_000, 100_000), "medium": (100_000, 1_000_000),
         "large": (1_000_000, 4_000_000), "long": (100_000, 800_000),
         "long-large": (500_000, 4_000_000)}
EVERYDAY_SIZES = ["contest", "small", "medium", "large"]
# Sizes that only the long grids, built against the passes' fallback, are run at by default:
# what makes them hard grows with their length.
LONG_SIZES = ["long", "long-large"]
LONG_FAMILY_PREFIX = "long-"
# Turns per --repeat at each size: a run of a few milliseconds moves with the machine's load
# and needs many turns for a steady median and a spread that means something; a run of
# seconds is steady, and a few turns of it already take minutes.
TURNS = {"contest": 20, "small": 10, "medium": 4, "large": 1, "long": 2, "long-large": 1}
PROGRAMS = ["checker", "floor_reader", "fifo_reference", "parse_only"]
# The reference reads the task only, so its time is the same whatever the answer.
ANSWER_BLIND = {"fifo_reference"}
ANSWERS = ["valid", "one-changed", "one-percent-changed"]
# Where NO SOLUTION is due, every wrong kind of answer is this one.
ZEROS = "zeros"


class Runner:
    def __init__(self, build, limit):
        self.bin = os.path.abspath(os.path.join(build, "bin"))
        self.limit = limit

    def families(self):
        return subprocess.run([os.path.join(self.bin, "generate_task"), "--list"], check=True,
                              stdout=subprocess.PIPE, text=True).stdout.split()

    def descriptions(self):
        """Each family's line from `dovu-gen --list`, by name; empty if it has none."""
        listing = subprocess.run([os.path.join(self.bin, "dovu-gen"), "--list"],
                                 stdout=subprocess.PIPE, text=True).stdout
        described = {}
        for line in listing.splitlines():
            name, _, text = line.partition(" ")
            described[name] = text.strip().removeprefix("benchmark (wide bounds): ")
        return described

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

    def in_turn(self, directory, turns, stopped):
        """Each program's seconds turn by turn (None for a run stopped at the limit), all run
        in turn so that they see the same load on the machine, and the checker's largest peak
        KiB. A program stopped at the limit, or whose runs have taken the limit in all, is not
        run again: a few runs that long give a steady median. Programs in `stopped` are not
        run at all."""
        seconds = {program: [None] if program in stopped else [] for program in PROGRAMS}
        peak = 0
        for _ in range(turns):
            for program in PROGRAMS:
                if None in seconds[program] or sum(seconds[program]) >= self.limit:
                    continue
                taken, kib = self.timed(program, directory)
                seconds[program].append(taken)
                if program == "checker":
                    peak = max(peak, kib)
        return seconds, peak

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


def constraints(directory):
    """The constraints of dovu.inp as (a, b, c), in order, read one line at a time."""
    with open(os.path.join(directory, "dovu.inp")) as f:
        f.readline()
        for line in f:
            a, b, c = map(int, line.split())
            yield a, b, c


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


def one_changed(values, directory):
    """The valid values with one changed: the last constraint's a raised just past what it
    allows."""
    a, b, c = last_constraint(directory)
    changed = list(values)
    changed[a - 1] = values[b - 1] + c + 1
    return changed


def one_percent_changed(values, directory):
    """The valid values with 1% of them (at least one), chosen with a fixed seed, each
    replaced by another value drawn uniformly between the least and greatest of them. Exits
    if the result breaks no constraint, which would make it a valid answer."""
    low, high = min(values), max(values)
    if low == high:
        sys.exit(f"the valid values in {directory} are all {low}: none can be redrawn")
    draw = random.Random(1)
    changed = list(values)
    for i in draw.sample(range(len(values)), max(1, math.ceil(len(values) / 100))):
        while changed[i] == values[i]:
            changed[i] = draw.randint(low, high)
    if all(changed[a - 1] - changed[b - 1] <= c for a, b, c in constraints(directory)):
        sys.exit(f"the values with 1% changed break no constraint in {directory}")
    return changed


def answers_of(answers, solvable):
    """The answers to run, in order: where NO SOLUTION is due, the wrong kinds are all N
    zeros, run once."""
    if solvable:
        return answers
    wrong = [answer for answer in answers if answer != "valid"]
    return [answer for answer in answers if answer == "valid"] + ([ZEROS] if wrong else [])


def answer_text(answer, valid_text, N, directory):
    if answer == "valid":
        return valid_text
    if answer == ZEROS:
        return " ".join(["0"] * N) + "\n"
    values = [int(value) for value in valid_text.split()]
    wrong = {"one-changed": one_changed, "one-percent-changed": one_percent_changed}[answer]
    return " ".join(map(str, wrong(values, directory))) + "\n"


def size_text(n):
    """10^5, 4·10^6: large round numbers as the tables write them."""
    if n < 100_000:
        return str(n)
    exponent = len(str(n)) - 1
    mantissa = n // 10**exponent
    if mantissa * 10**exponent != n:
        return str(n)
    return f"10^{exponent}" if mantissa == 1 else f"{mantissa}·10^{exponent}"


def ms(seconds):
    value = seconds * 1e3
    return f"{value:.0f}" if value >= 10 else f"{value:.1f}" if value >= 1 else f"{value:.2f}"


def times_text(value):
    return f"{value:.0f}x" if value >= 10 else f"{value:.1f}x"


def speedup_text(value, at_least):
    return ("> " if at_least else "") + times_text(value)


def range_text(least, greatest, text):
    """`least–greatest`, or one value where both read the same."""
    low, high = text(least), text(greatest)
    return low if low == high else f"{low}–{high}"


@dataclasses.dataclass
class Ratio:
    """A ratio of two programs' times: the median of the ratios turn by turn, and their least
    and greatest. Past the limit, a lower bound only."""
    median: float
    least: float
    greatest: float
    at_least: bool = False

    def noise(self):
        """Whether the turns fall on both sides of 1, so that which of the two is faster is
        within the noise."""
        return not self.at_least and self.least < 1 < self.greatest


@dataclasses.dataclass
class Row:
    family: str
    answer: str  # one of ANSWERS, or ZEROS
    solvable: bool
    size: str
    N: int
    M: int
    runs: dict  # program: seconds turn by turn, None for a run stopped at the limit
    feasibility: float
    plain: float
    peak_mib: float
    budget_mib: float

    def seconds(self, program):
        """Median seconds, None when stopped at the limit."""
        runs = self.runs[program]
        return None if None in runs or not runs else statistics.median(runs)

    @property
    def checker(self):
        return self.seconds("checker")

    @property
    def floor(self):
        return self.seconds("floor_reader")

    def turns(self):
        return len(self.runs["checker"])

    def ratio(self, numerator, denominator, limit):
        """numerator / denominator over the turns both ran in; a lower bound when the
        numerator was stopped at the limit; None when the denominator was."""
        if self.seconds(denominator) is None:
            return None
        if self.seconds(numerator) is None:
            value = limit / self.seconds(denominator)
            return Ratio(value, value, value, True)
        pairs = [n / d for n, d in zip(self.runs[numerator], self.runs[denominator])]
        return Ratio(statistics.median(pairs), min(pairs), max(pairs))

    def over_floor(self, limit):
        return self.ratio("checker", "floor_reader", limit)

    def reference_lead(self, limit):
        return self.ratio("fifo_reference", "checker", limit)

    def floor_spread(self):
        """The floor's greatest run over its least: how much one program moves on its own."""
        runs = self.runs["floor_reader"]
        return max(runs) / min(runs) if runs and None not in runs else None

    def sizes(self):
        return f"{size_text(self.N)} / {size_text(self.M)}"

    def kind(self):
        """A valid answer settles the task when it is a solution; NO SOLUTION, or any wrong
        answer, leaves the task to be decided."""
        if self.answer == "valid":
            return "solution" if self.solvable else "NO SOLUTION"
        return {"one-changed": "one changed", "one-percent-changed": "1% changed",
                ZEROS: "N zeros"}[self.answer]


# The kinds of answer, as the page names them, and their colours in the plots.
KIND_TEXT = {"solution": "a solution, which settles the task",
             "NO SOLUTION": "NO SOLUTION, which leaves the task to be decided",
             "one changed": "a solution with one value changed",
             "1% changed": "a solution with 1% of its values changed",
             "N zeros": "N zeros where NO SOLUTION is due"}
KIND_COLOUR = {"solution": "tab:blue", "NO SOLUTION": "tab:purple", "one changed": "tab:orange",
               "1% changed": "tab:olive", "N zeros": "tab:brown"}


def ratio_text(ratio, text=lambda v: f"{v:.2f}"):
    """The median and, where they differ, the least and greatest turn, `≈` marking a ratio
    whose turns fall on both sides of 1."""
    if ratio is None:
        return "-"
    if ratio.at_least:
        return "> " + text(ratio.median)
    spread = range_text(ratio.least, ratio.greatest, text)
    shown = text(ratio.median) + ("" if spread == text(ratio.median) else f" ({spread})")
    return ("≈ " if ratio.noise() else "") + shown


def lead_text(ratio):
    return ratio_text(ratio, times_text)


def lead_of(slower, faster, limit):
    """How many times faster, and whether that is only a lower bound, the slower one stopped
    at the limit; None when the faster one was stopped too."""
    if faster is None:
        return None
    if slower is None:
        return limit / faster, True
    return slower / faster, False


TABLE_HEAD = ["| family | answer | turns | checker | floor | checker / floor | parse-only "
              "| checker / parse-only | reference | reference / checker | feasibility | plain BF "
              "| plain / feasibility | peak MiB | budget MiB |",
              "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"]


def table_line(row, limit):
    def timed(program):
        runs = row.runs[program]
        if row.seconds(program) is None:
            return f"> {limit:.0f} s"
        spread = range_text(min(runs), max(runs), ms)
        median = ms(row.seconds(program))
        return median if spread == median else f"{median} ({spread})"

    def one(seconds):
        return ms(seconds) if seconds is not None else f"> {limit:.0f} s"

    plain = lead_of(row.plain, row.feasibility, limit)
    return (f"| {row.family} | {row.kind()} | {row.turns()} | {timed('checker')} "
            f"| {timed('floor_reader')} | {ratio_text(row.over_floor(limit))} "
            f"| {timed('parse_only')} | {ratio_text(row.ratio('checker', 'parse_only', limit))} "
            f"| {timed('fifo_reference')} | {lead_text(row.reference_lead(limit))} "
            f"| {one(row.feasibility)} | {one(row.plain)} "
            f"| {'-' if plain is None else speedup_text(*plain)} "
            f"| {row.peak_mib:.1f} | {row.budget_mib:.1f} |")


def plan_of(args, runner):
    """(size, family) in the order they run."""
    families = args.families.split(",") if args.families else runner.families()
    if args.sizes:
        return [(size, family) for size in args.sizes.split(",") for family in families]
    plan = [(size, family) for size in EVERYDAY_SIZES for family in families]
    return plan + [(size, family) for size in LONG_SIZES for family in families
                   if family.startswith(LONG_FAMILY_PREFIX)]


def measure_rows(runner, plan, answers, repeat, baseline_kib, limit):
    rows = []
    print("\n".join(TABLE_HEAD))
    for size, family in plan:
        N, M = SIZES[size]
        with tempfile.TemporaryDirectory() as directory:
            runner.generate(family, N, M, directory)
            with open(os.path.join(directory, "dovu.out")) as valid:
                valid_text = valid.read()
            solvable = not valid_text.startswith("NO")
            fast, plain = runner.feasibility(directory)
            stopped = set()
            for answer in answers_of(answers, solvable):
                write(directory, "dovu.out", answer_text(answer, valid_text, N, directory))
                runs, peak = runner.in_turn(directory, repeat * TURNS[size], stopped)
                stopped |= {program for program in ANSWER_BLIND if None in runs[program]}
                row = Row(family, answer, solvable, size, N, M, runs, fast, plain, peak / 1024,
                          (baseline_kib + (32 * M + 48 * N) / 1024) / 1024)
                rows.append(row)
                print(table_line(row, limit), flush=True)
    return rows


def kinds_in(rows):
    return [kind for kind in KIND_TEXT if any(row.kind() == kind for row in rows)]


def span(group, value, text):
    """The least and the greatest of rows by value, each with its family; one value, with
    every family that has it, where the two read the same."""
    ordered = sorted(group, key=value)
    low, high = ordered[0], ordered[-1]
    if text(low) == text(high):
        alike = [f"`{row.family}`" for row in ordered if text(row) == text(low)]
        return f"{text(low)} ({', '.join(alike)})"
    return f"from {text(low)} (`{low.family}`) to {text(high)} (`{high.family}`)"


def headline_lines(rows, limit):
    """What a contest-size run costs, and the worst cost over the floor at each size for each
    kind of answer, with how much the floor's own runs move there."""
    lines = []
    contest = [row for row in rows if row.size == "contest"]
    if contest:
        N, M = SIZES["contest"]
        lines += [f"A whole run at the contest size, N / M = {size_text(N)} / {size_text(M)}, "
                  "in ms: the least and the greatest median over the families.", "",
                  "| answer | checker | floor | reference |", "|---|---|---|---|"]
        for kind in kinds_in(contest):
            group = [row for row in contest if row.kind() == kind]
            cells = []
            for program in ["checker", "floor_reader", "fifo_reference"]:
                known = [row for row in group if row.seconds(program) is not None]
                cells.append(span(known, lambda row: row.seconds(program),
                                  lambda row: ms(row.seconds(program))) if known else "-")
            lines.append(f"| {kind} | " + " | ".join(cells) + " |")
        lines.append("")
    kinds = kinds_in(rows)
    lines += ["The worst checker / floor at each size, for each kind of answer (median of the "
              "turns, their least and greatest in brackets), and the floor's own spread there "
              "(see [the noise](#the-noise)):", "",
              "| N / M | " + " | ".join(kinds) + " | floor's spread |",
              "|---" * (len(kinds) + 2) + "|"]
    for size in dict.fromkeys(row.size for row in rows):
        group = [row for row in rows if row.size == size]
        cells = []
        for kind in kinds:
            known = [row for row in group if row.kind() == kind and row.over_floor(limit)]
            worst = max(known, key=lambda row: row.over_floor(limit).median, default=None)
            cells.append("-" if worst is None else
                         f"`{worst.family}`: {ratio_text(worst.over_floor(limit))}")
        lines.append(f"| {group[0].sizes()} | " + " | ".join(cells) + f" | {noise_text(group)} |")
    return lines


def noise_text(group):
    spreads = [row.floor_spread() for row in group if row.floor_spread() is not None]
    return f"{statistics.median(spreads):.2f}" if spreads else "-"


def median_text(ratio, text):
    """A ratio's median alone, marked as ratio_text marks it."""
    return ("> " if ratio.at_least else "≈ " if ratio.noise() else "") + text(ratio.median)


def summary_lines(rows, limit):
    """Per size and kind of answer, the least and greatest checker / floor and
    reference / checker."""
    lines = []
    for size in dict.fromkeys(row.size for row in rows):
        for kind in KIND_TEXT:
            group = [row for row in rows if row.size == size and row.kind() == kind]
            if not group:
                continue
            floor_span = span(group, lambda row: row.over_floor(limit).median,
                              lambda row: median_text(row.over_floor(limit),
                                                      lambda v: f"{v:.2f}"))
            known = [row for row in group if row.reference_lead(limit) is not None]
            lead_span = "-" if not known else span(
                known, lambda row: row.reference_lead(limit).median,
                lambda row: median_text(row.reference_lead(limit), times_text))
            lines.append(f"- {group[0].sizes()}, {KIND_TEXT[kind]}: checker / floor "
                         f"{floor_span}; reference / checker {lead_span}.")
    return lines


def worst_lines(rows, limit):
    """Per size, the worst family in each column of ratios: the greatest cost over the floor,
    over the checker's own reader and against the budget, the least lead over the reference
    and over plain Bellman-Ford."""
    def plain(row):
        found = lead_of(row.plain, row.feasibility, limit)
        return None if found is None else Ratio(found[0], found[0], found[0], found[1])

    def budget(row):
        value = row.peak_mib / row.budget_mib
        return Ratio(value, value, value)

    columns = [
        ("checker / floor", max, lambda row: row.over_floor(limit), ratio_text),
        ("checker / parse-only", max, lambda row: row.ratio("checker", "parse_only", limit),
         ratio_text),
        ("reference / checker", min, lambda row: row.reference_lead(limit), lead_text),
        ("plain / feasibility", min, plain, lambda r: speedup_text(r.median, r.at_least)),
        ("peak / budget", max, budget, lambda r: f"{r.median:.2f}"),
    ]
    lines = ["| N / M | " + " | ".join(name for name, _, _, _ in columns) + " |",
             "|---" * (len(columns) + 1) + "|"]
    for size in dict.fromkeys(row.size for row in rows):
        group = [row for row in rows if row.size == size]
        cells = []
        for _, pick, value, text in columns:
            known = [row for row in group if value(row) is not None]
            if not known:
                cells.append("-")
                continue
            worst = pick(known, key=lambda row: value(row).median)
            cells.append(f"`{worst.family}`, {worst.kind()}: {text(value(worst))}")
        lines.append(f"| {group[0].sizes()} | " + " | ".join(cells) + " |")
    return lines


def pyplot_module():
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as pyplot

    return pyplot


def answer_slots(rows):
    """The answers the plots show side by side, and the first wrong one, where the N zeros of
    a task without a solution are shown: they are every wrong kind of answer to it."""
    present = {row.answer for row in rows}
    slots = [slot for slot in ANSWERS if slot in present]
    first_wrong = next((slot for slot in slots if slot != "valid"), None)
    if ZEROS in present and first_wrong is None:
        slots.append(ZEROS)
        first_wrong = ZEROS
    return slots, first_wrong


def plot_families(rows, size, limit, path):
    """Checker / floor per family at one size, for each answer, with the reference beside;
    each bar's whisker runs from its least turn to its greatest."""
    pyplot = pyplot_module()
    group = [row for row in rows if row.size == size]
    families = list(dict.fromkeys(row.family for row in group))
    slots, first_wrong = answer_slots(group)
    row_of = {(row.family, row.answer): row for row in group}

    def row_in(family, slot):
        return row_of.get((family, slot)) or (row_of.get((family, ZEROS))
                                              if slot == first_wrong else None)

    # The reference decides the same task whatever the answer: its time beside the first
    # answer that must be decided, or the only one measured.
    reference_slot = first_wrong or slots[0]
    bars = [(None, None, lambda row: row.over_floor(limit), slot) for slot in slots]
    bars.append(("FIFO reference", "tab:gray",
                 lambda row: row.ratio("fifo_reference", "floor_reader", limit),
                 reference_slot))
    height = 0.8 / len(bars)
    figure, axes = pyplot.subplots(figsize=(9, 1.2 + 0.42 * len(families) * len(bars) / 3))
    labelled = set()
    values = []
    for k, (label, colour, value, slot) in enumerate(bars):
        for j, family in enumerate(families):
            row = row_in(family, slot)
            if row is None or value(row) is None:
                continue
            ratio = value(row)
            values += [ratio.least, ratio.greatest]
            y = j + (k - (len(bars) - 1) / 2) * height
            # The checker's bars are coloured by the kind of answer.
            name = label or KIND_TEXT[row.kind()]
            shade = colour or KIND_COLOUR[row.kind()]
            axes.barh(y, ratio.median, height=height, color=shade,
                      hatch="//" if ratio.at_least else None,
                      edgecolor="white" if ratio.at_least else shade,
                      label=None if name in labelled else name,
                      xerr=None if ratio.at_least else [[ratio.median - ratio.least],
                                                        [ratio.greatest - ratio.median]],
                      error_kw={"elinewidth": 0.6, "capsize": 1.5, "ecolor": "black"})
            labelled.add(name)
            axes.text(max(ratio.greatest, ratio.median) * 1.03, y,
                      (">" if ratio.at_least else "") + f"{ratio.median:.3g}", va="center",
                      fontsize=6.5)
    axes.set_yticks(range(len(families)), families, fontsize=8)
    axes.invert_yaxis()
    axes.set_xscale("log")
    # Bars start well left of 1, so that their lengths compare on the log scale.
    left, right = min(0.5, min(values) / 1.5), max(values) * 1.8
    axes.set_xlim(left, right)
    ticks = [t * 10**e for e in range(-2, 6) for t in (1, 2, 5) if left <= t * 10**e <= right]
    axes.set_xticks(ticks, [f"{t:g}" for t in ticks], fontsize=8)
    axes.minorticks_off()
    axes.axvline(1, color="black", linewidth=0.8)
    axes.set_xlabel("time / floor's time (log scale; 1 is reading both files and nothing else)",
                    fontsize=8)
    N, M = SIZES[size]
    axes.set_title(f"N / M = {size_text(N)} / {size_text(M)}: checker and reference against "
                   f"the floor (whiskers: least to greatest turn; hatched: stopped at "
                   f"{limit:.0f} s)", fontsize=9)
    axes.grid(axis="x", linewidth=0.3, alpha=0.5)
    # Beside the axes, where it covers neither bars nor labels.
    handles, names = axes.get_legend_handles_labels()
    order = list(KIND_TEXT.values()) + ["FIFO reference"]
    pairs = sorted(zip(handles, names), key=lambda pair: order.index(pair[1]))
    axes.legend([handle for handle, _ in pairs], [name for _, name in pairs], fontsize=7,
                loc="upper left", bbox_to_anchor=(1.01, 1), borderaxespad=0)
    figure.savefig(path, dpi=110, bbox_inches="tight")
    pyplot.close(figure)


def plain_ticks(bar, norm):
    """Ticks at round ratios, written as plain numbers, on a colour bar of a log scale."""
    ticks = [t * 10**e for e in range(-1, 5) for t in (1, 1.5, 2, 3, 5, 7)
             if norm.vmin <= t * 10**e <= norm.vmax]
    import matplotlib.ticker

    bar.ax.yaxis.set_minor_locator(matplotlib.ticker.NullLocator())
    bar.set_ticks(ticks, labels=[f"{t:g}" for t in ticks], fontsize=7)


def plot_overview(rows, limit, path):
    """Every family at every size at a glance, as a heat map: checker / floor for each answer
    on one colour scale, and reference / checker where the checker must decide, its losses
    in red."""
    pyplot = pyplot_module()
    import matplotlib.cm
    import matplotlib.colors
    import matplotlib.patches

    sizes = list(dict.fromkeys(row.size for row in rows))
    families = list(dict.fromkeys(row.family for row in rows))
    slots, first_wrong = answer_slots(rows)
    title = {"valid": "valid answer\n(italic: NO SOLUTION)",
             "one-changed": "one value changed\n(italic: N zeros)",
             "one-percent-changed": "1% of the values changed\n",
             ZEROS: "N zeros\n"}
    if first_wrong == "one-percent-changed":
        title[first_wrong] = "1% of the values changed\n(italic: N zeros)"
    row_of = {(row.family, row.size, row.answer): row for row in rows}

    def row_in(family, size, slot):
        return row_of.get((family, size, slot)) or (row_of.get((family, size, ZEROS))
                                                    if slot == first_wrong else None)

    reference_slot = first_wrong or slots[0]
    panels = [(f"checker / floor,\n{title[slot]}", slot, lambda row: row.over_floor(limit))
              for slot in slots]
    panels.append((f"reference / checker,\n{title[reference_slot]}", reference_slot,
                   lambda row: row.reference_lead(limit)))
    figure, all_axes = pyplot.subplots(
        1, len(panels), figsize=(3.2 + max(2.2, 1.05 * len(sizes)) * len(panels),
                                 2.2 + 0.3 * len(families)), sharey=True, squeeze=False,
        layout="constrained")
    # One scale for every panel of cost over the floor, so that the answers compare by colour.
    over = [row.over_floor(limit).median for row in rows]
    over_norm = matplotlib.colors.LogNorm(min(min(over), 0.9), max(over) * 1.01)
    leads = [row.reference_lead(limit).median for row in rows
             if row.reference_lead(limit) is not None]
    lead_norm = matplotlib.colors.LogNorm(1, max(max(leads, default=2), 2))
    checker_axes = []
    for index, (axes, (panel_title, slot, value)) in enumerate(zip(all_axes[0], panels)):
        reference = index == len(panels) - 1
        norm, colours = (lead_norm, "Greens") if reference else (over_norm, "Oranges")
        grid = [[float("nan")] * len(sizes) for _ in families]
        for i, family in enumerate(families):
            for j, size in enumerate(sizes):
                row = row_in(family, size, slot)
                if row is None or value(row) is None:
                    continue
                ratio = value(row)
                grid[i][j] = ratio.median
                loss = reference and ratio.median < 1
                if loss:
                    # A loss stands out; one within the noise is pale, hatched and marked ≈.
                    axes.add_patch(matplotlib.patches.Rectangle(
                        (j - 0.5, i - 0.5), 1, 1,
                        facecolor="mistyrose" if ratio.noise() else "crimson",
                        hatch="///" if ratio.noise() else None, edgecolor="lightcoral",
                        linewidth=0, zorder=2))
                dark = (loss and not ratio.noise()) or (not loss and norm(ratio.median) > 0.6)
                label = (">" if ratio.at_least else "≈" if ratio.noise() else "") + \
                    f"{ratio.median:.3g}"
                axes.text(j, i, label, ha="center", va="center", fontsize=7, zorder=3,
                          color="white" if dark else "black",
                          fontstyle="italic" if row.answer == ZEROS or row.kind() ==
                          "NO SOLUTION" else "normal")
        image = axes.imshow(grid, cmap=colours, norm=norm, aspect="auto")
        if reference:
            bar = figure.colorbar(image, ax=axes, shrink=0.6, pad=0.02)
            bar.set_label("reference / checker", fontsize=7)
            plain_ticks(bar, lead_norm)
        else:
            checker_axes.append(axes)
        axes.set_xticks(range(len(sizes)),
                        [f"{size_text(SIZES[size][0])} /\n{size_text(SIZES[size][1])}"
                         for size in sizes], fontsize=7)
        axes.set_title(panel_title, fontsize=8)
    scale = matplotlib.cm.ScalarMappable(norm=over_norm, cmap="Oranges")
    bar = figure.colorbar(scale, ax=checker_axes, shrink=0.6, pad=0.02)
    bar.set_label("checker / floor", fontsize=7)
    plain_ticks(bar, over_norm)
    all_axes[0][0].set_yticks(range(len(families)), families, fontsize=8)
    figure.suptitle("Heat map of every family and size (≈: the turns fall on both sides of 1; "
                    "red: the reference is faster in every turn, pale red: in some)", fontsize=9)
    figure.savefig(path, dpi=110)
    pyplot.close(figure)


def need_matplotlib():
    try:
        import matplotlib  # noqa: F401
    except ImportError:
        sys.exit(f"run.py --write draws its plots with matplotlib, which {sys.executable} "
                 "lacks: install it (on Debian: apt-get install python3-matplotlib, for "
                 "/usr/bin/python3) or run without --write")


def git(*arguments):
    return subprocess.run(["git", "-C", ROOT, *arguments], stdout=subprocess.PIPE, text=True,
                          check=True).stdout.strip()


def header_line(build, page, plot_folder):
    """The command, the date, the commit, the compiler, the CPU model and the one CPU the
    run was pinned to, if it was."""
    command = shlex.join(["python3", "bench/run.py", *sys.argv[1:]])
    date = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    commit = git("rev-parse", "--short", "HEAD")
    # The page and its plots are being rewritten: they do not count as changes.
    written = [f":!{os.path.relpath(path, ROOT)}" for path in (page, plot_folder)
               if os.path.commonpath([path, ROOT]) == ROOT]
    changed = git("status", "--porcelain", "--untracked-files=no", "--", ".", *written)
    if changed:
        commit += " with uncommitted changes"
    compiler = "unknown compiler"
    for found in glob.glob(os.path.join(build, "CMakeFiles", "*", "CMakeCXXCompiler.cmake")):
        with open(found) as description:
            facts = dict(re.findall(r'^set\((CMAKE_CXX_COMPILER_(?:ID|VERSION)) "([^"]*)"\)',
                                    description.read(), re.M))
        name = {"GNU": "g++", "Clang": "clang++"}.get(facts.get("CMAKE_CXX_COMPILER_ID"),
                                                     facts.get("CMAKE_CXX_COMPILER_ID"))
        compiler = f"{name} {facts.get('CMAKE_CXX_COMPILER_VERSION', '')}".strip()
    # The project builds Release unless told otherwise.
    build_type = "Release"
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_BUILD_TYPE:") and line.split("=", 1)[1].strip():
                build_type = line.split("=", 1)[1].strip()
    cpu = platform.processor() or "unknown CPU"
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    cpus = sorted(os.sched_getaffinity(0))
    # Every program runs on the CPUs the runner was given, say by taskset.
    pinned = f", all on CPU {cpus[0]}" if len(cpus) == 1 else ""
    return (f"`{command}`, {date}, commit {commit}, {compiler} ({build_type}), "
            f"{cpu} ({os.cpu_count()} CPUs{pinned})")


PAGE = """# Benchmarks

{header}

This page is written whole by `bench/run.py --write docs/benchmarks.md` (`python3 bench/run.py
--help` lists its options); run that after a build to bring it up to date, and edit the
runner's template, never the page. This run took {duration}.

## At a glance

{headline}

## What is measured

Per task family, size and answer, four whole processes run in turn, so that all of them see
the same load, and each figure is the median of its runs, with the least and the greatest of
them in brackets (times in ms):

- `checker`, as built.
- `floor_reader`, the floor: it maps `dovu.inp` and `dovu.out` whole, takes their integers
  with the plainest loop (bytes that are neither digits nor `-` separate them, nothing is
  checked) into the arrays the checker holds and does nothing else. It shares no code with
  the checker and is linked statically where the toolchain allows: the least that reading
  both files costs with plain means (where the checker reads faster, see
  [below](#where-the-checker-reads-faster-than-the-floor)).
- `fifo_reference`, the robust reference: it reads the task as the floor does and decides it
  by textbook Bellman-Ford, a FIFO queue of the variables whose bound improved over a
  shortest-path tree kept by subtree disassembly (Tarjan), with exact 64-bit bounds. It
  shares no code with the checker either, and is tested against plain Bellman-Ford.
  `reference / checker` says how many times faster the checker decides. It never reads the
  answer, so once stopped at the limit on one answer it is not run again for the others.
- `parse_only`, the checker's own reader on the same two files, and nothing else. The ratio
  to it shows what the checker spends beyond its reading; the ratio to the floor shows the
  reader's cost too.

A ratio of two programs is the median of their ratios turn by turn, with the least and the
greatest turn in brackets. The turns at each size: {turns}. Before each run, `measure`
(bench/measure.cpp), which times it, touches and frees three times as much memory as the two
files hold, in huge pages: where a hypervisor takes back memory left free for a while, the
first program to use it again pays for every page, and a run that follows a pause, or a
program that freed less than it needs, could take twice as long as it does straight after
another, as judges run checkers.

Then, in one process, the checker's feasibility test alone (`time_feasibility`) and plain
Bellman-Ford (passes in table order with early stop, as many as there are named variables),
each one figure: the mean of as many runs as fit in 200 ms, at least one and at most 1000.
`> {limit:.0f} s` marks a program stopped at the limit (`--limit`, seconds a run), and a lead
over it, `> Nx`, is the least it can be; a program whose runs have taken that long in all is
not run again for that row. Peak memory is the checker's; the budget is 32 bytes a constraint and 48 a
variable over the checker's peak on a trivial task ({baseline:.1f} MiB in this run).

The answers, and the kinds of them:

- the valid answer: a solution, which settles the task by itself (a solution proves that
  there is one, so the checker searches nothing), or `NO SOLUTION`, which leaves the task to
  be decided;
- `one changed`: the solution with one value changed, so that the last constraint between
  two variables fails;
- `1% changed`: the solution with 1% of its values (at least one), chosen with a fixed seed,
  each replaced by another drawn uniformly between the least and the greatest of them; the
  runner checks that it breaks a constraint;
- `N zeros`, where `NO SOLUTION` is due: the one wrong answer to such a task, whichever wrong
  kind is asked for.

A wrong answer always leaves the task to be decided.

### The noise

The timings of one page are comparable with each other; pages written on other days or
machines are not, since a shared machine's load moves every run. To compare two builds, run
them in one process or in turns, as the runner does with its four programs.

Within a page, the noise is read from the turns themselves. A ratio whose turns fall on both
sides of 1 is marked `≈`: which of the two programs is faster is within the noise, and only a
ratio whose every turn lies below 1 is a real loss (in the heat map, a loss to the reference
within the noise is hatched). The floor's spread, its greatest run over its least, the median
over the families at each size, shows how much one program moves by itself there.

## Summary

The least and greatest ratios for each size and kind of answer (medians of the turns, `≈`
where they fall on both sides of 1):

{summary}

The worst family in each column, for each size (the greatest cost over the floor, over the
checker's own reader and against the memory budget; the least lead over the reference and
over plain Bellman-Ford):

{worst}

## Plots

The heat map shows every family at every size: the checker's time over the floor's for each
answer, on one colour scale, and how many times faster than the reference the checker
decides, where the reference being faster stands out in red. Then, size by size, each bar is
a whole run's time over the floor's, on a log scale, its whisker running from the least turn
to the greatest: the checker on each answer, and the FIFO reference beside them.

{plots}

## Where the checker reads faster than the floor

Where `checker / floor` is below 1 beyond the noise, the checker's reader does what the
floor's plain loop does not. It parses the digits of a number eight at a time, where the floor
takes them one by one, each step waiting for the one before. It places the constraint table,
12 bytes a constraint, on transparent huge pages where the system gives them on request, one
page fault for 2 MiB where the floor's array of the same size takes one for every 4 KiB (this
machine's setting is `{huge_pages}`; under `always` the floor's array gets them too). And it
reads each file through one small buffer that it fills again and again, where the floor maps
the file whole, so that the file's pages never count towards the checker's peak memory. The
first saves more the more digits a task's numbers have, and most of the families here have
bounds of up to about 10^9; the second saves more the larger the task. The floor stays the plainest
reading, a bound on what reading costs with plain means rather than on every reader.

## Reading the results

A solution settles the task, so the checker then spends little beyond its reading; where
it must decide, the rest is the decision. At the contest size a whole run is short (see
[the headline](#at-a-glance)), and starting the process and the search's fixed costs weigh
most.

The reference is at its best where FIFO order suits the task (tasks without cycles,
zero-length cycles) and falls far behind where it carries a bound down a chain one queue
round at a time (the hub and chain) or across many columns (the long grids, more the longer
they are). A long grid with a negative cycle along it is settled in waves of corrections, as
FIFO settles it, only with fewer scans; one closed into one component by constraints that
never bind is settled as the open grid is, column by column, once those constraints are left
out of the components. On `hub-and-rising-chain` every order of passes takes the chain a
step a pass, each step lowering the hub; as the hub waits until the chain has settled, the
passes decide it in a few readings of the graph, where the reference, which scans the hub
after every step, takes time quadratic in N. `random-sparse` is settled by the sweeps only
after dozens of sweeps, whose scans at first fall about as slowly as along a long path,
while its paths of parents stay shallow. On the chains numbered at random the sweeps in
number order give up and the passes by component decide.

Plain Bellman-Ford with early stop beats the feasibility test where a few passes in table
order settle everything, as on the random feasible families; where they do not, it runs up
to N - 1 passes.

How the checker decides, stage by stage: [decision.md](decision.md).

## Tables

{tables}

## The families

The families `generate_task --list` prints, as `dovu-gen --list` describes them.

{families}

## Compiling the checker

What judge systems that compile the checker themselves pay, in CPU seconds (user + system),
for what `dovu-package` writes (`bench/compile_time.py`, run by the runner after the
tables):

{compile}

One file parses the standard headers once instead of once per source. Of the rest, much is
optimisation, of the largest functions above all: the messages, chains of `std::string`
concatenations that are inlined, and the copies and visits of the verdict variant.

## Microbenchmarks

Two Google Benchmark programs, built when it is installed, time parts of the checker in
memory per family at the two smaller sizes: `build/bin/feasibility_benchmark` the
feasibility test alone, `build/bin/read_task_benchmark` the task reader alone, in bytes per
second. The runner does not run them.
"""


def duration_text(seconds):
    minutes = round(seconds / 60)
    return f"{seconds:.0f} s" if seconds < 90 else f"{minutes} min"


def turns_text(rows):
    turns = {}
    for row in rows:
        turns[row.size] = max(turns.get(row.size, 0), row.turns())
    return ", ".join(f"{size_text(SIZES[size][0])} / {size_text(SIZES[size][1])}: {count}"
                     for size, count in turns.items())


def huge_page_setting():
    """The system's transparent huge page mode, the bracketed word of its setting."""
    try:
        with open("/sys/kernel/mm/transparent_hugepage/enabled") as setting:
            found = re.search(r"\[(\w+)\]", setting.read())
    except OSError:
        found = None
    return found.group(1) if found else "unknown"


def page_text(args, rows, compared, baseline_kib, plots, compile_lines, descriptions, page,
              plot_folder, seconds):
    tables = []
    for size in dict.fromkeys(row.size for row in rows):
        N, M = SIZES[size]
        tables.append(f"### {size}: N / M = {size_text(N)} / {size_text(M)}\n")
        tables.append("\n".join(TABLE_HEAD + [table_line(row, args.limit) for row in rows
                                              if row.size == size]) + "\n")
    families = list(dict.fromkeys(row.family for row in rows))
    family_lines = ["| family | what it is |", "|---|---|"]
    family_lines += [f"| `{family}` | {descriptions.get(family, '')} |" for family in families]
    folder = os.path.relpath(plot_folder, os.path.dirname(os.path.abspath(page)))
    plot_lines = [f"![{title}]({folder}/{name})" for title, name in plots]
    return PAGE.format(header=header_line(args.build, page, plot_folder), limit=args.limit,
                       huge_pages=huge_page_setting(),
                       duration=duration_text(seconds), baseline=baseline_kib / 1024,
                       headline="\n".join(headline_lines(compared, args.limit)),
                       turns=turns_text(rows),
                       summary="\n".join(summary_lines(compared, args.limit)),
                       worst="\n".join(worst_lines(compared, args.limit)),
                       plots="\n\n".join(plot_lines), tables="\n".join(tables),
                       families="\n".join(family_lines), compile="\n".join(compile_lines))


def write_page(args, runner, rows, baseline_kib, started):
    page = os.path.abspath(args.write)
    plot_folder = os.path.splitext(page)[0]
    os.makedirs(plot_folder, exist_ok=True)
    # The page is written whole: plots of sizes no longer run must not linger.
    for old in glob.glob(os.path.join(plot_folder, "*.png")):
        os.remove(old)
    # A checker or floor stopped at the limit leaves no ratio to summarize or draw; the
    # tables still show it.
    compared = [row for row in rows if row.checker is not None and row.floor is not None]
    plots = []
    if compared:
        plots.append(("heat map of every family and size", "overview.png"))
        plot_overview(compared, args.limit, os.path.join(plot_folder, "overview.png"))
    for size in dict.fromkeys(row.size for row in compared):
        name = f"checker-over-floor-{size}.png"
        plot_families(compared, size, args.limit, os.path.join(plot_folder, name))
        N, M = SIZES[size]
        plots.append((f"checker / floor by family at {size_text(N)} / {size_text(M)}", name))
    compile_lines = subprocess.run(
        [sys.executable, os.path.join(HERE, "compile_time.py"), "--repeat", "3", "--package",
         os.path.join(runner.bin, "dovu-package")], check=True, stdout=subprocess.PIPE,
        text=True).stdout.splitlines()
    with open(page, "w") as out:
        out.write(page_text(args, rows, compared, baseline_kib, plots, compile_lines,
                            runner.descriptions(), page, plot_folder,
                            time.monotonic() - started))


def main():
    started = time.monotonic()
    parser = argparse.ArgumentParser(
        description="Times the checker against references that share none of its code.")
    parser.add_argument("--build", default="build")
    parser.add_argument("--sizes", help=f"comma-separated, of {', '.join(SIZES)}; by default "
                        f"{','.join(EVERYDAY_SIZES)}, and {','.join(LONG_SIZES)} for the long "
                        "grids")
    parser.add_argument("--families", help="comma-separated; all of them by default")
    parser.add_argument("--answers", default=",".join(ANSWERS),
                        help=f"comma-separated, of {', '.join(ANSWERS)}; all of them by default "
                        "(where NO SOLUTION is due, either wrong kind is N zeros, run once)")
    parser.add_argument("--repeat", type=int, default=3,
                        help="turns at the largest sizes; " + ", ".join(
                            f"{count} times as many at {size}" for size, count in TURNS.items()
                            if count > 1))
    parser.add_argument("--limit", type=float, default=10, help="seconds a run")
    parser.add_argument("--write", metavar="PAGE", help="write the page, e.g. docs/benchmarks.md")
    args = parser.parse_args()
    if args.sizes and any(size not in SIZES for size in args.sizes.split(",")):
        parser.error(f"--sizes takes {', '.join(SIZES)}")
    answers = args.answers.split(",")
    if any(answer not in ANSWERS for answer in answers) or len(set(answers)) != len(answers):
        parser.error(f"--answers takes each of {', '.join(ANSWERS)} at most once")
    answers = [answer for answer in ANSWERS if answer in answers]
    if args.repeat < 1:
        parser.error("--repeat takes a positive count")
    if args.write:
        need_matplotlib()
    runner = Runner(args.build, args.limit)
    baseline = runner.baseline_kib(args.repeat)
    print(f"checker on a trivial task: {baseline / 1024:.1f} MiB peak", file=sys.stderr)
    rows = measure_rows(runner, plan_of(args, runner), answers, args.repeat, baseline,
                        args.limit)
    if args.write:
        write_page(args, runner, rows, baseline, started)
    print(f"the run took {duration_text(time.monotonic() - started)}", file=sys.stderr)


if __name__ == "__main__":
    main()
