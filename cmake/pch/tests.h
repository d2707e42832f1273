// Precompiled for the test programs: the program's own set and the test framework.
#pragma once

#ifdef _WIN32
// The local test servers use Winsock, whose header must come before anything that brings in
// windows.h.
#include <winsock2.h>
#endif

#include "product.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/uiaction.h>
