# The portable zip under Wine, in a private prefix: it holds the build's tickora.exe, an empty
# Tickora.ini and a readme in Chinese and English; unpacked into a fresh folder (a Chinese name with
# a space, on the user's desktop) the program starts, writes its settings to the Tickora.ini beside
# it and makes nothing in Documents\Velmora.
#   windows_portable_zip.sh ZIP LINUX_BUILD_DIR VERSION
source "$(dirname "$0")/windows_install_lib.sh" "$1" "$2"
VERSION="$3"
EXE="$(dirname "$PACKAGE")/tickora.exe"
[ -f "$PACKAGE" ] || fail "no zip $PACKAGE: scripts/package-windows.sh builds it"

listing=$(cmake -E tar tf "$PACKAGE" | LC_ALL=C sort | tr '\n' ' ') || fail "the zip does not list"
[ "$listing" = "README.txt Tickora.ini tickora.exe " ] || fail "the zip holds: $listing"

DIR="$PROFILE/Desktop/股票 Tickora"
mkdir -p "$DIR"
(cd "$DIR" && cmake -E tar xf "$PACKAGE") || fail "the zip does not unpack"
cmp -s "$DIR/tickora.exe" "$EXE" || fail "the zip holds another tickora.exe than $EXE (scripts/package-windows.sh packs it again)"
[ -f "$DIR/Tickora.ini" ] && [ ! -s "$DIR/Tickora.ini" ] || fail "no empty Tickora.ini in the zip"
README="$DIR/README.txt"
[ "$(head -c3 "$README" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the readme has no UTF-8 byte-order mark"
[ "$(grep -c $'\r$' "$README")" = "$(wc -l <"$README")" ] || fail "the readme's lines do not end in CRLF"
grep -q "Tickora $VERSION 便携版" "$README" || fail "the readme names no version $VERSION: $(head -n1 "$README")"
grep -q "设置保存在同一文件夹的 Tickora.ini 中" "$README" || fail "the readme has no Chinese text"
grep -q "The settings are kept in" "$README" || fail "the readme has no English text"

wine "$DIR/tickora.exe" >>"$TEST_HOME/tickora.out" 2>&1 &
TICKORA_PID=$!
E2E_PIDS+=("$TICKORA_PID")
wait_until 600 window_of "$TICKORA_PID" || fail "no window ($(cat "$TEST_HOME/tickora.out"))"
wait_until 300 grep -q '^Code=' "$DIR/Tickora.ini" || fail "the Tickora.ini beside the program got no watch list"
[ ! -e "$PROFILE/Documents/Velmora" ] || fail "the portable program made Documents\\Velmora"
echo "ok"
