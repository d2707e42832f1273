# The Debian package installed into a scratch root (dpkg -x): the files a desktop expects are
# there, --version and --help work without a display, and the installed program starts, keeps its
# settings in the private home's Documents/Velmora and writes nothing under the install root.
#   test_installed_package.sh PACKAGE BUILD_DIR APP_ID VERSION
PACKAGE="$1"
APP_ID="$3"
VERSION="$4"
SCRATCH=$(mktemp -d /tmp/tickora-root-XXXXXX)
source "$(dirname "$0")/../e2e/e2e_lib.sh" "$SCRATCH/usr/bin/tickora" "$2"
trap 'e2e_cleanup; rm -rf "$SCRATCH"' EXIT

[ -f "$PACKAGE" ] || fail "no package at $PACKAGE"
dpkg -x "$PACKAGE" "$SCRATCH" || fail "dpkg -x failed"
[ -x "$TICKORA_BIN" ] || fail "no usr/bin/tickora"

SHARE="$SCRATCH/usr/share"
DESKTOP="$SHARE/applications/$APP_ID.desktop"
[ -f "$DESKTOP" ] || fail "no desktop entry $APP_ID.desktop"
[ -f "$SHARE/metainfo/$APP_ID.metainfo.xml" ] || fail "no metainfo $APP_ID.metainfo.xml"
grep -q "<id>$APP_ID</id>" "$SHARE/metainfo/$APP_ID.metainfo.xml" || fail "the metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$SHARE/metainfo/$APP_ID.metainfo.xml" ||
    fail "the metainfo does not launch the desktop entry"
grep -q "<release version=\"$VERSION\"" "$SHARE/metainfo/$APP_ID.metainfo.xml" || fail "no release $VERSION"
grep -qx "Exec=tickora" "$DESKTOP" || fail "the desktop entry does not start tickora"
grep -qx "Icon=$APP_ID" "$DESKTOP" || fail "the desktop entry names another icon"
for size in 16 32 48 64 128 256; do
    icon="$SHARE/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon has another size"
done
[ -f "$SHARE/doc/tickora/copyright" ] || fail "no copyright file"

# Information without a display.
out=$(env -u DISPLAY "$TICKORA_BIN" --version) || fail "--version failed"
[ "$out" = "Tickora $VERSION" ] || fail "--version printed: $out"
out=$(env -u DISPLAY "$TICKORA_BIN" --help) || fail "--help failed"
grep -q -- "--version" <<<"$out" || fail "--help does not list --version: $out"

# Everything under the root, to compare after the run.
listing() { (cd "$SCRATCH" && find . -printf '%p %s %T@ %m\n' | sort); }
BEFORE=$(listing)

start_tickora
wait_until 300 window_of "$TICKORA_PID" || fail "no window: $(cat "$TEST_HOME/tickora.out")"
WIN=$(window_of "$TICKORA_PID")
# The desktop ties the window to its entry by the window class.
wmclass=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP")
xprop -id "$WIN" WM_CLASS | grep -q "\"$wmclass\"" || fail "window class $(xprop -id "$WIN" WM_CLASS) is not $wmclass"
wait_until 100 test -s "$INI" || fail "no settings file at ~/Documents/Velmora/Tickora.ini"
kill "$TICKORA_PID"
wait "$TICKORA_PID" 2>/dev/null || true

[ "$(listing)" = "$BEFORE" ] || fail "the program changed files under the install root: $(diff <(echo "$BEFORE") <(listing))"
echo "ok"
