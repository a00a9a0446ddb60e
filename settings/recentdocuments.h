// The documents opened or saved last, most recent first, as File > Open Recent lists them, and the
// store section "Recent" ("File1" ... "File8") that keeps them between runs.
#pragma once

#include <QString>
#include <QStringList>

#include "settings/settingkeys.h"

class QSettings;

// The longest list kept, and the longest path taken from the store (a longer one is no path of this
// system: Linux allows 4096 bytes).
inline constexpr int kRecentDocumentCount = static_cast<int>(RecentKey::kFiles.size());
inline constexpr qsizetype kLongestRecentPath = 4096;

// The form a path is kept in: absolute and clean, so that one file is listed once however it was
// named. Empty for an empty path.
QString RecentDocumentPath(const QString &path);

// `path` on top of `list`, any earlier entry of it taken out, the list cut to kRecentDocumentCount.
QStringList WithRecentDocument(QStringList list, const QString &path);
// `list` without `path`.
QStringList WithoutRecentDocument(QStringList list, const QString &path);

// The stored list, in order. Values that are no usable path are passed over: not text, empty, not
// absolute, longer than kLongestRecentPath, holding control characters, or a repeat of an earlier
// entry. Only "File1" ... "File8" are read. The other sections are never touched.
QStringList ReadRecentDocuments(QSettings &store);
// Replaces the section with `paths` (at most kRecentDocumentCount of them) as "File1", "File2" ...;
// an empty list leaves no section.
void WriteRecentDocuments(QSettings &store, const QStringList &paths);
