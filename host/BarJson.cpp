#include "host/BarJson.h"

#include "core/ArchiveLayout.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveArray.h"
#include "platform/base/CString.h"

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <unordered_map>

namespace {
// ---- text to JSON ----

// Builds the value of a JSON text as nlohmann's own parser does, but finds a
// repeated key of an object through a hash index of that object's keys
// instead of comparing it with every member before it, which made an object
// of thousands of members (a large breakpoint map) take seconds.
// The library's null value, which m_root starts as, allocates nothing, so the
// constructor cannot throw.
// NOLINTNEXTLINE(bugprone-exception-escape)
class OrderedJsonBuilder final : public nlohmann::json_sax<BarJson> {
public:
    BarJson Take() { return std::move(m_root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return Add(value);
    }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(BarJson::binary(std::move(value))); }
    bool start_object(std::size_t /*elements*/) override {
        m_open.push_back(&Place(BarJson::object()));
        m_keys.emplace_back();
        return true;
    }
    bool key(string_t& key) override {
        BarJson::object_t& members = m_open.back()->get_ref<BarJson::object_t&>();
        const auto [found, added] = m_keys.back().try_emplace(key, members.size());
        if (added)
            members.emplace_back(key, nullptr); // the vector's own: no search
        m_member = &(members.begin() + static_cast<std::ptrdiff_t>(found->second))->second;
        return true;
    }
    bool end_object() override {
        m_open.pop_back();
        m_keys.pop_back();
        return true;
    }
    bool start_array(std::size_t /*elements*/) override {
        m_open.push_back(&Place(BarJson::array()));
        return true;
    }
    bool end_array() override {
        m_open.pop_back();
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        if (const auto* parse = dynamic_cast<const BarJson::parse_error*>(&error))
            throw *parse;
        if (const auto* range = dynamic_cast<const BarJson::out_of_range*>(&error))
            throw *range;
        throw BarJsonError(error.what());
    }

private:
    bool Add(BarJson value) {
        Place(std::move(value));
        return true;
    }
    // Puts a value where the text has it: the whole text, the next element of
    // the innermost open array, or the member whose key came last. Containers
    // stay where they are while they are open, as nothing is added to the
    // container around them until they close.
    BarJson& Place(BarJson value) {
        if (m_open.empty()) {
            m_root = std::move(value);
            return m_root;
        }
        BarJson& container = *m_open.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return container.back();
        }
        *m_member = std::move(value);
        return *m_member;
    }

    BarJson m_root;
    std::vector<BarJson*> m_open;                                     // innermost last
    std::vector<std::unordered_map<std::string, std::size_t>> m_keys; // per open object
    BarJson* m_member = nullptr;
};

// ---- bytes to JSON ----

BarJson ReadNodes(CArchive& ar);

// An object's members live in a vector of pairs with a const key, which
// cannot be moved: growing it copies every member, and with it every button
// of the bar. Each object made here gets room for all its members first.
BarJson ObjectWithRoom(std::size_t members) {
    BarJson object = BarJson::object();
    object.get_ref<BarJson::object_t&>().reserve(members);
    return object;
}

BarJson ReadNode(CArchive& ar) {
    BarJson node = ObjectWithRoom(std::size(kMenuNodeTexts) + 2);
    for (const char* key : kMenuNodeTexts) {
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
    ar.CheckCount(count, kMinMenuItemBytes);
    BarJson nodes = BarJson::array();
    for (std::uint32_t i = 0; i < count; ++i)
        nodes.push_back(ReadNode(ar));
    return nodes;
}

// ---- JSON to bytes ----

// A path through deeply nested items is shown by its two ends, so that the
// message stays one short line.
std::string ShownPath(const std::string& path) {
    constexpr std::size_t kEnd = 40;
    if (path.size() <= 2 * kEnd + 3)
        return path;
    return path.substr(0, kEnd) + "..." + path.substr(path.size() - kEnd);
}

[[noreturn]] void Refuse(const std::string& path, const std::string& problem) {
    throw BarJsonError(path.empty() ? problem : ShownPath(path) + ": " + problem);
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

const BarJson& MemberOr(const BarJson& object, const char* key, const BarJson& otherwise) {
    const auto found = object.find(key);
    return found != object.end() ? *found : otherwise;
}

// A path of many levels as a message shows it: its start and its end, so that
// the message stays one short line.
std::string ShortPath(const std::string& path) {
    constexpr std::size_t kHead = 40;
    constexpr std::size_t kTail = 30;
    if (path.size() <= kHead + kTail + 3)
        return path;
    return path.substr(0, kHead) + "..." + path.substr(path.size() - kTail);
}

void WriteNode(CArchive& ar, const BarJson& node, const std::string& path, int depth) {
    if (!node.is_object())
        Refuse(path, "expected an object with the keys of a menu item");
    for (const auto& [key, value] : node.items()) {
        const bool known = key == "m_bActive" || key == "m_aItems" ||
                           std::find(std::begin(kMenuNodeTexts), std::end(kMenuNodeTexts), key) !=
                               std::end(kMenuNodeTexts);
        if (!known)
            Refuse(path, "unknown key \"" + key + "\"");
    }
    // Members are taken by reference: a copy of m_aItems would copy the whole
    // subtree, however deep, before the depth is checked.
    static const BarJson kEmptyString = "";
    static const BarJson kZero = 0;
    static const BarJson kNoItems = BarJson::array();
    for (const char* key : kMenuNodeTexts)
        WriteString(ar, MemberOr(node, key, kEmptyString), path + "." + key);
    WriteInteger(ar, MemberOr(node, "m_bActive", kZero), path + ".m_bActive", false);
    WriteNodes(ar, MemberOr(node, "m_aItems", kNoItems), path + ".m_aItems", depth + 1);
}

// `depth` counts the lists from the bar's buttons (1) down.
void WriteNodes(CArchive& ar, const BarJson& nodes, const std::string& path, int depth) {
    if (!nodes.is_array())
        Refuse(path, "expected an array of menu items");
    if (nodes.size() > static_cast<std::size_t>(INT32_MAX))
        Refuse(path, "holds more items than a bar can");
    if (depth > CArchive::kMaxNesting) // the module would refuse to load it
        Refuse(ShortPath(path),
               "nests deeper than " + std::to_string(CArchive::kMaxNesting) + " levels");
    ar.WriteCount(static_cast<std::uint32_t>(nodes.size()));
    for (std::size_t i = 0; i < nodes.size(); ++i)
        WriteNode(ar, nodes[i], path + "[" + std::to_string(i) + "]", depth);
}

// The entries are written in the order of their keys, as the bar stores its
// map: the module then fills the map in key order, which takes linear time
// however many breakpoints there are.
void WriteMap(CArchive& ar, const BarJson& map, const std::string& path) {
    if (!map.is_object())
        Refuse(path, "expected an object of strings");
    struct Entry {
        CString key;
        const std::string* name;
        const BarJson* value;
    };
    std::vector<Entry> entries;
    entries.reserve(map.size());
    for (const auto& [key, value] : map.items())
        entries.push_back({FromUtf8(key), &key, &value});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    ar.WriteCount(static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        ar << entry.key;
        std::string where = path;
        where.append("[\"").append(*entry.name).append("\"]");
        WriteString(ar, *entry.value, where);
    }
}
} // namespace

BarJson ParseBarJson(std::span<const std::uint8_t> text) {
    // The library's reader ends the text at a NUL byte and would take what
    // stands before it as the whole; a JSON text never holds one.
    if (const auto nul = std::find(text.begin(), text.end(), std::uint8_t{0}); nul != text.end())
        throw BarJson::parse_error::create(
            101, static_cast<std::size_t>(nul - text.begin()) + 1,
            "syntax error: a NUL byte, which a JSON text cannot hold", nullptr);
    OrderedJsonBuilder builder;
    BarJson::sax_parse(text.begin(), text.end(), &builder);
    return builder.Take();
}

namespace {
// The value of one stored member after the version, read from `ar`.
BarJson ReadMember(CArchive& ar, ArchivedForm form, std::int32_t version) {
    switch (form) {
    case ArchivedForm::Integer: {
        std::int32_t value = 0;
        ar >> value;
        return value;
    }
    case ArchivedForm::Colour: {
        std::uint32_t value = 0;
        ar >> value;
        return value;
    }
    case ArchivedForm::String: {
        CString value;
        ar >> value;
        return ToUtf8(value.view());
    }
    case ArchivedForm::Buttons:
        return ReadNodes(ar);
    case ArchivedForm::BreakpointMap:
        break;
    }
    BarJson map = BarJson::object();
    auto& entries = map.get_ref<BarJson::object_t&>();
    std::unordered_map<std::string, std::size_t> places; // a repeated key keeps its place
    const std::uint32_t count = version > kLastVersionWithoutBreakpoints ? ar.ReadCount() : 0;
    ar.CheckCount(count, kMinBreakpointEntryBytes);
    for (std::uint32_t i = 0; i < count; ++i) {
        CString key;
        CString value;
        ar >> key >> value;
        std::string text = ToUtf8(key.view());
        const auto [place, added] = places.try_emplace(text, entries.size());
        if (added)
            entries.emplace_back(std::move(text), nullptr);
        (entries.begin() + static_cast<std::ptrdiff_t>(place->second))->second =
            ToUtf8(value.view());
    }
    return map;
}

// `value` as dump(2) writes it `depth` levels down: every line after the
// first indented by two spaces a level. No JSON string holds a line break of
// its own (dump escapes it), so every one in the text starts a new line.
void WriteIndented(std::ostream& out, const BarJson& value, int depth) {
    const std::string text = value.dump(2);
    const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        out.write(text.data() + from, static_cast<std::streamsize>(at + 1 - from));
        out << indent;
        from = at + 1;
    }
    out.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
}
} // namespace

BarJson BarBytesToJson(std::span<const std::uint8_t> bytes) {
    CArchive ar(bytes);
    std::int32_t version = 0;
    ar >> version;
    BarJson json = ObjectWithRoom(std::size(kArchivedMembers));
    for (const ArchivedMember& field : kArchivedMembers)
        json[field.name] = ReadMember(ar, field.form, version);
    return json;
}

void WriteBarJson(std::span<const std::uint8_t> bytes, std::ostream& out) {
    CArchive ar(bytes);
    std::int32_t version = 0;
    ar >> version;
    const char* separator = "{\n  ";
    for (const ArchivedMember& field : kArchivedMembers) {
        out << separator << BarJson(field.name).dump() << ": ";
        separator = ",\n  ";
        if (field.form != ArchivedForm::Buttons) {
            WriteIndented(out, ReadMember(ar, field.form, version), 1);
            continue;
        }
        // The buttons one at a time: only one of them is ever held as JSON.
        CArchiveNestingScope nesting(ar);
        const std::uint32_t count = ar.ReadCount();
        ar.CheckCount(count, kMinMenuItemBytes);
        if (count == 0) {
            out << "[]";
            continue;
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            out << (i == 0 ? "[\n    " : ",\n    ");
            WriteIndented(out, ReadNode(ar), 2);
        }
        out << "\n  ]";
    }
    out << "\n}";
}

std::vector<std::uint8_t> BarJsonToBytes(const BarJson& json, const BarJson& defaults) {
    if (!json.is_object())
        Refuse("", "expected a JSON object whose keys are the bar's settings");
    for (const auto& entry : json.items()) {
        const std::string& key = entry.key();
        const bool known =
            std::any_of(std::begin(kArchivedMembers), std::end(kArchivedMembers),
                        [&key](const ArchivedMember& field) { return key == field.name; });
        if (!known)
            Refuse("", "unknown key \"" + key + "\"");
    }
    CArchive ar;
    ar << kArchiveVersion;
    for (const ArchivedMember& field : kArchivedMembers) {
        const BarJson& value =
            json.contains(field.name) ? json[field.name] : defaults.at(field.name);
        switch (field.form) {
        case ArchivedForm::Integer:
        case ArchivedForm::Colour:
            WriteInteger(ar, value, field.name, field.form == ArchivedForm::Colour);
            break;
        case ArchivedForm::String:
            WriteString(ar, value, field.name);
            break;
        case ArchivedForm::Buttons:
            WriteNodes(ar, value, field.name, 1);
            break;
        case ArchivedForm::BreakpointMap:
            WriteMap(ar, value, field.name);
            break;
        }
    }
    return ar.CopyStoredBytes();
}
