// File > Open Recent: its entries, "Clear Menu", and the list behind them.
#include "window/recentfiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "settings/settings.h"

RecentFilesMenu::RecentFilesMenu(QWidget *parent)
    : QObject(parent), m_menu(new QMenu(QStringLiteral("Open Re&cent"), parent))
{
    m_menu->setObjectName(QStringLiteral("OpenRecent1"));
    m_menu->setAccessibleName(QStringLiteral("Open Recent"));
    m_menu->menuAction()->setObjectName(QStringLiteral("OpenRecentMenu1"));
    // The entries name only the file; the whole path shows as the entry's tip.
    m_menu->setToolTipsVisible(true);
    // Each slot gets one action, made once and kept; show() only changes its text, tip and
    // visibility, so the connections made here serve every later list.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        QAction *entry = m_menu->addAction(QString());
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        entry->setVisible(false);
        // The lambda keeps the slot index, not a path, and reads m_paths when it fires, so it
        // opens whatever show() last put in that slot; the bound check covers a slot beyond the
        // list.
        connect(entry, &QAction::triggered, this, [this, i] {
            if (i < static_cast<std::size_t>(m_paths.size()))
                Q_EMIT openRequested(m_paths[static_cast<qsizetype>(i)]);
        });
        connect(entry, &QAction::hovered, this, [this, i] {
            if (i < static_cast<std::size_t>(m_paths.size()))
                Q_EMIT hovered(QDir::toNativeSeparators(m_paths[static_cast<qsizetype>(i)]));
        });
        m_entries[i] = entry;
    }
    m_menu->addSeparator();
    m_clear = m_menu->addAction(QStringLiteral("&Clear Menu"));
    m_clear->setObjectName(QStringLiteral("ClearRecent1"));
    connect(m_clear, &QAction::triggered, this, &RecentFilesMenu::clear);
    // Opened, the menu shows what another Corvane may have added meanwhile.
    connect(m_menu, &QMenu::aboutToShow, this, &RecentFilesMenu::reload);
    // Filling the slots at once sets the submenu's enabled state before it is first opened.
    reload();
}

void RecentFilesMenu::add(const QString &path)
{
    store(WithRecentDocument(ReadRecentDocuments(*OpenSettingsStore()), path));
}

void RecentFilesMenu::remove(const QString &path)
{
    store(WithoutRecentDocument(ReadRecentDocuments(*OpenSettingsStore()), path));
}

void RecentFilesMenu::clear()
{
    store({});
}

void RecentFilesMenu::reload()
{
    show(ReadRecentDocuments(*OpenSettingsStore()));
}

void RecentFilesMenu::store(const QStringList &paths)
{
    WriteRecentDocuments(*OpenSettingsStore(), paths);
    // The menu shows the list just written, without reading the store again.
    show(paths);
}

void RecentFilesMenu::show(const QStringList &paths)
{
    // Slots past the list are hidden: with two paths, entries 0 and 1 show as "&1 …" and "&2 …"
    // and the rest disappear; a longer stored list is cut to the slot count.
    m_paths = paths.mid(0, kRecentDocumentCount);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        QAction *entry = m_entries[i];
        const bool listed = i < static_cast<std::size_t>(m_paths.size());
        entry->setVisible(listed);
        if (!listed)
            continue;
        const QString &path = m_paths[static_cast<qsizetype>(i)];
        // An "&" of the name is shown, not taken as the entry's key.
        QString name = QFileInfo(path).fileName();
        // For example "R&D.tc" becomes "R&&D.tc", so the entry reads "1 R&D.tc" with 1 as its key.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        entry->setToolTip(QDir::toNativeSeparators(path));
    }
    m_menu->menuAction()->setEnabled(!m_paths.isEmpty());
}
