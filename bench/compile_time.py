#!/usr/bin/env python3
"""CPU time (user + system) judge systems spend compiling the checker they are given.

Usage: bench/compile_time.py [--repeat R] [--cxx g++] [--package build/bin/dovu-package]
Prints a Markdown table of medians over R runs, taken in turn, of what dovu-package writes:
the single-file testlib checker as `g++ -O2 file.cpp` builds it and as DMOJ builds a bridged
checker, the ICPC output validator's one source as its `build` script compiles it,
the single-file validator and generator, the three single files as MinGW-w64 g++ builds
them for Windows (where it is installed), and the floor: a file holding only the standard
includes of the single file, which no checker using them can go below.
"""
import argparse
import os
import re
import resource
import shutil
import statistics
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def cpu_seconds(command, cwd):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, cwd=cwd, shell=True, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def unconditional_includes(text):
    """The standard includes of a source outside its #if blocks: those of every system."""
    depth = 0
    found = set()
    for line in text.splitlines():
        if line.startswith("#if"):
            depth += 1
        elif line.startswith("#endif"):
            depth -= 1
        elif depth == 0 and re.fullmatch(r"#include <[^>]+>", line):
            found.add(line)
    return sorted(found)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--cxx", default="g++")
    parser.add_argument("--package", default=os.path.join(ROOT, "build", "bin", "dovu-package"))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        package = [args.package]
        subprocess.run(package + ["--testlib-checker", os.path.join(work, "checker.cpp")],
                       check=True)
        for program in ("validator", "generator"):
            subprocess.run(package + [f"--testlib-{program}", os.path.join(work, f"{program}.cpp")],
                           check=True)
        subprocess.run(package + ["--output-validator", os.path.join(work, "icpc")], check=True)
        with open(os.path.join(work, "checker.cpp")) as single:
            includes = unconditional_includes(single.read())
        with open(os.path.join(work, "floor.cpp"), "w") as floor:
            floor.write("\n".join(includes) + "\nint main() {}\n")
        cxx = args.cxx
        builds = [
            ("single file, `g++ -O2`", f"{cxx} -O2 checker.cpp -o checker", work),
            ("single file, DMOJ (`-std=c++20 -march=native`)",
             f"{cxx} -Wall checker.cpp -DONLINE_JUDGE -O2 -lm -march=native -std=c++20 -s "
             "-o checker", work),
            ("ICPC output validator, its `build` script", "./build", os.path.join(work, "icpc")),
            ("single-file validator, `g++ -O2 -std=gnu++17`",
             f"{cxx} -O2 -std=gnu++17 validator.cpp -o validator", work),
            ("single-file generator, `g++ -O2 -std=gnu++17`",
             f"{cxx} -O2 -std=gnu++17 generator.cpp -o generator", work),
            ("floor: the standard includes alone", f"{cxx} -O2 floor.cpp -o floor", work),
        ]
        mingw = "x86_64-w64-mingw32-g++-posix"
        if shutil.which(mingw):
            for program in ("checker", "validator", "generator"):
                builds.append((f"single-file {program} for Windows, "
                               f"`{mingw} -O2 -std=gnu++17 -static`",
                               f"{mingw} -O2 -std=gnu++17 -static {program}.cpp -o {program}.exe",
                               work))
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
