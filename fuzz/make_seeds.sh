#!/bin/sh
# Writes the fuzz targets' seed corpora into the directory given: every test fixture, as a
# task file for read_task and as "task|answer" for check, beside the regression seeds kept
# in fuzz/corpus.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$1
mkdir -p "$out/read_task" "$out/check" "$out/feasibility"
cp "$here"/corpus/check/* "$out/check/"
cp "$here"/corpus/feasibility/* "$out/feasibility/"
for fixture in "$here"/../tests/fixtures/*/; do
    name=$(basename "$fixture")
    cp "$fixture/dovu.inp" "$out/read_task/$name"
    { cat "$fixture/dovu.inp"; printf '|'; cat "$fixture/dovu.out"; } >"$out/check/$name"
done
