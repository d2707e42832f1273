#pragma once

#include <wx/dialog.h>

#include <initializer_list>

class wxBoxSizer;
class wxButton;

// What every dialog of the program shares, between the toolkit's dialog and each Frame… layout
// class: the spacing of its controls, its centred row of buttons, the growing to fit the desktop's
// fonts, and the one way a dialog ends.
class FrameDialog : public wxDialog {
public:
    using wxDialog::wxDialog;

protected:
    // The border around each control of a dialog, in pixels.
    static constexpr int kPadding = 5;

    // A row of buttons centred between two stretchable spaces, each with kPadding all around.
    // The buttons keep their creation order (the keyboard order).
    static wxBoxSizer* CentredButtonRow(std::initializer_list<wxButton*> buttons);

    // Grows a dialog that its layout does not fit (fonts and widget themes differ from one desktop
    // to another): never smaller than its designed size, never cutting a control.
    void GrowToFit();

    // Ends the dialog with the result: leaves its modal loop when it runs one; a dialog that was
    // never shown modally keeps the result (GetReturnCode) and is hidden.
    void Finish(int result);
    // The same as soon as the current event is handled: for a dialog that must go while it is
    // being shown (its modal loop has not started yet at that moment).
    void FinishSoon(int result = wxID_CANCEL);
};
