#include "platform/gui/CWnd.h"

#include "platform/gui/AccessibleNames.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CImageList.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/FontData.h"
#include "platform/gui/GdiObjects.h"
#include "platform/gui/GuiApplication.h"
#include "platform/gui/QtText.h"
#include "platform/gui/ScreenImage.h"
#include "platform/gui/WidgetHook.h"
#include "platform/gui/WindowHandle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {
// A CWnd for a window the dialog layer did not make (the host's main window):
// it lives as long as the window, as a child object of it.
class WrapperHolder : public QObject {
public:
    explicit WrapperHolder(QWidget* widget) : QObject(widget), wnd(std::make_unique<CWnd>()) {
        // BoundWindow finds the holder again by this name, so the two strings must match.
        setObjectName(QStringLiteral("lumivexWindowWrapper"));
        wnd->AttachWidget(widget, 0);
    }
    // The holder goes while the widget is being destroyed. Detaching first makes the CWnd
    // destructor return early instead of inspecting that widget.
    ~WrapperHolder() override { wnd->DetachWidget(); }
    std::unique_ptr<CWnd> wnd;
};

QRect ToQRect(const RECT& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

CWnd* BoundWindowOf(const QWidget* widget) {
    const auto* hooked = dynamic_cast<const WidgetHook*>(widget);
    return hooked ? hooked->hook : nullptr;
}

QAccessible::Role RoleOf(const QWidget* widget) {
    if (widget->inherits("QComboBox"))
        return QAccessible::ComboBox;
    // Tested before the button class, so a button that drops a window down is read as a combo box.
    if (const CWnd* bound = BoundWindowOf(widget); bound && bound->IsAccessibleDropDown())
        return QAccessible::ComboBox;
    if (widget->inherits("QAbstractButton"))
        return QAccessible::Button;
    return QAccessible::Client;
}

// One item a window draws itself, read as a button of that window.
class DrawnItemAccessible : public QAccessibleInterface {
public:
    DrawnItemAccessible(QWidget* owner, int index) : m_owner(owner), m_index(index) {}
    bool isValid() const override {
        const CWnd* bound = Bound();
        // The window may draw fewer items than when this was made; an index past the new count
        // turns the interface invalid.
        return bound && m_index < bound->GetAccessibleItemCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_owner ? m_owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return m_owner ? QAccessible::queryAccessibleInterface(m_owner.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        const CWnd* bound = Bound();
        if (!bound || kind != QAccessible::Name)
            return {};
        return ToQString(bound->GetAccessibleItem(m_index).name);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const CWnd* bound = Bound();
        if (!bound)
            return {};
        const RECT item = bound->GetAccessibleItem(m_index).rect;
        // The item's rectangle is in client coordinates, while accessibility wants the screen: an
        // item at (10, 5) in a window whose origin is at (100, 50) is reported at (110, 55).
        return QRect(m_owner->mapToGlobal(QPoint(item.left, item.top)),
                     QSize(item.right - item.left, item.bottom - item.top));
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        const CWnd* bound = Bound();
        state.focused = bound && bound->GetAccessibleFocusItem() == m_index;
        return state;
    }

private:
    // Looked up on each call, since the window may be bound to another object, or to none, after
    // the interface is made.
    const CWnd* Bound() const { return m_owner ? BoundWindowOf(m_owner.data()) : nullptr; }
    QPointer<QWidget> m_owner;
    int m_index;
};

// Controls of the dialog layer that carry an accessible value of their own,
// and combo boxes, whose name is their label's text on every platform (Qt's
// own combo box reports its current entry as its name on Linux). A combo
// box has its list as its child, as Qt's own has; a control that drops a
// window down has that window; a window that draws items has them.
class ValuedAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ValuedAccessible(QWidget* widget) : QAccessibleWidget(widget, RoleOf(widget)) {}
    // Asked each time: the interface may be made before the object is bound.
    QAccessible::Role role() const override { return RoleOf(widget()); }
    ~ValuedAccessible() override {
        // The items are registered under ids of their own and do not go with this interface, so
        // they are deleted here by id.
        for (const QAccessible::Id id : m_itemIds)
            QAccessible::deleteAccessibleInterface(id);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the second base matters: it moves the pointer to that base's part of the
        // object before the type is lost in void*.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return currentValue().toString();
        // A combo box without a name of its own falls back to its current entry.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* combo = qobject_cast<QComboBox*>(widget()))
                return combo->currentText();
        return QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override {
        // A value set through SetAccessibleValue wins over a combo box's entry. With neither, the
        // invalid variant reads as an empty text.
        QVariant value = widget()->property("lumivexAccessibleValue");
        if (!value.isValid())
            if (auto* combo = qobject_cast<QComboBox*>(widget()))
                return combo->currentText();
        return value;
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    // The cases stand in the same order as in child(), so that each index below this count leads
    // to the matching kind of child.
    int childCount() const override {
        if (auto* combo = qobject_cast<QComboBox*>(widget()))
            return combo->view() ? 1 : 0;
        if (const CWnd* bound = BoundWindowOf(widget())) {
            if (bound->IsAccessibleDropDown())
                return DropDown() ? 1 : 0;
            if (bound->GetAccessibleItemCount() > 0)
                return bound->GetAccessibleItemCount();
        }
        return QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(widget()))
            return index == 0 && combo->view()
                       ? QAccessible::queryAccessibleInterface(combo->view())
                       : nullptr;
        if (const CWnd* bound = BoundWindowOf(widget())) {
            if (bound->IsAccessibleDropDown())
                return index == 0 && DropDown() ? QAccessible::queryAccessibleInterface(DropDown())
                                                : nullptr;
            if (bound->GetAccessibleItemCount() > 0)
                return Item(index);
        }
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Comparing pointers works because the children's interfaces are cached, by the toolkit or
        // by Item, and asking again gives the same one.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        if (const CWnd* bound = BoundWindowOf(widget());
            bound && bound->GetAccessibleItemCount() > 0) {
            const int focused = bound->GetAccessibleFocusItem();
            // A negative index means that no drawn item has the focus.
            return focused >= 0 ? Item(focused) : nullptr;
        }
        return QAccessibleWidget::focusChild();
    }

private:
    QWidget* DropDown() const {
        const CWnd* bound = BoundWindowOf(widget());
        const CWnd* dropped = bound ? bound->GetAccessibleDropDown() : nullptr;
        return dropped ? dropped->Widget() : nullptr;
    }
    // The item's interface, made once and kept until this one goes.
    QAccessibleInterface* Item(int index) const {
        const CWnd* bound = BoundWindowOf(widget());
        if (!bound || index < 0 || index >= bound->GetAccessibleItemCount())
            return nullptr;
        // The list grows on demand and 0 marks an item with no interface yet: asking for item 5
        // first makes six entries, five of them still 0.
        if (m_itemIds.size() <= static_cast<size_t>(index))
            m_itemIds.resize(static_cast<size_t>(index) + 1, 0);
        // Keeping the id rather than the pointer lets the toolkit's registry answer for the
        // interface's lifetime.
        QAccessible::Id& id = m_itemIds[static_cast<size_t>(index)];
        if (id == 0) {
            // The toolkit owns what it registers and frees it with the id,
            // which the analyser cannot see.
            auto item = std::make_unique<DrawnItemAccessible>(widget(), index);
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
            id = QAccessible::registerAccessibleInterface(item.release());
        }
        return QAccessible::accessibleInterface(id);
    }
    mutable std::vector<QAccessible::Id> m_itemIds;
};

// A popup window: it takes every mouse event while it is open, so its hooks
// see clicks outside it as points outside the client rectangle. When the
// system closes it (the base handling of such a click, or the application
// losing the focus) its object hears OnActivateApp(FALSE).
class PopupWidget : public Hooked<QWidget> {
public:
    explicit PopupWidget(QWidget* owner)
        : Hooked<QWidget>(owner, Qt::Popup | Qt::FramelessWindowHint) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // The base handling runs first, and the hook is read afterwards, so an object unbound in
        // between is not called.
        Hooked<QWidget>::closeEvent(event);
        if (CWnd* bound = hook)
            bound->OnActivateApp(0, 0);
    }
};

// Called by Qt when an object's interface is first asked for; returning null leaves the object to
// the other factories and Qt's own classes.
QAccessibleInterface* ValuedAccessibleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Plain windows of the dialog layer (popups, child windows it draws
    // through their objects) are read through their objects too.
    const bool hookedWindow =
        widget && dynamic_cast<WidgetHook*>(widget) &&
        (widget->inherits("QComboBox") || widget->metaObject() == &QWidget::staticMetaObject);
    const bool namedComboBox = widget && widget->inherits("QComboBox") &&
                               widget->property("lumivexNamedComboBox").toBool();
    if (widget &&
        (widget->property("lumivexAccessibleValue").isValid() || hookedWindow || namedComboBox))
        return new ValuedAccessible(widget);
    return nullptr;
}
} // namespace

// Translates a Qt key into a Windows virtual key code. Letters, digits and function keys are
// contiguous in both sets, so an offset does it: Key_C is 2 past Key_A and gives 'C', Key_F5 gives
// VK_F1 + 4. Keys without a translation give 0.
UINT VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own, while Windows has one Tab key and leaves Shift to
    // the modifier state.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

UINT MouseFlagsOf(const QMouseEvent& event) {
    UINT flags = 0;
    // buttons() is the state after the event: on a press the button is included, on a release it
    // is already gone.
    if (event.buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event.buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (event.modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

POINT PointOf(const QMouseEvent& event) {
    // Positions are fractional on scaled screens and are rounded to the nearest pixel, so 10.6
    // becomes 11.
    const QPoint point = event.position().toPoint();
    return POINT{point.x(), point.y()};
}

// Runs one handler of the bound object and tells the widget whether to go on with its base
// handling. That is so when no object is bound or when the handler asked for the default. On false
// the caller must do nothing more with the event.
bool CallHook(WidgetHook& widget, const std::function<void(CWnd&)>& call) {
    CWnd* bound = widget.hook;
    if (!bound)
        return true;
    // Drops a request left over from outside this call, which would otherwise be taken for this
    // handler's answer.
    bound->TakeDefaultRequest();
    // The handler may call DestroyWindow. Because that deletes the widget later and not at once,
    // reading widget.hook after the call is still possible.
    call(*bound);
    // A hook may destroy its window and itself; then nothing more happens here.
    if (widget.hook != bound)
        return false;
    return bound->TakeDefaultRequest();
}

// Lets the object draw an item through DRAWITEMSTRUCT into an off-screen image, then copies the
// image into place. The handler therefore works with a CDC and never meets the QPainter of the
// widget.
void OwnerDrawWidget(QWidget& widget, CWnd& hook, UINT ctlType, UINT itemId, UINT state,
                     const QRect& rect, QPainter& painter) {
    if (rect.isEmpty())
        return;
    // Sized by the device pixel ratio, so text and lines stay sharp on a scaled screen.
    QImage image = ScreenImage(rect.size(), widget.devicePixelRatioF());
    image.fill(widget.palette().color(QPalette::Window));
    {
        // The inner scope ends the drawing context before the image is painted.
        CDC dc(image, hook.GetDpi());
        CFont font;
        const LOGFONT description = hook.GetFontDescription();
        font.CreateFontIndirect(&description);
        dc.SelectObject(&font);
        DRAWITEMSTRUCT item;
        item.CtlType = ctlType;
        item.CtlID = static_cast<UINT>(hook.GetDlgCtrlID());
        item.itemID = itemId;
        item.itemState = state;
        item.hwndItem = &hook;
        item.hDC = &dc;
        // The image holds just this item, so its rectangle starts at zero: an item at (20, 40) of
        // 100 by 18 gets {0, 0, 100, 18}, and the offset is applied by drawImage.
        item.rcItem = RECT{0, 0, rect.width(), rect.height()};
        hook.DrawItem(&item);
    }
    painter.drawImage(rect.topLeft(), image);
}

CWnd* BoundWindow(QWidget* widget) {
    if (!widget)
        return nullptr;
    if (auto* hooked = dynamic_cast<WidgetHook*>(widget)) {
        if (hooked->hook)
            return hooked->hook;
        if (!hooked->plain) {
            hooked->plain =
                hooked->plainFactory ? hooked->plainFactory() : std::make_unique<CWnd>();
            hooked->plain->AttachWidget(
                widget, static_cast<DWORD>(widget->property("lumivexStyle").toUInt()));
        }
        return hooked->plain.get();
    }
    // Only direct children are searched; a deeper search could find the wrapper of a window nested
    // inside this one.
    auto* holder = widget->findChild<WrapperHolder*>(QStringLiteral("lumivexWindowWrapper"),
                                                     Qt::FindDirectChildrenOnly);
    if (!holder)
        holder = new WrapperHolder(widget);
    return holder->wnd.get();
}

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (!m_widget)
        return;
    QWidget* widget = m_widget;
    // The hook may already belong to another object that subclassed the widget, and then it is
    // left alone.
    if (auto* hooked = dynamic_cast<WidgetHook*>(widget); hooked && hooked->hook == this)
        hooked->hook = nullptr;
    m_widget = nullptr;
    // Deferred, because the object may be deleted from inside one of the widget's own event
    // handlers. A widget that is not owned stays alive without its object.
    if (m_ownsWidget)
        widget->deleteLater();
}

HWND CWnd::GetSafeHwnd() const {
    return HandleOf(m_widget);
}

CWnd* CWnd::FromHandle(HWND window) {
    return BoundWindow(WidgetOf(window));
}

void CWnd::AttachWidget(QWidget* widget, DWORD style) {
    m_widget = widget;
    m_style = style;
}

// Forgets the widget and the ownership without touching the widget's hook; callers that need the
// hook cleared do that themselves.
void CWnd::DetachWidget() {
    m_widget = nullptr;
    m_ownsWidget = false;
}

// Reads and clears the request in one step, so that one handler's request is not seen by the next.
bool CWnd::TakeDefaultRequest() {
    const bool requested = m_defaultRequested;
    m_defaultRequested = false;
    return requested;
}

// Binds this object to a widget the dialog layer made. It fails for a null handle, for a widget
// without a hook and when this object already has a window.
BOOL CWnd::SubclassWindow(HWND window) {
    QWidget* widget = WidgetOf(window);
    auto* hooked = dynamic_cast<WidgetHook*>(widget);
    if (!hooked || m_widget)
        return 0;
    // The former object loses its ownership as well, so its destructor will no longer delete the
    // widget.
    if (hooked->hook && hooked->hook != this)
        hooked->hook->DetachWidget();
    AttachWidget(widget, static_cast<DWORD>(widget->property("lumivexStyle").toUInt()));
    // Runs with the window and style in place but before the hook is set, so events raised by this
    // step do not yet reach the object.
    PreSubclassWindow();
    hooked->hook = this;
    widget->update();
    return 1;
}

BOOL CWnd::SubclassDlgItem(int id, CWnd* parent) {
    CWnd* control = parent ? parent->GetDlgItem(id) : nullptr;
    return control ? SubclassWindow(control->GetSafeHwnd()) : 0;
}

// Cuts the binding in both directions and leaves the widget alive. The handle is returned because
// the object can no longer supply it.
HWND CWnd::UnsubclassWindow() {
    QWidget* widget = m_widget;
    if (auto* hooked = dynamic_cast<WidgetHook*>(widget); hooked && hooked->hook == this)
        hooked->hook = nullptr;
    DetachWidget();
    return HandleOf(widget);
}

// Makes a child window that this object owns. It fails when the object already has a window or the
// parent has none.
BOOL CWnd::Create(CWnd* parent, const RECT& rect, int id, DWORD style) {
    if (m_widget || !parent || !parent->m_widget)
        return 0;
    auto* widget = new Hooked<QWidget>(parent->m_widget);
    widget->controlId = id;
    widget->setProperty("lumivexStyle", static_cast<uint>(style));
    widget->setGeometry(ToQRect(rect));
    if (style & WS_TABSTOP)
        widget->setFocusPolicy(Qt::StrongFocus);
    AttachWidget(widget, style);
    m_ownsWidget = true;
    widget->hook = this;
    // Shown after the hook is set, so the events of the first showing reach this object.
    if (style & WS_VISIBLE)
        widget->show();
    return 1;
}

// Makes a popup at a place given in screen pixels. The owner may be null, and the popup then has
// no parent widget.
BOOL CWnd::CreatePopup(CWnd* owner, const RECT& screenRect) {
    if (m_widget)
        return 0;
    EnsureGuiApplication();
    QWidget* ownerWidget = owner ? owner->m_widget : nullptr;
    auto* widget = new PopupWidget(ownerWidget);
    // Closing merely hides the popup. Its deletion is left to DestroyWindow or the destructor, so
    // m_widget does not dangle after a click outside.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    widget->setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports mouse moves only while a button is held, and the popup could
    // not follow the pointer.
    widget->setMouseTracking(true);
    widget->setGeometry(ToQRect(screenRect));
    AttachWidget(widget, WS_POPUP | WS_VISIBLE);
    m_ownsWidget = true;
    widget->hook = this;
    // The widget is the connection's context, so the connection ends with it. The hook is read at
    // each change because the object may have been unbound by then.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, widget,
                     [widget](Qt::ApplicationState state) {
                         if (state != Qt::ApplicationActive && widget->hook)
                             widget->hook->OnActivateApp(0, 0);
                     });
    widget->show();
    widget->setFocus(Qt::PopupFocusReason);
    return 1;
}

// Hides the window, runs the destroy handlers and leaves the widget's deletion to the event loop.
// PostNcDestroy may delete this object, so after the handlers only the local copies are used.
BOOL CWnd::DestroyWindow() {
    QWidget* widget = m_widget;
    if (!widget)
        return 0;
    // Read now, since unbinding clears the member.
    const bool owned = m_ownsWidget;
    widget->hide();
    // Gone for GetDlgItem at once, although Qt deletes the widget later.
    if (auto* hooked = dynamic_cast<WidgetHook*>(widget); hooked && owned)
        hooked->controlId = IDC_STATIC;
    if (auto* hooked = dynamic_cast<Hooked<QWidget>*>(widget); hooked && hooked->hook == this) {
        // Runs OnDestroy and PostNcDestroy, which may delete this object.
        hooked->DetachFromHook();
    } else {
        // OnDestroy comes before unbinding, so that it can still use the window; PostNcDestroy
        // comes last and finds none.
        OnDestroy();
        UnsubclassWindow();
        PostNcDestroy();
    }
    // Deleted later: the call may come from the window's own event handler.
    if (owned)
        widget->deleteLater();
    return 1;
}

// Returns 0 without a window and for widgets that carry no control id.
int CWnd::GetDlgCtrlID() const {
    if (auto* hooked = dynamic_cast<WidgetHook*>(m_widget))
        return hooked->controlId;
    return 0;
}

namespace {
CWnd::ControlLookupHook& CurrentControlLookupHook() {
    // A single hook for the whole process, made on first use and so free of any start-up order
    // between source files.
    static CWnd::ControlLookupHook hook;
    return hook;
}
} // namespace

CWnd::ScopedControlLookupHook::ScopedControlLookupHook(ControlLookupHook hook)
    : ScopedHook(CurrentControlLookupHook(), std::move(hook)) {}

CWnd* CWnd::GetDlgItem(int id) const {
    // Called before the checks below, so the hook also hears of lookups that find nothing.
    if (const ControlLookupHook& hook = CurrentControlLookupHook())
        hook(*this, id);
    // IDC_STATIC is shared by controls without an id, and DestroyWindow gives it to windows on
    // their way out, so it identifies no single control.
    if (!m_widget || id == IDC_STATIC)
        return nullptr;
    const auto children = m_widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Grandchildren are not searched. When two children share an id, the first in Qt's child order
    // wins.
    for (QWidget* child : children)
        if (auto* hooked = dynamic_cast<WidgetHook*>(child); hooked && hooked->controlId == id)
            return BoundWindow(child);
    return nullptr;
}

CWnd* CWnd::GetParent() const {
    if (!m_widget)
        return nullptr;
    QWidget* parent = m_widget->parentWidget();
    return parent ? BoundWindow(parent) : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
    // A top-level window is its own answer here, while GetParent returns its owner or null.
    return m_widget ? BoundWindow(m_widget->window()) : nullptr;
}

// Puts the text where the kind of widget keeps it. Top-level windows are tested first, so any
// widget shown as a window gets a title. GetWindowText uses the same order and must be changed
// along with this.
void CWnd::SetWindowText(const CString& text) {
    assert(m_widget && "SetWindowText needs a window");
    if (!m_widget)
        return;
    const QString value = ToQString(text);
    if (m_widget->isWindow())
        m_widget->setWindowTitle(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        button->setText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->setText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(m_widget)) {
        // A combo box that is not editable has no text apart from its entries, so the call leaves
        // it unchanged.
        if (combo->isEditable())
            combo->setEditText(value);
    } else if (auto* label = qobject_cast<QLabel*>(m_widget)) {
        label->setText(value);
        if (auto* naming = dynamic_cast<LabelWidget*>(label))
            naming->Rename();
    } else if (auto* group = qobject_cast<QGroupBox*>(m_widget))
        group->setTitle(value);
    else
        m_widget->setProperty("lumivexText", value);
}

void CWnd::GetWindowText(CString& text) const {
    text = GetWindowText();
}

CString CWnd::GetWindowText() const {
    if (!m_widget)
        return {};
    QString value;
    if (m_widget->isWindow())
        value = m_widget->windowTitle();
    else if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        value = button->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        value = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(m_widget))
        value = combo->currentText();
    else if (auto* label = qobject_cast<QLabel*>(m_widget))
        value = label->text();
    else if (auto* group = qobject_cast<QGroupBox*>(m_widget))
        value = group->title();
    else
        value = m_widget->property("lumivexText").toString();
    return FromQString(value);
}

BOOL CWnd::EnableWindow(BOOL enable) {
    assert(m_widget && "EnableWindow needs a window");
    if (!m_widget)
        return 0;
    // The answer is the state before the call, nonzero for disabled. Qt counts a widget as
    // disabled while its parent is, even if it was not disabled itself.
    const BOOL wasDisabled = m_widget->isEnabled() ? 0 : 1;
    m_widget->setEnabled(enable != 0);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_widget && m_widget->isEnabled() ? 1 : 0;
}

BOOL CWnd::ShowWindow(int command) {
    assert(m_widget && "ShowWindow needs a window");
    if (!m_widget)
        return 0;
    // Also 0 for a window that was merely hidden along with its parent.
    const BOOL wasVisible = m_widget->isVisible() ? 1 : 0;
    // Every command other than SW_HIDE just shows the window; none of them maximises or minimises
    // it.
    m_widget->setVisible(command != SW_HIDE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    return m_widget && m_widget->isVisible() ? 1 : 0;
}

CWnd* CWnd::SetFocus() {
    // Taken before the focus moves. It is null when no widget of the application has the focus.
    CWnd* previous = GetFocus();
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus() {
    return BoundWindow(QApplication::focusWidget());
}

void CWnd::GetClientRect(RECT* rect) const {
    if (rect)
        *rect = m_widget ? RECT{0, 0, m_widget->width(), m_widget->height()} : RECT{};
}

void CWnd::GetWindowRect(RECT* rect) const {
    if (!rect)
        return;
    if (!m_widget) {
        *rect = RECT{};
        return;
    }
    // Right and bottom lie one past the last pixel: a window at (100, 50) of 200 by 30 gives {100,
    // 50, 300, 80}.
    const QPoint origin = m_widget->mapToGlobal(QPoint(0, 0));
    *rect = RECT{origin.x(), origin.y(), origin.x() + m_widget->width(),
                 origin.y() + m_widget->height()};
}

void CWnd::ScreenToClient(POINT* point) const {
    if (!point || !m_widget)
        return;
    const QPoint local = m_widget->mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{local.x(), local.y()};
}

void CWnd::ScreenToClient(RECT* rect) const {
    if (!rect || !m_widget)
        return;
    // Mapping the screen's origin gives the shift for all four edges. For a window at (100, 50) it
    // is (-100, -50), so {110, 60, 150, 80} becomes {10, 10, 50, 30}.
    const QPoint offset = m_widget->mapFromGlobal(QPoint(0, 0));
    *rect = RECT{rect->left + offset.x(), rect->top + offset.y(), rect->right + offset.x(),
                 rect->bottom + offset.y()};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    assert(m_widget && "MoveWindow needs a window");
    if (!m_widget)
        return;
    // Negative sizes, as a layout in a very small window may compute them, are raised to zero.
    m_widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
    if (repaint)
        m_widget->update();
}

// Only SWP_NOMOVE and SWP_NOSIZE are looked at. The window to insert after is ignored, so the
// stacking order stays as it is.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
    assert(m_widget && "SetWindowPos needs a window");
    if (!m_widget)
        return 0;
    const QRect current = m_widget->geometry();
    const QPoint position = (flags & SWP_NOMOVE) ? current.topLeft() : QPoint(x, y);
    const QSize size = (flags & SWP_NOSIZE) ? current.size() : QSize(cx, cy);
    m_widget->setGeometry(QRect(position, size));
    return 1;
}

void CWnd::Invalidate(BOOL) {
    // Queues a repaint, and Qt merges several such requests into one; UpdateWindow is the one that
    // paints at once.
    if (m_widget)
        m_widget->update();
}

void CWnd::InvalidateRect(const RECT* rect, BOOL) {
    assert(m_widget && "InvalidateRect needs a window");
    if (!m_widget)
        return;
    // A null rectangle means the whole client area.
    if (rect)
        m_widget->update(ToQRect(*rect));
    else
        m_widget->update();
}

void CWnd::UpdateWindow() {
    // repaint() runs the paint handler before it returns, so this must not be called from within
    // painting.
    if (m_widget && m_widget->isVisible())
        m_widget->repaint();
}

void CWnd::RedrawWindow() {
    assert(m_widget && "RedrawWindow needs a window");
    if (!m_widget)
        return;
    m_widget->update();
    // Without a direct-children option the search takes in every level, so nested controls are
    // repainted too.
    const auto children = m_widget->findChildren<QWidget*>();
    for (QWidget* child : children)
        child->update();
}

void CWnd::SetRedraw(BOOL redraw) {
    assert(m_widget && "SetRedraw needs a window");
    if (!m_widget)
        return;
    m_widget->setUpdatesEnabled(redraw != 0);
    if (redraw)
        m_widget->update();
}

// Bits are removed before others are added, so one named in both ends up set. The result tells
// whether the style changed.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    const DWORD before = m_style;
    m_style = (m_style & ~remove) | add;
    // The property is kept equal to the member because an object bound to this widget later takes
    // its style from it.
    if (m_widget)
        m_widget->setProperty("lumivexStyle", static_cast<uint>(m_style));
    return before != m_style ? 1 : 0;
}

// The resolution is recorded on the top-level window, so that all its controls agree on one;
// without a record the general dialog resolution applies.
int CWnd::GetDpi() const {
    if (m_widget) {
        const QVariant dpi = m_widget->window()->property("lumivexDpi");
        if (dpi.isValid())
            return dpi.toInt();
    }
    return DialogDpi();
}

LOGFONT CWnd::GetFontDescription() const {
    LOGFONT description;
    const QFont font = m_widget ? m_widget->font() : QApplication::font();
    const QString family = font.families().isEmpty() ? font.family() : font.families().first();
    const std::u16string face(ViewOf(family));
    SetFaceName(description, face.c_str());
    const int dpi = GetDpi();
    // A negative lfHeight means the character height without internal leading. Fonts set in pixels
    // give it directly, and Qt reports -1 for those set in points, which are converted: 9 points
    // at 96 dots per inch are 9 * 96 / 72 = 12, stored as -12.
    description.lfHeight = font.pixelSize() > 0
                               ? -font.pixelSize()
                               : -MulDiv(static_cast<int>(std::lround(font.pointSizeF())), dpi, 72);
    // Only two weights come out: anything lighter than bold, semi-bold included, counts as normal.
    description.lfWeight = font.weight() >= QFont::Bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic() ? 1 : 0;
    return description;
}

void CWnd::SetAccessibleName(const CString& name) {
    assert(m_widget && "SetAccessibleName needs a window");
    if (!m_widget)
        return;
    const QString text = ToQString(name);
    m_widget->setAccessibleName(text);
    // A drop-down's edit field takes the focus itself: it is read by the same name.
    if (auto* combo = qobject_cast<QComboBox*>(m_widget); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(text);
}

CString CWnd::GetAccessibleName() const {
    if (!m_widget)
        return {};
    const QString name = m_widget->accessibleName();
    return FromQString(name);
}

void CWnd::SetAccessibleDescription(const CString& description) {
    assert(m_widget && "SetAccessibleDescription needs a window");
    if (!m_widget)
        return;
    const QString text = ToQString(description);
    // Setting the same text again raises no event, so a screen reader does not repeat it.
    if (m_widget->accessibleDescription() == text)
        return;
    m_widget->setAccessibleDescription(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(m_widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

CString CWnd::GetAccessibleDescription() const {
    if (!m_widget)
        return {};
    const QString description = m_widget->accessibleDescription();
    return FromQString(description);
}

// Makes a combo box be read by the given name. The factory and the property have to be in place
// before the interface is asked for, since ValuedAccessibleFactory checks the property to decide
// whether to answer.
void ReadComboBoxByItsName(QComboBox& combo, const QString& name) {
    InstallAccessibleFactory();
    combo.setProperty("lumivexNamedComboBox", true);
    combo.setAccessibleName(name);
    // One the toolkit made before (naming its label's buddy, say) gives way.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&combo);
    if (made && !dynamic_cast<ValuedAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void InstallAccessibleFactory() {
    // The initialiser of the static runs once, so any method may call this without tracking
    // whether another did.
    static const bool installed = [] {
        QAccessible::installFactory(ValuedAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void CWnd::SetAccessibleValue(const CString& value) {
    assert(m_widget && "SetAccessibleValue needs a window");
    if (!m_widget)
        return;
    InstallAccessibleFactory();
    const QString text = ToQString(value);
    // Has to be read before the property is set below, which makes it valid from then on.
    const bool first = !m_widget->property("lumivexAccessibleValue").isValid();
    m_widget->setProperty("lumivexAccessibleValue", text);
    // An interface made before the window had a value of its own (when its
    // label named it, say) is the toolkit's plain one: the next reader gets
    // the one that reads the value.
    if (first) {
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(m_widget);
        // An interface that already offers a value is kept, along with any child interfaces a
        // reader holds.
        if (made && !made->valueInterface())
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    // Later changes are announced; the first value is not.
    if (!first && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(m_widget, text);
        QAccessible::updateAccessibility(&event);
    }
}

// Tells assistive technology that a drawn item has the focus. Such an item is no widget, so Qt
// sends no focus event for it by itself. The index is the one GetAccessibleItem and
// ValuedAccessible::child use.
void CWnd::NotifyAccessibleFocus(int item) {
    if (!m_widget || !QAccessible::isActive())
        return;
    QAccessibleEvent event(m_widget, QAccessible::Focus);
    event.setChild(item);
    QAccessible::updateAccessibility(&event);
}

CString CWnd::GetAccessibleValue() const {
    if (!m_widget)
        return {};
    const QString value = m_widget->property("lumivexAccessibleValue").toString();
    return FromQString(value);
}

void CWnd::SetToolTipText(const CString& text) {
    if (m_widget)
        m_widget->setToolTip(ToQString(text));
}

HICON CWnd::SetIcon(HICON icon, BOOL) {
    // Qt keeps one icon per window and picks the size it needs from it.
    if (m_widget)
        m_widget->setWindowIcon(IconToQIcon(icon));
    // The former icon is not reported back, so a caller cannot restore it from this result.
    return nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A direct call with no queue between: the handler has finished when this returns, and it runs
    // on the caller's thread.
    return WindowProc(message, wParam, lParam);
}

void CWnd::SetCapture() {
    // Qt can grab the mouse only for a visible widget, so on a hidden window the call has no
    // effect.
    if (m_widget && m_widget->isVisible())
        m_widget->grabMouse();
}

void CWnd::ReleaseCapture() {
    // Releases whichever widget of the application holds the mouse, which need not be this
    // object's.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) {
    // Zero stands for "not handled"; derived classes override this and OnNotify for the messages
    // they know.
    return 0;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) {
    return 0;
}

// Takes the colours from the application's current palette on each call, so a change of theme
// shows at the next call. An index not listed gets the window background.
COLORREF GetSysColor(int index) {
    EnsureGuiApplication();
    const QPalette palette = QApplication::palette();
    QColor colour;
    switch (index) {
    case COLOR_WINDOW:
        colour = palette.color(QPalette::Base);
        break;
    case COLOR_WINDOWTEXT:
        colour = palette.color(QPalette::Text);
        break;
    case COLOR_HIGHLIGHT:
        colour = palette.color(QPalette::Highlight);
        break;
    case COLOR_HIGHLIGHTTEXT:
        colour = palette.color(QPalette::HighlightedText);
        break;
    case COLOR_BTNFACE:
        colour = palette.color(QPalette::Button);
        break;
    case COLOR_BTNSHADOW:
        colour = palette.color(QPalette::Mid);
        break;
    case COLOR_GRAYTEXT:
        // Grey text is no role of its own in Qt but the ordinary text colour of the disabled
        // group.
        colour = palette.color(QPalette::Disabled, QPalette::Text);
        break;
    case COLOR_BTNTEXT:
        colour = palette.color(QPalette::ButtonText);
        break;
    case COLOR_BTNHIGHLIGHT:
        colour = palette.color(QPalette::Light);
        break;
    case COLOR_3DDKSHADOW:
        colour = palette.color(QPalette::Shadow);
        break;
    case COLOR_3DLIGHT:
        colour = palette.color(QPalette::Midlight);
        break;
    default:
        colour = palette.color(QPalette::Window);
        break;
    }
    return RGB(colour.red(), colour.green(), colour.blue());
}

int GetSystemMetrics(int index) {
    EnsureGuiApplication();
    QStyle* style = QApplication::style();
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (index) {
    case SM_CXSCREEN:
        return screen ? screen->geometry().width() : 0;
    case SM_CYSCREEN:
        return screen ? screen->geometry().height() : 0;
    // The sizes of a 96 dots-per-inch screen grow with the resolution dialogs
    // are laid out for, as the platform's grow with the screen's, so that a
    // control sized by them keeps its proportions beside the others.
    case SM_CXEDGE:
    case SM_CYEDGE:
        // Two pixels at 96 dots per inch become 3 at 144; at 120 the exact 2.5 is rounded to 3 as
        // well.
        return static_cast<int>(std::lround(2.0 * DialogDpi() / 96));
    case SM_CXHTHUMB:
    case SM_CYVTHUMB:
        // A style extent of 16 gives 16 at 96 dots per inch and 24 at 144.
        return static_cast<int>(
            std::lround(style->pixelMetric(QStyle::PM_ScrollBarExtent) * DialogDpi() / 96.0));
    default:
        // Zero is also what an unlisted metric gives, so a caller that divides by the result has
        // to check it.
        return 0;
    }
}
