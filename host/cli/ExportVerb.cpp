// lumivex export BAR: the bar as JSON on standard output.
#include "host/BarFile.h"
#include "host/BarJson.h"
#include "host/cli/Verbs.h"
#include "platform/CArchive.h"

#include <iostream>

void AddExportVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand(
        "export", "Print a bar as JSON: its settings under their member names, colours as "
                  "integers, the buttons with their items, the breakpoint map.");
    auto path = std::make_shared<std::string>();
    verb->add_option("BAR", *path, "bar file to read")->required();
    verb->callback([&context, path] {
        auto object = LoadBarFile(context.module(), *path);
        CArchive archive;
        object->Serialize(archive);
        std::cout << BarBytesToJson(archive.GetStoredBytes()).dump(2) << '\n';
        std::cout.flush();
        if (!std::cout)
            throw std::runtime_error("cannot write to standard output");
    });
}
