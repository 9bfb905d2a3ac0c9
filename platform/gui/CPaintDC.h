// A DC for a window's OnPaint: it draws into an off-screen picture of the
// window, filled with the window's background first, and puts the picture on
// the window when it goes out of scope. Use it only inside OnPaint.
#pragma once

#include "platform/gui/CDC.h"

#include <memory>

class CWnd;
class QImage;
class QWidget;

// The picture a CPaintDC draws into; put on the window after the DC is done.
struct PaintTarget {
    explicit PaintTarget(CWnd* window);
    ~PaintTarget();
    PaintTarget(const PaintTarget&) = delete;
    PaintTarget& operator=(const PaintTarget&) = delete;
    std::unique_ptr<QImage> image;
    QWidget* widget = nullptr;
};

class CPaintDC : private PaintTarget, public CDC {
public:
    explicit CPaintDC(CWnd* window);
};
