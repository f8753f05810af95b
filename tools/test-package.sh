#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, installs it with apt as a user would,
# checks the installed programs and purges the package again:
#   tools/test-package.sh [BUILD_DIR]        (default build; needs root or sudo)
# The checks: `quarlo --version`; quarlo-render round trips (PNG, HEIC and a video background
# through the lazily opened libheif and FFmpeg, WebP out through the image-format plugins) with
# the installed default background; no source path in the installed programs; the metainfo,
# launcher and icons validated together (appstreamcli validate-tree); then the
# end-to-end install scenario against /usr (tray icon, German texts, capture sound).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

if dpkg-query -W -f='${Status}' quarlo 2>/dev/null | grep -q 'ok installed'; then
    # On a developer's machine it may be the user's own; on CI it is one an aborted run left.
    if [ "${CI:-}" != true ]; then
        echo "test-package: a quarlo package is installed already; remove it first" >&2
        exit 1
    fi
    $sudo apt-get purge -y -qq quarlo >/dev/null
fi
rm -f "$build"/quarlo_*.deb
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || (cd "$build" && cpack -G DEB)
deb=$(ls "$build"/quarlo_*.deb)
echo "test-package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

work=$(mktemp -d)
cleanup() {
    $sudo apt-get purge -y -qq quarlo >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
$sudo apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    exit 1
}

fail() {
    echo "test-package: $*" >&2
    exit 1
}
# The package's own tree, as the desktop and software centres will read it.
dpkg-deb -x "$deb" "$work/root"
appstreamcli validate-tree --no-net --pedantic "$work/root" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/appstream.log")"
desktop-file-validate /usr/share/applications/org.quarlo.quarlo.desktop || fail "desktop-file-validate"
version=$(sed -n 's/^project(Quarlo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$(/usr/bin/quarlo --version)" = "quarlo $version" ] || fail "quarlo --version: $(/usr/bin/quarlo --version)"
[ "$(/usr/bin/quarlo-render --version)" = "quarlo-render $version" ] || fail "quarlo-render --version"
/usr/bin/quarlo --help | grep -q -- '-h, --help' || fail "quarlo --help does not list -h"

# Installed programs carry no path into the tree they were built from.
for program in /usr/bin/quarlo /usr/bin/quarlo-render; do
    ! grep -q -F "$PWD/resources" "$program" || fail "$program names the source tree"
done

png_size() { file -b "$1" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }
icon=/usr/share/icons/hicolor/64x64/apps/org.quarlo.quarlo.png
/usr/bin/quarlo-render "$icon" "$work/out.png"
# 64 points and the default padding on either side, two pixels per point.
padding=$(sed -n 's/.*double padding = \([0-9]*\).*/\1/p' src/style/ScreenshotStyleConfig.h)
expected=$(((64 + 2 * padding) * 2))
[ "$(png_size "$work/out.png")" = "${expected}x${expected}" ] || fail "rendered $(png_size "$work/out.png")"

heif-enc --quality 90 -o "$work/shot.heic" "$icon" >/dev/null
/usr/bin/quarlo-render "$work/shot.heic" "$work/from-heic.webp"
file -b "$work/from-heic.webp" | grep -q 'Web/P' || fail "HEIC to WebP: $(file -b "$work/from-heic.webp")"

ffmpeg -v error -f lavfi -i testsrc=size=320x180:rate=10 -t 2 -pix_fmt yuv420p "$work/clip.mp4"
printf '{"backgroundType": "image", "backgroundImageURL": "clip.mp4"}' >"$work/video.json"
/usr/bin/quarlo-render --style "$work/video.json" "$icon" "$work/on-video.png"
# A frame that was not decoded would leave the grey default or nothing: the test pattern's bars
# are saturated colours.
python3 - "$work/on-video.png" <<'PY' || fail "the video frame is not in the background"
import sys
sys.path.insert(0, "tests/e2e")
from harness import png_pixels
rows = png_pixels(open(sys.argv[1], "rb").read(), max_rows=40)[2]
sys.exit(0 if max(max(p[:3]) - min(p[:3]) for p in rows[30]) > 150 else 1)
PY

QUARLO_INSTALLED_PREFIX=/usr python3 tests/e2e/test_install.py

$sudo apt-get purge -y -qq quarlo >/dev/null
trap 'rm -rf "$work"' EXIT
for path in /usr/bin/quarlo /usr/bin/quarlo-render /usr/share/quarlo /usr/share/applications/org.quarlo.quarlo.desktop; do
    [ ! -e "$path" ] || fail "$path is left after purge"
done
echo "test-package: installed, checked and purged"
