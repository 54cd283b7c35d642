# Sourced by the other scripts: installs the Debian packages that are missing,
# then configures and builds the tree into build/ (or $VXM_BUILD_DIR).
set -euo pipefail

VXM_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VXM_BUILD_DIR=${VXM_BUILD_DIR:-$VXM_SOURCE_DIR/build}

vxm_install_packages() {
    local missing=() pkg
    while read -r pkg; do
        [[ -z $pkg || $pkg == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done < "$VXM_SOURCE_DIR/scripts/packages.txt"
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo > /dev/null; then
            echo "Installing packages needs root: run this as root, or install sudo." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        "${missing[@]}"
}

vxm_build() {
    # Ninja for a new build folder; one configured by hand keeps its generator.
    local generator=()
    [[ -f $VXM_BUILD_DIR/CMakeCache.txt ]] || generator=(-G Ninja)
    cmake -S "$VXM_SOURCE_DIR" -B "$VXM_BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$VXM_BUILD_DIR" --parallel "$(nproc)"
}

vxm_install_packages
vxm_build
