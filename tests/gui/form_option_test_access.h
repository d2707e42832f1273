#pragma once

#include "ui/dialogs/form_option.h"

#include <wx/listbook.h>

// What the tests look at in the options dialog beyond its named controls (FormOption befriends
// this type).
struct FormOptionTestAccess {
    // The page the list book shows (a FormOption::Page).
    static int PageIndex(const FormOption& d) { return d.m_book->GetSelection(); }
};
