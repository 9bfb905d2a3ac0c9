// lumivex: the stand-in host's command line.
#include "host/BarFile.h"
#include "host/cli/Verbs.h"

#include <iostream>
#include <optional>

int main(int argc, char** argv) {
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
    for (AddVerb add :
         {AddNewVerb, AddExportVerb, AddImportVerb, AddPublishVerb, AddPreviewVerb, AddTextVerb})
        add(app, context);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // One line, like every other failure; --help has the details.
        std::cerr << "lumivex: " << error.what() << " (see lumivex --help)\n";
        return kExitUsage;
    } catch (const std::exception& error) {
        std::cerr << "lumivex: " << error.what() << '\n';
        return kExitFailure;
    }
    return context.status;
}
