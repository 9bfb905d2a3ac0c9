/*
 * Translates between Qt's events and the platform's control messages. A user's action arrives as a
 * Qt event or signal, is turned into a notification code where needed, and goes through
 * NotifyCommand or NotifyParent to the window object bound to the parent widget. Owner drawing
 * runs the other way: a paint call checks the style bits and the hook, then hands the item to
 * OwnerDrawWidget. StyleOf reads the style from a widget property at the moment of use. A
 * notification runs the dialog's own code and may destroy the widget that sent it.
 */
#include "platform/gui/ControlWidgets.h"

#include "platform/gui/CDataExchange.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CSpinButtonCtrl.h"
#include "platform/gui/FilterListView.h"
#include "platform/gui/QtText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>

namespace {
// The caller passes `selected` because its source differs: a button passes whether it is held
// down. The bits are independent, so a pressed button with the focus gives ODS_SELECTED and
// ODS_FOCUS together.
UINT OwnerDrawState(const QWidget& widget, bool selected) {
    UINT state = 0;
    if (selected)
        state |= ODS_SELECTED;
    if (!widget.isEnabled())
        state |= ODS_DISABLED;
    if (widget.hasFocus())
        state |= ODS_FOCUS;
    return state;
}
} // namespace

// A mark is skipped and the character after it is copied unread, so "&Open" gives "Open" and
// "R&&D" gives "R&D". A mark at the very end has nothing to follow it and stays.
QString WithoutMnemonic(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// The test for an existing name has to come before Rename, which gives the nameless fields one. A
// field with a name of its own stays out of m_named and keeps it, but still takes part in the
// choice of the mnemonic's target.
void LabelWidget::NameFields(const QList<QWidget*>& fields) {
    for (QWidget* field : fields) {
        m_fields.append(field);
        if (field->accessibleName().isEmpty())
            m_named.append(field);
        field->installEventFilter(this);
    }
    Rename();
    FollowShownField();
}

void LabelWidget::Rename() {
    const QString name = WithoutMnemonic(text());
    // The fields are held by QPointer, so one that was destroyed in the meantime reads as null and
    // is passed over.
    for (const QPointer<QWidget>& field : m_named) {
        if (!field)
            continue;
        field->setAccessibleName(name);
        // A drop-down's edit field takes the focus itself: it is read by the same name.
        if (auto* combo = qobject_cast<QComboBox*>(field.data()); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(name);
    }
}

// The first field not hidden gets the mnemonic, or the first of the list when all are hidden.
// isHidden tells whether the field itself was hidden; isVisible would also be false as long as the
// dialog is not yet on the screen.
void LabelWidget::FollowShownField() {
    QWidget* shown = nullptr;
    for (const QPointer<QWidget>& field : m_fields) {
        if (field && !field->isHidden()) {
            shown = field;
            break;
        }
    }
    if (!shown && !m_fields.isEmpty())
        shown = m_fields.front();
    if (shown && buddy() != shown)
        setBuddy(shown);
}

// These two events follow a field's own show or hide even while its dialog is hidden. They are
// observed and passed on, not consumed.
bool LabelWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        FollowShownField();
    return Hooked<QLabel>::eventFilter(watched, event);
}

DWORD StyleOf(const QWidget* widget) {
    return widget ? static_cast<DWORD>(widget->property("lumivexStyle").toUInt()) : 0;
}

// The control's own object is asked first through OnReflectedCommand; when it returns true the
// parent hears nothing. Otherwise the parent's OnCommand gets the id and code packed into one
// value and the widget's address as the second. A widget without a hook base or a parent sends
// nothing.
void NotifyCommand(QWidget* control, UINT code) {
    auto* hooked = dynamic_cast<WidgetHook*>(control);
    if (!hooked || !control->parentWidget())
        return;
    const int id = hooked->controlId;
    if (hooked->hook && hooked->hook->OnReflectedCommand(code))
        return;
    if (CWnd* parent = BoundWindow(control->parentWidget()))
        parent->OnCommand(MAKEWPARAM(id, static_cast<int>(code)),
                          reinterpret_cast<LPARAM>(control));
}

// The handler is called directly and its answer comes back through `result`, which stays 0 when no
// window receives the notification. The header is filled in place and passed by address, so it has
// to live only until this returns.
LRESULT NotifyParent(QWidget* control, NMHDR& header) {
    auto* hooked = dynamic_cast<WidgetHook*>(control);
    if (!hooked || !control->parentWidget())
        return 0;
    header.hwndFrom = BoundWindow(control);
    header.idFrom = static_cast<UINT_PTR>(hooked->controlId);
    LRESULT result = 0;
    if (CWnd* parent = BoundWindow(control->parentWidget()))
        parent->OnNotify(static_cast<WPARAM>(hooked->controlId), reinterpret_cast<LPARAM>(&header),
                         &result);
    return result;
}

namespace {
// An empty text counts as digits, which lets input method events that commit nothing pass
// unchanged. The explicit range keeps out the digits of other scripts, which QChar::isDigit would
// take.
bool IsDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}
} // namespace

bool EditWidget::TakesDigitsOnly() const {
    return (StyleOf(this) & ES_NUMBER) != 0;
}

void EditWidget::RefuseCharacter() {
    QApplication::beep();
    QToolTip::showText(mapToGlobal(QPoint(0, height())),
                       QStringLiteral("Only the digits 0 to 9 can be typed here."), this);
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Control characters (Backspace) and shortcuts (Ctrl+A, Ctrl+V) are keys,
    // not characters typed.
    const bool shortcut = (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    if (TakesDigitsOnly() && !shortcut && !text.isEmpty() && text.at(0).isPrint() &&
        !IsDigits(text)) {
        // Accepting the refused key keeps Qt from offering it to the parent widget.
        event->accept();
        RefuseCharacter();
        return;
    }
    Hooked<QLineEdit>::keyPressEvent(event);
}

void EditWidget::inputMethodEvent(QInputMethodEvent* event) {
    if (TakesDigitsOnly() && !IsDigits(event->commitString())) {
        QString digits;
        for (const QChar ch : event->commitString()) {
            if (ch >= u'0' && ch <= u'9')
                digits += ch;
        }
        // The commit text is cut down to its digits, so "1a2" enters as "12". The preedit text,
        // its attributes and the replaced range are carried over, so that a composition still
        // under way is not disturbed.
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(digits, event->replacementStart(), event->replacementLength());
        RefuseCharacter();
        Hooked<QLineEdit>::inputMethodEvent(&filtered);
        return;
    }
    Hooked<QLineEdit>::inputMethodEvent(event);
}

bool ButtonWidget::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        click();
        // The base class does not see the shortcut, so it cannot start its own animated click as
        // well.
        return true;
    }
    return Hooked<QPushButton>::event(event);
}

bool CheckBoxWidget::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        // The focus moves first, so code run by the click already finds it on the box.
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return Hooked<QCheckBox>::event(event);
}

// The button type is a number in the masked bits and not a flag, so the style is masked and then
// compared. An owner-drawn button without a bound object falls back to Qt's painting. A button has
// no items, hence item 0.
void ButtonWidget::paintEvent(QPaintEvent* event) {
    if ((StyleOf(this) & BS_TYPEMASK) != BS_OWNERDRAW || !hook) {
        Hooked<QPushButton>::paintEvent(event);
        return;
    }
    QPainter painter(this);
    OwnerDrawWidget(*this, *hook, ODT_BUTTON, 0, OwnerDrawState(*this, isDown()), rect(), painter);
}

ComboWidget::ComboWidget(QWidget* parent) : Hooked<QComboBox>(parent) {
    // The delegate is set for every box and decides at each call whether the box is owner-drawn.
    // The box is its parent and deletes it.
    setItemDelegate(new OwnerDrawDelegate(this));
    // Qt reports a choice after the list has closed and the selection has
    // moved, so the selection before it is the one kept when it began.
    connect(this, &QComboBox::activated, this, &ComboWidget::EndChoice);
}

void ComboWidget::BeginChoice(bool fromList) {
    m_indexBeforeChoice = currentIndex();
    m_bChoosingFromList = fromList;
}

// With entry 2 chosen, picking 2 again from the list sends just CBN_SELENDOK; stepping to 3 with
// an arrow key sends just CBN_SELCHANGE. Both members are reset before the first notification,
// because its handler may start another choice.
void ComboWidget::EndChoice(int index) {
    const bool changed = index != m_indexBeforeChoice;
    const bool fromList = m_bChoosingFromList;
    m_indexBeforeChoice = index;
    m_bChoosingFromList = false;
    // The first notification may close the dialog and this box with it.
    const QPointer<ComboWidget> alive(this);
    if (changed)
        NotifyCommand(this, CBN_SELCHANGE);
    if (alive && fromList)
        NotifyCommand(this, CBN_SELENDOK);
}

void ComboWidget::showPopup() {
    BeginChoice(true);
    // The list's frame bounds the height the box gives it; a list of hundreds
    // of entries would otherwise cover the whole screen.
    constexpr int kScreenMargin = 48;
    // A screen with 1080 of available height limits the list to 984. The field height is the lower
    // bound, which keeps the limit from going negative on a very small screen.
    if (QScreen* shown = screen())
        view()->parentWidget()->setMaximumHeight(
            std::max(fieldHeight, shown->availableGeometry().height() - 2 * kScreenMargin));
    Hooked<QComboBox>::showPopup();
}

void ComboWidget::FilterByTyping() {
    if (m_filterView)
        return;
    m_filterView = new FilterListView(this);
    m_filterView->Install();
}

void ComboWidget::keyPressEvent(QKeyEvent* event) {
    // Alt with a letter that is no mnemonic of the dialog comes to the box
    // with the focus; a list without an edit field would take the letter to
    // find an entry and change the choice, where the platform only beeps.
    if (!lineEdit() && (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) &&
        !event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    // Alt+Down and F4 open the list, which begins its own choice.
    BeginChoice(false);
    Hooked<QComboBox>::keyPressEvent(event);
}

// The base class emits `activated` while it handles the wheel, so the old index must be kept
// before the call.
void ComboWidget::wheelEvent(QWheelEvent* event) {
    BeginChoice(false);
    Hooked<QComboBox>::wheelEvent(event);
}

// Focus from the keyboard or the program is reported at once. After a click on an editable box the
// report waits for eventFilter to see the button released, since a selection made by the handler
// would be lost when the caret is placed.
void ComboWidget::focusInEvent(QFocusEvent* event) {
    Hooked<QComboBox>::focusInEvent(event);
    QLineEdit* edit = lineEdit();
    if (edit && event->reason() == Qt::MouseFocusReason) {
        // The press that focused the field places the caret after this.
        edit->installEventFilter(this);
        m_bFocusedByClick = true;
        return;
    }
    NotifyCommand(this, CBN_SETFOCUS);
}

// Forgets a click still waiting, so that a later release is not reported as a new focus.
void ComboWidget::focusOutEvent(QFocusEvent* event) {
    m_bFocusedByClick = false;
    Hooked<QComboBox>::focusOutEvent(event);
}

bool ComboWidget::eventFilter(QObject* watched, QEvent* event) {
    if (m_bFocusedByClick && watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        m_bFocusedByClick = false;
        // A drag that selected part of the text keeps its selection.
        if (!lineEdit()->hasSelectedText())
            NotifyCommand(this, CBN_SETFOCUS);
    }
    return Hooked<QComboBox>::eventFilter(watched, event);
}

// The added 6 is the room around the field; CComboBox::GetItemHeight takes the same 6 off again,
// so the two must change together.
QSize ComboWidget::sizeHint() const {
    QSize size = Hooked<QComboBox>::sizeHint();
    if (fieldHeight > 0)
        size.setHeight(fieldHeight + 6);
    return size;
}

void ComboWidget::paintEvent(QPaintEvent* event) {
    if (!IsOwnerDrawn() || !hook) {
        Hooked<QComboBox>::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the frame and the arrow with no text or icon, because the bound object draws
    // the entry into the field afterwards.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int index = currentIndex();
    // While the list is open the highlight belongs to its rows, so the field is drawn without
    // selection and focus.
    const bool focused = hasFocus() && !view()->isVisible();
    UINT state = ODS_COMBOBOXEDIT | (focused ? ODS_SELECTED | ODS_FOCUS : 0);
    if (!isEnabled())
        state |= ODS_DISABLED;
    OwnerDrawWidget(*this, *hook, ODT_COMBOBOX, static_cast<UINT>(index), state, field, painter);
}

// Rows go to the same object as the selection field but without ODS_COMBOBOXEDIT, by which the
// drawing code can tell the two apart.
void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    CWnd* bound = m_combo->hook;
    if (!m_combo->IsOwnerDrawn() || !bound) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    UINT state = selected ? ODS_SELECTED : 0;
    if (option.state & QStyle::State_HasFocus)
        state |= ODS_FOCUS;
    OwnerDrawWidget(*m_combo, *bound, ODT_COMBOBOX, static_cast<UINT>(index.row()), state,
                    option.rect, *painter);
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!m_combo->IsOwnerDrawn())
        return size;
    // The stored height is the starting value and the bound object has the last word: with 18
    // stored, MeasureItem may set 24 and 24 is used. With nothing stored it starts from the
    // style's height.
    int height = m_combo->property("lumivexItemHeight").toInt();
    if (CWnd* bound = m_combo->hook) {
        MEASUREITEMSTRUCT measure;
        measure.CtlType = ODT_COMBOBOX;
        measure.CtlID = static_cast<UINT>(m_combo->controlId);
        measure.itemID = static_cast<UINT>(index.row());
        measure.itemHeight = static_cast<UINT>(height > 0 ? height : size.height());
        bound->MeasureItem(&measure);
        height = static_cast<int>(measure.itemHeight);
    }
    if (height > 0)
        size.setHeight(height);
    return size;
}

UpDownWidget::UpDownWidget(QWidget* parent) : Hooked<QWidget>(parent) {
    // Without focus of its own, a click on the arrows leaves the caret in the buddy.
    setFocusPolicy(Qt::NoFocus);
    m_repeat.setInterval(100);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        if (m_pressed != 0)
            Step(m_pressed);
    });
}

// The old buddy is let go first, so its arrow keys no longer step this control. UDS_ARROWKEYS is
// looked at just here, so the style has to be set before the buddy.
void UpDownWidget::SetBuddy(QWidget* widget) {
    if (buddy)
        buddy->removeEventFilter(this);
    buddy = widget;
    if (buddy && (StyleOf(this) & UDS_ARROWKEYS))
        buddy->installEventFilter(this);
}

// A number typed into the buddy counts before the stored position. Text that does not parse, or a
// buddy not tied by UDS_SETBUDDYINT, leaves the stored position as the answer.
int UpDownWidget::ReadBuddy() const {
    if (!buddy || !(StyleOf(this) & UDS_SETBUDDYINT))
        return position;
    CWnd* wnd = BoundWindow(buddy);
    int value = 0;
    if (wnd && ParseDialogInteger(wnd->GetWindowText(), value))
        return value;
    return position;
}

void UpDownWidget::Step(int delta) {
    const int low = std::min(lower, upper);
    const int high = std::max(lower, upper);
    // A range given upside down steps the other way, as the platform's does.
    const int direction = upper >= lower ? delta : -delta;
    // The first clamp brings a typed value into the range, the second keeps the step inside it.
    // With 0 to 100 and 150 typed, a step down gives 99 and a step up 100.
    int value = std::clamp(ReadBuddy(), low, high);
    value = std::clamp(value + direction, low, high);
    position = value;
    WriteBuddy();
}

void UpDownWidget::WriteBuddy() {
    if (buddy && (StyleOf(this) & UDS_SETBUDDYINT))
        if (CWnd* wnd = BoundWindow(buddy))
            wnd->SetWindowText(FromQString(QString::number(position)));
    update();
}

void UpDownWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An odd height gives its spare pixel to the lower half: 21 splits into 10 and 11.
    const int half = height() / 2;
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state |= QStyle::State_Raised;
        if ((i == 0 && m_pressed > 0) || (i == 1 && m_pressed < 0))
            button.state = (button.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(2, 1, -2, -1);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}

// The first step comes at once and the timer repeats it every 100 ms until the button is released.
// m_pressed holds the direction for the timer and for the sunken look.
void UpDownWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    m_pressed = event->position().y() < height() / 2.0 ? 1 : -1;
    Step(m_pressed);
    m_repeat.start();
}

void UpDownWidget::mouseReleaseEvent(QMouseEvent*) {
    m_pressed = 0;
    m_repeat.stop();
    update();
}

bool UpDownWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys of the numeric pad carry KeypadModifier and count as plain ones. Returning
        // true below keeps a used key from the buddy, while combinations with Shift or Ctrl still
        // reach it.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                Step(1);
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                Step(-1);
                return true;
            }
        }
    }
    return Hooked<QWidget>::eventFilter(watched, event);
}

// A bound CDialog decides whether the dialog closes, so nothing is closed here for it. Finish
// calls QDialog::done directly, so ending the dialog that way does not come back to this method.
void DialogWidget::accept() {
    if (auto* dialog = dynamic_cast<CDialog*>(hook))
        dialog->OnOK();
    else
        QDialog::accept();
}

void DialogWidget::reject() {
    if (auto* dialog = dynamic_cast<CDialog*>(hook))
        dialog->OnCancel();
    else
        QDialog::reject();
}
