// File > Open Recent: the documents opened or saved last, most recent first, kept in the settings
// store so that they outlive the run and are shared with any other Corvane running.
#pragma once

#include <QObject>
#include <QStringList>
#include <array>

#include "settings/recentdocuments.h"

class QAction;
class QMenu;
class QWidget;

class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    explicit RecentFilesMenu(QWidget *parent);

    // The submenu ("Open Recent"), disabled while the list is empty.
    QMenu *menu() const { return m_menu; }
    // The listed paths, most recent first, as the menu shows them.
    const QStringList &paths() const { return m_paths; }

    // A document opened or saved: it goes on top of the list.
    void add(const QString &path);
    // A listed document that did not open leaves the list.
    void remove(const QString &path);
    // "Clear Menu".
    void clear();
    // Reads the list again from the store, where another Corvane may have changed it.
    void reload();

Q_SIGNALS:
    // An entry was chosen.
    void openRequested(const QString &path);
    // The pointer is over an entry.
    void hovered(const QString &path);

private:
    // Every change starts from the stored list, so that a list another Corvane wrote is not lost.
    void store(const QStringList &paths);
    void show(const QStringList &paths);

    QMenu *m_menu = nullptr;
    std::array<QAction *, kRecentDocumentCount> m_entries{};
    QAction *m_clear = nullptr;
    QStringList m_paths;
};
