#!/usr/bin/env bash
# Fails, listing the lines, when an include in src/ points up or across the layers of ARCHITECTURE.md, or when a layer
# other than the engine includes SDL, Pango or FFmpeg. The linker cannot tell: all layers share one include path.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

declare -A may_include=(
    [engine]='engine'
    [native]='engine|native'
    [runtime]='engine|native|runtime'
    [battle]='engine|native|runtime|battle'
    [skills]='engine|native|runtime|battle|skills'
    [screens]='engine|native|runtime|screens'
)

strays() {
    local folder layer
    for folder in src/*/; do
        layer=$(basename "$folder")
        grep -rn '^#include "' "$folder" | grep -vE "#include \"(${may_include[$layer]:-})/[^.]*\.h\"" || true
    done
    grep -rnE '^#include [<"](SDL|pango|cairo|libav|libsw)' src --exclude-dir=engine || true
}

if strays | grep . >&2; then
    echo "error: these includes break the layers" >&2
    exit 1
fi
