// The help window: the program's manual, a folder of HTML pages, in a browser with back, forward,
// contents and index buttons.
#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QUrl>

class QAction;
class QTextBrowser;

class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class Page { Contents, Index };

    // Help > Contents and Help > Index. Find the manual (ManualFolders(): beside the program, then
    // the installed data folders), open the program's one help window at that page and bring it to
    // the front. When no folder holds the manual, an error box through the dialog seam names every
    // folder looked at, and the result is false. `parent` is the window asking; it parents the
    // message and places the help window the first time it opens.
    static bool showContents(QWidget *parent);
    static bool showIndex(QWidget *parent);
    // The program's help window once one of the two has opened it; nullptr before.
    static HelpWindow *instance();

    // A help window on the manual in `manualFolder`, not yet showing a page.
    explicit HelpWindow(const QString &manualFolder, QWidget *parent = nullptr);

    QString manualFolder() const { return m_folder; }
    // The manual in another folder: the history starts again.
    void setManualFolder(const QString &folder);
    // Shows the contents or the index page.
    void showPage(Page page);
    // What a click on a link does: a page of the manual (with its anchor) opens here, any other
    // address (a web page, mail) in the desktop's own application.
    void followLink(const QUrl &link);
    // The page shown, with its anchor.
    QUrl source() const;
    QTextBrowser *browser() const { return m_browser; }

protected:
    void hideEvent(QHideEvent *event) override;
    // The pages follow the desktop's palette, also when it changes while they are shown.
    void changeEvent(QEvent *event) override;

private:
    static bool openAt(Page page, QWidget *parent);
    void createActions();
    // Shows the window where it was last time, or beside `parent` the first time, and raises it.
    void present(QWidget *parent);
    void placeFirstTime(QWidget *parent);
    void updateTitle();

    QString m_folder;
    QTextBrowser *m_browser = nullptr;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QByteArray m_geometry; // kept while the window is hidden
};
