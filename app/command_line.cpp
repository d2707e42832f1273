#include "app/command_line.h"

#include <wx/cmdline.h>
#include <wx/msgout.h>

#include <cstring>

namespace {

// Collects what the parser would print (its error messages) instead of writing it out.
class CollectingOutput : public wxMessageOutput {
public:
    void Output(const wxString& text) override {
        collected += text;
        if (!collected.EndsWith("\n"))
            collected += "\n";
    }
    wxString collected;
};

bool AsksForInfo(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0 ||
            std::strcmp(argv[i], "--version") == 0)
            return true;
    }
    return false;
}

} // namespace

void DescribeCommandLine(wxCmdLineParser& parser) {
    parser.AddSwitch("h", "help", "show this help message", wxCMD_LINE_OPTION_HELP);
    parser.AddSwitch("v", "verbose", "generate verbose log messages");
    parser.AddLongSwitch("version", "print the version and exit");
    parser.AddLongSwitch("toggle",
                         "show the running Tickora's window, or hide it when shown (starts Tickora if it "
                         "is not running)");
    parser.AddLongSwitch("show",
                         "bring the running Tickora's window to the front (starts Tickora if it is not "
                         "running)");
    parser.AddLongSwitch("hide", "hide the running Tickora's window");
    parser.AddLongSwitch("refresh", "make the running Tickora fetch its quotes now");
    parser.AddLongSwitch("quit", "end the running Tickora");
    parser.SetLogo(wxString::Format(
        "Tickora %s: a desktop stock ticker for Shanghai and Shenzhen shares.\n"
        "Settings: Tickora.ini beside the program if there is one, else ~/Documents/Velmora/Tickora.ini.",
        TICKORA_VERSION));
}

std::optional<CommandLineAnswer> AnswerInfoOptions(int argc, char** argv) {
    if (!AsksForInfo(argc, argv))
        return std::nullopt;

    wxCmdLineParser parser(argc, argv);
    DescribeCommandLine(parser);
    CollectingOutput output;
    wxMessageOutput* previous = wxMessageOutput::Set(&output);
    const int result = parser.Parse(false);
    wxMessageOutput::Set(previous);

    CommandLineAnswer answer;
    if (result == -1) {
        answer.text = parser.GetUsageString().utf8_string();
    } else if (result != 0) {
        answer.text = (output.collected + parser.GetUsageString()).utf8_string();
        answer.toStderr = true;
        answer.exitCode = 2;
    } else {
        answer.text = wxString::Format("Tickora %s\n", TICKORA_VERSION).utf8_string();
    }
    return answer;
}

std::optional<InstanceCommand> InstanceCommandOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strncmp(argv[i], "--", 2) == 0)
            if (const auto command = InstanceCommandFromWord(argv[i] + 2))
                return command;
    }
    return std::nullopt;
}

std::optional<CommandLineAnswer> AnswerWithoutInstance(InstanceCommand command) {
    if (command == InstanceCommand::Toggle || command == InstanceCommand::Show)
        return std::nullopt;
    CommandLineAnswer answer;
    answer.text = std::string("Tickora is not running: nothing to ") + InstanceCommandWord(command) + ".\n";
    answer.toStderr = true;
    answer.exitCode = 1;
    return answer;
}
