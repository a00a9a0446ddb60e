// The recent documents list: its rules and its store section.
#include "settings/recentdocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace {

QString valueName(int index)
{
    return RecentKey::kFiles[static_cast<std::size_t>(index)];
}

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// A stored value as a path to list, or empty when it is not one.
QString storedPath(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString text = value.toString();
    if (text.isEmpty() || text.size() > kLongestRecentPath || hasControlCharacter(text) ||
        !QDir::isAbsolutePath(text))
        return {};
    return QDir::cleanPath(text);
}

} // namespace

QString RecentDocumentPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList WithRecentDocument(QStringList list, const QString &path)
{
    const QString kept = RecentDocumentPath(path);
    if (kept.isEmpty())
        return list;
    list.removeAll(kept);
    list.prepend(kept);
    while (list.size() > kRecentDocumentCount)
        list.removeLast();
    return list;
}

QStringList WithoutRecentDocument(QStringList list, const QString &path)
{
    list.removeAll(RecentDocumentPath(path));
    return list;
}

QStringList ReadRecentDocuments(QSettings &store)
{
    QStringList paths;
    store.beginGroup(StoredSection::kRecent);
    for (int i = 0; i < kRecentDocumentCount; ++i) {
        const QString path = storedPath(store.value(valueName(i)));
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    store.endGroup();
    return paths;
}

void WriteRecentDocuments(QSettings &store, const QStringList &paths)
{
    store.beginGroup(StoredSection::kRecent);
    // The whole section is this list's: entries left over from a longer list, or put there by
    // hand, go with it.
    store.remove(QString());
    const int count = std::min<int>(static_cast<int>(paths.size()), kRecentDocumentCount);
    for (int i = 0; i < count; ++i)
        store.setValue(valueName(i), paths[i]);
    store.endGroup();
}
