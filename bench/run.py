#!/usr/bin/env python3
"""Times the checker against references that share none of its code, on every task family.

Usage: bench/run.py [--build DIR] [--sizes contest,small,...] [--families F,G,...]
                    [--answer valid|broken|both] [--repeat R] [--limit SECONDS]
                    [--write PAGE]

Per family, size and answer, four whole processes run in turn, R times (more often on the
smaller sizes), and their medians are shown: the checker, floor_reader (both files mapped
and parsed, nothing else), fifo_reference (textbook Bellman-Ford over the same reading) and
parse_only (the checker's own reader). Then the feasibility test alone and plain
Bellman-Ford, in one process, and the checker's peak memory against its budget. The
families are those `generate_task --list` prints. Without --sizes, every family runs at
contest, small, medium and large, and the long grids at long and long-large too.

Prints the Markdown table as it goes (times in ms). With --write, also writes PAGE whole:
how it was run, what is measured, summary lines, plots (PNG files in a folder named after
PAGE, beside it: they need matplotlib, Debian's python3-matplotlib), the tables, the
families and what judges pay to compile the checker (compile_time.py). The page's
explanatory text is the template below; nothing on it is written by hand.
"""
import argparse
import dataclasses
import datetime
import glob
import os
import platform
import re
import shlex
import signal
import statistics
import subprocess
import sys
import tempfile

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
PROGRAMS = ["checker", "floor_reader", "fifo_reference", "parse_only"]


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

    def in_turn(self, directory, repeat):
        """Median seconds of each program (None past the limit), run in turn so that all see
        the same load on the machine, and the checker's largest peak KiB. A program whose runs
        have taken the limit in all is not run again: a few runs that long give a steady
        median."""
        seconds = {program: [] for program in PROGRAMS}
        peak = 0
        for _ in range(repeat):
            for program in PROGRAMS:
                if None in seconds[program] or sum(seconds[program]) >= self.limit:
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


def ratio(numerator, denominator):
    return "-" if numerator is None or denominator is None else f"{numerator / denominator:.2f}"


def times_text(value):
    return f"{value:.0f}x" if value >= 10 else f"{value:.1f}x"


def speedup_text(value, at_least):
    return ("> " if at_least else "") + times_text(value)


@dataclasses.dataclass
class Row:
    family: str
    answer: str  # valid or broken
    solvable: bool
    size: str
    N: int
    M: int
    checker: float
    floor: float
    parse_only: float
    reference: float  # None past the limit
    feasibility: float
    plain: float
    peak_mib: float
    budget_mib: float

    def sizes(self):
        return f"{size_text(self.N)} / {size_text(self.M)}"

    def kind(self):
        """A valid answer settles the task when it is a solution; NO SOLUTION, or any broken
        answer, leaves the task to be decided."""
        if self.answer == "broken":
            return "broken"
        return "solution" if self.solvable else "NO SOLUTION"


TABLE_HEAD = ["| family | answer | N / M | checker | floor | checker / floor | parse-only "
              "| checker / parse-only | reference | reference / checker | feasibility | plain BF "
              "| plain / feasibility | peak MiB | budget MiB |",
              "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"]


def table_line(row, limit):
    def timed(seconds):
        return ms(seconds) if seconds is not None else f"> {limit:.0f} s"

    def lead(slower, faster):
        found = lead_of(slower, faster, limit)
        return "-" if found is None else speedup_text(*found)

    return (f"| {row.family} | {row.kind()} | {row.sizes()} | {timed(row.checker)} "
            f"| {timed(row.floor)} | {ratio(row.checker, row.floor)} | {timed(row.parse_only)} "
            f"| {ratio(row.checker, row.parse_only)} | {timed(row.reference)} "
            f"| {lead(row.reference, row.checker)} | {timed(row.feasibility)} "
            f"| {timed(row.plain)} | {lead(row.plain, row.feasibility)} "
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
        # Small tasks take a few milliseconds, and a run at 10^5 / 10^6 moves with the
        # machine's load: more runs steady their medians.
        runs = repeat * {"contest": 20, "small": 10, "medium": 5}.get(size, 1)
        with tempfile.TemporaryDirectory() as directory:
            runner.generate(family, N, M, directory)
            with open(os.path.join(directory, "dovu.out")) as valid:
                solvable = valid.read(2) != "NO"
            fast, plain = runner.feasibility(directory)
            for answer in answers:
                if answer == "broken":
                    break_answer(directory)
                medians, peak = runner.in_turn(directory, runs)
                row = Row(family, answer, solvable, size, N, M, medians["checker"],
                          medians["floor_reader"], medians["parse_only"],
                          medians["fifo_reference"], fast, plain, peak / 1024,
                          (baseline_kib + (32 * M + 48 * N) / 1024) / 1024)
                rows.append(row)
                print(table_line(row, limit), flush=True)
    return rows


# The kinds of answer, as the page names them, and their colours in the plots.
KIND_TEXT = {"solution": "a solution, which settles the task",
             "NO SOLUTION": "NO SOLUTION, which leaves the task to be decided",
             "broken": "a broken answer, which leaves the task to be decided"}
KIND_COLOUR = {"solution": "tab:blue", "NO SOLUTION": "tab:purple", "broken": "tab:orange"}


def lead_of(slower, faster, limit):
    """How many times faster, and whether that is only a lower bound, the slower one stopped
    at the limit; None when the faster one was stopped too."""
    if faster is None:
        return None
    if slower is None:
        return limit / faster, True
    return slower / faster, False


def reference_speedup(row, limit):
    return lead_of(row.reference, row.checker, limit)


def span(ordered, text):
    """The least and the greatest of rows in order, or the one row."""
    if len(ordered) == 1:
        return text(ordered[0])
    return f"from {text(ordered[0])} to {text(ordered[-1])}"


def summary_lines(rows, limit):
    """Per size and kind of answer, the least and greatest checker / floor and
    reference / checker."""
    def over_floor(row):
        return row.checker / row.floor

    def speedup(row):
        return reference_speedup(row, limit)[0]

    lines = []
    for size in dict.fromkeys(row.size for row in rows):
        for kind in KIND_TEXT:
            group = [row for row in rows if row.size == size and row.kind() == kind]
            if not group:
                continue
            floor_span = span(sorted(group, key=over_floor),
                              lambda row: f"{over_floor(row):.2f} (`{row.family}`)")
            speedup_span = span(sorted(group, key=speedup), lambda row: (
                f"{speedup_text(*reference_speedup(row, limit))} (`{row.family}`)"))
            lines.append(f"- {group[0].sizes()}, {KIND_TEXT[kind]}: checker / floor "
                         f"{floor_span}; reference / checker {speedup_span}.")
    return lines


def worst_lines(rows, limit):
    """Per size, the worst family in each column of ratios: the greatest cost over the floor,
    over the checker's own reader and against the budget, the least lead over the reference
    and over plain Bellman-Ford."""
    columns = [
        ("checker / floor", max, lambda row: row.checker / row.floor, lambda v: f"{v:.2f}"),
        ("checker / parse-only", max, lambda row: row.checker / row.parse_only,
         lambda v: f"{v:.2f}"),
        ("reference / checker", min, lambda row: reference_speedup(row, limit), None),
        ("plain / feasibility", min, lambda row: lead_of(row.plain, row.feasibility, limit),
         None),
        ("peak / budget", max, lambda row: row.peak_mib / row.budget_mib, lambda v: f"{v:.2f}"),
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
            worst = pick(known, key=value)
            shown = speedup_text(*value(worst)) if text is None else text(value(worst))
            cells.append(f"`{worst.family}`, {worst.kind()}: {shown}")
        lines.append(f"| {group[0].sizes()} | " + " | ".join(cells) + " |")
    return lines


def plot_families(rows, size, limit, path):
    """Checker / floor per family at one size, for each answer, with the reference beside."""
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as pyplot

    group = [row for row in rows if row.size == size]
    families = list(dict.fromkeys(row.family for row in group))
    answers = list(dict.fromkeys(row.answer for row in group))
    row_of = {(row.family, row.answer): row for row in group}
    # The reference decides the same task whatever the answer: its time beside the answer
    # that must be decided, or the only one measured.
    reference_answer = "broken" if "broken" in answers else answers[0]
    bars = [(None, None, lambda row: (row.checker / row.floor, False), answer)
            for answer in answers]
    bars.append(("FIFO reference, beside the " + reference_answer + " answer", "tab:gray",
                 lambda row: (limit / row.floor, True) if row.reference is None
                 else (row.reference / row.floor, False), reference_answer))
    height = 0.8 / len(bars)
    figure, axes = pyplot.subplots(figsize=(9, 1.2 + 0.42 * len(families)))
    labelled = set()
    for k, (label, colour, value, answer) in enumerate(bars):
        for j, family in enumerate(families):
            row = row_of.get((family, answer))
            if row is None:
                continue
            x, stopped = value(row)
            y = j + (k - (len(bars) - 1) / 2) * height
            # The checker's bars are coloured by the kind of answer.
            name = label or KIND_TEXT[row.kind()]
            shade = colour or KIND_COLOUR[row.kind()]
            axes.barh(y, x, height=height, color=shade, hatch="//" if stopped else None,
                      edgecolor="white" if stopped else shade,
                      label=None if name in labelled else name)
            labelled.add(name)
            axes.text(x * 1.03, y, (">" if stopped else "") + f"{x:.3g}", va="center",
                      fontsize=6.5)
    axes.set_yticks(range(len(families)), families, fontsize=8)
    axes.invert_yaxis()
    axes.set_xscale("log")
    # Bars start well left of 1, so that their lengths compare on the log scale.
    least = min(value(row)[0] for _, _, value, answer in bars for row in group
                if row.answer == answer)
    greatest = max(value(row)[0] for _, _, value, answer in bars for row in group
                   if row.answer == answer)
    left, right = min(0.5, least / 1.5), greatest * 1.8
    axes.set_xlim(left, right)
    ticks = [t * 10**e for e in range(-2, 6) for t in (1, 2, 5) if left <= t * 10**e <= right]
    axes.set_xticks(ticks, [f"{t:g}" for t in ticks], fontsize=8)
    axes.minorticks_off()
    axes.axvline(1, color="black", linewidth=0.8)
    axes.set_xlabel("time / floor's time (log scale; 1 is reading both files and nothing else)",
                    fontsize=8)
    N, M = SIZES[size]
    axes.set_title(f"N / M = {size_text(N)} / {size_text(M)}: checker and reference against "
                   f"the floor (hatched: stopped at {limit:.0f} s)", fontsize=9)
    axes.grid(axis="x", linewidth=0.3, alpha=0.5)
    axes.legend(fontsize=7, loc="upper center", bbox_to_anchor=(0.5, -0.35 / (1 + len(families))
                                                                - 0.08), ncol=2)
    figure.tight_layout()
    figure.savefig(path, dpi=110)
    pyplot.close(figure)


def plot_overview(rows, limit, path):
    """Every family at every size at a glance: checker / floor for each answer, and
    reference / checker where the checker must decide."""
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.colors
    import matplotlib.pyplot as pyplot

    sizes = list(dict.fromkeys(row.size for row in rows))
    families = list(dict.fromkeys(row.family for row in rows))
    answers = list(dict.fromkeys(row.answer for row in rows))
    reference_answer = "broken" if "broken" in answers else answers[0]
    panels = [(f"checker / floor, {answer} answer" + ("\n(italic: NO SOLUTION)" if answer == "valid"
                                                     else "\n"), answer,
               lambda row: (row.checker / row.floor, False), "Oranges") for answer in answers]
    panels.append((f"reference / checker,\n{reference_answer} answer", reference_answer,
                   lambda row: reference_speedup(row, limit), "Greens"))
    row_of = {(row.family, row.size, row.answer): row for row in rows}
    figure, all_axes = pyplot.subplots(
        1, len(panels), figsize=(2.2 + 1.1 * len(sizes) * len(panels),
                                 1.6 + 0.3 * len(families)), sharey=True, squeeze=False)
    for axes, (title, answer, value, colours) in zip(all_axes[0], panels):
        grid = [[float("nan")] * len(sizes) for _ in families]
        labels = [[""] * len(sizes) for _ in families]
        italic = [[False] * len(sizes) for _ in families]
        for i, family in enumerate(families):
            for j, size in enumerate(sizes):
                row = row_of.get((family, size, answer))
                if row is not None:
                    x, at_least = value(row)
                    grid[i][j] = x
                    labels[i][j] = (">" if at_least else "") + f"{x:.3g}"
                    italic[i][j] = row.kind() == "NO SOLUTION"
        # The checker's panels share one scale, so that the two answers compare by colour.
        shared = [value(row)[0] for row in rows if colours == "Oranges" or row.answer == answer]
        norm = matplotlib.colors.LogNorm(min(shared), max(shared) * 1.01)
        axes.imshow(grid, cmap=colours, norm=norm, aspect="auto")
        for i in range(len(families)):
            for j in range(len(sizes)):
                dark = grid[i][j] == grid[i][j] and norm(grid[i][j]) > 0.6
                axes.text(j, i, labels[i][j], ha="center", va="center", fontsize=7,
                          color="white" if dark else "black",
                          fontstyle="italic" if italic[i][j] else "normal")
        axes.set_xticks(range(len(sizes)),
                        [f"{size_text(SIZES[size][0])} /\n{size_text(SIZES[size][1])}"
                         for size in sizes], fontsize=7)
        axes.set_title(title, fontsize=8)
    all_axes[0][0].set_yticks(range(len(families)), families, fontsize=8)
    figure.tight_layout()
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
    """The command, the date, the commit, the compiler and the CPU model."""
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
    return (f"`{command}`, {date}, commit {commit}, {compiler} ({build_type}), "
            f"{cpu} ({os.cpu_count()} CPUs)")


PAGE = """# Benchmarks

{header}

This page is written whole by `bench/run.py --write docs/benchmarks.md` (`python3 bench/run.py
--help` lists its options); run that after a build to bring it up to date, and edit the
runner's template, never the page.

## What is measured

Per task family, size and answer, four whole processes run in turn, so that all of them see
the same load, and the medians of their wall times are shown, in ms:

- `checker`, as built.
- `floor_reader`, the floor: it maps `dovu.inp` and `dovu.out` whole, takes their integers
  with the plainest loop (bytes that are neither digits nor `-` separate them, nothing is
  checked) into the arrays the checker holds and does nothing else. It shares no code with
  the checker and is linked statically where the toolchain allows: the least that reading
  both files costs.
- `fifo_reference`, the robust reference: it reads the task as the floor does and decides it
  by textbook Bellman-Ford, a FIFO queue of the variables whose bound improved over a
  shortest-path tree kept by subtree disassembly (Tarjan), with exact 64-bit bounds. It
  shares no code with the checker either, and is tested against plain Bellman-Ford.
  `reference / checker` says how many times faster the checker decides.
- `parse_only`, the checker's own reader on the same two files, and nothing else. The ratio
  to it shows what the checker spends beyond its reading; the ratio to the floor shows the
  reader's cost too.

Then, in one process, the checker's feasibility test alone (`time_feasibility`) and plain
Bellman-Ford (passes in table order with early stop, as many as there are named variables).
`> {limit:.0f} s` marks a program stopped at the limit (`--limit`, seconds a run), and a lead
over it, `> Nx`, is the least it can be; a program whose runs have taken that long in all is
not run again for that row. Peak memory is the checker's; the budget is
32 bytes a constraint and 48 a variable over the checker's peak on a trivial task
({baseline:.1f} MiB in this run).

Two answers per task, and three kinds of them. The valid answer is a solution, which
settles the task by itself (a solution proves that there is one, so the checker searches
nothing), or `NO SOLUTION`, which leaves the task to be decided. The broken answer always
leaves it to be decided: the valid values with one changed so that the last constraint
between two variables fails, or N zeros where `NO SOLUTION` is due.

The timings of one page are comparable with each other; pages written on other days or
machines are not, since a shared machine's load moves every run. To compare two builds, run
them in one process or in turns, as the runner does with its four programs.

## Summary

The least and greatest ratios for each size and kind of answer:

{summary}

The worst family in each column, for each size (the greatest cost over the floor, over the
checker's own reader and against the memory budget; the least lead over the reference and
over plain Bellman-Ford):

{worst}

## Plots

Each bar is a whole run's time over the floor's, on a log scale: the answer that settles the
task, the answer that must be decided, and the FIFO reference beside them.

{plots}

## Reading the results

A solution settles the task, so the checker then spends little beyond its reading; where
it must decide, the rest is the decision. At the contest size the whole run takes a
few milliseconds, and starting the process and the search's fixed costs weigh most.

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
order settle everything, as on the random feasible families and the tasks without cycles;
everywhere else it runs all N - 1 passes.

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


def page_text(args, rows, compared, baseline_kib, plots, compile_lines, descriptions, page,
              plot_folder):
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
                       baseline=baseline_kib / 1024,
                       summary="\n".join(summary_lines(compared, args.limit)),
                       worst="\n".join(worst_lines(compared, args.limit)),
                       plots="\n\n".join(plot_lines), tables="\n".join(tables),
                       families="\n".join(family_lines), compile="\n".join(compile_lines))


def write_page(args, runner, rows, baseline_kib):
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
        plots.append(("every family and size at a glance", "overview.png"))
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
                            runner.descriptions(), page, plot_folder))


def main():
    parser = argparse.ArgumentParser(
        description="Times the checker against references that share none of its code.")
    parser.add_argument("--build", default="build")
    parser.add_argument("--sizes", help=f"comma-separated, of {', '.join(SIZES)}; by default "
                        f"{','.join(EVERYDAY_SIZES)}, and {','.join(LONG_SIZES)} for the long "
                        "grids")
    parser.add_argument("--families", help="comma-separated; all of them by default")
    parser.add_argument("--answer", choices=["valid", "broken", "both"], default="both")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--limit", type=float, default=60, help="seconds a run")
    parser.add_argument("--write", metavar="PAGE", help="write the page, e.g. docs/benchmarks.md")
    args = parser.parse_args()
    if args.sizes and any(size not in SIZES for size in args.sizes.split(",")):
        parser.error(f"--sizes takes {', '.join(SIZES)}")
    if args.write:
        need_matplotlib()
    runner = Runner(args.build, args.limit)
    answers = ["valid", "broken"] if args.answer == "both" else [args.answer]
    baseline = runner.baseline_kib(args.repeat)
    print(f"checker on a trivial task: {baseline / 1024:.1f} MiB peak", file=sys.stderr)
    rows = measure_rows(runner, plan_of(args, runner), answers, args.repeat, baseline, args.limit)
    if args.write:
        write_page(args, runner, rows, baseline)


if __name__ == "__main__":
    main()
