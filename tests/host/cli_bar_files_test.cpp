// The lumivex command's first verbs: new, export and import, their help, and
// how they refuse bad input without writing anything.
#include "module/CorvidaExtension.h"
#include "platform/base/CArchive.h"
#include "tests/ScratchFolder.h"
#include "tests/host/CliRun.h"
#include "tests/host/PublishedCss.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Tests that need files on disk share this fixture: they put their input into the folder m_dir,
// run the command through RunCli, and judge it from outside by its exit status, its two output
// streams and the files it leaves. Expected bars come from the module's own classes or from an
// earlier run of the command. Tests of help and usage errors do without the fixture because they
// need no files.
class CliBarFiles : public ScratchFolderTest {
protected:
    CliBarFiles() : ScratchFolderTest("cli") {}

    // Gives the names of everything in the scratch folder, so that comparing the whole list finds
    // a stray file as well as a missing one.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        // A directory iterator promises no order, so without the sort the comparisons would depend
        // on the file system. Expected lists must be written in sorted order too.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Stores a newly constructed bar in this process, without the command, so the result is an
// independent measure of what new writes.
std::string DefaultBarBytes() {
    CCorvidaExtension bar;
    CArchive ar;
    bar.Serialize(ar);
    const auto& bytes = ar.GetStoredBytes();
    // Built from a range rather than a C string, so zero bytes inside the bar stay in. The result
    // is a copy and outlives the archive.
    return {bytes.begin(), bytes.end()};
}

// One line on stderr, naming the file and carrying the detail.
void ExpectOneErrorLine(const CliResult& result, const std::string& file,
                        const std::string& detail) {
    // Status 1 means the command understood its arguments but could not do the work; wrong
    // arguments give 2, as UsageErrorsExitTwo expects.
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_TRUE(result.out.empty()) << result.out;
    // Exactly one line break means that the message is ended properly and that no detail, such as
    // a parser's text, spreads it over more lines.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // tests a prefix.
    EXPECT_EQ(result.err.rfind("lumivex: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(file), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(detail), std::string::npos) << result.err;
}

TEST_F(CliBarFiles, NewWritesExactlyTheBytesOfOneStore) {
    const CliResult result = RunCli("new " + PathText("bar.lvx"));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.empty() && result.err.empty());
    EXPECT_EQ(ReadWholeFile(PathText("bar.lvx")), DefaultBarBytes());
    EXPECT_EQ(Files(), std::vector<std::string>{"bar.lvx"}); // no temporary left behind
}

// Fixes the names and the order of the exported members. Json is the ordered variant of the
// library's type; the default one sorts its keys and would hide a change of order.
TEST_F(CliBarFiles, ExportPrintsEveryArchivedMemberUnderItsName) {
    ASSERT_EQ(RunCli("new " + PathText("bar.lvx")).status, 0);
    const CliResult result = RunCli("export " + PathText("bar.lvx"));
    ASSERT_EQ(result.status, 0) << result.err;
    const Json json = Json::parse(result.out);

    // A member added to the archive, renamed or moved must be changed here as well, since the
    // lists are compared whole.
    const std::vector<std::string> expectedKeys = {"m_nID",
                                                   "m_aButtons",
                                                   "m_strFontName",
                                                   "m_nFontSize",
                                                   "m_nReserved1",
                                                   "m_crText",
                                                   "m_crTextHover",
                                                   "m_crTextActive",
                                                   "m_crBackground",
                                                   "m_crBackgroundHover",
                                                   "m_crBackgroundActive",
                                                   "m_crBorder",
                                                   "m_crBorderHover",
                                                   "m_crBorderActive",
                                                   "m_crSubText",
                                                   "m_crSubBackground",
                                                   "m_crSubTextHover",
                                                   "m_crSubBackgroundHover",
                                                   "m_crSubBorder",
                                                   "m_crSubShadow",
                                                   "m_nFontStyle",
                                                   "m_nReserved2",
                                                   "m_nBorderWidth",
                                                   "m_nSubPaddingLeft",
                                                   "m_nSubPaddingTop",
                                                   "m_nSubPaddingRight",
                                                   "m_nSubPaddingBottom",
                                                   "m_nPaddingLeft",
                                                   "m_nPaddingTop",
                                                   "m_nPaddingRight",
                                                   "m_nPaddingBottom",
                                                   "m_nBreakpoint",
                                                   "m_nMaxHeight",
                                                   "m_strMobileTitle",
                                                   "m_nBarHeight",
                                                   "m_nFullWidth",
                                                   "m_nTextAlign",
                                                   "m_nMobileIconPosition",
                                                   "m_nArrowOffset",
                                                   "m_nIconOffset",
                                                   "m_nSpacing",
                                                   "m_nBorderRadius",
                                                   "m_nSubBorderRadius",
                                                   "m_nAppearance",
                                                   "m_mapBreakpointData"};
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys, expectedKeys);

    // Read from the low byte up, the value is red 0x3E, green 0x7D and blue 0xBD, which stands in
    // the JSON as the decimal number 12418366.
    EXPECT_EQ(json["m_crBackground"], 0x00BD7D3E); // an integer, 0x00BBGGRR
    EXPECT_EQ(json["m_strFontName"], "Arial");
    EXPECT_EQ(json["m_mapBreakpointData"], Json({{"-1", "8"}}));
    // Stops the test if the count is wrong, because indexing a constant JSON array past its end is
    // undefined.
    ASSERT_EQ(json["m_aButtons"].size(), 5u);
    const Json& about = json["m_aButtons"][0];
    std::vector<std::string> itemKeys;
    for (const auto& [key, value] : about.items())
        itemKeys.push_back(key);
    EXPECT_EQ(itemKeys, (std::vector<std::string>{"m_strText", "m_strURL", "m_strTarget",
                                                  "m_strIcon", "m_bActive", "m_aItems"}));
    // The flag is exported as the number 1. The library does not count true and 1 as equal, so a
    // switch to booleans would fail here.
    EXPECT_EQ(about["m_bActive"], 1);
    EXPECT_EQ(about["m_aItems"][4]["m_strText"], "---");
}

// Goes round twice: first unchanged, where the two bar files must match byte for byte, then with
// edits, where the exported JSON must equal the edited one.
TEST_F(CliBarFiles, ImportOfAnExportGivesBackTheSameBarAndChangesStick) {
    ASSERT_EQ(RunCli("new " + PathText("a.lvx")).status, 0);
    Json json = Json::parse(RunCli("export " + PathText("a.lvx")).out);
    // dump() without an argument writes everything on one line, so import is shown not to depend
    // on the layout of the text.
    Write("same.json", json.dump());
    ASSERT_EQ(RunCli("import " + PathText("same.json") + " " + PathText("b.lvx")).status, 0);
    EXPECT_EQ(ReadWholeFile(PathText("b.lvx")), ReadWholeFile(PathText("a.lvx")));

    // The exported map already holds "-1": "8", and an entry given in the JSON wins over
    // m_nFontSize. The map therefore keeps "8" although the size becomes 14, and the last
    // comparison relies on that.
    json["m_nFontSize"] = 14;
    // As a number this is 4278190080, too large for a signed 32-bit integer, so colours need the
    // unsigned range, while the padding below needs negative values.
    json["m_crSubShadow"] = 0xFF000000u; // transparent
    json["m_nPaddingTop"] = -3;
    // The second character lies beyond U+FFFF: four bytes in UTF-8 and a surrogate pair in the
    // bar's 16-bit text, so both conversions are exercised.
    json["m_strMobileTitle"] = "Men\u00fc \U0001F600";
    json["m_aButtons"][2]["m_aItems"][0]["m_strURL"] = "./projects.html#now";
    // The new key goes behind "-1", which is also where export puts it, since '-' sorts before
    // '7'. Equality of ordered objects depends on member order, so a key such as "+1" added here
    // would make the comparison fail.
    json["m_mapBreakpointData"]["768"] = "14";
    Write("changed.json", json.dump());
    const CliResult imported =
        RunCli("import " + PathText("changed.json") + " " + PathText("c.lvx"));
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(Json::parse(RunCli("export " + PathText("c.lvx")).out), json);
}

// The page width's size lives in the breakpoint map's "-1" entry too, and
// publish reads it from there: a JSON naming only m_nFontSize must not publish
// the default bar's size at the page width.
TEST_F(CliBarFiles, ImportGivesTheFontSizeToThePageWidthUnlessTheMapSaysOtherwise) {
    struct Case {
        const char* json;
        Json expectedSizes;
    };
    // A size of 12 without a "-1" entry gives "-1": "12", even when the map names other widths. An
    // explicit "-1": "9" stays "9", and without m_nFontSize the default "8" remains.
    const Case cases[] = {
        {R"({"m_nFontSize": 12})", Json({{"-1", "12"}})},
        {R"({"m_nFontSize": 12, "m_mapBreakpointData": {"768": "14"}})",
         Json({{"-1", "12"}, {"768", "14"}})},
        {R"({"m_nFontSize": 12, "m_mapBreakpointData": {"-1": "9"}})", Json({{"-1", "9"}})},
        {R"({"m_strFontName": "Verdana"})", Json({{"-1", "8"}})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        Write("part.json", test.json);
        ASSERT_EQ(RunCli("import " + PathText("part.json") + " " + PathText("bar.lvx")).status, 0);
        EXPECT_EQ(Json::parse(RunCli("export " + PathText("bar.lvx")).out)["m_mapBreakpointData"],
                  test.expectedSizes);
    }
    // The last case left a bar with the default size behind, so the bar with size 12 has to be
    // made again before publishing.
    Write("part.json", R"({"m_nFontSize": 12})");
    ASSERT_EQ(RunCli("import " + PathText("part.json") + " " + PathText("bar.lvx")).status, 0);
    ASSERT_EQ(
        RunCli("publish --breakpoints 768 " + PathText("bar.lvx") + " " + PathText("site")).status,
        0);
    // The page width's rule begins one pixel above the breakpoint 768. The stored 12 is expected
    // as 16, which agrees with points turned into CSS pixels: 12 × 96 / 72 = 16.
    EXPECT_EQ(
        FontSizeIn(ReadWholeFile(PathText("site/css/index.css")), "@media (min-width: 769px)"),
        "16");
}

// Half of a surrogate pair in a text has no UTF-8 form: export names it by
// its escape, and import gives back the very same bar.
TEST_F(CliBarFiles, ImportOfAnExportKeepsLoneSurrogates) {
    CCorvidaExtension bar;
    // The halves stand apart here and in the wrong order in the button's text below, so neither
    // text contains a valid pair that could be written as one character.
    bar.m_strMobileTitle = u"\xD800 menu \xDC00";
    bar.m_aButtons[0].m_strText = u"\xDE00\xD83D";
    bar.m_mapBreakpointData.SetAt(u"\xDBFF", u"12");
    CArchive ar;
    bar.Serialize(ar);
    // The span looks into the archive's own storage, so the archive must live until the bytes have
    // been copied into the file.
    const std::span<const std::uint8_t> bytes = ar.GetStoredBytes();
    Write("a.lvx", std::string(bytes.begin(), bytes.end()));

    const CliResult exported = RunCli("export " + PathText("a.lvx"));
    ASSERT_EQ(exported.status, 0) << exported.err;
    // Searched as plain text, because the library's parser refuses lone surrogates and Json::parse
    // would throw on this output.
    EXPECT_NE(exported.out.find(R"("m_strMobileTitle": "\uD800 menu \uDC00")"), std::string::npos)
        << exported.out;
    Write("a.json", exported.out);
    const CliResult imported = RunCli("import " + PathText("a.json") + " " + PathText("b.lvx"));
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(ReadWholeFile(PathText("b.lvx")), ReadWholeFile(PathText("a.lvx")));
}

// Members left out at the top keep the default bar's values, but a given array replaces the
// default one whole: five buttons become one. Its item starts out empty, with "" and 0, and
// inherits nothing from the default button in the same place.
TEST_F(CliBarFiles, ImportKeepsTheDefaultsOfMembersTheJsonLeavesOut) {
    Write("part.json", R"({"m_nFontSize": 12, "m_aButtons": [{"m_strText": "ONLY"}]})");
    ASSERT_EQ(RunCli("import " + PathText("part.json") + " " + PathText("bar.lvx")).status, 0);
    const Json json = Json::parse(RunCli("export " + PathText("bar.lvx")).out);
    EXPECT_EQ(json["m_nFontSize"], 12);
    EXPECT_EQ(json["m_strFontName"], "Arial");
    EXPECT_EQ(json["m_nBreakpoint"], 480);
    ASSERT_EQ(json["m_aButtons"].size(), 1u);
    EXPECT_EQ(json["m_aButtons"][0], Json({{"m_strText", "ONLY"},
                                           {"m_strURL", ""},
                                           {"m_strTarget", ""},
                                           {"m_strIcon", ""},
                                           {"m_bActive", 0},
                                           {"m_aItems", Json::array()}}));
}

TEST_F(CliBarFiles, ImportRefusesWhatCannotBeABarNamingTheKeyAndWritesNothing) {
    struct Case {
        const char* json;
        const char* detail;
    };
    // The numbers lie just outside their ranges: 2147483648 is one more than the largest signed
    // 32-bit integer, and 4294967296 one more than the largest unsigned one. For nested members
    // the detail gives the whole path with indexes, so a user can find the faulty item.
    const Case cases[] = {
        {R"({"m_nFontSize": 8, "m_nFontSise": 9})", "unknown key \"m_nFontSise\""},
        {R"({"m_nFontSize": "8"})", "m_nFontSize: expected an integer"},
        {R"({"m_nFontSize": 8.5})", "m_nFontSize: expected an integer"},
        {R"({"m_nFontSize": true})", "m_nFontSize: expected an integer"},
        {R"({"m_nSpacing": 2147483648})", "m_nSpacing: expected an integer"},
        {R"({"m_crText": -1})", "m_crText: expected a colour"},
        {R"({"m_crText": 4294967296})", "m_crText: expected a colour"},
        {R"({"m_strFontName": 3})", "m_strFontName: expected a string"},
        {R"({"m_aButtons": {}})", "m_aButtons: expected an array"},
        {R"({"m_aButtons": [7]})", "m_aButtons[0]: expected an object"},
        {R"({"m_aButtons": [{"m_strText": "A", "m_bActiv": 1}]})",
         "m_aButtons[0]: unknown key \"m_bActiv\""},
        {R"({"m_aButtons": [{"m_aItems": [{"m_strURL": null}]}]})",
         "m_aButtons[0].m_aItems[0].m_strURL: expected a string"},
        {R"({"m_mapBreakpointData": {"768": 14}})",
         "m_mapBreakpointData[\"768\"]: expected a string"},
        {R"({"m_mapBreakpointData": []})", "m_mapBreakpointData: expected an object"},
        {R"([1, 2])", "expected a JSON object"},
        {R"({"m_nFontSize": )", "not valid JSON"},
    };
    // Each input is tried against a target that does not exist and against this one, which must
    // survive with its content. The list of files then shows that neither bar.lvx nor a temporary
    // was left.
    Write("old.lvx", "keep me");
    for (const Case& c : cases) {
        Write("in.json", c.json);
        ExpectOneErrorLine(RunCli("import " + PathText("in.json") + " " + PathText("bar.lvx")),
                           PathText("in.json"), c.detail);
        ExpectOneErrorLine(RunCli("import " + PathText("in.json") + " " + PathText("old.lvx")),
                           PathText("in.json"), c.detail);
        EXPECT_EQ(Files(), (std::vector<std::string>{"in.json", "old.lvx"})) << c.json;
        EXPECT_EQ(ReadWholeFile(PathText("old.lvx")), "keep me");
    }
    ExpectOneErrorLine(RunCli("import " + PathText("missing.json") + " " + PathText("bar.lvx")),
                       PathText("missing.json"), "No such file");
}

TEST_F(CliBarFiles, ImportRefusesMenusNestedDeeperThanABarMayBeInOneShortLine) {
    // Just past the limit, and far past it: the refusal must come before any
    // copy of the levels below, and its message must not list every level.
    for (const int levels : {CArchive::kMaxNesting + 1, 100000}) {
        // Each level adds an array holding one item, whose m_aItems is the next level. One level
        // would give {"m_aButtons": [{"m_aItems": []}]}.
        std::string deep = R"({"m_aButtons": )";
        for (int i = 0; i < levels; ++i)
            deep += R"([{"m_aItems": )";
        deep += "[]";
        for (int i = 0; i < levels; ++i)
            deep += "}]";
        deep += "}";
        Write("deep.json", deep);
        const CliResult result =
            RunCli("import " + PathText("deep.json") + " " + PathText("bar.lvx"));
        ExpectOneErrorLine(result, PathText("deep.json"), "nests deeper than 1000 levels");
        // A path spelling out the levels would take 12 characters for each "m_aItems[0].", over a
        // million for the deeper text. The bound leaves 160 characters beside the file's path.
        EXPECT_LT(result.err.size(), PathText("deep.json").size() + 160) << result.err;
        EXPECT_FALSE(fs::exists(PathText("bar.lvx")));
    }
}

TEST_F(CliBarFiles, ExportRefusesFilesThatAreNotValidBars) {
    const std::string good = DefaultBarBytes();
    struct Case {
        const char* name;
        // A std::string, unlike the C strings beside it, can hold the zero bytes of a bar.
        std::string bytes;
        const char* detail;
    };
    // The cut files end inside the data, while the trailing one holds a complete bar and one byte
    // more. In the last case the length 14 is given because the literal contains zeros; its final
    // four bytes, low byte first, are 0x77359400, the 2000000000 of the message. Few bytes follow,
    // yet the error must name the claimed count rather than an early end.
    const Case cases[] = {
        {"empty.lvx", "", "ends early at byte 0"},
        {"cut.lvx", good.substr(0, good.size() / 2), "ends early at byte"},
        {"last-byte-missing.lvx", good.substr(0, good.size() - 1), "ends early at byte"},
        {"trailing.lvx", good + "x", "1 unexpected byte after byte"},
        {"text.lvx", "<html>not a bar</html>", "not a valid bar"},
        {"huge-count.lvx",
         std::string("\x65\0\0\0\0\0\0\0\xFF\xFF\x00\x94\x35\x77", 14) + std::string(16, '\0'),
         "claims 2000000000 entries"},
    };
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        ExpectOneErrorLine(RunCli(std::string("export ") + PathText(c.name)), PathText(c.name),
                           c.detail);
    }
    ExpectOneErrorLine(RunCli("export " + PathText("absent.lvx")), PathText("absent.lvx"),
                       "No such file");
}

// The command does not make missing parent folders, and the error names the path as the user gave
// it.
TEST_F(CliBarFiles, NewReportsAFolderThatDoesNotExist) {
    ExpectOneErrorLine(RunCli("new " + PathText("no/such/folder/bar.lvx")),
                       PathText("no/such/folder/bar.lvx"), "cannot create");
}

TEST(CliUsage, HelpOnTheCommandAndEachVerbExitsZero) {
    struct Case {
        const char* arguments;
        const char* mentions;
    };
    const Case cases[] = {
        {"--help", "export"},
        {"new --help", "BAR"},
        {"export --help", "JSON"},
        {"import --help", "JSON"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.status, 0) << c.arguments;
        // Help that was asked for belongs on standard output; the word looked for merely shows
        // that the text fits the verb.
        EXPECT_NE(result.out.find(c.mentions), std::string::npos) << c.arguments << result.out;
    }
}

TEST(CliUsage, UsageErrorsExitTwo) {
    // The empty string runs the command with no arguments. There is no scratch folder here, so a
    // line added to this list that the command accepted would act on files in the working
    // directory.
    for (const char* arguments : {"", "frobnicate", "new", "export", "import only-one.json",
                                  "new a.lvx b.lvx", "export --no-such-option a.lvx"}) {
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.status, 2) << '"' << arguments << '"';
        EXPECT_FALSE(result.err.empty()) << arguments;
    }
}

} // namespace
