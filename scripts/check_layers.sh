#!/usr/bin/env bash
# Checks that includes run one way through the source folders. Bottom to top:
#   base/ platform/ store/ market/ ui/logic/ ui/common/ ui/dialogs/ ui/main/ app/
# A .h/.cpp file may include (with "…") its own folder and any folder below it, never one above;
# a folder outside this list fails too. The generated resources/ header is allowed from ui/ and
# app/. <…> includes are not ours and are ignored. tests/, bench/, fuzz/ and tools/ are not checked.
# Usage: scripts/check_layers.sh [source root]   (default: the checkout holding this script)
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

LAYERS="base platform store market ui/logic ui/common ui/dialogs ui/main app"
folders=()
for d in app base store market platform ui; do
    if [ -d "$d" ]; then folders+=("$d"); fi
done
if [ ${#folders[@]} -eq 0 ]; then
    echo "check_layers: no source folders under $root" >&2
    exit 2
fi

find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 awk -v layers="$LAYERS" '
    # The layer a path belongs to: "ui/<sub>" for files under ui/, else its first folder.
    function layer_of(path,   parts, n) {
        n = split(path, parts, "/")
        if (parts[1] == "ui") return n > 2 ? "ui/" parts[2] : "ui"
        return n > 1 ? parts[1] : ""
    }
    BEGIN {
        n = split(layers, names, " ")
        for (i = 1; i <= n; i++) rank[names[i]] = i
        bad = 0
    }
    FNR == 1 {
        own = layer_of(FILENAME)
        if (!(own in rank)) {
            printf "%s: the folder %s is not one of the layers (%s)\n", FILENAME, own, layers
            bad = 1
        }
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
        line = $0
        sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", line)
        sub(/".*/, "", line)
        if (line !~ /\//) next # a file of the same folder
        to = layer_of(line)
        if (to == "resources" && (own == "app" || own ~ /^ui\//)) next
        if (!(own in rank)) next # reported above
        if (!(to in rank)) {
            printf "%s:%d: includes \"%s\": %s is not one of the layers\n", FILENAME, FNR, line, to
            bad = 1
        } else if (rank[to] > rank[own]) {
            printf "%s:%d: includes \"%s\": %s is above %s\n", FILENAME, FNR, line, to, own
            bad = 1
        }
    }
    END { exit bad }
' || {
    echo "check_layers: includes against the layering (bottom to top: $LAYERS)" >&2
    exit 1
}
echo "check_layers: every include runs down the layers"
