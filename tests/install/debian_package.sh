#!/usr/bin/env bash
# Makes the release archives of this build with cpack, unpacks the Debian package with
# dpkg-deb into a scratch folder and runs every program from there as a judge or a setter
# would: the checker and each front-end on a task, and the jury's tools. The .tar.gz must
# hold the same files. Each program has its manual page, made from its --help, where the
# build made them.
#
# usage: debian_package.sh <cpack> <CPackConfig.cmake> <source dir> <version> <man pages: ON|OFF>
set -u
cpack=$1
config=$2
source_dir=$3
version=$4
man_pages=$5

if ! command -v dpkg-deb >/dev/null; then
    echo "skipped: dpkg-deb is not installed, so the Debian package cannot be unpacked"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

"$cpack" --config "$config" -B "$work/archives" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
}
debs=("$work"/archives/dovu_"$version"_*.deb)
tarballs=("$work"/archives/dovu-"$version"-*.tar.gz)
if [[ ${#debs[@]} != 1 || ! -f ${debs[0]} || ${#tarballs[@]} != 1 || ! -f ${tarballs[0]} ]]; then
    ls "$work/archives"
    echo "FAIL: expected one dovu_${version}_*.deb and one dovu-${version}-*.tar.gz"
    exit 1
fi
dpkg-deb -x "${debs[0]}" "$work/root" || exit 1
bin=$work/root/usr/bin
doc=$work/root/usr/share/doc/dovu

# What each archive holds, as paths under its prefix.
(cd "$work/root/usr" && find . -type f | sort) >"$work/deb.files"
tar -tzf "${tarballs[0]}" | grep -v '/$' | sed 's|^[^/]*/|./|' | sort >"$work/tgz.files"
cmp -s "$work/deb.files" "$work/tgz.files" ||
    fail "the archives differ: $(diff "$work/deb.files" "$work/tgz.files" | tr '\n' ' ')"

programs=(checker checker-testlib checker-icpc checker-cms dovu-solve dovu-validate dovu-gen
    dovu-package)
for program in "${programs[@]}"; do
    [[ -x $bin/$program ]] || fail "no /usr/bin/$program"
done
for page in README.md LICENSE "$source_dir"/docs/*.md; do
    [[ $page == */docs/\*.md ]] && continue
    page=${page#"$source_dir"/}
    cmp -s "$source_dir/$page" "$doc/$page" || fail "/usr/share/doc/dovu/$page is not $page"
done

for file in copyright changelog.gz; do
    [[ -f $doc/$file ]] || fail "no /usr/share/doc/dovu/$file"
done
gzip -dc "$doc/changelog.gz" | cmp -s - "$source_dir/packaging/debian/changelog" ||
    fail "/usr/share/doc/dovu/changelog.gz is not packaging/debian/changelog"
if [[ $man_pages == ON ]]; then
    for program in "${programs[@]}"; do
        page=$work/root/usr/share/man/man1/$program.1.gz
        synopsis=$("$bin/$program" --help | head -n 1)
        synopsis=${synopsis#Usage: }
        # The page's text without its fonts and escapes, its lines joined.
        gzip -dc "$page" 2>/dev/null | sed -e 's/\\f[BIR]//g' -e 's/\\[,/]//g' -e 's/\\-/-/g' |
            tr '\n' ' ' | grep -qF -- "$synopsis" ||
            fail "/usr/share/man/man1/$program.1.gz does not show '$synopsis'"
    done
else
    echo "the manual pages are not checked: the build made none (no help2man)"
fi

for program in "${programs[@]:1}"; do
    line=$("$bin/$program" --version)
    [[ $? == 0 && $line =~ ^$program\ $version\ \(commit\ ([0-9a-f]{12,40}|unknown)\)$ ]] ||
        fail "$program --version: $line"
done

# The task of examples/accepted, solved by the installed solver.
cd "$work" || exit 1
cp "$source_dir/examples/accepted/dovu.inp" in
cp "$source_dir/examples/accepted/dovu.out" out
"$bin/dovu-solve" in >ans || fail "dovu-solve"
mkdir task feedback
cp in task/dovu.inp
cp out task/dovu.out

# expect NAME STATUS STDOUT COMMAND...: how a program ends and what it prints.
expect() {
    local name=$1 status=$2 out=$3
    shift 3
    local got
    got=$("$@" 2>"$work/stderr")
    local ended=$?
    [[ $ended == "$status" && $got == "$out" ]] ||
        fail "$name: exit $ended, printed '$got', said '$(cat "$work/stderr")'"
}
expect checker 0 'OK!!!!' sh -c "cd task && '$bin/checker'"
expect checker-testlib 0 '' "$bin/checker-testlib" in out ans
expect checker-icpc 42 '' sh -c "'$bin/checker-icpc' in ans feedback <out"
[[ $(cat feedback/teammessage.txt 2>/dev/null) != "" ]] || fail "checker-icpc: no team message"
expect checker-cms 0 '1.0' "$bin/checker-cms" in ans out
expect dovu-validate 42 '' sh -c "'$bin/dovu-validate' <in"
expect dovu-gen 0 '' "$bin/dovu-gen" chain 1 test --n 30 --m 60
cp test.in task/dovu.inp
cp test.ans task/dovu.out
expect "checker on dovu-gen's test" 0 'OK!!!!' sh -c "cd task && '$bin/checker'"
expect dovu-package 0 '' "$bin/dovu-package" package
[[ -f package/problem.yaml ]] || fail "dovu-package: no problem.yaml"

cd /
if ((failures > 0)); then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
