#!/usr/bin/env python3
"""CPU time (user + system) judge systems spend compiling the checker they are given.

Usage: bench/compile_time.py [--repeat R] [--cxx g++]
Prints a Markdown table of medians over R runs, taken in turn: the single-file testlib
checker as `g++ -O2 file.cpp` builds it and as DMOJ builds a bridged checker, the same
sources compiled one by one as from the flat directory, and the floor: a file holding only
the standard includes of the single file, which no checker using them can go below.
"""
import argparse
import os
import re
import resource
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
MAIN = os.path.join(ROOT, "src", "front_ends", "testlib_main.cpp")


def cpu_seconds(command, cwd):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, cwd=cwd, shell=True, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--cxx", default="g++")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        bundle = [sys.executable, os.path.join(ROOT, "judges", "bundle.py")]
        subprocess.run(bundle + ["single", MAIN, os.path.join(work, "checker.cpp")], check=True)
        subprocess.run(bundle + ["flat", MAIN, os.path.join(work, "flat")], check=True)
        with open(os.path.join(work, "checker.cpp")) as single:
            includes = sorted(set(re.findall(r"^#include <[^>]+>$", single.read(), re.M)))
        with open(os.path.join(work, "floor.cpp"), "w") as floor:
            floor.write("\n".join(includes) + "\nint main() {}\n")
        cxx = args.cxx
        builds = [
            ("single file, `g++ -O2`", f"{cxx} -O2 checker.cpp -o checker", work),
            ("single file, DMOJ (`-std=c++20 -march=native`)",
             f"{cxx} -Wall checker.cpp -DONLINE_JUDGE -O2 -lm -march=native -std=c++20 -s "
             "-o checker", work),
            ("flat sources one by one, `g++ -O2 -c`",
             f"for f in *.cpp; do {cxx} -O2 -c $f -o /dev/null || exit 1; done",
             os.path.join(work, "flat")),
            ("floor: the standard includes alone", f"{cxx} -O2 floor.cpp -o floor", work),
        ]
        times = {name: [] for name, _, _ in builds}
        for _ in range(args.repeat):
            for name, command, cwd in builds:
                times[name].append(cpu_seconds(command, cwd))
    version = subprocess.run([args.cxx, "-dumpfullversion"], check=True,
                             stdout=subprocess.PIPE, text=True).stdout.strip()
    print(f"| build ({args.cxx} {version}, median of {args.repeat}) | CPU s |")
    print("|---|---|")
    for name, _, _ in builds:
        print(f"| {name} | {statistics.median(times[name]):.2f} |")


if __name__ == "__main__":
    main()
