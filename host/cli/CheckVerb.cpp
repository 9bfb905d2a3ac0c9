// lumivex check BAR [--site SITE] [--json]: what a designer would want to
// fix before publishing, one finding a line; the status says whether there
// is any, so a build can stop on it.
#include "host/BarChecks.h"
#include "host/BarFile.h"
#include "host/cli/Verbs.h"
#include "host/publish/SiteText.h"

#include <iostream>

namespace {
struct CheckArguments {
    std::string bar;
    std::string site;
    bool json = false;
};
} // namespace

void AddCheckVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand(
        "check", "List what makes a bar hard to read or its links broken, one finding a line; "
                 "exit status 0 with none, 1 with findings, 2 on a usage error.");
    auto args = std::make_shared<CheckArguments>();
    verb->add_option("BAR", args->bar, "bar file to check")->required();
    verb->add_option("--site", args->site,
                     "site structure file the page links are looked up in; without it the site "
                     "is the one published page")
        ->type_name("SITE");
    verb->add_flag("--json", args->json, "print the findings as a JSON array");
    verb->callback([&context, args] {
        const SiteFile site = args->site.empty() ? SinglePageSite() : ReadSiteFile(args->site);
        const LoadedModule::ObjectPtr object = LoadBarFile(context.module(), args->bar);
        const std::vector<BarFinding> findings =
            CheckBar(BarBytesToJson(BarBytes(*object)), site.structure);
        if (args->json) {
            std::cout << FindingsToJson(findings).dump(2) << '\n';
        } else {
            for (const BarFinding& finding : findings)
                std::cout << finding.Line() << '\n';
        }
        std::cout.flush();
        if (!std::cout)
            throw std::runtime_error("cannot write to standard output");
        context.exitStatus = findings.empty() ? 0 : kExitFailure;
    });
}
