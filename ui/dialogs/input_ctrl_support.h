#pragma once

class wxKeyEvent;
class wxTextCtrl;

// The modifier set (Alt 1, Ctrl 2, Shift 4, Win 8) of a key event.
int KeyEventModifiers(const wxKeyEvent& event);

// Whether a filtering field lets the key through to move the focus (Tab, Shift+Tab).
bool IsFocusTraversal(const wxKeyEvent& event);

// Takes away the context menu and text dropped onto the field, so that nothing can be pasted.
void BlockPasting(wxTextCtrl* field);
