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

void LogModel::insertLoggedRow(std::int64_t position, const LogRow &row)
{
    const std::int64_t size = m_rows.size();
    if (position < 0 || position >= size) {
        appendRow(row);
        return;
    }
    const int at = static_cast<int>(position);
    beginInsertRows(QModelIndex(), at, at);
    m_rows.append(row);
    // New row i is old row order[i]: the appended row goes to `position`.
    std::vector<std::int64_t> order;
    order.reserve(static_cast<std::size_t>(size + 1));
    for (std::int64_t i = 0; i < position; ++i)
        order.push_back(i);
    order.push_back(size);
    for (std::int64_t i = position; i < size; ++i)
        order.push_back(i);
    m_rows.reorder(order);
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
    const std::int64_t size = m_rows.size();
    if (parent.isValid() || row < 0 || count <= 0 || static_cast<std::int64_t>(row) + count > size)
        return false;
    if (count < size) {
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        for (int i = 0; i < count; ++i)
            m_rows.erase(row);
        endRemoveRows();
        return true;
    }
    // Every row goes: the view keeps showing one row, now empty.
    if (count > 1) {
        beginRemoveRows(QModelIndex(), 1, count - 1);
        for (int i = 1; i < count; ++i)
            m_rows.erase(1);
        endRemoveRows();
    }
    m_rows.clear();
    Q_EMIT dataChanged(index(0, 0), index(0, kLogColumns - 1), {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void LogModel::takeRows(LogStore rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

bool LogModel::reorder(const std::vector<std::int64_t> &permutation)
{
    const std::int64_t size = m_rows.size();
    if (static_cast<std::int64_t>(permutation.size()) != size)
        return false;
    // Where each old row goes; a row named twice or out of range leaves the log as it is.
    std::vector<int> newRowOf(static_cast<std::size_t>(size), -1);
    for (std::size_t position = 0; position < permutation.size(); ++position) {
        const std::int64_t old = permutation[position];
        if (old < 0 || old >= size || newRowOf[static_cast<std::size_t>(old)] >= 0)
            return false;
        newRowOf[static_cast<std::size_t>(old)] = static_cast<int>(position);
    }
    if (size == 0)
        return true;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_rows.reorder(permutation);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after << this->index(newRowOf[static_cast<std::size_t>(index.row())], index.column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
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
