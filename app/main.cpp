#include "app/command_line.h"
#include "app/my_app.h"
#include "platform/display_backend.h"
#include "platform/instance_channel.h"

#include <cstdio>

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv) {
    // --help and --version answer before the toolkit opens the display.
    if (const auto answer = AnswerInfoOptions(argc, argv)) {
        std::fputs(answer->text.c_str(), answer->toStderr ? stderr : stdout);
        return answer->exitCode;
    }
    // A command for the running copy is sent without opening the display; where no copy takes it,
    // --toggle and --show start this one instead.
    if (const auto command = InstanceCommandOption(argc, argv)) {
        if (SendToRunningInstance({*command, ActivationTokenOfThisStart()}) == SendResult::Delivered)
            return 0;
        if (const auto answer = AnswerWithoutInstance(*command)) {
            std::fputs(answer->text.c_str(), stderr);
            return answer->exitCode;
        }
    }
    ChooseDisplayBackend();
    return wxEntry(argc, argv);
}
