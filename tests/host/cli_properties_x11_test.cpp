// `lumivex properties` as a process on a real X server: Xvfb, driven by
// xdotool's keyboard as a user would, so the X11 path is covered as well as
// the off-screen one.
#include "CliRun.h"
#include "XServer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
class CliPropertiesX11Test : public X11CommandTest {
protected:
    // Runs the verb on the server while xdotool types `keys` into the sheet.
    CliResult RunWithKeys(const XServer& server, const std::string& keys,
                          const std::string& options = "") {
        return RunWithSteps(server, {"key --delay 80 " + keys}, options);
    }

    // Runs the verb on the server with the settings in the test's folder while
    // xdotool, once the sheet has the focus, runs `steps` one by one: xdotool
    // commands (key, type), "window TITLE" to wait for a window and focus it,
    // or "closed TITLE" to wait until it has gone (TITLE a regular expression).
    CliResult RunWithSteps(const XServer& server, const std::vector<std::string>& steps,
                           const std::string& options = "") {
        const std::string env = Environment(server);
        std::string typing = "( " + FocusWindow(env, "^Lumivex$");
        for (const std::string& step : steps) {
            typing += " && ";
            if (step.starts_with("window "))
                typing += FocusWindow(env, step.substr(7));
            else if (step.starts_with("closed "))
                typing += WaitUntilClosed(env, step.substr(7));
            else
                typing += env + "xdotool " + step;
        }
        typing += " ) >/dev/null 2>&1 &";
        return RunShell(typing + "\n" + env + "timeout 60 " + LUMIVEX_CLI_PATH + " properties " +
                        Quoted(bar) + options);
    }
};

TEST_F(CliPropertiesX11Test, RemovingAButtonByKeyboardAndPressingEnterSavesTheBar) {
    XServer server;
    ASSERT_TRUE(server.Running());
    // The list starts with the focus and ABOUT selected: Alt+R removes it, Enter is OK.
    const CliResult result = RunWithKeys(server, "alt+r Return");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "saved " + bar.string() + "\n") << result.err;
    const CliResult json = RunCli("export " + Quoted(bar));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.find("\"ABOUT\""), std::string::npos);
    EXPECT_NE(json.out.find("\"SERVICES\""), std::string::npos);
}

TEST_F(CliPropertiesX11Test, AddingAButtonWithAnEMailItemByKeyboardSavesItAndTheAddress) {
    XServer server;
    ASSERT_TRUE(server.Running());
    // Alt+A on the page opens the button editor with its caption selected; its
    // Alt+A opens the link dialog with the item text selected; Alt+L focuses
    // the closed "Link To:" list, which Down, Down and Up step from the page
    // kind to the file kind and back to e-mail, the focus staying on it; Tab
    // reaches the address field with its "mailto:" selected, so the address
    // typed replaces it, and OK puts it back in front; Enter is OK in each
    // window in turn.
    const CliResult result = RunWithSteps(server, {"key alt+a",
                                                   "window ^Add Button$",
                                                   "key ctrl+a",
                                                   "type --delay 40 CONTACT",
                                                   "key alt+a",
                                                   "window ^Add Menu Item$",
                                                   "key ctrl+a",
                                                   "type --delay 40 Mail",
                                                   "key alt+l",
                                                   "key Down",
                                                   "key Down",
                                                   "key Up",
                                                   "key Tab",
                                                   "type --delay 40 team@a.example",
                                                   "key Return",
                                                   "closed ^Add Menu Item$",
                                                   "window ^Add Button$",
                                                   "key Return",
                                                   "closed ^Add Button$",
                                                   "window ^Lumivex$",
                                                   "key Return"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "saved " + bar.string() + "\n") << result.err;
    const CliResult json = RunCli("export " + Quoted(bar));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"CONTACT\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"m_strURL\": \"mailto:team@a.example\""), std::string::npos)
        << json.out;
    EXPECT_EQ(ReadWholeFile(folder / "config" / "Corvida" / "Corvida.conf"),
              "[URL_History]\nURL_History0=mailto:team@a.example|\n");
}

TEST_F(CliPropertiesX11Test, ASizeChosenOnTheStylePageIsStoredForTheBreakpointGiven) {
    XServer server;
    ASSERT_TRUE(server.Running());
    // Ctrl+Tab shows the Style page with its first control, the font list,
    // focused; Tab reaches the size list, where typing 12 picks 12 points.
    const CliResult result = RunWithKeys(server, "ctrl+Tab Tab 1 2 Return", " --breakpoint 768");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "saved " + bar.string() + "\n") << result.err;
    const CliResult json = RunCli("export " + Quoted(bar));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"-1\": \"8\",\n    \"768\": \"12\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"m_nFontSize\": 12"), std::string::npos);
}

TEST_F(CliPropertiesX11Test, EscapeLeavesTheBarByteForByte) {
    XServer server;
    ASSERT_TRUE(server.Running());
    const std::string before = ReadWholeFile(bar);
    const CliResult result = RunWithKeys(server, "alt+r alt+r Escape");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "unchanged\n") << result.err;
    EXPECT_EQ(ReadWholeFile(bar), before);
}
} // namespace
