// lumivex import JSON BAR: a bar from its JSON form; members the JSON does not
// name keep their defaults.
#include "host/BarFile.h"
#include "host/BarJson.h"
#include "host/MenuWarnings.h"
#include "host/cli/Verbs.h"
#include "platform/base/CArchive.h"
#include "platform/base/FileIO.h"

#include <cstdint>
#include <string>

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
// A saved bar keeps the page width's font size twice: as m_nFontSize and as
// the breakpoint map's default entry "-1", which publish and the design window
// read. A JSON that gives the size but no "-1" entry means that size for the
// page, not the default bar's.
void GivePageWidthTheFontSize(BarJson& json) {
    const auto found = json.find("m_nFontSize");
    if (found == json.end() || !found->is_number_integer())
        return;
    // Read before the map is looked up: adding the map's key to the object
    // may move its members, and the iterator with them.
    const std::int64_t size = found->get<std::int64_t>();
    BarJson& sizes = json["m_mapBreakpointData"];
    if (sizes.is_null() || (sizes.is_object() && !sizes.contains("-1")))
        sizes["-1"] = std::to_string(size);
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
        BarJson json = ReadJsonFile(*jsonPath);
        GivePageWidthTheFontSize(json);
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
