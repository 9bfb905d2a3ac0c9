// The screen density a widget test runs at. Tests that draw check themselves
// once more on a screen with two pixels for each of the drawing's: the
// high-density entries in tests/CMakeLists.txt run them with QT_SCALE_FACTOR=2.
#pragma once

#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

// The widget's device pixel ratio, checked against the scale the run asked for.
inline qreal ScreenDensity(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    if (const char* factor = std::getenv("QT_SCALE_FACTOR")) {
        EXPECT_EQ(ratio, std::atof(factor)) << "the screen's density is the one asked for";
    }
    return ratio;
}
