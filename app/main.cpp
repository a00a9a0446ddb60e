// Program start: the toolkit, the main window first, the other windows after it (hidden), the event loop.
#include <QApplication>
#include <QStringList>

#include "app/printpdf.h"
#include "documents/documentio.h"
#include "help/aboutbox.h"
#include "window/mainwindow.h"

int main(int argc, char *argv[])
{
    // A limit on file sizes must fail a save or --print-pdf with a message, not end the program with
    // the work unsaved or a script left without a reason.
    IgnoreFileSizeSignal();
    // --help, --version and --print-pdf do their work without the window.
    if (const std::optional<int> status = RunWindowlessCommand(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Brisken"));
    // The launcher's id: a Wayland dock groups the window with its launcher and shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brisken.Corvane"));

    // The main window comes first (its creation set-up runs now); it creates the preferences and the
    // export window it owns.
    MainWindow window;
    // A document path that arrived unquoted is split into several arguments: put it together again.
    window.setCommandLineDocument(CommandLineFileName(QApplication::arguments().mid(1)));

    AboutBox about;
    about.setVersionText(window.versionText());
    window.setAboutBox(&about);

    window.show();
    // The start-up work (settings, the command line's document) runs at the window's first
    // activation; ask for it, as a desktop without a window manager never gives it on its own.
    window.activateWindow();
    return app.exec();
}
