// lumivex export BAR: the bar as JSON on standard output.
#include "host/BarFile.h"
#include "host/BarJson.h"
#include "host/cli/Verbs.h"
#include "platform/base/CArchive.h"
#include "platform/base/FileIO.h"

#include <cctype>
#include <iostream>

namespace {
// A file whose first character, after blanks, opens a JSON object or array.
bool LooksLikeJson(const std::string& path) {
    try {
        for (std::uint8_t byte : ReadFileBytes(path)) {
            if (std::isspace(byte))
                continue;
            return byte == '{' || byte == '[';
        }
    } catch (const CFileException&) {
    }
    return false;
}
} // namespace

void AddExportVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand(
        "export", "Print a bar as JSON: its settings under their member names, colours as "
                  "integers, the buttons with their items, the breakpoint map.");
    auto path = std::make_shared<std::string>();
    verb->add_option("BAR", *path, "bar file to read")->required();
    verb->callback([&context, path] {
        LoadedModule::ObjectPtr object;
        try {
            object = LoadBarFile(context.module(), *path);
        } catch (const BarFileError& error) {
            if (!LooksLikeJson(*path))
                throw;
            throw BarFileError(std::string(error.what()) +
                               "; it looks like JSON, which `lumivex import " + *path +
                               " BAR` makes a bar of");
        }
        // The JSON is written from the bar's stored bytes, in pieces, once the
        // bar itself is gone: a large bar then needs its loaded form and its
        // bytes once, no copy of them and never its whole JSON in memory.
        CArchive stored;
        object->Serialize(stored);
        object.reset();
        WriteBarJson(stored.GetStoredBytes(), std::cout);
        std::cout << '\n';
        std::cout.flush();
        if (!std::cout)
            throw std::runtime_error("cannot write to standard output");
    });
}
