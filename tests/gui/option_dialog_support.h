#pragma once

#include "form_option_test_access.h"
#include "ui/dialogs/form_option.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

// The control of the options dialog named after a settings key (or the button with that label).
template <typename W> W* Control(wxWindow* dialog, const char* name) {
    wxWindow* w = dialog->FindWindow(wxString::FromUTF8(name));
    if (!w)
        w = wxWindow::FindWindowByLabel(wxString::FromUTF8(name), dialog);
    auto* typed = dynamic_cast<W*>(w);
    EXPECT_NE(typed, nullptr) << name;
    return typed;
}

// A click as the control itself would report it, so that the dialog's bindings run.
inline void Click(wxWindow* dialog, const char* buttonLabel) {
    auto* button = Control<wxButton>(dialog, buttonLabel);
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

inline void Check(wxWindow* dialog, const char* name, bool on) {
    auto* check = Control<wxCheckBox>(dialog, name);
    ASSERT_NE(check, nullptr);
    check->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
    event.SetInt(on);
    event.SetEventObject(check);
    check->GetEventHandler()->ProcessEvent(event);
}

// Takes the options dialog when it is shown modally, records which page it shows, cancels it.
class ExpectOptionsDialog : public wxExpectModalBase<FormOption, ExpectOptionsDialog> {
public:
    explicit ExpectOptionsDialog(int* page, wxString* title = nullptr, wxSize* size = nullptr)
        : page_(page), title_(title), size_(size) {}

protected:
    int OnInvoked(FormOption* dialog) const override {
        *page_ = FormOptionTestAccess::PageIndex(*dialog);
        if (title_)
            *title_ = dialog->GetTitle();
        if (size_)
            *size_ = dialog->GetSize();
        return wxID_CANCEL;
    }

private:
    int* page_;
    wxString* title_;
    wxSize* size_;
};

// Answers a message box with the given button and records its text, caption and style.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    struct Seen {
        wxString message, caption;
        long style = 0;
    };
    ExpectMessage(int answer, Seen* seen) : answer_(answer), seen_(seen) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        seen_->message = dialog->GetMessage();
        seen_->caption = dialog->GetCaption();
        seen_->style = dialog->GetMessageDialogStyle();
        return answer_;
    }

private:
    int answer_;
    Seen* seen_;
};
