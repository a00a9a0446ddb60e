// The view of one log: uniform rows, a vertical scroll bar only, no headers of its own; the header
// over it is a LogHeader of the window.
#pragma once

#include <QTableView>

class LogView : public QTableView {
    Q_OBJECT
public:
    explicit LogView(QWidget *parent = nullptr);

    // Rows shown at once in a window of the height its contents need; a taller window shows more.
    static constexpr int kVisibleRows = 5;

    // The first row shown; the view scrolls so that it is at the top. A log on a hidden tab scrolls
    // when it is shown: finding a row's place costs Qt a pass over every row after rows were added.
    int topRow() const;
    void setTopRow(int row);
    // A row height that suits the font, and the least view height: kVisibleRows such rows.
    void fitRowsToFont();
    // Whole rows that a viewport `height` pixels high shows, kVisibleRows at least.
    int rowsIn(int height) const;
    QSize sizeHint() const override;
    // Ends an in-place edit that is open, keeping the text typed so far.
    void finishEditing();
    // While sorting is armed, Enter or Space on a cell asks for a sort by its column.
    void setSortKeys(bool on) { m_sortKeys = on; }

Q_SIGNALS:
    // The mouse moved over the log (the window shows the log's help text).
    void hovered();
    // Delete or Backspace on the cell the keyboard is at (no cell being edited): its row is to go.
    void deleteKeyPressed(int row);
    // Enter or Space on a cell while sorting is armed: a sort by its column, as a header click.
    void sortKeyPressed(int column);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_pendingTopRow = -1;
    bool m_sortKeys = false;
};
