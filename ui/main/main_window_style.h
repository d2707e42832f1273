#pragma once

// The main window's style from NoBorder and AlwaysTop (also used for the detail window).
long MainWindowStyle(bool noBorder, bool alwaysTop);
