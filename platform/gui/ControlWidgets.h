// The Qt widgets behind the control kinds, for the dialog layer's own files.
#pragma once

#include "platform/gui/WidgetHook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

class FilterListView;

// Sends a command notification of a control to the window it belongs to.
void NotifyCommand(QWidget* control, UINT code);
// Sends a WM_NOTIFY notification; `header` carries the code, its sender is filled in.
LRESULT NotifyParent(QWidget* control, NMHDR& header);

DWORD StyleOf(const QWidget* widget);

// Alt with a button's mnemonic presses it at once, as on the platform (Qt
// would animate the press and click a moment later).
class ButtonWidget : public Hooked<QPushButton> {
public:
    using Hooked<QPushButton>::Hooked;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A one-line edit box. With ES_NUMBER it takes only the digits 0 to 9 as they
// are typed: any other character is refused with a beep and a note below the
// box, as on the platform. Pasted text is not filtered; the data exchange
// refuses it when the dialog ends.
class EditWidget : public Hooked<QLineEdit> {
public:
    using Hooked<QLineEdit>::Hooked;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool TakesDigitsOnly() const;
    void RefuseCharacter();
};

// A check box: Alt with its mnemonic focuses and toggles it at once.
class CheckBoxWidget : public Hooked<QCheckBox> {
public:
    using Hooked<QCheckBox>::Hooked;

protected:
    bool event(QEvent* event) override;
};

// The text with its mnemonic marks taken out ("&&" stays one "&").
QString WithoutMnemonic(const QString& text);

// A static label. It names the field after it, and the fields that stand in
// the same place to be shown one at a time (the link field of each link
// kind): each carries the caption as its accessible name, renamed with the
// caption, and the mnemonic goes to the one that is shown.
class LabelWidget : public Hooked<QLabel> {
public:
    using Hooked<QLabel>::Hooked;
    // `fields` stand in one place, the first in template order first.
    void NameFields(const QList<QWidget*>& fields);
    // The caption changed: the fields it names take it.
    void Rename();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowShownField();

    QList<QPointer<QWidget>> m_fields;
    QList<QPointer<QWidget>> m_named; // the fields that had no name of their own
};

// A combo box whose owner-drawn form asks its object to draw the entries and
// the selection field. It tells its dialog of a user's choice as the platform
// does: CBN_SELCHANGE only when the selection really changed (Qt reports a
// pick of the entry already chosen as well), then CBN_SELENDOK when the
// entry was taken from the opened list, by a click or Enter, and not when
// the closed list was stepped with the keys or the wheel.
class ComboWidget : public Hooked<QComboBox> {
public:
    explicit ComboWidget(QWidget* parent);
    bool IsOwnerDrawn() const { return (StyleOf(this) & CBS_OWNERDRAWFIXED) != 0; }
    int fieldHeight = 0; // the selection field's height, 0 for the style's own

    QSize sizeHint() const override;
    // The opened list is never taller than the screen less a margin.
    void showPopup() override;
    // Typing into the opened list narrows it to the entries holding the text.
    void FilterByTyping();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The user's choice begins: the selection as it stands before it.
    void BeginChoice(bool fromList);
    void EndChoice(int index);

    int m_indexBeforeChoice = -1;
    bool m_bChoosingFromList = false;
    FilterListView* m_filterView = nullptr; // owned by the box, once typing filters
    bool m_bFocusedByClick = false;         // CBN_SETFOCUS waits for the click's end
};

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(ComboWidget* combo) : QStyledItemDelegate(combo), m_combo(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ComboWidget* m_combo;
};

// An up-down control: two arrow buttons, never focused; it steps its buddy.
class UpDownWidget : public Hooked<QWidget> {
public:
    explicit UpDownWidget(QWidget* parent);
    int lower = 0;
    int upper = 100;
    int position = 0;
    QPointer<QWidget> buddy;

    void SetBuddy(QWidget* widget);
    void Step(int delta);
    int ReadBuddy() const;
    // Writes the position into the buddy (with UDS_SETBUDDYINT).
    void WriteBuddy();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_pressed = 0; // +1 upper arrow, -1 lower arrow
    QTimer m_repeat;
};

// The dialog window: its Enter, Escape and close box go to the object's
// OnOK and OnCancel, as the dialog manager's IDOK and IDCANCEL commands do.
class DialogWidget : public Hooked<QDialog> {
public:
    using Hooked<QDialog>::Hooked;
    void accept() override;
    void reject() override;
    // Ends the modal run with `result`.
    void Finish(int result) { QDialog::done(result); }
};

// The window of one report list view or tree.
class CImageList;

class ListViewWidget : public Hooked<QTreeWidget> {
public:
    using Hooked<QTreeWidget>::Hooked;
    DWORD extendedStyle = 0;
    const CImageList* imageList = nullptr; // a tree's pictures, not owned
};
