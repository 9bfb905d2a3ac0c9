// `lumivex publish` and the files of the designer's disk: only a link that
// starts with "file://" names one, and only such a file is copied.
#include "tests/host/CliRun.h"
#include "tests/host/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {
namespace fs = std::filesystem;

class PublishLocalFiles : public ScratchFolderTest {
protected:
    PublishLocalFiles() : ScratchFolderTest("local-files") {}
    void SetUp() override {
        ScratchFolderTest::SetUp();
        fs::create_directories(m_dir / "home");
    }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::set<std::string> FileNamesBelow(const std::string& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_dir / folder))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(PublishLocalFiles, AFileNamedInsideAnotherAddressStaysWhereItIs) {
    Write("home/id_rsa", "PRIVATE KEY");
    const std::string file = "file://" + Path("home/id_rsa");
    const std::string links[] = {"http://example.com/r?u=" + file, "./a.html?from=" + file,
                                 " " + file, "FILE://" + Path("home/id_rsa")};
    nlohmann::json items = nlohmann::json::array();
    for (const std::string& link : links)
        items.push_back({{"m_strText", "Link"}, {"m_strURL", link}});
    const nlohmann::json bar = {
        {"m_aButtons",
         {{{"m_strText", "LINKS"}, {"m_aItems", items}},
          {{"m_strText", "ONE"}, {"m_aItems", {{{"m_strURL", "mailto:a@example.com?" + file}}}}}}}};
    Write("bar.json", bar.dump());
    ASSERT_EQ(RunCli("import " + Path("bar.json") + " " + Path("bar.lvx")).status, 0);

    const CliResult result = RunCli("publish " + Path("bar.lvx") + " " + Path("out"));
    ASSERT_EQ(result.status, 0) << result.err;
    // No word of a linked file either; the address that starts with a blank
    // is a web address with a space in it.
    EXPECT_EQ(result.err,
              "lumivex: warning: button 1 \"LINKS\", item 3 \"Link\": the web address \"" +
                  links[2] +
                  "\" holds a space, which a browser does not follow as written (a "
                  "space is written %20)\n");
    EXPECT_EQ(FileNamesBelow("out").count("id_rsa"), 0u);
    const std::string html = ReadWholeFile(Path("out/index.html"));
    for (const std::string& link : links)
        EXPECT_NE(html.find("<a href=\"" + link + "\">Link</a>"), std::string::npos) << link;
    EXPECT_NE(html.find("<a href=\"mailto:a@example.com?" + file + "\">ONE</a>"),
              std::string::npos);
}
} // namespace
