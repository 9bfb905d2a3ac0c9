// What the command reads: only regular files of a sane size, options in
// sensible ranges, site files in UTF-8 or marked UTF-16, and every refusal
// one short line. Temporary files cannot be planted.
#include "host/BarFile.h"
#include "tests/ScratchFolder.h"
#include "tests/host/CliRun.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;

// The tests start from a default bar that the command itself has made. The assertion in SetUp is
// fatal, so if `new` fails GoogleTest skips the test body instead of piling up errors that follow
// from it.
class CliInputs : public ScratchFolderTest {
protected:
    CliInputs() : ScratchFolderTest("inputs") {}
    void SetUp() override {
        ScratchFolderTest::SetUp();
        ASSERT_EQ(RunCli("new " + PathText("bar.lvx")).status, 0);
    }
};

// None of these checks is fatal, so a caller's loop still reaches its later cases. Callers pass
// status 1 for a refused input file and 2 for a refused option.
void ExpectOneLine(const CliResult& result, int status, const std::string& mentions) {
    EXPECT_EQ(result.status, status) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(result.err.rfind("lumivex: ", 0), 0u) << result.err;
    EXPECT_LT(result.err.size(), 500u) << result.err;
    EXPECT_NE(result.err.find(mentions), std::string::npos) << result.err;
}

TEST_F(CliInputs, InputsThatAreNotRegularFilesOrAreTooLargeAreRefusedAtOnce) {
    // Nobody writes to this pipe, so a plain blocking open for reading would hang: the command has
    // to learn the file's type without waiting on it.
    ASSERT_EQ(::mkfifo(PathText("pipe").c_str(), 0600), 0);
    std::ofstream(PathText("huge.json")).put('{');
    // 512 << 20 is 536870912 bytes, so the file is one byte over the limit. resize_file needs a
    // file that exists, which is why one character is written first.
    fs::resize_file(PathText("huge.json"), (std::uint64_t{512} << 20) + 1); // sparse
    const std::string bar = PathText("bar.lvx");
    const std::string out = PathText("out");
    struct Case {
        std::string arguments;
        std::string mentions;
    };
    const Case cases[] = {
        {"export /dev/zero", "/dev/zero: not a regular file"},
        {"import /dev/zero " + PathText("x.lvx"), "/dev/zero: not a regular file"},
        {"publish " + bar + " " + out + " --site /dev/zero", "/dev/zero: not a regular file"},
        {"publish " + bar + " " + out + " --site " + PathText("pipe"), "pipe: not a regular file"},
        {"preview " + PathText("pipe") + " " + PathText("x.png"), "pipe: not a regular file"},
        {"text html " + m_dir.string(), "not a regular file"},
        {"import " + PathText("huge.json") + " " + PathText("x.lvx"), "larger than 512 MiB"},
    };
    for (const Case& c : cases) {
        ExpectOneLine(RunCli(c.arguments), 1, c.mentions);
    }
    // No target was begun: the input is refused before any output is made.
    EXPECT_FALSE(fs::exists(PathText("x.lvx")));
    EXPECT_FALSE(fs::exists(PathText("x.png")));
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(CliInputs, NumbersOutOfRangeGetShortMessages) {
    const std::string publish = "publish " + PathText("bar.lvx") + " " + PathText("out") + " ";
    // The largest double is about 1.8e308, a number of 309 digits, so 309 nines overflow it just
    // as 1e400 does. The message may quote only the first twelve digits and the length.
    const std::string digits(309, '9');
    const std::string cases[][2] = {
        {"--page-width 0", "--page-width"},
        {"--page-width 99999999999", "--page-width"},
        {"--page-width 1e400", "--page-width"},
        {"--page-width " + digits, "--page-width: Value 999999999999... (309 characters) not in"},
        {"--id -1", "--id"},
        {"--id 99999999999", "--id"},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(publish + c[0]);
        ExpectOneLine(result, 2, c[1]);
        EXPECT_LT(result.err.size(), 120u) << result.err;
    }
    EXPECT_FALSE(fs::exists(PathText("out")));
    // Large values within the range still pass. This comes after the check that no folder was
    // made, as it publishes to the same one.
    EXPECT_EQ(RunCli(publish + "--page-width 1920 --id 999999999").status, 0);
}

// The site of the page-link tests, as UTF-8 with a page name beyond ASCII.
const std::u16string kSite =
    u"<site>\r\n   <page name=\"Caf\u00e9 \U0001F600\" url=\"./index.html\" "
    u"current_page=\"true\" />\r\n</site>\r\n";

std::string Utf16(const std::u16string& text, bool bigEndian, bool mark) {
    std::string bytes;
    if (mark)
        bytes += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST_F(CliInputs, ASiteFileInUtf16WithItsMarkReadsAsTheSameSite) {
    Write("site-utf8.xml", ToUtf8(kSite));
    ASSERT_EQ(RunCli("publish " + PathText("bar.lvx") + " " + PathText("utf8") + " --site " +
                     PathText("site-utf8.xml"))
                  .status,
              0);
    const std::string expected = ReadWholeFile(PathText("utf8/index.html"));
    // Checks the reference page first: if the name were garbled in the same way for all encodings,
    // the comparisons below would still agree.
    ASSERT_NE(expected.find("<title>Caf\xC3\xA9 \xF0\x9F\x98\x80</title>"), std::string::npos);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"le", Utf16(kSite, false, true)},
        {"be", Utf16(kSite, true, true)},
        {"utf8-mark", "\xEF\xBB\xBF" + ToUtf8(kSite)},
    };
    for (const Case& c : cases) {
        Write(std::string(c.name) + ".xml", c.bytes);
        const CliResult result = RunCli("publish " + PathText("bar.lvx") + " " + PathText(c.name) +
                                        " --site " + PathText(std::string(c.name) + ".xml"));
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        EXPECT_EQ(ReadWholeFile(PathText(std::string(c.name) + "/index.html")), expected) << c.name;
    }
}

TEST_F(CliInputs, ASiteFileThatIsNotUtf8IsRefusedWithItsLine) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* mentions;
    };
    const std::string site = ToUtf8(kSite);
    // C0 AF is an overlong spelling of "/", and ED A0 80 encodes the surrogate U+D800; UTF-8
    // forbids both. In the Latin-1 case E9 would begin a three-byte character, but a quote
    // follows. The added "x" leaves the UTF-16 text with an odd number of bytes, and the last case
    // has a high surrogate with no low one after it.
    const Case cases[] = {
        {"utf16-unmarked", Utf16(kSite, false, false), "line 1: not UTF-8"},
        {"latin1", "<site>\n<page name=\"caf\xE9\" url=\"./a.html\" />\n</site>\n",
         "line 2: not UTF-8"},
        {"overlong", "<site>\n\n<page name=\"\xC0\xAF\" />\n</site>\n", "line 3: not UTF-8"},
        {"surrogate", "<site name=\"\xED\xA0\x80\" />", "line 1: not UTF-8"},
        {"odd", Utf16(kSite, false, true) + "x", "half a character"},
        {"lone-surrogate", Utf16(u"<site name=\"\xD800\" />", true, true), "surrogate"},
    };
    for (const Case& c : cases) {
        const std::string file = std::string(c.name) + ".xml";
        Write(file, c.bytes);
        ExpectOneLine(RunCli("publish " + PathText("bar.lvx") + " " + PathText("out") + " --site " +
                             PathText(file)),
                      1, c.mentions);
        EXPECT_FALSE(fs::exists(PathText("out"))) << c.name;
    }
}

TEST_F(CliInputs, TheTextVerbChecksFolderEntriesAsPublishDoes) {
    // The refused entries lack a separator, climb out of the folder, start at the root, or have
    // nothing before the separator. The single quotes keep a shell from taking | for a pipe.
    for (const char* entry : {"js", "js|../up", "js|/abs", "|fonts"}) {
        const CliResult result =
            RunCli("text html " + PathText("bar.lvx") + " --folder '" + std::string(entry) + "'");
        ExpectOneLine(result, 2, "--folder");
        EXPECT_TRUE(result.out.empty()) << entry;
    }
    EXPECT_EQ(RunCli("text html " + PathText("bar.lvx") + " --folder 'JS|Scripts'").status, 0);
}

// exec keeps the process number, so the $$ in the link's name is also the number lumivex runs
// under. A writer that opened that name would put the bar into victim.txt.
TEST_F(CliInputs, APlantedTemporaryFileIsNeitherFollowedNorLeftBehind) {
    Write("victim.txt", "keep");
    Write("bar.json", R"({"m_nFontSize": 12})");
    fs::create_directories(PathText("out"));
    // The pid-based name a writer used to take, planted by the shell that becomes lumivex.
    const CliResult result = RunShell("ln -s '" + PathText("victim.txt") + "' '" + PathText("out") +
                                      "/bar.lvx.tmp-'$$; exec " + LUMIVEX_CLI_PATH + " import " +
                                      PathText("bar.json") + " " + PathText("out/bar.lvx"));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadWholeFile(PathText("victim.txt")), "keep");
    // The planted link has another pattern in its name, so it does not count here; only a leftover
    // of the command's own would.
    for (const auto& entry : fs::directory_iterator(PathText("out")))
        EXPECT_EQ(entry.path().filename().string().find(".lumivex-tmp-"), std::string::npos);
}

TEST_F(CliInputs, APreviewReplacesThePictureInsteadOfWritingIntoIt) {
    // A second name for the old picture shows whether its bytes were written over.
    Write("old.png", "an older picture");
    fs::create_hard_link(PathText("old.png"), PathText("bar.png"));
    const CliResult result = RunCli("preview " + PathText("bar.lvx") + " " + PathText("bar.png"));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadWholeFile(PathText("old.png")), "an older picture");
    // A PNG file starts with the byte 0x89, and the three letters follow it.
    EXPECT_EQ(ReadWholeFile(PathText("bar.png")).substr(1, 3), "PNG");
}

TEST_F(CliInputs, RefusalsStayOneShortLineHoweverLongWhatTheyQuote) {
    // Each round opens an array and an object, so 1100 rounds nest 2200 levels, plus the outer
    // object and the innermost array. The second loop closes them in reverse order, which leaves
    // the depth as the only thing wrong with the syntax.
    std::string deep = R"({"m_aButtons": )";
    for (int i = 0; i < 1100; ++i)
        deep += R"([{"m_aItems": )";
    deep += "[]";
    for (int i = 0; i < 1100; ++i)
        deep += "}]";
    deep += "}";
    Write("deep.json", deep);
    Write("long-key.json", "{\"" + std::string(100000, 'k') + "\": 1}");
    Write("line-break.json", "{\"m_nFontSize\\nm_x\": 1}");
    // The first key alone is 200 times the allowed message length. The second holds the JSON
    // escape \n, which becomes a real line break once parsed and would split a message that quoted
    // it as it is.
    for (const char* name : {"long-key.json", "line-break.json"})
        ExpectOneLine(RunCli("import " + PathText(name) + " " + PathText("x.lvx")), 1,
                      PathText(name));
    ExpectOneLine(RunCli("import " + PathText("deep.json") + " " + PathText("x.lvx")), 1,
                  "nests deeper than");
}
} // namespace
