#pragma once

// Rules of the options dialog that need no window.

// Which network controls can be used, from the two check boxes "不使用代理，直接连接网络" (direct)
// and "自动检测网络设置，必要时启动代理" (autoProxy).
struct ProxyEnabling {
    bool autoProxy = true; // the auto-detect check box itself
    bool server = true;    // server and port: only a named proxy needs them
    bool port = true;
    bool user = true; // user and password: any proxy may ask for them
    bool password = true;
};
ProxyEnabling ProxyEnablingFor(bool direct, bool autoProxy);

// The interval, "周末不刷新" and the four time fields follow "自动刷新"; the spin buttons beside the
// time fields and the timeout spin are not part of it.
struct RefreshEnabling {
    bool interval = true;
    bool weekend = true;
    bool timeFields = true;
};
RefreshEnabling RefreshEnablingFor(bool autoRefresh);

// The spin button beside a time field counts freely; only the direction of one step matters.
struct TimeSpinStep {
    int steps = 0;          // +1 one unit later, -1 one unit earlier, 0 nothing (a jump or no change)
    int remember = 0;       // the value to compare the next step with
    bool resetSpin = false; // the button goes back to 0 so that it can keep stepping both ways
};
TimeSpinStep TimeSpinStepFor(int remembered, int value);

// A stored number read back into a spin control or slider: out-of-range values give the nearest
// limit.
int ClampToRange(int value, int low, int high);

// The selection of the data-source radio box for a stored DataSource: 0 Sina, 1 NetEase,
// 2 Tencent; any other value is Sina.
int DataSourceSelection(int dataSource);
