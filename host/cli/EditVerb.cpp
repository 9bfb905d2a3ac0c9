/*
 * Registers a verb whose callback settles the arguments, the site file and the module first, and
 * only then makes the application, the document and its window. Bad input therefore ends as a
 * command-line error before a window opens.
 */
#include "host/BarFile.h"
#include "host/cli/Verbs.h"
#include "host/design/BarDocument.h"
#include "host/design/DesignWindow.h"
#include "host/publish/HostBreakpoints.h"
#include "host/publish/SiteText.h"
#include "platform/gui/GuiApplication.h"

#include <QApplication>

namespace {
struct EditArguments {
    std::string bar;
    std::string site;
    PageLayoutOptions layout;
};
} // namespace

void AddEditVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand(
        "edit", "Open the design window: the bar on a page, with its properties, undo, save and "
                "publish. Without BAR, or when BAR does not exist yet, it starts with a new bar.");
    // The callback runs during parsing, after this function has returned, so the bound options and
    // the callback share this one heap object.
    auto args = std::make_shared<EditArguments>();
    verb->add_option("BAR", args->bar, "bar file to edit");
    verb->add_option("--site", args->site, "site structure file; the bar's pages and links")
        ->type_name("SITE");
    AddPageLayoutOptions(*verb, args->layout);

    verb->callback([&context, args] {
        DesignSetup setup;
        setup.pageWidth = args->layout.pageWidth;
        setup.narrowerBreakpoints = args->layout.NarrowerBreakpoints();
        // Called only for its exception, which becomes a ValidationError so that main returns the
        // usage status for it.
        try {
            (void)setup.Breakpoints();
        } catch (const BreakpointError& error) {
            throw CLI::ValidationError("--breakpoints", error.what());
        }
        if (!args->site.empty()) {
            setup.siteFile = args->site;
            setup.siteText = ReadSiteFile(args->site).text;
        }
        // The first call loads the module, so a module that cannot be loaded stops the verb here.
        const LoadedModule& module = context.module();

        if (const std::string problem = DisplayProblem(); !problem.empty())
            throw std::runtime_error(problem);
        EnsureGuiApplication();
        // Declared before the window that refers to it, so it is destroyed after that window.
        BarDocument document(module, std::move(setup));
        if (!args->bar.empty()) {
            std::error_code missing;
            if (std::filesystem::exists(args->bar, missing))
                document.Open(args->bar);
            else
                document.NewBarAt(args->bar);
        }
        DesignWindow window(document);
        window.show();
        window.activateWindow();
        QApplication::exec();
    });
}
