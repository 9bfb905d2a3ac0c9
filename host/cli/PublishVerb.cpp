/*
 * Turns the command line into one PublishRequest, runs PublishPage on it and prints the path of
 * the resulting page. Options are parsed into a shared PublishArguments, which the callback reads
 * once parsing is over. Values left empty are mostly not copied, so the request keeps its own
 * defaults for them. Warnings go to stderr and the path to stdout, so a script can read the path
 * alone.
 */
#include "host/cli/Verbs.h"
#include "host/publish/DemoPage.h"
#include "host/publish/HostBreakpoints.h"
#include "host/publish/HostFiles.h"
#include "host/publish/NodeModules.h"
#include "host/publish/PagePublisher.h"
#include "host/publish/PublishFolderTable.h"

#include <iostream>

namespace {
// Nine digits, so an accepted id fits a 32-bit int.
constexpr int kMaxObjectId = 999999999;

struct PublishArguments {
    std::string bar;
    std::string outDir;
    std::string site;
    std::vector<std::string> folders;
    int id = 1;
    PageLayoutOptions layout;
    bool demo = false;
    bool force = false;
};

} // namespace

void AddPublishVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand(
        "publish", "Publish a page with the bar into OUTDIR (OUTDIR/index.html and its files).");
    // Shared with the callback, because the options write into these fields during parsing, after
    // this function has returned.
    auto args = std::make_shared<PublishArguments>();
    verb->add_option("BAR", args->bar, "bar file (with --demo: optional, the default bar)");
    verb->add_option("OUTDIR", args->outDir,
                     std::string("folder to publish into (with --demo: optional, ") + kDemoOutDir +
                         ")");
    verb->add_option("--site", args->site, "site structure file; the bar's pages and links")
        ->type_name("SITE");
    verb->add_option("--folder", args->folders,
                     "publish folder EXT|SUBFOLDER, repeatable; replaces the default table "
                     "js|js css|css ttf|fonts woff|fonts woff2|fonts eot|fonts otf|fonts")
        ->type_name("EXT|SUBFOLDER")
        ->allow_extra_args(false); // one entry per --folder, so BAR and OUTDIR may follow
    verb->add_option("--id", args->id, "object id; the page calls the bar Lumivex<ID>")
        ->check(WholeNumberIn(0, kMaxObjectId));
    AddPageLayoutOptions(*verb, args->layout);
    verb->add_flag("--force", args->force,
                   "overwrite files in OUTDIR that publish did not write (a hand-written "
                   "index.html); without it they are refused");
    verb->add_flag(
        "--demo", args->demo,
        "a sample page with some text; BAR and OUTDIR optional, one name given is OUTDIR");

    verb->callback([&context, args] {
        // The two names are checked here and not marked required on the options, because --demo
        // lifts the requirement for both.
        if (!args->demo && args->bar.empty())
            throw CLI::RequiredError("BAR");
        if (!args->demo && args->outDir.empty())
            throw CLI::RequiredError("OUTDIR");
        // `publish --demo site`: a single folder is where the sample goes.
        if (args->demo && args->outDir.empty())
            std::swap(args->bar, args->outDir);
        // With `--demo site` the parser has put "site" into bar; after the swap bar is empty and
        // outDir is "site". With no name at all the swap exchanges two empty strings, and
        // kDemoOutDir applies below.
        PublishRequest request;
        if (!args->bar.empty())
            request.barFile = args->bar;
        request.outDir = args->outDir.empty() ? kDemoOutDir : args->outDir;
        if (!args->site.empty())
            request.siteFile = args->site;
        if (!args->folders.empty())
            request.folders = args->folders;
        request.id = args->id;
        request.breakpoints = args->layout.NarrowerBreakpoints();
        request.pageWidth = args->layout.pageWidth;
        request.nodeModules = NodeModulesFolder();
        request.force = args->force;
        if (args->demo) {
            request.title = DemoTitle();
            request.bodyHtml = DemoBodyHtml();
        }
        PublishResult result;
        // Errors in these option values surface only while publishing; rethrown as validation
        // errors they name the option to correct. Other exceptions pass through unchanged.
        try {
            result = PublishPage(context.module(), request);
        } catch (const BreakpointError& error) {
            throw CLI::ValidationError("--breakpoints", error.what());
        } catch (const PublishFolderError& error) {
            throw CLI::ValidationError("--folder", error.what());
        }
        PrintWarnings(result.warnings);
        // The flush of endl matters: the path has been handed to the stream's target before
        // finishing is reset.
        std::cout << result.page.string() << std::endl;
        // The old page goes once the new one is announced.
        result.finishing.reset();
    });
}
