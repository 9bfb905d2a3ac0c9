// lumivex new BAR: a bar with the default settings and menu.
#include "host/BarFile.h"
#include "host/cli/Verbs.h"

#include <filesystem>

void AddNewVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand("new", "Write a new bar with the default settings and menu.");
    auto path = std::make_shared<std::string>();
    auto force = std::make_shared<bool>(false);
    verb->add_option("BAR", *path, "bar file to write")->required();
    verb->add_flag("--force", *force, "replace BAR if it exists");
    verb->callback([&context, path, force] {
        // A bar is a designer's work: it is never replaced by accident.
        std::error_code error;
        const auto type = std::filesystem::symlink_status(*path, error).type();
        // A name that cannot be looked up (too long, a file where a folder
        // should be) is reported as it is, not as a file that exists.
        if (error && type != std::filesystem::file_type::not_found)
            throw BarFileError(*path + ": " + error.message());
        if (!*force && type != std::filesystem::file_type::not_found)
            throw BarFileError(*path + ": already exists; give --force to replace it");
        auto object = context.module().CreateObject();
        SaveBarFile(*object, *path);
    });
}
