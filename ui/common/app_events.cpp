#include "ui/common/app_events.h"

wxDEFINE_EVENT(EVT_OPTIONS_APPLIED, wxCommandEvent);
wxDEFINE_EVENT(EVT_COST_CHANGED, wxCommandEvent);
