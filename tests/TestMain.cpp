// The test programs' main: Google Test's own, and then the end of the
// application the tests drew and opened windows in, while the process is
// still whole. Qt shuts the page engine's browser threads down only as the
// application ends; left running into the process's exit, they used memory
// the exit was freeing, and a test program that had passed aborted with a
// corrupted heap now and then.
#include "platform/gui/GuiApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const GuiApplicationScope application;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
