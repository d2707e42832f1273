#!/usr/bin/env bash
# Packs the Release tickora.exe of a Windows build for users, into that build folder:
#   Tickora-<version>-setup.exe   the installer (NSIS, packaging/windows/tickora.nsi)
#   Tickora-<version>-win64.zip   portable: tickora.exe, an empty Tickora.ini (which keeps the
#                                 settings beside the program) and README.txt
# The version is the one the build was configured with.
#   package-windows.sh BUILD_WIN_DIR
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:?usage: package-windows.sh BUILD_WIN_DIR}" && pwd)
EXE="$BUILD/tickora.exe"
CACHE="$BUILD/CMakeCache.txt"

die() {
    echo "package-windows: $*" >&2
    exit 1
}
[ -f "$EXE" ] || die "no $EXE: build the tickora target first"
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$CACHE" || die "$BUILD is not a Release build"
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$CACHE")
[[ "$VERSION" =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || die "no four-part project version in $CACHE"
command -v makensis >/dev/null || die "makensis is missing (scripts/install-deps.sh installs nsis)"

SETUP="$BUILD/Tickora-$VERSION-setup.exe"
ZIP="$BUILD/Tickora-$VERSION-win64.zip"
STAGE=$(mktemp -d "$BUILD/package-XXXXXX")
trap 'rm -rf "$STAGE"' EXIT

makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION="$VERSION" -DEXE="$EXE" -DICON="$ROOT/resources/tickora.ico" \
    -DOUTFILE="$STAGE/${SETUP##*/}" "$ROOT/packaging/windows/tickora.nsi"
mv "$STAGE/${SETUP##*/}" "$SETUP"

# The readme as Notepad reads it everywhere: UTF-8 with a byte-order mark, CRLF line ends.
mkdir "$STAGE/zip"
cp "$EXE" "$STAGE/zip/tickora.exe"
: >"$STAGE/zip/Tickora.ini"
{
    printf '\xef\xbb\xbf'
    sed -e "s/@VERSION@/$VERSION/g" -e 's/$/\r/' "$ROOT/packaging/windows/README.txt"
} >"$STAGE/zip/README.txt"
(cd "$STAGE/zip" && cmake -E tar cf "$STAGE/portable.zip" --format=zip tickora.exe Tickora.ini README.txt)
mv "$STAGE/portable.zip" "$ZIP"
echo "$SETUP"
echo "$ZIP"
