#!/usr/bin/env bash
# Installs what is missing, builds, and runs the gallery: on your display when
# there is one, else as screenshots of a 240x320 screen.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
gallery=$VXM_BUILD_DIR/bin/vxm-gallery
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec "$gallery" "$@"
fi
screen=$VXM_BUILD_DIR/screenshots/240x320.json
out=$VXM_BUILD_DIR/screenshots/240x320
mkdir -p "$out"
echo '{"windowFrameMargins": false, "screens": [{"name": "s0", "x": 0, "y": 0, "width": 240, "height": 320, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' > "$screen"
echo "No display: rendering every page of a 240x320 screen into $out"
QT_QPA_PLATFORM=offscreen:configfile=$screen "$gallery" --screenshot "$out" "$@"
