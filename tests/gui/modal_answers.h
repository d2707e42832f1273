#pragma once

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <functional>
#include <vector>

// Answers the modal dialogs shown while it lives, one answer per dialog in order, in front of the
// test program's hook for unexpected dialogs. An answer may drive the dialog (it is not shown)
// before returning the code ShowModal gives back. Records what each dialog showed.
class ModalAnswers : public wxModalDialogHook {
public:
    using Answer = std::function<int(wxDialog*)>;
    struct Shown {
        wxString title;
        wxString message; // a message box's text, else empty
        long style = 0;   // a message box's buttons and icon
    };

    explicit ModalAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) { Register(); }
    ~ModalAnswers() override { Unregister(); }

    // An answer that only returns a code (wxID_OK, wxID_YES, ..., or the dialog's own result).
    static Answer Code(int code) {
        return [code](wxDialog*) { return code; };
    }

    const std::vector<Shown>& GetShown() const { return shown_; }
    bool AllAnswered() const { return next_ == answers_.size(); }

protected:
    int Enter(wxDialog* dialog) override {
        Shown s;
        s.title = dialog->GetTitle();
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            s.message = box->GetMessage();
            s.style = box->GetMessageDialogStyle();
        }
        shown_.push_back(s);
        if (next_ >= answers_.size()) {
            ADD_FAILURE() << "one modal dialog more than expected: " << s.title.utf8_str().data() << " "
                          << s.message.utf8_str().data();
            return wxID_CANCEL;
        }
        return answers_[next_++](dialog);
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<Answer> answers_;
    size_t next_ = 0;
    std::vector<Shown> shown_;
};
