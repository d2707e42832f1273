#pragma once

#include "ui/dialogs/frame_option.h"
#include "ui/dialogs/option_binding.h"

#include <vector>

class wxSpinEvent;

// The options dialog: every setting except the window geometry and the watch-list data.
// "应用" and "确定" write what changed and tell the main window (EVT_OPTIONS_APPLIED);
// "恢复默认设置" writes every default at once. "确定" ends with 1, "取消" with 0, the close box
// with wxID_CANCEL.
class FormOption : public FrameOption {
public:
    // The page indices of the list book.
    enum Page { PageGeneral = 0, PageDataSource, PageDisplay, PageShortcut, PageNetwork };

    FormOption(wxWindow* parent, int page, const wxString& title, const wxSize& size);
    ~FormOption() override;

    // Fills every control from the settings; out-of-range numbers show as the nearest limit.
    void LoadControls();
    // Writes each value that differs from its setting, then posts EVT_OPTIONS_APPLIED.
    void ApplySettings();

private:
    friend struct FormOptionTestAccess;

    void OnInitDialog(wxInitDialogEvent& event) override;
    void OnAlarmHelpClick(wxHyperlinkEvent& event) override;
    void OnAutoRefreshCheck(wxCommandEvent& event) override;
    void OnAutoRefreshHelpClick(wxHyperlinkEvent& event) override;
    void OnNoBorderHelpClick(wxHyperlinkEvent& event) override;
    void OnAlwaysTopHelpClick(wxHyperlinkEvent& event) override;
    void OnAutoDockHelpClick(wxHyperlinkEvent& event) override;
    void OnDirectCallCheck(wxCommandEvent& event) override;
    void OnAutoProxyCheck(wxCommandEvent& event) override;
    void OnRestoreDefaultsClick(wxCommandEvent& event) override;
    void OnApplyClick(wxCommandEvent& event) override;
    void OnOkClick(wxCommandEvent& event) override;
    void OnCancelClick(wxCommandEvent& event) override;
    void OnTimeSpin(wxSpinEvent& event);

    void ApplyRefreshEnabling();
    void ApplyProxyEnabling();
    void RestoreDefaults();
    void PostOptionsApplied();
    void ShowHelp(const char* message);

    // Every control that holds a setting with its key, in the order "应用" writes them.
    std::vector<OptionBinding> bindings_;

    static constexpr int kTimeFields = 4;
    TimeTextCtrl* timeFields_[kTimeFields] = {};
    wxSpinButton* timeSpins_[kTimeFields] = {};
    // The last value seen of each spin button: only the direction of a step counts.
    int spinValues_[kTimeFields] = {};
};
