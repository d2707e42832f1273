#pragma once

class wxFrame;
class wxListCtrl;

// First run: every list width the settings file does not hold becomes one that fits the column's
// usual content in the list's font, and an unstored window width one that fits the shown
// columns. Stored widths are the user's and stay. Run once the columns exist; returns the window
// width to place the frame at (the stored or designed one when nothing needs more).
int FitDefaultLayout(wxFrame& frame, wxListCtrl& list);
