// Precompiled for every file of the program's libraries: the standard headers and the toolkit
// headers most of them include. Only ever included through the build (-include); a file still
// names each header it uses itself.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/wx.h>

#include <wx/clrpicker.h>
#include <wx/datetime.h>
#include <wx/display.h>
#include <wx/hyperlink.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/srchctrl.h>
#include <wx/weakref.h>
