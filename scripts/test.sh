#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ctest --test-dir "$VXM_BUILD_DIR" --output-on-failure --parallel "$(nproc)" "$@"
