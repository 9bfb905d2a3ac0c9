#include "host/BarJson.h"

#include "platform/CArchive.h"
#include "platform/CArchiveArray.h"
#include "platform/CString.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {
enum class Kind { Integer, Colour, String, Buttons, Map };

struct Field {
    const char* name;
    Kind kind;
};

// Values 2 to 46 of the archive form, in order; value 1 is the version.
constexpr Field kFields[] = {
    {"m_nID", Kind::Integer},
    {"m_aButtons", Kind::Buttons},
    {"m_strFontName", Kind::String},
    {"m_nFontSize", Kind::Integer},
    {"m_nReserved1", Kind::Integer},
    {"m_crText", Kind::Colour},
    {"m_crTextHover", Kind::Colour},
    {"m_crTextActive", Kind::Colour},
    {"m_crBackground", Kind::Colour},
    {"m_crBackgroundHover", Kind::Colour},
    {"m_crBackgroundActive", Kind::Colour},
    {"m_crBorder", Kind::Colour},
    {"m_crBorderHover", Kind::Colour},
    {"m_crBorderActive", Kind::Colour},
    {"m_crSubText", Kind::Colour},
    {"m_crSubBackground", Kind::Colour},
    {"m_crSubTextHover", Kind::Colour},
    {"m_crSubBackgroundHover", Kind::Colour},
    {"m_crSubBorder", Kind::Colour},
    {"m_crSubShadow", Kind::Colour},
    {"m_nFontStyle", Kind::Integer},
    {"m_nReserved2", Kind::Integer},
    {"m_nBorderWidth", Kind::Integer},
    {"m_nSubPaddingLeft", Kind::Integer},
    {"m_nSubPaddingTop", Kind::Integer},
    {"m_nSubPaddingRight", Kind::Integer},
    {"m_nSubPaddingBottom", Kind::Integer},
    {"m_nPaddingLeft", Kind::Integer},
    {"m_nPaddingTop", Kind::Integer},
    {"m_nPaddingRight", Kind::Integer},
    {"m_nPaddingBottom", Kind::Integer},
    {"m_nBreakpoint", Kind::Integer},
    {"m_nMaxHeight", Kind::Integer},
    {"m_strMobileTitle", Kind::String},
    {"m_nBarHeight", Kind::Integer},
    {"m_nFullWidth", Kind::Integer},
    {"m_nTextAlign", Kind::Integer},
    {"m_nMobileIconPosition", Kind::Integer},
    {"m_nArrowOffset", Kind::Integer},
    {"m_nIconOffset", Kind::Integer},
    {"m_nSpacing", Kind::Integer},
    {"m_nBorderRadius", Kind::Integer},
    {"m_nSubBorderRadius", Kind::Integer},
    {"m_nAppearance", Kind::Integer},
    {"m_mapBreakpointData", Kind::Map},
};

constexpr std::int32_t kArchiveVersion = 101;
constexpr const char* kNodeStrings[] = {"m_strText", "m_strURL", "m_strTarget", "m_strIcon"};
constexpr std::size_t kMinNodeBytes = 4 * 1 + 4 + 2;

// ---- bytes to JSON ----

BarJson ReadNodes(CArchive& ar);

BarJson ReadNode(CArchive& ar) {
    BarJson node = BarJson::object();
    for (const char* key : kNodeStrings) {
        CString text;
        ar >> text;
        node[key] = ToUtf8(text.view());
    }
    std::int32_t active = 0;
    ar >> active;
    node["m_bActive"] = active;
    node["m_aItems"] = ReadNodes(ar);
    return node;
}

BarJson ReadNodes(CArchive& ar) {
    CArchiveNestingScope nesting(ar);
    const std::uint32_t count = ar.ReadCount();
    ar.CheckCount(count, kMinNodeBytes);
    BarJson nodes = BarJson::array();
    for (std::uint32_t i = 0; i < count; ++i)
        nodes.push_back(ReadNode(ar));
    return nodes;
}

// ---- JSON to bytes ----

[[noreturn]] void Refuse(const std::string& path, const std::string& problem) {
    throw BarJsonError(path.empty() ? problem : path + ": " + problem);
}

void WriteInteger(CArchive& ar, const BarJson& value, const std::string& path, bool colour) {
    const std::int64_t low = colour ? 0 : INT32_MIN;
    const std::int64_t high = colour ? std::int64_t{UINT32_MAX} : INT32_MAX;
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                             : value.is_number_integer() && value.get<std::int64_t>() >= low &&
                                   value.get<std::int64_t>() <= high;
    if (!inRange) {
        Refuse(path, std::string("expected ") + (colour ? "a colour, an integer" : "an integer") +
                         " from " + std::to_string(low) + " to " + std::to_string(high));
    }
    ar << static_cast<std::uint32_t>(value.get<std::int64_t>());
}

void WriteString(CArchive& ar, const BarJson& value, const std::string& path) {
    if (!value.is_string())
        Refuse(path, "expected a string");
    ar << FromUtf8(value.get_ref<const std::string&>());
}

void WriteNodes(CArchive& ar, const BarJson& nodes, const std::string& path, int depth);

void WriteNode(CArchive& ar, const BarJson& node, const std::string& path, int depth) {
    if (!node.is_object())
        Refuse(path, "expected an object with the keys of a menu item");
    for (const auto& [key, value] : node.items()) {
        const bool known = key == "m_bActive" || key == "m_aItems" ||
                           std::find(std::begin(kNodeStrings), std::end(kNodeStrings), key) !=
                               std::end(kNodeStrings);
        if (!known)
            Refuse(path, "unknown key \"" + key + "\"");
    }
    for (const char* key : kNodeStrings)
        WriteString(ar, node.value(key, BarJson("")), path + "." + key);
    WriteInteger(ar, node.value("m_bActive", BarJson(0)), path + ".m_bActive", false);
    WriteNodes(ar, node.value("m_aItems", BarJson::array()), path + ".m_aItems", depth + 1);
}

// `depth` counts the lists from the bar's buttons (1) down.
void WriteNodes(CArchive& ar, const BarJson& nodes, const std::string& path, int depth) {
    if (!nodes.is_array())
        Refuse(path, "expected an array of menu items");
    if (nodes.size() > static_cast<std::size_t>(INT32_MAX))
        Refuse(path, "holds more items than a bar can");
    if (depth > CArchive::kMaxNesting) // the module would refuse to load it
        Refuse(path, "nests deeper than " + std::to_string(CArchive::kMaxNesting) + " levels");
    ar.WriteCount(static_cast<std::uint32_t>(nodes.size()));
    for (std::size_t i = 0; i < nodes.size(); ++i)
        WriteNode(ar, nodes[i], path + "[" + std::to_string(i) + "]", depth);
}

void WriteMap(CArchive& ar, const BarJson& map, const std::string& path) {
    if (!map.is_object())
        Refuse(path, "expected an object of strings");
    ar.WriteCount(static_cast<std::uint32_t>(map.size()));
    for (const auto& [key, value] : map.items()) {
        ar << FromUtf8(key);
        std::string where = path;
        where.append("[\"").append(key).append("\"]");
        WriteString(ar, value, where);
    }
}
} // namespace

BarJson BarBytesToJson(std::span<const std::uint8_t> bytes) {
    CArchive ar(bytes);
    std::int32_t version = 0;
    ar >> version;
    BarJson json = BarJson::object();
    for (const Field& field : kFields) {
        switch (field.kind) {
        case Kind::Integer: {
            std::int32_t value = 0;
            ar >> value;
            json[field.name] = value;
            break;
        }
        case Kind::Colour: {
            std::uint32_t value = 0;
            ar >> value;
            json[field.name] = value;
            break;
        }
        case Kind::String: {
            CString value;
            ar >> value;
            json[field.name] = ToUtf8(value.view());
            break;
        }
        case Kind::Buttons:
            json[field.name] = ReadNodes(ar);
            break;
        case Kind::Map: {
            BarJson map = BarJson::object();
            const std::uint32_t count = version > 100 ? ar.ReadCount() : 0;
            ar.CheckCount(count, 2);
            for (std::uint32_t i = 0; i < count; ++i) {
                CString key;
                CString value;
                ar >> key >> value;
                map[ToUtf8(key.view())] = ToUtf8(value.view());
            }
            json[field.name] = std::move(map);
            break;
        }
        }
    }
    return json;
}

std::vector<std::uint8_t> BarJsonToBytes(const BarJson& json, const BarJson& defaults) {
    if (!json.is_object())
        Refuse("", "expected a JSON object whose keys are the bar's settings");
    for (const auto& entry : json.items()) {
        const std::string& key = entry.key();
        const bool known = std::any_of(std::begin(kFields), std::end(kFields),
                                       [&key](const Field& field) { return key == field.name; });
        if (!known)
            Refuse("", "unknown key \"" + key + "\"");
    }
    CArchive ar;
    ar << kArchiveVersion;
    for (const Field& field : kFields) {
        const BarJson& value =
            json.contains(field.name) ? json[field.name] : defaults.at(field.name);
        switch (field.kind) {
        case Kind::Integer:
        case Kind::Colour:
            WriteInteger(ar, value, field.name, field.kind == Kind::Colour);
            break;
        case Kind::String:
            WriteString(ar, value, field.name);
            break;
        case Kind::Buttons:
            WriteNodes(ar, value, field.name, 1);
            break;
        case Kind::Map:
            WriteMap(ar, value, field.name);
            break;
        }
    }
    return ar.GetStoredBytes();
}
