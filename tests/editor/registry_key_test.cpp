// The settings key over the per-user settings store: where values go, how
// they are read back, and what a key that cannot be opened or written does.
#include "editor/CRegistryKey.h"
#include "tests/SettingsSandbox.h"

#include <gtest/gtest.h>

namespace {

// The folder is made before the program's first test: the file dialog tests
// start an application, which fixes the settings folder on first use.
class SettingsSandboxEnvironment : public ::testing::Environment {
public:
    void SetUp() override { CSettingsSandbox::ConfigHome(); }
};
::testing::Environment* const kSettingsSandbox =
    ::testing::AddGlobalTestEnvironment(new SettingsSandboxEnvironment);

class RegistryKeyTest : public ::testing::Test {
protected:
    // The first test compares the whole settings file with an exact text, so nothing written by
    // another test may be left in it, whatever order the tests run in.
    void SetUp() override { CSettingsSandbox::Wipe(); }
};

// Any failure comes back as an empty string, the same as a stored empty value; only `error` tells
// the two apart.
CString Query(const CRegistryKey& key, const CString& name, LONG* error = nullptr) {
    char16_t buffer[16] = {};
    // The size is passed in bytes, not units: 16 units of two bytes make 32.
    ULONG bytes = sizeof buffer;
    const LONG result = key.QueryStringValue(name, buffer, &bytes);
    if (error)
        *error = result;
    return result == ERROR_SUCCESS ? CString(buffer) : CString();
}

TEST_F(RegistryKeyTest, WritesIntoTheGroupOfTheApplicationsSettingsFile) {
    CRegistryKey key;
    ASSERT_EQ(key.Create(RegistryRoot::CurrentUser, u"Software\\Corvida\\Corvida\\URL_History",
                         RegistryAccess::AllAccess),
              ERROR_SUCCESS);
    EXPECT_EQ(key.SetStringValue(u"URL_History0", u"http://a.ex|"), ERROR_SUCCESS);
    // Only the last part of the path, URL_History, shows up in the file, as the group's name. The
    // value is there while the key is still open, so writing does not wait for Close.
    EXPECT_EQ(CSettingsSandbox::ReadSettingsFile(), "[URL_History]\nURL_History0=http://a.ex|\n");

    // Another key of the same path sees it at once.
    CRegistryKey other;
    ASSERT_EQ(other.Create(RegistryRoot::CurrentUser, u"Software\\Corvida\\Corvida\\URL_History",
                           RegistryAccess::Read),
              ERROR_SUCCESS);
    EXPECT_EQ(Query(other, u"URL_History0"), u"http://a.ex|");
}

TEST_F(RegistryKeyTest, ReadsOnlyWhatFitsTheCallersBuffer) {
    // The value of `long` has 16 characters and so misses the buffer by its terminator alone. The
    // one with an unquoted comma is expected to count as no string and to be reported as not
    // found.
    CSettingsSandbox::WriteSettingsFile("[S]\nshort=abc\nfull=0123456789abcde\nlong="
                                        "0123456789abcdef\nempty=\nlist=a, b\n");
    CRegistryKey key;
    ASSERT_EQ(key.Create(RegistryRoot::CurrentUser, u"Software\\Corvida\\Corvida\\S",
                         RegistryAccess::Read),
              ERROR_SUCCESS);
    struct Case {
        const char16_t* name;
        LONG error;
        const char16_t* text;
    };
    // The buffer holds 16 units: 15 and the terminator.
    const Case cases[] = {
        {u"short", ERROR_SUCCESS, u"abc"},       {u"full", ERROR_SUCCESS, u"0123456789abcde"},
        {u"long", ERROR_MORE_DATA, u""},         {u"empty", ERROR_SUCCESS, u""},
        {u"missing", ERROR_FILE_NOT_FOUND, u""}, {u"list", ERROR_FILE_NOT_FOUND, u""},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a result that was never stored fails the comparison.
        LONG error = -1;
        EXPECT_EQ(Query(key, c.name, &error), c.text) << ToUtf8(c.name);
        EXPECT_EQ(error, c.error) << ToUtf8(c.name);
    }
    // Without a buffer the call reports the room needed: 16 characters and the terminator, 17
    // units or 34 bytes.
    ULONG bytes = 0;
    EXPECT_EQ(key.QueryStringValue(u"long", nullptr, &bytes), ERROR_MORE_DATA);
    EXPECT_EQ(bytes, 17u * 2u);
}

TEST_F(RegistryKeyTest, RefusesPathsThatNameNoApplication) {
    // One path is empty, one stops before the application's part, and one has enough parts but
    // starts with something other than Software.
    for (const char16_t* path : {u"", u"Software\\Corvida", u"Hardware\\Corvida\\Corvida\\S"}) {
        CRegistryKey key;
        EXPECT_EQ(key.Create(RegistryRoot::CurrentUser, path, RegistryAccess::AllAccess),
                  ERROR_BAD_PATHNAME)
            << ToUtf8(path);
        EXPECT_FALSE(key.IsOpen());
    }
}

TEST_F(RegistryKeyTest, ASettingsStoreThatCannotBeWrittenOpensOnlyForReading) {
    CSettingsSandbox::MakeUnwritable();
    CRegistryKey key;
    EXPECT_EQ(key.Create(RegistryRoot::CurrentUser, u"Software\\Corvida\\Corvida\\S",
                         RegistryAccess::AllAccess),
              ERROR_ACCESS_DENIED);
    EXPECT_FALSE(key.IsOpen());
    // A key that is not open answers with an invalid handle; the key opened for reading further
    // down answers with access denied. Callers can tell the two refusals apart.
    EXPECT_EQ(key.SetStringValue(u"v", u"x"), ERROR_INVALID_HANDLE);

    ASSERT_EQ(key.Create(RegistryRoot::CurrentUser, u"Software\\Corvida\\Corvida\\S",
                         RegistryAccess::Read),
              ERROR_SUCCESS);
    EXPECT_EQ(key.SetStringValue(u"v", u"x"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Query(key, u"v"), u"");
}

TEST_F(RegistryKeyTest, AFailedCreateKeepsTheKeyItHeld) {
    CRegistryKey key;
    ASSERT_EQ(key.Create(RegistryRoot::CurrentUser, u"Software\\Corvida\\Corvida\\S",
                         RegistryAccess::AllAccess),
              ERROR_SUCCESS);
    ASSERT_EQ(key.SetStringValue(u"v", u"kept"), ERROR_SUCCESS);
    // The path is refused before the open key is given up, so the value read next still comes from
    // the first path.
    EXPECT_EQ(key.Create(RegistryRoot::CurrentUser, u"Software", RegistryAccess::AllAccess),
              ERROR_BAD_PATHNAME);
    EXPECT_EQ(Query(key, u"v"), u"kept");
    key.Close();
    EXPECT_FALSE(key.IsOpen());
    key.Close(); // closing twice does nothing
}

} // namespace
