// The files a bar writes when it is published: the two carried scripts, byte
// for byte, and the local files its menu links to, where its markup links them.
#include "output/FolderPaths.h"
#include "output/ResourceFiles.h"
#include "output/UniqueStrings.h"
#include "resources/ModuleResources.h"
#include "tests/ScratchFolder.h"
#include "tests/output/markup_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <unistd.h>

using namespace markup_test;
namespace fs = std::filesystem;

namespace {
// Binary mode keeps the bytes untranslated, as the comparisons need. A file that cannot be opened
// gives an empty string, so two missing files would compare as equal.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The expected scripts come from the Bootstrap package under the folder the build passes in
// LUMIVEX_NODE_MODULES, so the tests hold no second copy of them.
std::string PackageScript(const char* name) {
    return ReadBytes(fs::path(LUMIVEX_NODE_MODULES) / "bootstrap" / "js" / name);
}

// Each test works below m_dir, which the base class provides: linked files go into source/, and
// the bar publishes into site/. SetUp makes only source/, so unless a test makes site/ itself, the
// code under test has to create it.
class AssetFilesTest : public ScratchFolderTest {
protected:
    AssetFilesTest() : ScratchFolderTest("assets") {}

    void SetUp() override {
        // The base set-up runs first because the next line already builds on m_dir.
        ScratchFolderTest::SetUp();
        fs::create_directories(m_dir / "source");
        // A new bar comes with a default menu. Emptying it leaves just the links a test adds, so
        // the list of published files can be compared exactly.
        bar.m_aButtons.RemoveAll();
    }

    // The publish folder as the host passes it: ending with a separator.
    CString Site() const { return FromUtf8((m_dir / "site").string() + "/"); }
    // The empty default gives the publish folder itself.
    fs::path SitePath(const std::string& relative = "") const { return m_dir / "site" / relative; }
    // A source file with its own path as contents, linked as "file://" + path.
    std::u16string Source(const std::string& relative) const {
        const fs::path file = m_dir / "source" / relative;
        // An output stream does not create folders, so for "deep/sub/photo.png" the folders deep
        // and sub must exist first.
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the contents are written
        // before the bar reads the file. Using the path as contents makes a mix-up of two sources
        // visible.
        std::ofstream(file, std::ios::binary) << file.string();
        return FromUtf8("file://" + file.string()).str();
    }
    // The link has the same form as one from Source, but no file is created behind it.
    std::u16string MissingSource(const std::string& relative) const {
        return FromUtf8("file://" + (m_dir / "source" / relative).string()).str();
    }
    void SetTable(std::initializer_list<CString> entries) {
        // A local array is enough, since the bar keeps its own copy of the table.
        CStringArray table(entries);
        bar.SetPublishFolders(table);
    }
    // Every file and folder below the publish folder, "/" after folders.
    std::set<std::string> Published() const {
        std::set<std::string> names;
        // The iterator throws when the publish folder does not exist, so calling this also
        // requires that the folder was made.
        for (const auto& entry : fs::recursive_directory_iterator(SitePath())) {
            std::string name = fs::relative(entry.path(), SitePath()).generic_string();
            // The slash keeps a folder named "docs" apart from a file of that name in the set.
            names.insert(entry.is_directory() ? name + "/" : name);
        }
        return names;
    }

    CCorvidaExtension bar;
};
} // namespace

TEST(CarriedScriptsTest, AreThePinnedBootstrapPlugInsByteForByte) {
    const struct {
        const char16_t* name;
        const char16_t* type;
        const char* packageFile;
        const char* banner;
    } cases[] = {
        {u"COLLAPSE.JS", u"JS", "collapse.js", " * Bootstrap: collapse.js v3.3.6\n"},
        {u"dropdown.js", u"js", "dropdown.js", " * Bootstrap: dropdown.js v3.3.6\n"},
    };
    for (const auto& c : cases) {
        // The cases ask once in capitals and once in small letters, so the look-up has to ignore
        // case in both the name and the type.
        const ModuleResource* resource = FindModuleResource(c.name, c.type);
        ASSERT_NE(resource, nullptr) << c.packageFile;
        const std::string carried(resource->data.begin(), resource->data.end());
        const std::string package = PackageScript(c.packageFile);
        // An unreadable package file would arrive here as an empty string, and the failure should
        // name that cause rather than a difference in contents.
        ASSERT_FALSE(package.empty()) << c.packageFile;
        EXPECT_EQ(carried, package) << c.packageFile;
        // With a start position of 0, rfind can match just at the beginning, which makes this a
        // "starts with" check.
        EXPECT_EQ(carried.rfind("/* =====", 0), 0u) << c.packageFile;
        EXPECT_NE(carried.find(c.banner), std::string::npos) << c.packageFile;
    }
}

// With no table there is no sub-folder for js, so both scripts land directly in site/. Comparing
// the whole set also shows that nothing else was written.
TEST_F(AssetFilesTest, WithoutATableTheScriptsGoIntoThePublishFolder) {
    EXPECT_EQ(bar.CopyFiles(Site(), u""), 1);
    EXPECT_EQ(Published(), (std::set<std::string>{"collapse.js", "dropdown.js"}));
    EXPECT_EQ(ReadBytes(SitePath("collapse.js")), PackageScript("collapse.js"));
    EXPECT_EQ(ReadBytes(SitePath("dropdown.js")), PackageScript("dropdown.js"));
}

TEST_F(AssetFilesTest, WithATableEveryFileLandsWhereTheMarkupLinksIt) {
    // Folder names come out in lower case, so "JS|Scripts" gives scripts/. There is no entry for
    // txt, so notes.txt stays at the top of site/. The styles/ folder is expected although no css
    // file is published.
    SetTable({u"JS|Scripts", u"css|styles", u"pdf|docs", u"png|images/big"});
    CMenuItem withDeeperLink = Entry(u"Parent", Source("deeper.pdf").c_str());
    // This link lies one level below the drop-down items and is not followed: deeper.txt is
    // missing from the expected set, while deeper.pdf on its parent is copied.
    withDeeperLink.m_aItems.Add(Entry(u"Deeper", Source("deeper.txt").c_str()));
    bar.m_aButtons.Add(Button(u"PLAN", {Entry(u"Plan", Source("plan.pdf").c_str())}));
    bar.m_aButtons.Add(
        Button(u"FILES", {Entry(u"Photo", Source("deep/sub/photo.png").c_str()),
                          Entry(u"Notes", Source("notes.txt").c_str()),
                          Entry(u"Web", u"http://example.com/plan.pdf"), withDeeperLink}));
    // PLAN has one item, and it is the item's link that gets published. The button's own file
    // exists but must not appear in the set.
    bar.m_aButtons[0].m_strURL = Source("button-own.pdf").c_str();

    EXPECT_EQ(bar.CopyFiles(Site(), u""), 1);
    EXPECT_EQ(Published(), (std::set<std::string>{
                               "scripts/", "scripts/collapse.js", "scripts/dropdown.js", "styles/",
                               "docs/", "docs/plan.pdf", "docs/deeper.pdf", "images/",
                               "images/big/", "images/big/photo.png", "notes.txt"}));
    EXPECT_EQ(ReadBytes(SitePath("scripts/collapse.js")), PackageScript("collapse.js"));
    EXPECT_EQ(ReadBytes(SitePath("docs/plan.pdf")), (m_dir / "source" / "plan.pdf").string());
    // The folders of the source are dropped: deep/sub/photo.png is written as
    // images/big/photo.png, using the table's folder and the bare file name.
    EXPECT_EQ(ReadBytes(SitePath("images/big/photo.png")),
              (m_dir / "source" / "deep/sub/photo.png").string());

    // The markup's address of each copied file names the file that was written.
    for (const CMenuItem& button : bar.m_aButtons) {
        for (const CMenuItem& item : button.m_aItems) {
            const std::string href = Utf8(bar.GetRealURL(item.m_strURL));
            // Addresses of published files start with "./", and dropping those two characters
            // gives the path below site/. The web link does not start that way and is passed over.
            if (href.rfind("./", 0) == 0) {
                EXPECT_TRUE(fs::is_regular_file(SitePath(href.substr(2)))) << href;
            }
        }
    }
}

// The missing file comes before the good one, so copying has to go on after a failure. The result
// is still 1 and does not tell the caller that a file was left out.
TEST_F(AssetFilesTest, AMissingLinkedFileLeavesTheRestInPlace) {
    SetTable({u"pdf|docs"});
    bar.m_aButtons.Add(Button(u"FILES", {Entry(u"Gone", MissingSource("gone.pdf").c_str()),
                                         Entry(u"Here", Source("here.pdf").c_str())}));
    EXPECT_EQ(bar.CopyFiles(Site(), u""), 1);
    EXPECT_EQ(Published(),
              (std::set<std::string>{"collapse.js", "dropdown.js", "docs/", "docs/here.pdf"}));
}

TEST_F(AssetFilesTest, AFileNamedInsideAnotherAddressIsNotCopied) {
    // The file exists, but only a link that starts with "file://" is local.
    SetTable({u"pdf|docs", u"|everything"});
    const std::u16string secret = Source("secret.pdf");
    const std::u16string path = secret.substr(7);
    bar.m_aButtons.Add(
        Button(u"LINKS", {Entry(u"Web", (u"http://example.com/r?u=" + secret).c_str()),
                          Entry(u"Page", (u"./a.html#" + secret).c_str()),
                          Entry(u"Blank", (u" " + secret).c_str()),
                          Entry(u"Capitals", (u"FILE://" + path).c_str())}));
    bar.m_aButtons.Add(
        Button(u"ONE", {Entry(u"One", (u"mailto:a@example.com?" + secret).c_str())}));
    EXPECT_EQ(bar.CopyFiles(Site(), u""), 1);
    // Neither docs/ nor everything/ is expected: these entries get no folder when no file is
    // copied into them.
    EXPECT_EQ(Published(), (std::set<std::string>{"collapse.js", "dropdown.js"}));
}

TEST_F(AssetFilesTest, PublishingAgainReplacesEarlierFiles) {
    SetTable({u"pdf|docs"});
    bar.m_aButtons.Add(Button(u"PLAN", {Entry(u"Plan", Source("plan.pdf").c_str())}));
    // The publish folder and docs/ exist beforehand, so finding them there must not count as a
    // failure.
    fs::create_directories(SitePath("docs"));
    std::ofstream(SitePath("docs/plan.pdf")) << "an older plan, longer than the new one's text";
    // The stale script is shorter than the real one and the comparison covers the whole file, so
    // skipping an existing file would show.
    std::ofstream(SitePath("collapse.js")) << "stale";
    EXPECT_EQ(bar.CopyFiles(Site(), u""), 1);
    EXPECT_EQ(ReadBytes(SitePath("docs/plan.pdf")), (m_dir / "source" / "plan.pdf").string());
    EXPECT_EQ(ReadBytes(SitePath("collapse.js")), PackageScript("collapse.js"));
}

// Four folders are missing here, new, site, lib and js, and one call has to make them all.
TEST_F(AssetFilesTest, ANewNestedPublishFolderIsCreated) {
    SetTable({u"js|lib/js"});
    const CString site = FromUtf8((m_dir / "new" / "site").string() + "/");
    EXPECT_EQ(bar.CopyFiles(site, u""), 1);
    EXPECT_EQ(ReadBytes(m_dir / "new/site/lib/js/dropdown.js"), PackageScript("dropdown.js"));
}

TEST_F(AssetFilesTest, PrepareImagesFolderCreatesAndNamesTheSubFolder) {
    SetTable({u"png|images/big"});
    // The returned name ends with "/", so a file name can be put straight behind it. Without a
    // table entry it is empty, and the same joining still gives a valid relative path.
    EXPECT_EQ(Utf8(bar.PrepareImagesFolder(Site(), u"photo.png")), "images/big/");
    EXPECT_TRUE(fs::is_directory(SitePath("images/big")));
    EXPECT_EQ(Utf8(bar.PrepareImagesFolder(Site(), u"notes.txt")), "");
}

TEST_F(AssetFilesTest, WriteResourceFileKeepsTheFoldersCase) {
    fs::create_directories(m_dir / "Site" / "Scripts");
    const std::string folder = (m_dir / "Site" / "Scripts").string();
    const struct {
        const char16_t* name;
        const char16_t* type;
        std::string folder;
        // A result of 1 does not mean that a file was written: an unknown name or type also gives
        // 1. The 0 belongs to the case whose target folder does not exist, and the function does
        // not create it.
        int result;
        const char* written; // below Site/Scripts, or "" for nothing
    } cases[] = {
        {u"COLLAPSE.JS", u"JS", folder, 1, "collapse.js"},
        {u"Dropdown.js", u"js", folder + "//", 1, "dropdown.js"},
        {u"missing.js", u"JS", folder, 1, ""},
        {u"collapse.js", u"CSS", folder, 1, ""},
        {u"collapse.js", u"JS", folder + "/absent", 0, ""},
    };
    for (const auto& c : cases) {
        // Emptying the folder keeps a script from an earlier case from being counted. Its capital
        // letters matter where file names are case-sensitive, because the file name is put in
        // lower case and the folder must not be.
        fs::remove_all(m_dir / "Site" / "Scripts");
        fs::create_directories(m_dir / "Site" / "Scripts");
        EXPECT_EQ(WriteResourceFile(c.name, c.type, FromUtf8(c.folder)), c.result)
            << Utf8(CString(c.name));
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(m_dir / "Site" / "Scripts"))
            files.push_back(entry.path().filename().string());
        EXPECT_EQ(files,
                  c.written[0] ? std::vector<std::string>{c.written} : std::vector<std::string>{})
            << Utf8(CString(c.name));
    }
}

TEST_F(AssetFilesTest, CreateFolderPathMakesEveryFolderAlongThePath) {
    const CString path = FromUtf8((m_dir / "a" / "b" / "c").string());
    EXPECT_EQ(CreateFolderPath(path), 1);
    EXPECT_TRUE(fs::is_directory(m_dir / "a" / "b" / "c"));
    // The result is 0 when the path is already there, so 0 is not a sign of failure.
    EXPECT_EQ(CreateFolderPath(path), 0);
    // A path ending in a separator gives 0 as well, even though d was created by this very call.
    EXPECT_EQ(CreateFolderPath(path + u"/d/"), 0);
    EXPECT_TRUE(fs::is_directory(m_dir / "a" / "b" / "c" / "d"));
}

TEST_F(AssetFilesTest, NoFolderMeansNothingIsPublishedAndNothingGoesToTheRoot) {
    SetTable({u"js|scripts"});
    bar.m_aButtons.Add(Button(u"PLAN", {Entry(u"Plan", Source("plan.pdf").c_str())}));
    // The current folder belongs to the whole process, so it is remembered here and put back
    // below. The checks in between are EXPECTs, which do not leave the test before that happens.
    const fs::path previous = fs::current_path();
    fs::create_directories(m_dir / "cwd");
    // A file written to a relative path by mistake would now land in this empty folder, where the
    // next checks see it.
    fs::current_path(m_dir / "cwd");
    EXPECT_EQ(bar.CopyFiles(u"", u""), 1);
    EXPECT_EQ(bar.CopyFiles(nullptr, nullptr), 1);
    EXPECT_TRUE(fs::is_empty(m_dir / "cwd"));
    // The helper alone, given no folder, writes into the current folder.
    EXPECT_EQ(WriteResourceFile(u"collapse.js", u"JS", u""), 1);
    fs::current_path(previous);
    EXPECT_EQ(ReadBytes(m_dir / "cwd" / "collapse.js"), PackageScript("collapse.js"));
    // Joining an empty folder, a separator and the name would give this path in the root.
    EXPECT_FALSE(fs::exists("/collapse.js"));
}

// The name starts after the last separator of either kind, so "a\b/c.txt" gives "c.txt". A path
// that ends in a separator has an empty name.
TEST(FolderPathsTest, ExtractFileNameAfterEitherSeparator) {
    const struct {
        const char16_t* path;
        const char* name;
    } cases[] = {
        {u"/home/ann/plan.pdf", "plan.pdf"},
        {u"C:\\docs\\plan.pdf", "plan.pdf"},
        {u"plan.pdf", "plan.pdf"},
        {u"/home/ann/", ""},
        {u"a\\b/c.txt", "c.txt"},
        {u"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(ExtractFileName(c.path)), c.name) << Utf8(CString(c.path));
}

// The second "a.js" is found and dropped, "A.js" counts as different, and the empty string is
// added once like any other value: one name at the start and two more make three.
TEST(UniqueStringsTest, AddUniqueStringComparesWithCase) {
    CStringArray names{u"a.js"};
    AddUniqueString(names, u"a.js");
    AddUniqueString(names, u"A.js");
    AddUniqueString(names, u"");
    AddUniqueString(names, u"");
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(Utf8(names[1]), "A.js");
    EXPECT_EQ(Utf8(names[2]), "");
}
