#!/usr/bin/env bash
# The layering check on small trees: a clean one passes; each single upward or unknown include
# fails and is named with its file and line.
# Usage: test_check_layers.sh <path of scripts/check_layers.sh>
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree where every include runs down (or stays in its folder, or is a system header).
make_clean_tree() {
    local t=$1
    mkdir -p "$t"/{base,platform,store,market,ui/logic,ui/common,ui/dialogs,ui/main,app}
    printf '#pragma once\n#include <string>\n' >"$t/base/text.h"
    printf '#include "base/text.h"\n' >"$t/platform/keys.h"
    printf '#include "settings.h"\n#include "platform/keys.h"\n#include "base/text.h"\n' >"$t/store/settings.cpp"
    printf '#pragma once\n' >"$t/store/settings.h"
    printf '#include "store/settings.h"\n' >"$t/market/quotes.h"
    printf '#include "market/quotes.h"\n' >"$t/ui/logic/rules.h"
    printf '#include "ui/logic/rules.h"\n#include "resources/resources.h"\n' >"$t/ui/common/icon.cpp"
    printf '#include "ui/common/icon.h"\n#include <wx/dialog.h>\n' >"$t/ui/dialogs/dialog.cpp"
    printf '#include "ui/dialogs/dialog.h"\n' >"$t/ui/main/window.cpp"
    printf '#include "ui/main/window.h"\n  #  include "resources/resources.h"\n' >"$t/app/main.cpp"
}

failures=0
make_clean_tree "$work/clean"
if ! out=$("$check" "$work/clean" 2>&1); then
    echo "FAIL: the clean tree was refused:"
    echo "$out"
    failures=$((failures + 1))
fi

# file | line to append | text the report must hold
cases=(
    'store/settings.cpp|#include "market/quotes.h"|store/settings.cpp:4: includes "market/quotes.h"'
    'platform/keys.h|#include "store/settings.h"|platform/keys.h:2: includes "store/settings.h"'
    'base/text.h|#include "platform/keys.h"|base/text.h:3: includes "platform/keys.h"'
    'ui/logic/rules.h|#include "ui/common/icon.h"|ui/logic/rules.h:2: includes "ui/common/icon.h"'
    'ui/common/icon.cpp|#include "ui/dialogs/dialog.h"|ui/common/icon.cpp:3: includes "ui/dialogs/dialog.h"'
    'ui/dialogs/dialog.cpp|#include "ui/main/window.h"|ui/dialogs/dialog.cpp:3: includes "ui/main/window.h"'
    'ui/main/window.cpp|#include "app/my_app.h"|ui/main/window.cpp:2: includes "app/my_app.h"'
    'market/quotes.h|#include "resources/resources.h"|market/quotes.h:2: includes "resources/resources.h"'
    'market/quotes.h|#include "gadgets/thing.h"|market/quotes.h:2: includes "gadgets/thing.h"'
    'ui/main/window.cpp|#include "ui/widgets/w.h"|ui/main/window.cpp:2: includes "ui/widgets/w.h"'
    'ui/widgets/w.cpp|#include <string>|ui/widgets/w.cpp: the folder ui/widgets is not one of the layers'
)
for c in "${cases[@]}"; do
    IFS='|' read -r file line expect <<<"$c"
    t="$work/case"
    rm -rf "$t"
    make_clean_tree "$t"
    mkdir -p "$(dirname "$t/$file")"
    printf '%s\n' "$line" >>"$t/$file"
    if out=$("$check" "$t" 2>&1); then
        echo "FAIL: accepted $file with $line"
        failures=$((failures + 1))
    elif ! grep -qF -- "$expect" <<<"$out"; then
        echo "FAIL: $file with $line: report lacks \"$expect\":"
        echo "$out"
        failures=$((failures + 1))
    fi
done

[ $failures = 0 ] && echo "check_layers self test: all cases as expected"
exit $((failures > 0))
