#!/usr/bin/env bash
# Builds the checker in BUILD_DIR, then rewrites each fixture's expected_stdout or
# expected_stderr (tests/fixtures/*/) from what it prints there, for review with `git diff`:
# a verdict (exit 0) goes to expected_stdout, a task-file error (exit 1) to expected_stderr.
# Any other ending is reported, and that fixture left as it is.
#
# usage: tests/rewrite_expected.sh BUILD_DIR
set -euo pipefail
if (($# != 1)); then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
cmake --build "$1" --target checker >/dev/null
checker=$(realpath "$1/bin/checker")
fixtures=$(cd "$(dirname "$0")" && pwd)/fixtures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

for fixture in "$fixtures"/*/; do
    name=$(basename "$fixture")
    rm -rf "$work/run"
    mkdir "$work/run"
    cp "$fixture/dovu.inp" "$fixture/dovu.out" "$work/run/"
    status=0
    (cd "$work/run" && "$checker") >"$work/stdout" 2>"$work/stderr" || status=$?
    if [[ $status == 0 && ! -s $work/stderr ]]; then
        cp "$work/stdout" "$fixture/expected_stdout"
        rm -f "$fixture/expected_stderr"
    elif [[ $status == 1 && ! -s $work/stdout ]]; then
        cp "$work/stderr" "$fixture/expected_stderr"
        rm -f "$fixture/expected_stdout"
    else
        echo "$name: exit status $status; a fixture wants 0 with only standard output, or 1 with only standard error" >&2
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
