#!/usr/bin/env bash
# Installs every Debian package Tickora needs to build, run and test.
# Idempotent: only missing packages are installed; quiet unless something fails.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config git clang clang-format libclang-rt-14-dev
    libwxgtk3.2-dev libgtk-3-dev libcurl4-openssl-dev libsodium-dev libx11-dev libxtst-dev
    libkeybinder-3.0-dev libcpp-httplib-dev libssl-dev libayatana-appindicator3-dev python3-dbus python3-gi dbus
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool x11-utils imagemagick fonts-noto-cjk xauth
    locales dbus-x11 procps curl ccache openbox
    dpkg-dev file lintian desktop-file-utils appstream
    g++-mingw-w64-x86-64-posix wine wine64 fonts-wine make autoconf automake libtool nsis
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

# The Windows build cross-compiles zlib, libpng and wxWidgets from Debian's own source packages
# (scripts/build-windows-deps.sh), which needs a deb-src entry for the suites already in use.
SRC_LIST=/etc/apt/sources.list.d/tickora-deb-src.sources
need_update=0
if ! apt-cache showsrc wxwidgets3.2 2>/dev/null | grep -q '^Version:'; then
    echo "install-deps: adding the deb-src entry $SRC_LIST"
    $SUDO tee "$SRC_LIST" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    need_update=1
fi

if [ "${#missing[@]}" -gt 0 ] || [ "$need_update" -eq 1 ]; then
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq >/dev/null
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "install-deps: installing ${missing[*]}"
        $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
fi

# A comma-decimal locale for the locale test; the Chinese one for the Windows programs under Wine,
# which take their user locale and ANSI code page (936) from it.
for loc in de_DE zh_CN; do
    if ! locale -a 2>/dev/null | grep -qi "^$loc\\.utf-\\?8$"; then
        echo "install-deps: generating $loc.UTF-8"
        if [ -f /etc/locale.gen ] && grep -q "^# *$loc.UTF-8 UTF-8" /etc/locale.gen; then
            $SUDO sed -i "s/^# *$loc.UTF-8 UTF-8/$loc.UTF-8 UTF-8/" /etc/locale.gen
        elif ! grep -q "^$loc.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
            echo "$loc.UTF-8 UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
        fi
        $SUDO locale-gen >/dev/null
    fi
done
exit 0
