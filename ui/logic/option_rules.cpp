/*
 * Derives the enabled state and values of the options dialog's controls from its check boxes and
 * spin values, without touching any window.
 */
#include "ui/logic/option_rules.h"

#include <algorithm>

ProxyEnabling ProxyEnablingFor(bool direct, bool autoProxy) {
    ProxyEnabling e;
    e.autoProxy = !direct;
    // Direct connection disables everything; with auto-detect on, user and password stay usable
    // while server and port do not.
    e.server = e.port = !direct && !autoProxy;
    e.user = e.password = !direct;
    return e;
}

RefreshEnabling RefreshEnablingFor(bool autoRefresh) {
    return RefreshEnabling{autoRefresh, autoRefresh, autoRefresh};
}

TimeSpinStep TimeSpinStepFor(int remembered, int value) {
    TimeSpinStep step;
    // Widen before subtracting: the values come from a control and may be anything.
    const long long difference = static_cast<long long>(value) - remembered;
    // Only a change of exactly one counts as a step: remembered 5 and value 8 is a jump and gives
    // 0 steps.
    if (difference == 1)
        step.steps = 1;
    else if (difference == -1)
        step.steps = -1;
    step.remember = value;
    // Outside these bounds the spin goes back to 0 and the next comparison starts from 0.
    if (value > 9999 || value < -999) {
        step.remember = 0;
        step.resetSpin = true;
    }
    return step;
}

int ClampToRange(int value, int low, int high) {
    return std::clamp(value, low, high);
}

int DataSourceSelection(int dataSource) {
    return dataSource >= 0 && dataSource <= 2 ? dataSource : 0;
}
