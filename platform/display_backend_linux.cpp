/*
 * Forces GDK onto X11 by setting GDK_BACKEND, overwriting any earlier value.
 */
#include "platform/display_backend.h"

#include <cstdlib>

void ChooseDisplayBackend() {
    setenv("GDK_BACKEND", "x11", 1);
}
