#pragma once

#include <wx/event.h>

// Sent by the options dialog after its settings were saved (applied or restored).
wxDECLARE_EVENT(EVT_OPTIONS_APPLIED, wxCommandEvent);
// Sent by the cost dialog when a stock's cost changed.
wxDECLARE_EVENT(EVT_COST_CHANGED, wxCommandEvent);
