// Shows an empty report in the preview at 100 % and prints how wide its page is in logical pixels,
// so that a test can run it at several screen scales and compare.
#include <QApplication>
#include <QDateTime>
#include <QTextStream>
#include <memory>

#include "documents/printing/pageview.h"
#include "documents/printing/previewwindow.h"
#include "documents/printing/printreport.h"
#include "tests/printing/printtests.h"
#include "tests/support/findnamed.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PrintSettings options;
    options.radio = 2;
    PreviewWindow preview;
    preview.showReport(
        std::make_shared<const PrintReport>(TextLogs().logs(), options, Settings().printFont, QDateTime()),
        QStringLiteral("Preview"));
    auto *page = findNamed<PageView>(&preview, "QRPreview");
    if (!page)
        return 1;
    preview.zoomTo100();
    QTextStream(stdout) << page->pageRect().width() << ' ' << page->devicePixelRatioF() << '\n';
    return 0;
}
