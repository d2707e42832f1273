#include "ui/main/default_layout.h"

#include "base/ui_text.h"
#include "store/settings.h"
#include "ui/logic/column_fit.h"

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/settings.h>

#include <array>

int FitDefaultLayout(wxFrame& frame, wxListCtrl& list) {
    Settings& s = Settings::Instance();
    struct Column {
        const char* widthKey;
        int (Settings::*width)() const;
        bool shown;
    };
    // List columns 1 to 4; column 0 carries the full code and is never shown.
    const std::array<Column, 4> columns = {{{"CodeWidth", &Settings::GetCodeWidth, s.GetShowCode()},
                                            {"NameWidth", &Settings::GetNameWidth, s.GetShowName()},
                                            {"PriceWidth", &Settings::GetPriceWidth, s.GetShowPrice()},
                                            {"PercWidth", &Settings::GetPercWidth, s.GetShowPerc()}}};

    std::array<int, 4> shownWidths{};
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        // A key the file does not hold still has its designed default here: the floor.
        if (!s.IsLayoutKeyStored(c.widthKey)) {
            wxListItem header;
            header.SetMask(wxLIST_MASK_TEXT);
            list.GetColumn(static_cast<int>(i) + 1, header);
            const int content = list.GetTextExtent(T(kColumnSamples[i])).x;
            const int headerText = list.GetTextExtent(header.GetText()).x;
            s.SetLayoutDefault(c.widthKey, FitColumnWidth((s.*c.width)(), content, headerText));
        }
        shownWidths[i] = c.shown ? (s.*c.width)() : 0;
    }

    if (!s.IsLayoutKeyStored("Width")) {
        const int frameExtra = frame.GetSize().x - frame.GetClientSize().x;
        const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &list);
        const int width = FitWindowWidth(s.GetWidth(), shownWidths, scrollBar, frameExtra);
        s.SetLayoutDefault("Width", width);
    }
    return s.GetWidth();
}
