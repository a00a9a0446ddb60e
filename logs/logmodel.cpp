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
    std::string &target =
        m_rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    const std::string text = value.toString().toStdString();
    if (text == target)
        return true;
    target = text;
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    Q_EMIT cellEdited(index.row(), index.column());
    return true;
}

bool LogModel::cellEditable(const QModelIndex &index) const
{
    // The auxiliary cell is not kept by a saved document (reading one empties it), so nothing typed
    // there may be lost: it is not edited in place.
    return m_editable && index.column() != kAuxiliaryColumn &&
           static_cast<std::size_t>(index.row()) < m_rows.size();
}

const LogRow *LogModel::lastRow() const
{
    return m_rows.empty() ? nullptr : &m_rows.back();
}

QString LogModel::cell(std::int64_t row, int column) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size() || column < 0 || column >= kLogColumns)
        return {};
    return QString::fromStdString(m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

void LogModel::appendRow(LogRow row)
{
    if (m_rows.empty()) {
        // The empty row on show becomes the first logged row: no row is added to the view.
        m_rows.push_back(std::move(row));
        Q_EMIT dataChanged(index(0, 0), index(0, kLogColumns - 1), {Qt::DisplayRole, Qt::EditRole});
        return;
    }
    const int position = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), position, position);
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void LogModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

bool LogModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 ||
        static_cast<std::size_t>(row) + static_cast<std::size_t>(count) > m_rows.size())
        return false;
    const auto first = m_rows.begin() + row;
    if (static_cast<std::size_t>(count) < m_rows.size()) {
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        m_rows.erase(first, first + count);
        endRemoveRows();
        return true;
    }
    // Every row goes: the view keeps showing one row, now empty.
    if (count > 1) {
        beginRemoveRows(QModelIndex(), 1, count - 1);
        m_rows.erase(m_rows.begin() + 1, m_rows.end());
        endRemoveRows();
    }
    m_rows.clear();
    Q_EMIT dataChanged(index(0, 0), index(0, kLogColumns - 1), {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void LogModel::setRows(const LogRows &rows)
{
    beginResetModel();
    m_rows.assign(rows.begin(), rows.end());
    endResetModel();
}

bool LogModel::reorder(const std::vector<std::int64_t> &permutation)
{
    const std::size_t size = m_rows.size();
    if (permutation.size() != size)
        return false;
    // Where each old row goes; a row named twice or out of range leaves the log as it is.
    std::vector<int> newRowOf(size, -1);
    for (std::size_t position = 0; position < size; ++position) {
        const std::int64_t old = permutation[position];
        if (old < 0 || static_cast<std::size_t>(old) >= size || newRowOf[static_cast<std::size_t>(old)] >= 0)
            return false;
        newRowOf[static_cast<std::size_t>(old)] = static_cast<int>(position);
    }
    if (size == 0)
        return true;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // In place, one cycle of the permutation at a time: no row is copied and nothing is allocated.
    std::vector<bool> placed(size, false);
    for (std::size_t start = 0; start < size; ++start) {
        if (placed[start])
            continue;
        LogRow held = std::move(m_rows[start]);
        std::size_t position = start;
        for (;;) {
            placed[position] = true;
            const auto source = static_cast<std::size_t>(permutation[position]);
            if (source == start) {
                m_rows[position] = std::move(held);
                break;
            }
            m_rows[position] = std::move(m_rows[source]);
            position = source;
        }
    }
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after << this->index(newRowOf[static_cast<std::size_t>(index.row())], index.column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

LogRows LogModel::rows() const
{
    return LogRows(m_rows.begin(), m_rows.end());
}

void LogModel::setEditable(bool editable)
{
    // Views ask for the flags when an edit is about to start, so nothing needs repainting.
    m_editable = editable;
}
