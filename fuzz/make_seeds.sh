#!/bin/sh
# Writes the fuzz targets' seed corpora into the directory given: every test fixture, as a
# task file and an answer file for read_task and read_integers and as "task|answer" for
# check, beside the seeds kept in fuzz/corpus/TARGET/; solve decodes its tasks as
# feasibility does and shares its seeds.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$1
mkdir -p "$out/read_task" "$out/read_integers" "$out/check" "$out/feasibility" "$out/solve"
for kept in "$here"/corpus/*/; do
    target=$(basename "$kept")
    mkdir -p "$out/$target"
    cp "$kept"* "$out/$target/"
done
cp "$here"/corpus/feasibility/* "$out/solve/"
for fixture in "$here"/../tests/fixtures/*/; do
    name=$(basename "$fixture")
    cp "$fixture/dovu.inp" "$out/read_task/$name"
    cp "$fixture/dovu.inp" "$out/read_integers/$name.inp"
    cp "$fixture/dovu.out" "$out/read_integers/$name.out"
    { cat "$fixture/dovu.inp"; printf '|'; cat "$fixture/dovu.out"; } >"$out/check/$name"
done
