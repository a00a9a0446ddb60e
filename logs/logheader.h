// The header over one log: eight sections with their own width limits, whose divider drags are
// reported with their stage (begin, move, end).
#pragma once

#include <QHeaderView>

class QStandardItemModel;

class LogHeader : public QHeaderView {
    Q_OBJECT
public:
    enum class TrackState { Begin, Move, End };

    explicit LogHeader(QWidget *parent = nullptr);

    void setSectionText(int section, const QString &text);
    QString sectionText(int section) const;
    // Texts and widths of every section taken from another header.
    void copySectionsFrom(const LogHeader &other);
    // While sorting is armed the pointer over the sections is a hand (the dividers keep theirs).
    void setSortCursor(bool hand);
    bool sortCursor() const { return m_sortCursor; }
    // The column the rows were last sorted by shows Qt's sort indicator; -1 shows none. A click on a
    // section leaves it as it is.
    void setSortedSection(int section, Qt::SortOrder order);
    int sortedSection() const { return m_sortedSection; }

Q_SIGNALS:
    // A divider is being dragged: the section's new width (within its limits) and the stage.
    void sectionTrack(int section, int width, LogHeader::TrackState state);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void onSectionResized(int section, int oldSize, int newSize);

    QStandardItemModel *m_sections = nullptr;
    bool m_pressed = false;
    int m_trackedSection = -1;
    int m_trackedWidth = 0;
    bool m_sortCursor = false;
    int m_sortedSection = -1;
    Qt::SortOrder m_sortedOrder = Qt::AscendingOrder;
};
