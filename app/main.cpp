#include "app/command_line.h"
#include "app/my_app.h"
#include "platform/display_backend.h"

#include <cstdio>

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv) {
    // --help and --version answer before the toolkit opens the display.
    if (const auto answer = AnswerInfoOptions(argc, argv)) {
        std::fputs(answer->text.c_str(), answer->toStderr ? stderr : stdout);
        return answer->exitCode;
    }
    ChooseDisplayBackend();
    return wxEntry(argc, argv);
}
