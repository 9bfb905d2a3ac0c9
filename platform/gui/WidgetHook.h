// How a Qt widget calls its CWnd: every window the dialog layer makes is a
// Hooked<QtWidget> that hands its events to the bound CWnd's hooks and runs
// its own handling only when the hook asks for it (Default). Only the dialog
// layer's own files include this header.
#pragma once

#include "platform/gui/CWnd.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>
#include <functional>
#include <memory>

// The kind-specific CWnd a control's GetDlgItem hands out when no object is bound.
using PlainWindowFactory = std::function<std::unique_ptr<CWnd>()>;

class WidgetHook {
public:
    virtual ~WidgetHook() = default;
    CWnd* hook = nullptr;
    PlainWindowFactory plainFactory;
    std::unique_ptr<CWnd> plain;
    int controlId = IDC_STATIC;
};

// Windows virtual-key code of a Qt key (0 for keys without one).
UINT VirtualKeyOf(const QKeyEvent& event);
UINT MouseFlagsOf(const QMouseEvent& event);
POINT PointOf(const QMouseEvent& event);

// Lets the dialog layer's controls report their names and values (once per process).
void InstallAccessibleFactory();

// Runs `call` on the bound hook; true when the widget's own handling should
// run too (no hook, or the hook called Default, and the hook survived).
bool CallHook(WidgetHook& widget, const std::function<void(CWnd&)>& call);

// Paints the owner-drawn face or entry through the hook's DrawItem.
void OwnerDrawWidget(QWidget& widget, CWnd& hook, UINT ctlType, UINT itemId, UINT state,
                     const QRect& rect, QPainter& painter);

template <class Base> class Hooked : public Base, public WidgetHook {
public:
    using Base::Base;
    ~Hooked() override { DetachFromHook(); }

    // Runs OnDestroy and PostNcDestroy of the bound object and unbinds it.
    void DetachFromHook() {
        if (CWnd* bound = hook) {
            hook = nullptr;
            bound->OnDestroy();
            bound->DetachWidget();
            bound->PostNcDestroy();
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (CallHook(*this, [](CWnd& w) { w.OnPaint(); }))
            Base::paintEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (CallHook(*this, [&](CWnd& w) { w.OnMouseMove(MouseFlagsOf(*event), PointOf(*event)); }))
            Base::mouseMoveEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || CallHook(*this, [&](CWnd& w) {
                w.OnLButtonDown(MouseFlagsOf(*event), PointOf(*event));
            }))
            Base::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton ||
            CallHook(*this, [&](CWnd& w) { w.OnLButtonUp(MouseFlagsOf(*event), PointOf(*event)); }))
            Base::mouseReleaseEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || CallHook(*this, [&](CWnd& w) {
                w.OnLButtonDblClk(MouseFlagsOf(*event), PointOf(*event));
            }))
            Base::mouseDoubleClickEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const UINT key = VirtualKeyOf(*event);
        const UINT repeat = static_cast<UINT>(event->isAutoRepeat() ? 1 : 0);
        bool own = key == 0 || CallHook(*this, [&](CWnd& w) { w.OnKeyDown(key, 1, repeat); });
        if (own && !event->text().isEmpty() && event->text().at(0).isPrint()) {
            const UINT ch = event->text().at(0).unicode();
            own = CallHook(*this, [&](CWnd& w) { w.OnChar(ch, 1, 0); });
        }
        if (own)
            Base::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        if (CallHook(*this, [](CWnd& w) { w.OnSetFocus(nullptr); }))
            Base::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (CallHook(*this, [](CWnd& w) { w.OnKillFocus(nullptr); }))
            Base::focusOutEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        const UINT type = this->isMaximized()   ? SIZE_MAXIMIZED
                          : this->isMinimized() ? SIZE_MINIMIZED
                                                : SIZE_RESTORED;
        CallHook(*this,
                 [&](CWnd& w) { w.OnSize(type, event->size().width(), event->size().height()); });
    }
    void changeEvent(QEvent* event) override {
        Base::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange) {
            const UINT type = this->isMaximized()   ? SIZE_MAXIMIZED
                              : this->isMinimized() ? SIZE_MINIMIZED
                                                    : SIZE_RESTORED;
            const QSize size = this->size();
            CallHook(*this, [&](CWnd& w) { w.OnSize(type, size.width(), size.height()); });
        }
    }
};
