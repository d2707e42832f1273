#include "app/my_app.h"

#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv) {
    // The global hotkey and window placement rely on X11; under Wayland this runs on XWayland.
    setenv("GDK_BACKEND", "x11", 1);
    return wxEntry(argc, argv);
}
