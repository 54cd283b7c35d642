#!/usr/bin/env bash
# Renders every gallery page with the toolkit style for the three themes on a
# 240x320 and a 640x480 screen, into OUT/<THEME>-<W>x<H>/: <page>.png, the
# rest of a page that scrolls as "<page> (2).png" and on, and each dialog a
# page opens as "<page> - <button>.png".
#
#   scripts/screenshots.sh [OUT [LANG]]
#
# OUT defaults to $VXM_BUILD_DIR/screenshots/style; LANG "de" shows the
# toolkit's texts in German (default C).
#
# The gallery makes its scratch home (with the theme in Settings/vxm.conf) and
# its sample folders at one fixed place in the build folder, so that the
# pictures are the same on every run: the folder tree that shows them starts
# at "/" and also lists the folders beside each one above, which in /tmp
# come and go. Each run has a working folder with its
# own key file, so that its shared image segment is its own; the segment is
# removed afterwards.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VXM_BUILD_DIR=${VXM_BUILD_DIR:-$source_dir/build}
gallery=$VXM_BUILD_DIR/bin/vxm-gallery
if [[ ! -x $gallery ]]; then
    source "$source_dir/scripts/setup.sh"
fi
out=${1:-$VXM_BUILD_DIR/screenshots/style}
lang=${2:-C}
themes=(HOMESTEAD BLUE METALLIC)
screens=(240x320 640x480)

work=$(mktemp -d)
scratch=$(cd "$VXM_BUILD_DIR" && pwd)/gallery-scratch
trap 'rm -rf "$work" "$scratch"' EXIT

# The key the style computes with ftok("vxmstyle.shm", 'm') in its working folder.
segment_key() {
    local dev ino
    read -r dev ino < <(stat -c '%d %i' "$1/vxmstyle.shm")
    printf '0x%08x' $(( (0x6d << 24) | ((dev & 0xff) << 16) | (ino & 0xffff) ))
}

for id in 0 1 2; do
    for screen in "${screens[@]}"; do
        width=${screen%x*}
        height=${screen#*x}
        run=$work/${themes[id]}-$screen
        mkdir -p "$run"
        touch "$run/vxmstyle.shm"
        printf '{"windowFrameMargins": false, "screens": [{"name": "s0", "x": 0, "y": 0, "width": %d, "height": %d, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}\n' \
            "$width" "$height" > "$run/screen.json"
        dest=$out/${themes[id]}-$screen
        mkdir -p "$dest"
        rm -f "$dest"/*.png
        echo "${themes[id]} on $screen -> $dest"
        rm -rf "$scratch"
        (cd "$run" && LANG=$lang QT_QPA_PLATFORMTHEME= \
            QT_QPA_PLATFORM=offscreen:configfile=$run/screen.json \
            "$gallery" --theme "${themes[id]}" --scratch "$scratch" --screenshot "$dest" \
            > /dev/null 2> "$run/log") \
            || { cat "$run/log" >&2; exit 1; }
        key=$(segment_key "$run")
        ipcrm -M "$key" 2> /dev/null || true
        ipcrm -S "$key" 2> /dev/null || true
    done
done
