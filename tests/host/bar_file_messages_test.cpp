// What a refused bar file says: the command line's one line with the path
// and the byte where reading stopped, and for a window the same in a user's
// words, naming the file by its name.
#include "host/BarFile.h"
#include "host/ModuleLoader.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class BarFileMessagesTest : public ScratchFolderTest {
protected:
    BarFileMessagesTest() : ScratchFolderTest("bar-messages") {}
};

TEST_F(BarFileMessagesTest, ARefusedFileIsNamedInAUsersWordsAndInOneLineForTheCommand) {
    LoadedModule module(LUMIVEX_MODULE_PATH);
    const std::vector<std::uint8_t> whole = BarBytes(*module.CreateObject());
    const std::string wholeText(whole.begin(), whole.end());
    Write("short.lvx", wholeText.substr(0, 200));
    Write("longer.lvx", wholeText + "more");
    struct Case {
        const char* name;
        const char* forPeople;
        const char* inTheLine; // part of the command line's message
    };
    const Case cases[] = {
        {"short.lvx", "short.lvx is not a Lumivex bar, or it is damaged (it ends early).",
         "short.lvx: not a valid bar: ends early at byte "},
        {"longer.lvx",
         "longer.lvx is not a Lumivex bar, or it is damaged (it goes on after the bar ends).",
         "longer.lvx: not a valid bar: 4 unexpected bytes after byte "},
        {"missing.lvx", "missing.lvx cannot be opened (no such file or directory).",
         "missing.lvx: No such file or directory"},
    };
    for (const Case& c : cases) {
        try {
            LoadBarFile(module, m_dir / c.name);
            ADD_FAILURE() << c.name << " was taken for a bar";
        } catch (const BarFileError& error) {
            EXPECT_EQ(error.ForPeople(), c.forPeople);
            const std::string line = error.what();
            EXPECT_NE(line.find((m_dir / c.name).string()), std::string::npos) << line;
            EXPECT_NE(line.find(c.inTheLine), std::string::npos) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
    }
}

} // namespace
