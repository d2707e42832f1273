// "恢复默认设置" against the settings-key table: every key the dialog edits comes back to the
// table's default, in the dialog, in memory and in the file, and nothing else is reset.
#include "base/quote_format.h"
#include "gui_support.h"
#include "option_dialog_support.h"
#include "store/settings.h"
#include "ui/dialogs/colour_setting.h"
#include "ui/dialogs/shortcut_text_ctrl.h"
#include "unit/test_support.h"

#include <wx/clrpicker.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include <string>
#include <vector>

namespace {

// Values as the file holds them, in UTF-8 so that a failure prints them readably.
std::string AsText(const wxString& value) {
    return value.ToStdString(wxConvUTF8);
}
std::string AsText(int value) {
    return AsText(FormatInt(value));
}
std::string AsText(bool value) {
    return value ? "True" : "False";
}
std::string AsText(const char* value) {
    return value;
}

// What a control of the options dialog shows, in the form its setting is stored.
std::string Shown(wxWindow* control) {
    if (auto* check = dynamic_cast<wxCheckBox*>(control))
        return AsText(check->GetValue());
    if (auto* radio = dynamic_cast<wxRadioBox*>(control))
        return AsText(radio->GetSelection());
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(control))
        return AsText(spin->GetValue());
    if (auto* slider = dynamic_cast<wxSlider*>(control))
        return AsText(slider->GetValue());
    if (auto* picker = dynamic_cast<wxColourPickerCtrl*>(control))
        return AsText(ColourSettingText(picker->GetColour()));
    if (auto* shortcut = dynamic_cast<ShortcutTextCtrl*>(control))
        return AsText(shortcut->GetShortcut());
    if (auto* text = dynamic_cast<wxTextCtrl*>(control))
        return AsText(text->GetValue()); // plain fields and the time fields
    ADD_FAILURE() << "no setting control: " << control->GetName();
    return std::string();
}

// One key of the table: its default and its value in memory and in a file read anew.
struct KeyState {
    const char* key;
    std::string def, inMemory, inFile;
};

std::vector<KeyState> KeyStates(const Settings& now, const Settings& reread) {
    std::vector<KeyState> keys;
#define TICKORA_KEY_STATE(section, key, def)                                                                 \
    keys.push_back({#key, AsText(def), AsText(now.Get##key()), AsText(reread.Get##key())});
    TICKORA_INT_KEYS(TICKORA_KEY_STATE)
    TICKORA_BOOL_KEYS(TICKORA_KEY_STATE)
    TICKORA_TEXT_KEYS(TICKORA_KEY_STATE)
    TICKORA_SECRET_KEYS(TICKORA_KEY_STATE)
#undef TICKORA_KEY_STATE
    return keys;
}

// Every key the dialog edits away from its default, and keys it never touches.
const char* const kNothingDefault = "[Preference]\nDataSource=2\nFrequency=30\nStopRefreshOnWeekend=False\n"
                                    "StopRefreshOnHoliday=False\n"
                                    "AutoDock=False\nAutoRefresh=False\nAlwaysTop=False\nAutoStart=True\n"
                                    "EnableAlarm=False\nNoBorder=True\nTrayIcon=False\n"
                                    "[Refresh]\nMFrom=09:30:00\nMTo=11:30:00\nLFrom=13:00:00\nLTo=15:00:00\n"
                                    "[Shortcut]\nHide=4,344\nMoveUp=1,315\nMoveDown=1,317\nAdd=4,345\n"
                                    "Delete=8,127\n"
                                    "[UI]\nTransparent=180\nUpColor=rgb(1, 2, 3)\nDownColor=white\n"
                                    "EqualColor=green\nBackground=rgb(10, 20, 30)\nShowHeader=False\n"
                                    "ShowCode=False\nShowName=False\nShowPrice=False\nShowPerc=False\n"
                                    "FormX=300\nCodeWidth=70\nDetailFormY=400\n"
                                    "[Network]\nDirectCall=True\nAutoProxy=False\nProxyServer=proxy.lan\n"
                                    "ProxyPort=8080\nProxyUser=li\nProxyPassword=pw\n"
                                    "[Column]\nShowShares=True\nShowMarketValue=True\nShowTodayProfit=True\n"
                                    "ShowProfit=True\nShowProfitPerc=True\nShowSparkline=True\n"
                                    "[Stock]\nCode=sh600000,sz000001\nCost=sh600000,10.5;\n";

class OptionDefaults : public ::testing::Test {
protected:
    void TearDown() override {
        if (dialog_)
            dialog_->Destroy();
        parent_->Destroy();
        Pump(20);
        Settings::Destroy();
    }

    TempHome home_;
    wxFrame* parent_ = new wxFrame(nullptr, wxID_ANY, "parent");
    FormOption* dialog_ = nullptr;
};

} // namespace

TEST_F(OptionDefaults, RestoreBringsEveryKeyOfTheTableBackToItsDefault) {
    home_.Write("Tickora.ini", kNothingDefault);
    Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
    dialog_ = new FormOption(parent_, FormOption::PageGeneral, wxString::FromUTF8("设置"), wxSize(500, 400));
    dialog_->InitDialog();

    const std::vector<KeyState> before = KeyStates(Settings::Instance(), Settings(home_.File("Tickora.ini")));
    ASSERT_EQ(before.size(), 42u);
    for (const KeyState& k : before) {
        wxWindow* control = dialog_->FindWindow(k.key);
        ASSERT_NE(control, nullptr) << "no control named " << k.key;
        ASSERT_NE(Shown(control), k.def) << k.key << ": the file must hold another value";
    }

    ExpectMessage::Seen seen;
    wxTEST_DIALOG(Click(dialog_, "恢复默认设置"), ExpectMessage(wxID_YES, &seen));

    Settings reread(home_.File("Tickora.ini"));
    for (const KeyState& k : KeyStates(Settings::Instance(), reread)) {
        EXPECT_EQ(Shown(dialog_->FindWindow(k.key)), k.def) << k.key;
        EXPECT_EQ(k.inMemory, k.def) << k.key;
        EXPECT_EQ(k.inFile, k.def) << k.key;
    }
    // The window geometry and the stock data stay as they were.
    EXPECT_EQ(reread.GetFormX(), 300);
    EXPECT_EQ(reread.GetCodeWidth(), 70);
    EXPECT_EQ(reread.GetDetailFormY(), 400);
    EXPECT_EQ(reread.GetWatchList(), "sh600000,sz000001");
    EXPECT_EQ(reread.GetCost("sh600000"), "10.5");
}
