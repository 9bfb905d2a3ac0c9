// lumivex import JSON BAR: a bar from its JSON form; members the JSON does not
// name keep their defaults.
#include "host/BarFile.h"
#include "host/BarJson.h"
#include "host/MenuWarnings.h"
#include "host/cli/Verbs.h"
#include "platform/CArchive.h"
#include "platform/FileIO.h"

namespace {
BarJson ReadJsonFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const CFileException& error) {
        throw BarFileError(error.what());
    }
    try {
        return ParseBarJson(bytes);
    } catch (const BarJson::parse_error& error) {
        throw BarFileError(path + ": not valid JSON: " + error.what());
    } catch (const BarJson::out_of_range& error) {
        // A number beyond what a double holds (1e400).
        throw BarFileError(path + ": not valid JSON: " + error.what());
    }
}
} // namespace

void AddImportVerb(CLI::App& app, VerbContext& context) {
    auto* verb = app.add_subcommand(
        "import", "Write a bar from its JSON form (as export prints it); members the JSON leaves "
                  "out keep their defaults.");
    auto jsonPath = std::make_shared<std::string>();
    auto barPath = std::make_shared<std::string>();
    verb->add_option("JSON", *jsonPath, "JSON file to read")->required();
    verb->add_option("BAR", *barPath, "bar file to write")->required();
    verb->callback([&context, jsonPath, barPath] {
        const BarJson json = ReadJsonFile(*jsonPath);
        const LoadedModule& module = context.module();
        auto defaults = module.CreateObject();
        std::vector<std::uint8_t> bytes;
        try {
            bytes = BarJsonToBytes(json, BarBytesToJson(BarBytes(*defaults)));
        } catch (const BarJsonError& error) {
            throw BarFileError(*jsonPath + ": " + error.what());
        }
        // The module reads the bytes into a fresh object, as a host opening the bar would.
        auto object = module.CreateObject();
        CArchive archive(bytes);
        try {
            object->Serialize(archive);
        } catch (const CArchiveException& error) {
            throw BarFileError(*jsonPath + ": not a valid bar: " + error.what());
        }
        SaveBarFile(*object, *barPath);
        PrintWarnings(MenuWarnings(BarBytesToJson(BarBytes(*object))));
    });
}
