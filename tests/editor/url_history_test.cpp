// The remembered addresses of the link dialog, as the settings file keeps them.
#include "editor/UrlHistory.h"
#include "platform/gui/HostProfile.h"
#include "tests/SettingsSandbox.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Tests the address history through both of its faces: the entries in memory and the exact text of
// the settings file. A test typically writes a file by hand, loads it with LoadHistory, adds an
// address and compares the result, often by reading it back through a second history object. The
// settings file is shared by all the tests, so it is wiped before each one. AddToHistory saves at
// once and returns the entry's index, or -1 when it refuses the address.
class UrlHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { CSettingsSandbox::Wipe(); }
};

// The settings file holding these values, in the order the store writes
// them: by name, so "URL_History10" comes before "URL_History2".
std::string History(const std::vector<std::string>& values) {
    // The map sorts by text, giving 0, 1, 10 to 15, 2 and so on for sixteen values. Values go in
    // as given, so a caller must supply the closing "|" wherever the store would write it.
    std::map<std::string, std::string> byName;
    for (std::size_t i = 0; i < values.size(); ++i)
        byName["URL_History" + std::to_string(i)] = values[i];
    std::string text = "[URL_History]\n";
    for (const auto& [name, value] : byName)
        text += name + "=" + value + "\n";
    return text;
}

// Keeps the order of the entries, so a comparison also fails when the right addresses stand in the
// wrong places.
std::vector<std::string> Texts(const CUrlHistory& history) {
    std::vector<std::string> texts;
    for (const CHistoryEntry& entry : history.Entries())
        texts.push_back(ToUtf8(entry.m_strText.view()));
    return texts;
}

TEST_F(UrlHistoryTest, AddressesThatDoNotQualifyAddNothingAndWriteNothing) {
    CUrlHistory history;
    history.LoadHistory(u"URL_History");
    for (const char16_t* text :
         {u"", u"   ", u"http://", u" http:// ", u"./page.html", u"http://a.example/./b"}) {
        EXPECT_EQ(history.AddToHistory(text), -1) << ToUtf8(text);
    }
    EXPECT_TRUE(history.Entries().empty());
    // Loading by itself creates no file either.
    EXPECT_FALSE(std::filesystem::exists(CSettingsSandbox::SettingsFile()));
}

TEST_F(UrlHistoryTest, RemembersTrimmedAddressesEMailAndThePresetsOfOtherKinds) {
    {
        CUrlHistory history;
        history.LoadHistory(u"URL_History");
        EXPECT_EQ(history.AddToHistory(u"  http://a.example  "), 0);
        EXPECT_EQ(history.AddToHistory(u"mailto:me@a.example"), 1);
        EXPECT_EQ(history.AddToHistory(u"mailto:"), 2);
        EXPECT_EQ(history.AddToHistory(u"HTTP://"), 3); // the preset is compared with case
    }
    // An entry without a name is stored as its address followed by a bare "|".
    EXPECT_EQ(CSettingsSandbox::ReadSettingsFile(),
              History({"http://a.example|", "mailto:me@a.example|", "mailto:|", "HTTP://|"}));

    // A second object has only the file to read from, so this shows that the saved form loads back
    // to the same addresses.
    CUrlHistory reopened;
    reopened.LoadHistory(u"URL_History");
    EXPECT_EQ(Texts(reopened), (std::vector<std::string>{"http://a.example", "mailto:me@a.example",
                                                         "mailto:", "HTTP://"}));
}

TEST_F(UrlHistoryTest, TheSeventeenthAddressDropsTheOldest) {
    std::vector<std::string> values;
    for (int i = 0; i < 16; ++i)
        values.push_back("http://" + std::to_string(i) + ".example|");
    CSettingsSandbox::WriteSettingsFile(History(values));

    CUrlHistory history;
    history.LoadHistory(u"URL_History");
    ASSERT_EQ(history.Entries().size(), 16u);
    // The oldest entry goes and the rest move down one, so the new address lands at 15 and the
    // size stays 16.
    EXPECT_EQ(history.AddToHistory(u"http://new.example"), 15);

    values.erase(values.begin());
    values.push_back("http://new.example|");
    EXPECT_EQ(CSettingsSandbox::ReadSettingsFile(), History(values));
    EXPECT_EQ(Texts(history).front(), "http://1.example");
}

TEST_F(UrlHistoryTest, AnAddressInOtherLetterCaseKeepsItsTextAndPlaceAndRewritesAll) {
    CSettingsSandbox::WriteSettingsFile(
        History({"http://a.example|", "http://B.example|Bee", "http://c.example"}));
    CUrlHistory history;
    history.LoadHistory(u"URL_History");
    // The match ignores letter case, so the existing index 1 comes back and no entry is added.
    EXPECT_EQ(history.AddToHistory(u"HTTP://b.EXAMPLE"), 1);
    EXPECT_EQ(Texts(history), (std::vector<std::string>{"http://a.example", "http://B.example",
                                                        "http://c.example"}));
    EXPECT_EQ(history.Entries()[1].m_strName, u"Bee");
    // Every value is written again, the one without "|" now with it.
    EXPECT_EQ(CSettingsSandbox::ReadSettingsFile(),
              History({"http://a.example|", "http://B.example|Bee", "http://c.example|"}));
}

TEST_F(UrlHistoryTest, LoadingSplitsAtTheBarsAndStopsAtTheFirstGapOrEmptyValue) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> texts;
        std::vector<std::string> names;
    };
    // Longer than the room of a first read, with and without a name.
    const std::string longAddress = "http://a.example/" + std::string(263, 'x');
    // A value splits at its first bar into address and name, and whatever follows a second bar is
    // dropped. Numbering must run on from 0: with URL_History2 absent, URL_History3 isn't loaded,
    // and an empty value at 1 hides the one at 2 in the same way.
    const Case cases[] = {
        {"names and a second bar",
         History({"http://a|", "http://b|Bee|extra", "http://c"}),
         {"http://a", "http://b", "http://c"},
         {"", "Bee", ""}},
        {"a gap in the numbering",
         "[URL_History]\nURL_History0=http://a|\nURL_History1=http://b|\n"
         "URL_History3=http://d|\n",
         {"http://a", "http://b"},
         {"", ""}},
        {"an empty value", History({"http://a|", "", "http://c|"}), {"http://a"}, {""}},
        {"a long value and the ones after it",
         History({"http://a|", longAddress + "|", "http://c|", longAddress + "|Long"}),
         {"http://a", longAddress, "http://c", longAddress},
         {"", "", "", "Long"}},
        {"values about the room of a first read",
         History({std::string(259, 'y'), std::string(260, 'z')}),
         {std::string(259, 'y'), std::string(260, 'z')},
         {"", ""}},
        {"another group", "[Other]\nURL_History0=http://a|\n", {}, {}},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, so each case has to clear the settings itself.
        CSettingsSandbox::Wipe();
        CSettingsSandbox::WriteSettingsFile(c.file);
        CUrlHistory history;
        history.LoadHistory(u"URL_History");
        EXPECT_EQ(Texts(history), c.texts) << c.name;
        std::vector<std::string> names;
        for (const CHistoryEntry& entry : history.Entries())
            names.push_back(ToUtf8(entry.m_strName.view()));
        // Checked apart from the addresses, since an entry without a name must still take its
        // place as an empty string.
        EXPECT_EQ(names, c.names) << c.name;
    }
}

TEST_F(UrlHistoryTest, AFullerHistoryLoadsWholeAndLosesOneEntryPerAddition) {
    std::vector<std::string> values;
    for (int i = 0; i < 18; ++i)
        values.push_back("http://" + std::to_string(i) + "|");
    CSettingsSandbox::WriteSettingsFile(History(values));
    CUrlHistory history;
    history.LoadHistory(u"URL_History");
    ASSERT_EQ(history.Entries().size(), 18u);
    // Loading doesn't cut the list to sixteen, and an addition removes just one entry: 18 become
    // 17, then the new address takes index 17 and the size is 18 again.
    EXPECT_EQ(history.AddToHistory(u"http://new"), 17);

    values.erase(values.begin());
    values.push_back("http://new|");
    EXPECT_EQ(CSettingsSandbox::ReadSettingsFile(), History(values));
}

TEST_F(UrlHistoryTest, ValuesBeyondAGapStayAndReturnOnceAnAdditionFillsIt) {
    CSettingsSandbox::WriteSettingsFile(
        "[URL_History]\nURL_History0=http://a|\nURL_History1=http://b|\n"
        "URL_History3=http://d|\n");
    CUrlHistory history;
    history.LoadHistory(u"URL_History");
    // Loading stopped after two entries, so the new one gets index 2, the missing number. Saving
    // leaves URL_History3 in the file, and the next load runs through all four.
    EXPECT_EQ(history.AddToHistory(u"http://c"), 2);

    CUrlHistory reopened;
    reopened.LoadHistory(u"URL_History");
    EXPECT_EQ(Texts(reopened),
              (std::vector<std::string>{"http://a", "http://b", "http://c", "http://d"}));
}

TEST_F(UrlHistoryTest, SettingsThatCannotBeWrittenGiveAnEmptyHistoryThatStillTakesAddresses) {
    CSettingsSandbox::MakeUnwritable();
    CUrlHistory history;
    history.LoadHistory(u"URL_History");
    EXPECT_TRUE(history.Entries().empty());
    // The addition succeeds in memory although it can't be saved, so the return value doesn't tell
    // whether the file was written.
    EXPECT_EQ(history.AddToHistory(u"http://a.example"), 0);
    EXPECT_EQ(Texts(history), std::vector<std::string>{"http://a.example"});
    // A plain file still stands where the settings folder would be, so the failed save didn't
    // replace it.
    EXPECT_TRUE(std::filesystem::is_regular_file(CSettingsSandbox::ConfigHome() / "Corvida"));
}

// The host keeps its settings under names of its own; the history and the
// profile follow them instead of assuming the default ones.
TEST_F(UrlHistoryTest, TheHistoryAndTheProfileLiveUnderTheHostsOwnSettingsNames) {
    // The names are process-wide, so the destructor restores them even when an assertion ends the
    // test early. Declared first, this object is destroyed last, after the histories and the open
    // file stream.
    struct HostNames {
        HostNames() { SetHostSettingsNames(u"Studio", u"Site Designer"); }
        ~HostNames() {
            SetHostSettingsNames(u"Corvida", u"Corvida");
            std::filesystem::remove_all(CSettingsSandbox::ConfigHome() / "Studio");
        }
    } names;
    EXPECT_EQ(GetHostRegistryKey(), u"Studio");
    EXPECT_EQ(GetHostProfileName(), u"Site Designer");
    {
        CUrlHistory history;
        history.LoadHistory(u"URL_History");
        EXPECT_EQ(history.AddToHistory(u"http://a.example"), 0);
    }
    ASSERT_TRUE(WriteProfileString(u"Settings", u"LastExpanded", u"Archive"));

    // The first host name becomes the folder and the second the file's name, with ".conf" added.
    std::ifstream in(CSettingsSandbox::ConfigHome() / "Studio" / "Site Designer.conf");
    std::ostringstream text;
    text << in.rdbuf();
    // Groups are written in name order with a blank line between them, so Settings comes first
    // although the history was saved before it.
    EXPECT_EQ(text.str(), "[Settings]\nLastExpanded=Archive\n\n[URL_History]\n"
                          "URL_History0=http://a.example|\n");
    // Nothing was written under the default names along the way.
    EXPECT_FALSE(std::filesystem::exists(CSettingsSandbox::SettingsFile()));
    // The fallback differs from the stored value, so a read from the wrong place would show up as
    // "(none)".
    EXPECT_EQ(GetProfileString(u"Settings", u"LastExpanded", u"(none)"), u"Archive");

    CUrlHistory reopened;
    reopened.LoadHistory(u"URL_History");
    EXPECT_EQ(Texts(reopened), std::vector<std::string>{"http://a.example"});
}

} // namespace
