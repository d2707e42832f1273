#include "app/command_line.h"
#include "app/my_app.h"

#include <cstdio>
#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv) {
    // --help and --version answer before the toolkit opens the display.
    if (const auto answer = AnswerInfoOptions(argc, argv)) {
        std::fputs(answer->text.c_str(), answer->toStderr ? stderr : stdout);
        return answer->exitCode;
    }
    // The global hotkey and window placement rely on X11; under Wayland this runs on XWayland.
    setenv("GDK_BACKEND", "x11", 1);
    return wxEntry(argc, argv);
}
