// lumivex: the stand-in host's command line.
#include "host/BarFile.h"
#include "host/cli/Verbs.h"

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

// "new, export, import, publish, preview, text".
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
// A failure is reported as one short line, whatever text it quotes (a file
// name with a line break, a key of a megabyte).
std::string OneLine(std::string_view message) {
    constexpr std::size_t kLongest = 400;
    std::string line;
    for (const char c : message.substr(0, kLongest))
        line += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    if (message.size() > kLongest) {
        // Cut before a partial UTF-8 sequence.
        while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
            line.pop_back();
        if (!line.empty() && static_cast<unsigned char>(line.back()) >= 0xC0)
            line.pop_back();
        line += "...";
    }
    return line;
}
} // namespace

// Setting up the verbs throws only on a fault of the program itself (an option
// added twice); it is reported like any other failure, not left to terminate.
int main(int argc, char** argv) try {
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
