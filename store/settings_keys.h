#pragma once

// Every key of the settings file with its section and default, in one place.
// X(section, key, default)

#define TICKORA_INT_KEYS(X)                                                                                  \
    X(Preference, DataSource, 0)                                                                             \
    X(Preference, Frequency, 10)                                                                             \
    X(UI, Transparent, 220)

#define TICKORA_BOOL_KEYS(X)                                                                                 \
    X(Preference, StopRefreshOnWeekend, true)                                                                \
    X(Preference, StopRefreshOnHoliday, true)                                                                \
    X(Preference, AutoDock, true)                                                                            \
    X(Preference, AutoRefresh, true)                                                                         \
    X(Preference, AlwaysTop, true)                                                                           \
    X(Preference, AutoStart, false)                                                                          \
    X(Preference, EnableAlarm, true)                                                                         \
    X(Preference, NoBorder, false)                                                                           \
    X(UI, ShowHeader, true)                                                                                  \
    X(UI, ShowCode, true)                                                                                    \
    X(UI, ShowName, true)                                                                                    \
    X(UI, ShowPrice, true)                                                                                   \
    X(UI, ShowPerc, true)                                                                                    \
    X(Network, DirectCall, false)                                                                            \
    X(Network, AutoProxy, true)                                                                              \
    X(Preference, TrayIcon, true)                                                                            \
    X(Column, ShowShares, false)                                                                             \
    X(Column, ShowMarketValue, false)                                                                        \
    X(Column, ShowTodayProfit, false)                                                                        \
    X(Column, ShowProfit, false)                                                                             \
    X(Column, ShowProfitPerc, false)                                                                         \
    X(Column, ShowSparkline, false)

#define TICKORA_TEXT_KEYS(X)                                                                                 \
    X(Refresh, MFrom, "09:20:00")                                                                            \
    X(Refresh, MTo, "11:35:00")                                                                              \
    X(Refresh, LFrom, "12:55:00")                                                                            \
    X(Refresh, LTo, "15:05:00")                                                                              \
    X(Shortcut, Hide, "3,313")                                                                               \
    X(Shortcut, MoveUp, "3,315")                                                                             \
    X(Shortcut, MoveDown, "3,317")                                                                           \
    X(Shortcut, Add, "3,322")                                                                                \
    X(Shortcut, Delete, "3,312")                                                                             \
    X(UI, UpColor, "red")                                                                                    \
    X(UI, DownColor, "blue")                                                                                 \
    X(UI, EqualColor, "black")                                                                               \
    X(UI, Background, "rgb(232, 234, 191)")                                                                  \
    X(Network, ProxyServer, "")                                                                              \
    X(Network, ProxyPort, "")                                                                                \
    X(Network, ProxyUser, "")

// Kept in clear in memory and stored protected for the current user (secret box).
#define TICKORA_SECRET_KEYS(X) X(Network, ProxyPassword, "")

// Written only by the layout savers, never by a setter.
#define TICKORA_MAIN_LAYOUT_KEYS(X)                                                                          \
    X(UI, Height, 500)                                                                                       \
    X(UI, Width, 280)                                                                                        \
    X(UI, FormX, 100)                                                                                        \
    X(UI, FormY, 100)                                                                                        \
    X(UI, CodeWidth, 55)                                                                                     \
    X(UI, NameWidth, 65)                                                                                     \
    X(UI, PriceWidth, 60)                                                                                    \
    X(UI, PercWidth, 60)

#define TICKORA_DETAIL_LAYOUT_KEYS(X)                                                                        \
    X(UI, DetailFormHeight, 500)                                                                             \
    X(UI, DetailFormWidth, 280)                                                                              \
    X(UI, DetailFormX, 100)                                                                                  \
    X(UI, DetailFormY, 100)
