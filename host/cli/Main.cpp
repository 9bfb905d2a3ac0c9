// lumivex: the stand-in host's command line.
#include "host/BarFile.h"
#include "host/cli/Verbs.h"
#include "platform/gui/GuiApplication.h"

#include <iostream>
#include <optional>
#include <string_view>

void PrintWarnings(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings)
        std::cerr << "lumivex: warning: " << warning << '\n';
}

namespace {
// The verbs, in the order --help lists them.
std::vector<const CLI::App*> Verbs(const CLI::App& app) {
    return app.get_subcommands([](const CLI::App*) { return true; });
}

// "new, export, import, publish, preview, text, properties, edit, check".
std::string CommandList(const CLI::App& app) {
    std::string list;
    for (const CLI::App* verb : Verbs(app)) {
        if (!list.empty())
            list += ", ";
        list += verb->get_name();
    }
    return list;
}

// The command a user typed, named when it is none of the verbs. The command
// itself takes no option with a value, so the first word that is not an
// option is the verb.
std::string CommandProblem(const CLI::App& app, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word(argv[i]);
        if (word.starts_with("-"))
            continue;
        for (const CLI::App* verb : Verbs(app)) {
            if (verb->check_name(std::string(word)))
                return {};
        }
        return "unknown command '" + std::string(word) + "'; the commands are " + CommandList(app);
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("-"))
            return {}; // --help and the like, or an unknown option CLI11 names
    }
    return "no command given; the commands are " + CommandList(app);
}
} // namespace

namespace {
// The length of the well-formed UTF-8 character at the start of `text`, or 0
// for a byte that starts none (a stray continuation byte, an overlong form, a
// surrogate, a cut sequence).
std::size_t Utf8CharacterLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

// A failure is reported as one short line of UTF-8, whatever text it quotes (a
// file name with a line break, a key of a megabyte, the raw bytes a parser
// stopped at): control characters become blanks, and bytes that are not UTF-8
// are shown as \xNN.
std::string OneLine(std::string_view message) {
    constexpr std::size_t kLongest = 400;
    std::string line;
    std::size_t cut = std::min(message.size(), kLongest);
    // Cut at the start of a character, not inside one.
    for (int back = 0; back < 3 && cut < message.size() && cut > 0 &&
                       (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80;
         ++back)
        --cut;
    const std::string_view shown = message.substr(0, cut);
    for (std::size_t i = 0; i < shown.size();) {
        const char c = shown[i];
        const std::size_t length = Utf8CharacterLength(shown.substr(i));
        if (length == 0) {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            line += std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
            ++i;
            continue;
        }
        if (length == 1)
            line += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
        else
            line.append(shown.substr(i, length));
        i += length;
    }
    if (cut < message.size())
        line += "...";
    return line;
}
} // namespace

// Setting up the verbs throws only on a fault of the program itself (an option
// added twice); it is reported like any other failure, not left to terminate.
int main(int argc, char** argv) try {
    // A verb that draws or opens the design window makes the application;
    // it ends here, after the verb, whichever way main returns.
    const GuiApplicationScope application;
    CLI::App app{"lumivex: make, inspect, publish and preview Lumivex navigation bars."};
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Show the help of every verb");

    std::optional<LoadedModule> module;
    VerbContext context;
    context.module = [&module]() -> const LoadedModule& {
        if (!module)
            module.emplace(DefaultModulePath());
        return *module;
    };

    using AddVerb = void (*)(CLI::App&, VerbContext&);
    for (AddVerb add : {AddNewVerb, AddExportVerb, AddImportVerb, AddPublishVerb, AddPreviewVerb,
                        AddTextVerb, AddPropertiesVerb, AddEditVerb, AddCheckVerb})
        add(app, context);

    try {
        if (const std::string problem = CommandProblem(app, argc, argv); !problem.empty()) {
            std::cerr << "lumivex: " << problem << " (see lumivex --help)\n";
            return kExitUsage;
        }
        app.parse(argc, argv);
        // A verb's result line that never reached its reader (a full disk, a
        // closed pipe) is a failure like any other.
        std::cout.flush();
        if (!std::cout)
            throw std::runtime_error("cannot write the result to standard output");
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // One line, like every other failure; --help has the details.
        std::cerr << "lumivex: " << OneLine(error.what()) << " (see lumivex --help)\n";
        return kExitUsage;
    } catch (const std::exception& error) {
        std::cerr << "lumivex: " << OneLine(error.what()) << '\n';
        return kExitFailure;
    }
    return context.exitStatus;
} catch (const std::exception& error) {
    std::cerr << "lumivex: " << error.what() << '\n';
    return kExitFailure;
}
