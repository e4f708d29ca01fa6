#!/usr/bin/env bash
# Makes the Debian package of this build with cpack and has lintian check it: no error and
# no warning but statically-linked-binary, as the programs are static on purpose (see
# docs/install.md).
#
# usage: lintian.sh <cpack> <CPackConfig.cmake> <whether the build made the manual pages>
set -u
cpack=$1
config=$2
man_pages=$3

if ! command -v lintian >/dev/null; then
    echo "skipped: lintian is not installed (apt-get install lintian)"
    exit 77
fi
if [[ $man_pages != ON ]]; then
    echo "skipped: this build made no manual pages (help2man was missing when it was configured)," \
        "so lintian would only find them missing"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cpack" --config "$config" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
}
lintian --fail-on error,warning --suppress-tags statically-linked-binary "$work"/*.deb || {
    echo "FAIL: lintian"
    exit 1
}
echo "lintian: no error and no warning"
