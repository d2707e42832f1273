#include "platform/display_backend.h"

void ChooseDisplayBackend() {
    // Windows has one.
}
