#!/usr/bin/env bash
# Cross-builds the static Windows libraries Tickora links against (zlib, libpng, wxWidgets for MSW)
# from Debian's own source packages, with MinGW-w64. The result is kept in a cache outside the
# checkout, one folder per set of versions, and built only when that folder is missing.
# Prints the prefix (the folder holding bin/wx-config, include/ and lib/) as its last line.
# Needs the packages and the deb-src entry that scripts/install-deps.sh sets up.
set -euo pipefail

HOST=x86_64-w64-mingw32
CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/tickora"
JOBS=$(nproc)

source_version() {
    apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

WX_VERSION=$(source_version wxwidgets3.2)
ZLIB_VERSION=$(source_version zlib)
PNG_VERSION=$(source_version libpng1.6)
if [ -z "$WX_VERSION" ] || [ -z "$ZLIB_VERSION" ] || [ -z "$PNG_VERSION" ]; then
    echo "build-windows-deps: source packages not known to apt (run scripts/install-deps.sh)" >&2
    exit 1
fi

# The key holds every input that changes the result: the versions, the compiler's among them,
# and this script (its options) by its hash.
GCC_VERSION=$($HOST-g++-posix -dumpversion)
SCRIPT_HASH=$(sha256sum "$0" | cut -c1-12)
KEY="win64-gcc$GCC_VERSION-wx$WX_VERSION-zlib$ZLIB_VERSION-png$PNG_VERSION-$SCRIPT_HASH"
KEY=${KEY//[:+~]/_}
PREFIX="$CACHE/$KEY"
if [ -f "$PREFIX/.complete" ]; then
    echo "$PREFIX"
    exit 0
fi

WORK="$CACHE/work-$KEY"
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK" "$PREFIX"
cd "$WORK"
echo "build-windows-deps: building $KEY (zlib, libpng, then wxWidgets; about ten minutes)" >&2

export CC="$HOST-gcc-posix" CXX="$HOST-g++-posix" AR="$HOST-ar" RANLIB="$HOST-ranlib"
export CPPFLAGS="-I$PREFIX/include" LDFLAGS="-L$PREFIX/lib"

fetch() { # package -> unpacked source folder
    apt-get source -qq --download-only "$1" >/dev/null 2>&1 ||
        { echo "build-windows-deps: apt-get source $1 failed" >&2; exit 1; }
    local dsc
    dsc=$(ls "$1"_*.dsc | head -n1)
    dpkg-source -x --skip-patches "$dsc" "src-$1" >/dev/null 2>&1
    echo "$WORK/src-$1"
}

# zlib: its own configure script, static only (Debian's source has no win32 makefile).
ZSRC=$(fetch zlib)
(cd "$ZSRC" && CHOST=$HOST ./configure --static --prefix="$PREFIX" >/dev/null &&
    make -j"$JOBS" libz.a >/dev/null && make install >/dev/null)

# libpng: autotools, static only.
PSRC=$(fetch libpng1.6)
(cd "$PSRC" && ./configure -q --host=$HOST --prefix="$PREFIX" --disable-shared --enable-static >/dev/null && make -j"$JOBS" >/dev/null && make install >/dev/null)

# wxWidgets for MSW, static, with precompiled headers (off by default in its configure: about
# half the compile time) and without the parts Tickora and its tests never use (each a share of
# the core library's compile time). A feature a new window needs is taken out of this list.
WSRC=$(fetch wxwidgets3.2)
mkdir -p "$WORK/wx-build"
UNUSED=(
    grid dataviewctrl calendar datepick timepick wizarddlg treelist animatectrl splash
    printarch postscript mdi mdidoc docview help mshtmlhelp htmlhelp svg richtooltip infobar
    commandlinkbutton filectrl editablebox rearrangectrl treebook toolbook choicebook
    sash splitter tipwindow tipdlg finddlg joystick fswatcher ipc dialupman debugreport
    addremovectrl actindicator bannerwindow bmpcombobox odcombobox fontpicker filepicker
    dirpicker prefseditor creddlg fs_inet fs_zip fs_archive zipstream tarstream arcstream
    secretstore spellcheck taskbarbutton pcx iff pnm tga gif
)
(cd "$WORK/wx-build" && "$WSRC/configure" -q --host=$HOST --prefix="$PREFIX" \
    --with-msw --disable-shared --disable-debug_info --enable-pch --disable-dependency-tracking \
    --with-libpng=sys --with-zlib=sys --without-libjpeg --without-libtiff --without-expat \
    --without-regex --without-opengl --without-liblzma --disable-xrc \
    --disable-html --disable-webview --disable-aui --disable-stc --disable-richtext \
    --disable-propgrid --disable-ribbon --disable-mediactrl --disable-sound \
    --disable-webrequest --disable-sockets --disable-protocol --disable-url \
    "${UNUSED[@]/#/--disable-}" \
    >/dev/null)
make -C "$WORK/wx-build" -j"$JOBS" >/dev/null
make -C "$WORK/wx-build" install >/dev/null

touch "$PREFIX/.complete"
rm -rf "$WORK"
# Builds under other keys, finished or not, are of no further use.
find "$CACHE" -maxdepth 1 \( -name 'win64-*' -o -name 'work-win64-*' \) ! -name "$KEY" -exec rm -rf {} + 2>/dev/null || true
echo "$PREFIX"
