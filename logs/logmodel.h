// One mode's calculation log as a table model: seven text cells per row, at least one row shown.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/logrow.h"
#include "engine/logstore.h"

// The auxiliary cell, which a calculation leaves empty.
inline constexpr int kAuxiliaryColumn = 5;

class LogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // The column captions, which a screen reader announces with each cell (the view's own header is
    // hidden; the captions shown stand in a header above it).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The captions of the first value, second value and result columns, those of the label set.
    void setValueCaptions(const QString &first, const QString &second, const QString &result);

    // Logged rows; the view shows one empty row while there are none.
    std::int64_t count() const { return m_rows.size(); }
    // The last logged row, nullptr while the log is empty. The row stays as it is until the log
    // changes.
    const LogRow *lastRow() const;
    // A cell's text; empty outside the logged rows.
    QString cell(std::int64_t row, int column) const;
    // A cell's UTF-8 text, without a conversion; valid until the log changes.
    std::string_view cellText(std::int64_t row, int column) const { return m_rows.cell(row, column); }
    // A copy of a logged row (empty cells outside the rows).
    LogRow row(std::int64_t row) const { return m_rows.row(row); }
    // The rows as they are held.
    const LogStore &store() const { return m_rows; }

    // Appends one row at the end; amortised constant time however long the log is.
    void appendRow(const LogRow &row);
    // Puts a row back in at `position` (0..count()); the rows from there on move down. A position
    // past the end appends.
    void insertLoggedRow(std::int64_t position, const LogRow &row);
    // Empties the log (it still shows one empty row).
    void clear();
    // Takes logged rows out; the rows below move up. Removing every row leaves the one empty row.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Replaces every row at once (a document being opened): takeRows takes the compact rows without
    // a copy, setRows copies them.
    void takeRows(LogStore rows);
    void setRows(const LogRows &rows);
    LogRows rows() const { return m_rows.rows(); }
    // Puts the rows in a new order in one step: new row i is old row permutation[i]. Views keep
    // their selection on the rows that moved. False, and nothing moves, unless `permutation` names
    // every row exactly once.
    bool reorder(const std::vector<std::int64_t> &permutation);

    // Cells of logged rows can be edited in place only while description editing is on; the
    // auxiliary cell never is.
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }

Q_SIGNALS:
    // A person changed a cell's text in place.
    void cellEdited(int row, int column);

private:
    bool cellEditable(const QModelIndex &index) const;

    // The rows, held compactly: a log of 100,000 calculations takes some 6 MB.
    LogStore m_rows;
    // The last row as lastRow() gives it, made from the store at one of its revisions.
    mutable LogRow m_lastRow;
    mutable std::optional<std::uint64_t> m_lastRowRevision;
    std::array<QString, kLogColumns> m_captions{QStringLiteral("Out"),         QStringLiteral("Operator"),
                                                QStringLiteral("In"),          QStringLiteral("Equals"),
                                                QStringLiteral("Duration"),    QStringLiteral("Auxiliary"),
                                                QStringLiteral("Descriptions")};
    bool m_editable = false;
};
