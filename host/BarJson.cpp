#include "host/BarJson.h"

#include "core/ArchiveLayout.h"
#include "host/JsonStrings.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveArray.h"
#include "platform/base/CString.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
// ---- text to JSON ----

// The members of one object while the text is read, with the means to find a
// repeated key: a scan of the few members most objects have, and past that a
// table of the keys' hashes and places that is open-addressed, so that a
// member costs no allocation of its own. The members' keys are not const
// here, so that growing the vector moves them; the object's own vector of
// const keys would copy every member, value and all, each time it grew.
class OpenObject {
public:
    using Members = std::vector<std::pair<std::string, BarJson>>;

    explicit OpenObject(BarJson& object) : m_object(&object) {}
    // Moved as the stack of open objects grows: the members keep their block,
    // which the builder's pointers into them rely on. Never copied.
    OpenObject(OpenObject&&) noexcept = default;
    OpenObject& operator=(OpenObject&&) noexcept = default;
    OpenObject(const OpenObject&) = delete;
    OpenObject& operator=(const OpenObject&) = delete;
    ~OpenObject() = default;
    BarJson& Object() const { return *m_object; }

    // The value of the member `key`, a new null one at the end if the object
    // has no such member yet; valid until the next call.
    BarJson& Member(std::string&& key) {
        if (m_slots.empty()) {
            for (auto& [name, value] : m_members) {
                if (name == key)
                    return value;
            }
            m_members.emplace_back(std::move(key), nullptr);
            if (m_members.size() > kScanned)
                Rehash(kFirstSlots);
            return m_members.back().second;
        }
        const std::uint32_t hash = Hash(key);
        Slot* slot = Probe(hash);
        for (; slot->place != 0; slot = Next(slot)) {
            auto& [name, value] = m_members[slot->place - 1];
            if (slot->hash == hash && name == key)
                return value;
        }
        if (m_members.size() == kMaxMembers)
            throw BarJsonError("an object of more members than a text can give a bar");
        m_members.emplace_back(std::move(key), nullptr);
        *slot = {hash, static_cast<std::uint32_t>(m_members.size())};
        if (2 * m_members.size() > m_slots.size())
            Rehash(2 * m_slots.size());
        return m_members.back().second;
    }

    // Moves the members into the object, in their order, with room for all;
    // the index goes first, so that it and both vectors are never held at once.
    void Close() {
        m_slots = {};
        BarJson::object_t& members = m_object->get_ref<BarJson::object_t&>();
        members.reserve(m_members.size());
        for (auto& [name, value] : m_members)
            members.emplace_back(std::move(name), std::move(value));
        m_members = {};
    }

private:
    // Eight bytes, so that the index of a large object stays small: part of
    // the key's hash, which spares comparing the keys of most slots passed.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t place = 0; // the member's place plus one, 0 for a free slot
    };
    static constexpr std::size_t kScanned = 8;
    static constexpr std::size_t kFirstSlots = 32;
    static constexpr std::size_t kMaxMembers = UINT32_MAX - 1;

    static std::uint32_t Hash(std::string_view key) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
    }
    Slot* Probe(std::uint32_t hash) { return &m_slots[hash & (m_slots.size() - 1)]; }
    Slot* Next(Slot* slot) {
        return ++slot == m_slots.data() + m_slots.size() ? m_slots.data() : slot;
    }
    void Rehash(std::size_t slots) {
        m_slots.assign(slots, Slot{});
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            const std::uint32_t hash = Hash(m_members[i].first);
            Slot* slot = Probe(hash);
            while (slot->place != 0)
                slot = Next(slot);
            *slot = {hash, static_cast<std::uint32_t>(i + 1)};
        }
    }

    BarJson* m_object;
    Members m_members;
    std::vector<Slot> m_slots; // a power of two of them, at most half taken
};

// Builds the value of a JSON text as nlohmann's own parser does, but finds a
// repeated key of an object through an index of that object's keys instead
// of comparing it with every member before it, which made an object of
// thousands of members (a large breakpoint map) take seconds.
// The library's null value, which m_root starts as, allocates nothing, so the
// constructor cannot throw.
// NOLINTNEXTLINE(bugprone-exception-escape)
//
// The strings of the text that name a lone surrogate, which the library's
// reader cannot take, reach it as U+FFFD; their true values, by their places
// among the text's strings, replace them here.
class OrderedJsonBuilder final : public nlohmann::json_sax<BarJson> {
public:
    explicit OrderedJsonBuilder(const std::unordered_map<std::size_t, std::string>& trueValues)
        : m_trueValues(trueValues) {}
    BarJson Take() { return std::move(m_root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return Add(value);
    }
    bool string(string_t& value) override { return Add(std::move(TrueValue(value))); }
    bool binary(binary_t& value) override { return Add(BarJson::binary(std::move(value))); }
    bool start_object(std::size_t /*elements*/) override {
        BarJson& object = Place(BarJson::object());
        m_open.push_back(&object);
        m_objects.emplace_back(object);
        return true;
    }
    bool key(string_t& text) override {
        m_member = &m_objects.back().Member(std::move(TrueValue(text)));
        return true;
    }
    bool end_object() override {
        m_objects.back().Close();
        m_objects.pop_back();
        m_open.pop_back();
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
    // The string the text holds as the next one, keys and values alike.
    string_t& TrueValue(string_t& read) {
        const auto found = m_trueValues.find(m_strings++);
        if (found != m_trueValues.end())
            read = found->second;
        return read;
    }
    bool Add(BarJson value) {
        Place(std::move(value));
        return true;
    }
    // Puts a value where the text has it: the whole text, the next element of
    // the innermost open array, or the member whose key came last. Containers
    // stay where they are while they are open, as nothing is added to the
    // container around them until they close: an open object's members are
    // held by its OpenObject until then, whose vector keeps its block when
    // m_objects grows.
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
    std::vector<BarJson*> m_open;      // innermost last
    std::vector<OpenObject> m_objects; // the open objects, innermost last
    BarJson* m_member = nullptr;
    const std::unordered_map<std::size_t, std::string>& m_trueValues;
    std::size_t m_strings = 0; // read so far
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
    ar << FromWtf8(value.get_ref<const std::string&>());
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

// The first eight units of a key, packed so that comparing the numbers
// compares the units: the order of two keys whose packed units differ, and
// otherwise a tie that the keys themselves settle (keys longer than that, or
// that differ only in zero units at the end).
struct PackedUnits {
    std::uint64_t first = 0;  // units 0-3, the first in the high bits
    std::uint64_t second = 0; // units 4-7
    explicit PackedUnits(std::u16string_view key) {
        for (std::size_t unit = 0; unit < 8 && unit < key.size(); ++unit)
            (unit < 4 ? first : second) |= std::uint64_t{key[unit]} << (16 * (3 - unit % 4));
    }
};

// The entries are written in the order of their keys, as the bar stores its
// map: the module then fills the map in key order, which takes linear time
// however many breakpoints there are.
void WriteMap(CArchive& ar, const BarJson& map, const std::string& path) {
    if (!map.is_object())
        Refuse(path, "expected an object of strings");
    // Each entry takes its key and value from the JSON in one pass in the
    // order of the text, which reads the members one after the other, and the
    // entries are sorted and written with everything they need in them:
    // reading the members in key order would visit them all over memory, for
    // tens of thousands of members a cache miss each that cost more than the
    // sort. Most comparisons are of the packed units alone.
    struct Entry {
        PackedUnits units;
        CString key;
        CString value;
    };
    std::vector<Entry> entries;
    entries.reserve(map.size());
    const std::pair<const std::string, BarJson>* refused = nullptr; // the first in key order
    CString refusedKey;
    for (const auto& member : map.get_ref<const BarJson::object_t&>()) {
        CString key = FromWtf8(member.first);
        if (!member.second.is_string()) {
            if (!refused || key < refusedKey) {
                refused = &member;
                refusedKey = key;
            }
            continue;
        }
        const PackedUnits units(key.view());
        entries.push_back(
            {units, std::move(key), FromWtf8(member.second.get_ref<const std::string&>())});
    }
    if (refused)
        Refuse(path + "[\"" + refused->first + "\"]", "expected a string");
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.units.first != b.units.first)
            return a.units.first < b.units.first;
        if (a.units.second != b.units.second)
            return a.units.second < b.units.second;
        return a.key < b.key;
    });
    ar.WriteCount(static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries)
        ar << entry.key << entry.value;
}
} // namespace

namespace {
// The reader's error about the patched text, as it would have said it about
// the original: the same place, the token it stopped in as the text has it.
BarJson::parse_error WithOriginalText(const BarJson::parse_error& error,
                                      const LoneSurrogateStrings& lone,
                                      std::span<const std::uint8_t> text) {
    const std::string what = error.what();
    const std::size_t account = what.find(": ", what.find("parse error"));
    if (account == std::string::npos)
        return error;
    const std::string patched = what.substr(account + 2);
    const std::string original = UnpatchedAccount(lone, text, error.byte, patched);
    if (original == patched)
        return error;
    // The place as the reader counts it; the text's end counts as a character.
    nlohmann::detail::position_t place;
    place.chars_read_total = error.byte;
    for (std::size_t i = 0; i < error.byte; ++i) {
        ++place.chars_read_current_line;
        if (i < text.size() && text[i] == '\n') {
            ++place.lines_read;
            place.chars_read_current_line = 0;
        }
    }
    return BarJson::parse_error::create(error.id, place, original, nullptr);
}
} // namespace

BarJson ParseBarJson(std::span<const std::uint8_t> text) {
    // The library's reader ends the text at a NUL byte and would take what
    // stands before it as the whole; a JSON text never holds one.
    if (const auto nul = std::find(text.begin(), text.end(), std::uint8_t{0}); nul != text.end())
        throw BarJson::parse_error::create(
            101, static_cast<std::size_t>(nul - text.begin()) + 1,
            "syntax error: a NUL byte, which a JSON text cannot hold", nullptr);
    const LoneSurrogateStrings lone = FindLoneSurrogateStrings(text);
    OrderedJsonBuilder builder(lone.values);
    if (lone.patched.empty()) {
        BarJson::sax_parse(text.begin(), text.end(), &builder);
        return builder.Take();
    }
    try {
        BarJson::sax_parse(lone.patched.begin(), lone.patched.end(), &builder);
    } catch (const BarJson::parse_error& error) {
        throw WithOriginalText(error, lone, text);
    }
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

// The JSON text of a bar as dump(2) would write it, made straight from the
// archive's bytes and written out in pieces: only the innermost open list of
// items is ever held, and the texts keep their lone surrogates.
class BarJsonWriter {
public:
    explicit BarJsonWriter(std::ostream& out) : m_out(out) {}
    BarJsonWriter(const BarJsonWriter&) = delete;
    BarJsonWriter& operator=(const BarJsonWriter&) = delete;
    ~BarJsonWriter() { Flush(); }

    void Write(CArchive& ar) {
        std::int32_t version = 0;
        ar >> version;
        m_text += '{';
        for (std::size_t i = 0; i < std::size(kArchivedMembers); ++i) {
            const ArchivedMember& field = kArchivedMembers[i];
            Member(1, field.name, i == 0);
            switch (field.form) {
            case ArchivedForm::Integer:
                Integer<std::int32_t>(ar);
                break;
            case ArchivedForm::Colour:
                Integer<std::uint32_t>(ar);
                break;
            case ArchivedForm::String:
                Text(ar);
                break;
            case ArchivedForm::Buttons:
                Nodes(ar, 2);
                break;
            case ArchivedForm::BreakpointMap:
                Map(ar, version);
                break;
            }
        }
        m_text += "\n}";
    }

    void Flush() {
        m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
        m_text.clear();
    }

private:
    static constexpr std::size_t kPiece = std::size_t{64} * 1024; // written out at a time

    // A line break, the indent of `depth` levels, the key and its colon.
    void Member(int depth, std::string_view key, bool first) {
        m_text += first ? "\n" : ",\n";
        m_text.append(2 * static_cast<std::size_t>(depth), ' ');
        m_text += '"';
        m_text += key;
        m_text += "\": ";
    }
    template <class Stored> void Integer(CArchive& ar) {
        Stored value = 0;
        ar >> value;
        m_text += std::to_string(value);
    }
    void Text(CArchive& ar) {
        CString value;
        ar >> value;
        AppendJsonString(m_text, value.view());
    }
    // A list of menu nodes whose members stand `depth` levels in.
    void Nodes(CArchive& ar, int depth) {
        CArchiveNestingScope nesting(ar);
        const std::uint32_t count = ar.ReadCount();
        ar.CheckCount(count, kMinMenuItemBytes);
        if (count == 0) {
            m_text += "[]";
            return;
        }
        m_text += '[';
        for (std::uint32_t i = 0; i < count; ++i) {
            m_text += i == 0 ? "\n" : ",\n";
            m_text.append(2 * static_cast<std::size_t>(depth), ' ');
            Node(ar, depth);
            if (m_text.size() >= kPiece)
                Flush();
        }
        m_text += '\n';
        m_text.append(2 * static_cast<std::size_t>(depth - 1), ' ');
        m_text += ']';
    }
    void Node(CArchive& ar, int depth) {
        m_text += '{';
        bool first = true;
        for (const char* key : kMenuNodeTexts) {
            Member(depth + 1, key, first);
            first = false;
            Text(ar);
        }
        Member(depth + 1, "m_bActive", false);
        Integer<std::int32_t>(ar);
        Member(depth + 1, "m_aItems", false);
        Nodes(ar, depth + 2);
        m_text += '\n';
        m_text.append(2 * static_cast<std::size_t>(depth), ' ');
        m_text += '}';
    }
    // The map's entries in the stored order; a key stored twice keeps its
    // first place and takes its last value, as in the library's object.
    void Map(CArchive& ar, std::int32_t version) {
        const std::uint32_t count = version > kLastVersionWithoutBreakpoints ? ar.ReadCount() : 0;
        ar.CheckCount(count, kMinBreakpointEntryBytes);
        std::vector<std::pair<CString, CString>> entries;
        std::unordered_map<std::u16string, std::size_t> places;
        for (std::uint32_t i = 0; i < count; ++i) {
            CString key;
            CString value;
            ar >> key >> value;
            const auto [place, added] = places.try_emplace(key.str(), entries.size());
            if (added)
                entries.emplace_back(std::move(key), std::move(value));
            else
                entries[place->second].second = std::move(value);
        }
        if (entries.empty()) {
            m_text += "{}";
            return;
        }
        m_text += '{';
        for (std::size_t i = 0; i < entries.size(); ++i) {
            m_text += i == 0 ? "\n    " : ",\n    ";
            AppendJsonString(m_text, entries[i].first.view());
            m_text += ": ";
            AppendJsonString(m_text, entries[i].second.view());
        }
        m_text += "\n  }";
    }

    std::ostream& m_out;
    std::string m_text;
};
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
    BarJsonWriter writer(out);
    writer.Write(ar);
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
