#include "host/BarFile.h"
#include "host/cli/Verbs.h"

#include <iostream>

void AddNewVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand("new", "Write a new bar with the default settings and menu.");
    auto path = std::make_shared<std::string>();
    verb->add_option("BAR", *path, "bar file to write")->required();
    verb->callback([&context, path] {
        auto object = context.module().CreateObject();
        SaveBarFile(*object, *path);
    });
}
