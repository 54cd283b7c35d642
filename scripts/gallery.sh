#!/usr/bin/env bash
# Installs what is missing, builds, and runs the gallery in the toolkit style:
# on your display when there is one, else as screenshots of a 240x320 screen.
#
#   scripts/gallery.sh [--theme HOMESTEAD|BLUE|METALLIC] [--real-home] [ARGS...]
#
# The gallery runs in a scratch home of its own (it prints where), which it
# removes at exit; --real-home uses yours and its settings instead.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
build=$(cd "$VXM_BUILD_DIR" && pwd)
gallery=$build/bin/vxm-gallery
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec "$gallery" "$@"
fi
# The help needs no display, and must not clear the last pictures.
for arg in "$@"; do
    case $arg in -h | --help | --help-all | '-?') exec "$gallery" "$@" ;; esac
done
out=$build/screenshots/240x320
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rm -f "$out"/*.png
echo '{"windowFrameMargins": false, "screens": [{"name": "s0", "x": 0, "y": 0, "width": 240, "height": 320, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' > "$work/screen.json"
echo "No display: rendering every page of a 240x320 screen into $out"
# A key file of its own gives the run a shared image segment of its own,
# removed afterwards (the key is what the style's ftok() gives).
touch "$work/vxmstyle.shm"
status=0
(cd "$work" && QT_QPA_PLATFORM=offscreen:configfile=$work/screen.json \
    "$gallery" --screenshot "$out" "$@") || status=$?
read -r dev ino < <(stat -c '%d %i' "$work/vxmstyle.shm")
key=$(printf '0x%08x' $(( (0x6d << 24) | ((dev & 0xff) << 16) | (ino & 0xffff) )))
ipcrm -M "$key" 2> /dev/null || true
ipcrm -S "$key" 2> /dev/null || true
exit $status
