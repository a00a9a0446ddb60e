// The find window: the text sought and its two boxes, Find Next and Cancel. It stays open beside the
// main window (modeless) and keeps its text and boxes between openings; the main window searches.
#pragma once

#include <QDialog>

#include "logs/findwalk.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FindWindow final : public QDialog {
    Q_OBJECT

public:
    explicit FindWindow(QWidget *parent = nullptr);

    // What is sought, as the controls stand.
    FindQuery query() const;
    // Shows the window (centred on the screen the first time), brings it to the front and selects
    // the text sought, ready to be typed over.
    void showAndActivate();

Q_SIGNALS:
    // Find Next, or Enter while Find Next is available.
    void findNextRequested();
    // Shift+Enter while Find Next is available: the match before the last one.
    void findPreviousRequested();
    // The text or a box changed: the search starts again from the first cell.
    void queryEdited();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onQueryEdited();

    QLabel *m_label = nullptr;
    QLineEdit *m_text = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_cancel = nullptr;
    QCheckBox *m_wholeWord = nullptr;
    QCheckBox *m_matchCase = nullptr;
    bool m_placed = false;
};
