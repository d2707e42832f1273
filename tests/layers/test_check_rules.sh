#!/usr/bin/env bash
# The house-rules check on small trees: a clean one passes; a planted OS header outside a
# *_linux/*_win file, a planted member only the tests call and a mis-formatted line each fail and
# are named with their file and line.
# Usage: test_check_rules.sh <path of scripts/check_rules.py> <path of .clang-format>
set -euo pipefail
check=$1
format=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_clean_tree() {
    local t=$1
    mkdir -p "$t"/{base,platform,ui/main,tests}
    cp "$format" "$t/.clang-format"
    cat >"$t/platform/hotkey.h" <<'EOF'
#pragma once

class Hotkey {
public:
    bool Register(int key);
    // Reached by the tests through their access type only.
    friend struct HotkeyTestAccess;

private:
    bool registered_ = false;
};
EOF
    cat >"$t/platform/hotkey_linux.cpp" <<'EOF'
#include "hotkey.h"

#include <X11/Xlib.h>
#include <unistd.h>

bool Hotkey::Register(int key) {
    registered_ = key != 0;
    return registered_;
}
EOF
    cat >"$t/ui/main/window.cpp" <<'EOF'
#include "platform/hotkey.h"

#include <wx/frame.h>

int Start() {
    Hotkey h;
    return h.Register(1) ? 0 : 1;
}
EOF
    cat >"$t/tests/test_hotkey.cpp" <<'EOF'
#include "platform/hotkey.h"

struct HotkeyTestAccess {
    static bool IsRegistered(const Hotkey& h) { return h.registered_; }
};

int Check() {
    Hotkey h;
    return h.Register(2) && HotkeyTestAccess::IsRegistered(h) ? 0 : 1;
}
EOF
}

# A function that calls the planted member, formatted as .clang-format wants it.
use_probe='int UseProbe(const Probe& p) {
    return p.OnlyForTests();
}'

failures=0
make_clean_tree "$work/clean"
if ! out=$(python3 "$check" "$work/clean" 2>&1); then
    echo "FAIL: the clean tree was refused:"
    echo "$out"
    failures=$((failures + 1))
fi

# file | text appended to it | text the report must hold
cases=(
    'ui/main/window.cpp|#include <gtk/gtk.h>|ui/main/window.cpp:9: #include <gtk/gtk.h>: an OS or toolkit-port header'
    'platform/hotkey.h|#include <windows.h>|platform/hotkey.h:12: #include <windows.h>'
    'ui/main/window.cpp|#include <wx/msw/registry.h>|ui/main/window.cpp:9: #include <wx/msw/registry.h>'
    'ui/main/window.cpp|#include <sys/socket.h>|ui/main/window.cpp:9: #include <sys/socket.h>'
    'platform/hotkey.h|class Probe {\npublic:\n    int OnlyForTests() const;\n};|platform/hotkey.h:14: OnlyForTests is called by the tests only'
    'ui/main/window.cpp|int   Badly( ) {return 1;}|ui/main/window.cpp:9'
)
for c in "${cases[@]}"; do
    IFS='|' read -r file text expect <<<"$c"
    t="$work/case"
    rm -rf "$t"
    make_clean_tree "$t"
    printf '%b\n' "$text" >>"$t/$file"
    # The test-only case: the tests call the planted member, the program does not.
    printf '%s\n' "$use_probe" >>"$t/tests/test_hotkey.cpp"
    if out=$(python3 "$check" "$t" 2>&1); then
        echo "FAIL: appending '$text' to $file passed"
        failures=$((failures + 1))
    elif ! grep -qF "$expect" <<<"$out"; then
        echo "FAIL: appending '$text' to $file: the report lacks '$expect':"
        echo "$out"
        failures=$((failures + 1))
    fi
done

# The same member is fine once the program calls it too.
t="$work/used"
make_clean_tree "$t"
printf 'class Probe {\npublic:\n    int OnlyForTests() const;\n};\n' >>"$t/platform/hotkey.h"
printf '%s\n' "$use_probe" | tee -a "$t/tests/test_hotkey.cpp" >>"$t/ui/main/window.cpp"
if ! out=$(python3 "$check" --only test-only "$t" 2>&1); then
    echo "FAIL: a member the program calls was refused:"
    echo "$out"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "check_rules: every case as expected"
exit $((failures > 0))
