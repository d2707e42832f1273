#pragma once

#include <wx/defs.h>

class wxDialog;

// Ends a dialog with a return code: leaves its modal loop when it runs one; otherwise (a dialog
// that was never shown modally) sets the code and hides it.
void EndDialogWith(wxDialog* dialog, int code);

// Ends the dialog with the code as soon as the current event is handled. For a dialog that must
// go away while it is being shown (its modal loop has not started yet at that moment).
void EndDialogSoon(wxDialog* dialog, int code = wxID_CANCEL);

// Grows a dialog that its layout does not fit (fonts and widget themes differ from one desktop to
// another): never smaller than its designed size, never cutting a control.
void GrowToFit(wxDialog* dialog);
