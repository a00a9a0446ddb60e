// Reading the manual's pages as the help window's browser reads them: links, images and anchors.
#pragma once

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

// The manual in the source tree.
inline QString SourceManual()
{
    return QStringLiteral(CORVANE_MANUAL_DIR);
}

inline QString ReadText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Every page of a manual folder, by file name.
inline QStringList ManualPages(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Every address a page names: links (<a href>, <link href>) and images (<img src>), as written.
inline QStringList PageReferences(const QString &html)
{
    static const QRegularExpression reference(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (auto it = reference.globalMatch(html); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// The anchors that the browser can scroll to on a page, as its document sees them.
inline QSet<QString> PageAnchors(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString &name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
        }
    }
    return anchors;
}

// Links to the desktop's applications, not into the manual.
inline bool IsExternal(const QString &reference)
{
    const QUrl url(reference);
    return !url.scheme().isEmpty() && url.scheme() != QLatin1String("file");
}
