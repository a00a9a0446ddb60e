// The calculation log model.
#include "logs/logmodel.h"

LogModel::LogModel(QObject *parent) : QAbstractTableModel(parent) {}

int LogModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_rows.empty() ? 1 : static_cast<int>(m_rows.size());
}

int LogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kLogColumns;
}

QVariant LogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !checkIndex(index))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return cell(index.row(), index.column());
}

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kLogColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    return m_captions[static_cast<std::size_t>(section)];
}

void LogModel::setValueCaptions(const QString &first, const QString &second, const QString &result)
{
    m_captions[0] = first;
    m_captions[2] = second;
    m_captions[4] = result;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 4);
}

Qt::ItemFlags LogModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (cellEditable(index))
        result |= Qt::ItemIsEditable;
    return result;
}

bool LogModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !checkIndex(index))
        return false;
    if (!cellEditable(index))
        return false;
    const std::string text = value.toString().toStdString();
    if (m_rows.cell(index.row(), index.column()) == text)
        return true;
    m_rows.setCell(index.row(), index.column(), text);
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    Q_EMIT cellEdited(index.row(), index.column());
    return true;
}

bool LogModel::cellEditable(const QModelIndex &index) const
{
    // The auxiliary cell is not kept by a saved document (reading one empties it), so nothing typed
    // there may be lost: it is not edited in place.
    return m_editable && index.column() != kAuxiliaryColumn && index.row() < m_rows.size();
}

const LogRow *LogModel::lastRow() const
{
    if (m_rows.empty())
        return nullptr;
    // Made again only when the rows changed, so that a row given out stays as it was until then.
    if (m_lastRowRevision != m_rows.revision()) {
        m_rows.copyRow(m_rows.size() - 1, m_lastRow);
        m_lastRowRevision = m_rows.revision();
    }
    return &m_lastRow;
}

QString LogModel::cell(std::int64_t row, int column) const
{
    const std::string_view text = m_rows.cell(row, column);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void LogModel::appendRow(const LogRow &row)
{
    if (m_rows.empty()) {
        // The empty row on show becomes the first logged row: no row is added to the view.
        m_rows.append(row);
        Q_EMIT dataChanged(index(0, 0), index(0, kLogColumns - 1), {Qt::DisplayRole, Qt::EditRole});
        return;
    }
    const int position = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), position, position);
    m_rows.append(row);
    endInsertRows();
}

void LogModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void LogModel::takeRows(LogStore rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void LogModel::setRows(const LogRows &rows)
{
    takeRows(LogStore(rows));
}

void LogModel::setEditable(bool editable)
{
    // Views ask for the flags when an edit is about to start, so nothing needs repainting.
    m_editable = editable;
}
