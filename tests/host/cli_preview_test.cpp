// lumivex preview: the bar drawn through the loaded module into a PNG file,
// and the host's off-screen measuring of the bar height.
#include "host/BarFile.h"
#include "host/BarPreview.h"
#include "host/ModuleLoader.h"
#include "tests/ScratchFolder.h"
#include "tests/host/CliRun.h"

#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <regex>

namespace {
namespace fs = std::filesystem;

constexpr QRgb kPageWhite = qRgb(0xFF, 0xFF, 0xFF);
// The default colours: the border (also the active background), the white
// text and the background.
constexpr QRgb kDefaultBorder = qRgb(0x31, 0x64, 0x97);
constexpr QRgb kDefaultText = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kDefaultBackground = qRgb(0x3E, 0x7D, 0xBD);

class CliPreview : public ScratchFolderTest {
protected:
    CliPreview() : ScratchFolderTest("preview") {}
    void SetUp() override {
        ScratchFolderTest::SetUp();
        ASSERT_EQ(RunCli("new " + PathText("bar.lvx")).status, 0);
    }

    // Runs the verb and reads the height it printed; -1 when it printed none.
    int Preview(const std::string& options, CliResult& result) const {
        result =
            RunCli("preview " + PathText("bar.lvx") + " " + PathText("bar.png") + " " + options);
        std::smatch match;
        if (!std::regex_match(result.out, match,
                              std::regex("bar height: ([0-9]+) \\(one row, the height the phone "
                                         "header is centred on\\)\n")))
            return -1;
        return std::stoi(match[1]);
    }
};

TEST_F(CliPreview, DrawsTheDefaultBarAtItsMinimumHeightAndPrintsTheBarHeight) {
    CliResult result;
    const int barHeight = Preview("", result);
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_GT(barHeight, 21); // paddings 10 and 10 and one border, then the text
    const QImage picture(QString::fromStdString(PathText("bar.png")));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 900);
    EXPECT_EQ(picture.height(), barHeight + 1); // the minimum size counts two borders
    // The first pill's left edge, and the white page after the last button.
    EXPECT_EQ(picture.pixel(0, barHeight / 2), kDefaultBorder);
    EXPECT_EQ(picture.pixel(899, barHeight / 2), kPageWhite);
}

TEST_F(CliPreview, APictureAsWideAsTheBreakpointShowsTheMobileBar) {
    struct Case {
        int width;
        bool mobile;
    };
    for (const Case c : {Case{480, true}, Case{481, false}, Case{200, true}}) {
        SCOPED_TRACE(c.width);
        CliResult result;
        const int barHeight =
            Preview("--width " + std::to_string(c.width) + " --height 60", result);
        ASSERT_EQ(result.status, 0) << result.err;
        const QImage picture(QString::fromStdString(PathText("bar.png")));
        ASSERT_EQ(picture.size(), QSize(c.width, 60));
        // The toggle's first bar: 24 pixels after the border and left padding.
        const int toggleTop = (barHeight - 14) / 2;
        EXPECT_EQ(picture.pixel(1 + 15 + 12, toggleTop) == kDefaultText, c.mobile);
        // The first button is active: the desktop look fills it with the
        // active background; the mobile bar has the plain one there.
        EXPECT_EQ(picture.pixel(5, barHeight / 2), c.mobile ? kDefaultBackground : kDefaultBorder);
        EXPECT_EQ(picture.pixel(10, barHeight + 5), kPageWhite);
    }
}

TEST_F(CliPreview, TheResolutionIsTheOneAskedFor) {
    for (const int dpi : {96, 120, 144}) {
        CliResult result;
        ASSERT_GT(Preview("--dpi " + std::to_string(dpi), result), 0) << result.err;
        const QImage picture(QString::fromStdString(PathText("bar.png")));
        EXPECT_NEAR(picture.dotsPerMeterY() * 0.0254, dpi, 0.5);
    }
}

TEST_F(CliPreview, BadUsageAndBadInputAreRefused) {
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    const Case kCases[] = {
        {"--dpi 100", 2, "--dpi"},
        {"--width 0", 2, "--width"},
        {"--height -3", 2, "--height"},
        {"--width 100000", 2, "--width"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments);
        CliResult result;
        EXPECT_EQ(Preview(c.arguments, result), -1);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(PathText("bar.png")));
    }
    const CliResult missing = RunCli("preview " + PathText("none.lvx") + " " + PathText("bar.png"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err.rfind("lumivex: ", 0), 0U) << missing.err;
    const CliResult unwritable =
        RunCli("preview " + PathText("bar.lvx") + " " + PathText("no/such/folder/bar.png"));
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("cannot write the picture"), std::string::npos) << unwritable.err;
}

TEST(MeasureBarHeight, DrawsThroughTheModuleAndKeepsTheHeightInTheBar) {
    const LoadedModule module(LUMIVEX_MODULE_PATH);
    auto bar = module.CreateObject();
    ASSERT_EQ(StoredBarHeight(*bar), 0); // never drawn
    MeasureBarHeight(*bar, 900);
    const int height = StoredBarHeight(*bar);
    EXPECT_EQ(bar->m_nBarHeight, height);
    EXPECT_GT(height, 21);
    // The mobile look measures the same row.
    MeasureBarHeight(*bar, 300);
    EXPECT_EQ(StoredBarHeight(*bar), height);
    bar->m_nPaddingTop += 7;
    bar->m_nBorderWidth += 2;
    MeasureBarHeight(*bar, 900);
    EXPECT_EQ(StoredBarHeight(*bar), height + 9);
}
} // namespace
