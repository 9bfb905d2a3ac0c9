// Bar > Check: what `lumivex check` finds in the bar, one finding a line.
// Choosing one (Enter, a double-click or Properties...) closes the list, so
// that the window opens the bar's properties to mend it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

class CheckDialog : public QDialog {
    Q_OBJECT

public:
    // `findings` are the checks' lines, in their order.
    explicit CheckDialog(const std::vector<std::string>& findings, QWidget* parent = nullptr);

    // The finding chosen (counted from 0), or -1 when the list was closed.
    int Chosen() const { return m_chosen; }

private:
    void Choose();

    QListWidget* m_list = nullptr;
    QPushButton* m_properties = nullptr;
    int m_chosen = -1;
};
