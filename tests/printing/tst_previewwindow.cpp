// The preview window: its toolbar and artwork, the page buttons' enable rules and the caption as the
// user pages, the zoom buttons, and the keys that close it or print.
#include <QAction>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "documents/printing/pageview.h"
#include "documents/printing/previewwindow.h"
#include "documents/printing/printreport.h"
#include "documents/printing/printtext.h"
#include "tests/printing/printtests.h"
#include "tests/support/findnamed.h"

// Tests for the print preview window. The page-button rules (PreviewPages), key decisions
// (PreviewKeyAction) and zoom steps (PreviewZoomStep) are checked as plain functions by table. The
// same behaviour is then checked through a real window with mouse clicks on toolbar buttons and
// key presses on the page view, which has the focus. The helpers find controls by objectName.
// ReportOf builds a PrintReport with a chosen number of pages from logs the caller keeps alive.
// init sets the C locale before each test so captions and numbers have fixed text. The last test
// measures page width in separate processes at two screen scales.
Q_DECLARE_METATYPE(PreviewPages)
Q_DECLARE_METATYPE(PreviewKey)

namespace {

// A control of the window by its name in the program.
template <typename T> T *Named(const PreviewWindow &window, const char *name)
{
    return findNamed<T>(&window, name);
}
QAction *Action(const PreviewWindow &window, const char *name)
{
    return Named<QAction>(window, name);
}
// The toolbar button of a command, which carries the command's name.
QToolButton *Button(const PreviewWindow &window, const char *name)
{
    // Each toolbar button has the same objectName as its action, as toolbar() checks, so a test
    // can click the button by the action's name.
    return Named<QToolButton>(window, name);
}
PageView *Page(const PreviewWindow &window)
{
    // "QRPreview" is the page view's objectName, checked in toolbar().
    return Named<PageView>(window, "QRPreview");
}

// Stands for the four page buttons, so navigationRules can list presses in a table.
enum class Press { First, Previous, Next, Last };

PreviewPages Pressed(const PreviewPages &pages, Press press)
{
    switch (press) {
    case Press::First:
        return pages.firstPage();
    case Press::Previous:
        return pages.previousPage();
    case Press::Next:
        return pages.nextPage();
    case Press::Last:
        break;
    }
    // Press::Last falls out of the switch to this return, so every path returns a value.
    return pages.lastPage();
}

// A report of exactly `pages` pages of the PAL log.
std::shared_ptr<const PrintReport> ReportOf(int pages, TextLogs &logs)
{
    PrintSettings options;
    options.radio = 2;
    // Lines per page are measured on an empty report with the same options and font as the real
    // one, so the count matches it.
    const int perPage =
        PrintReport(TextLogs().logs(), options, Settings().printFont, QDateTime()).linesPerPage();
    // For 3 pages at 40 lines a page, this asks for 81 logs: two full pages plus one line on a
    // third. A request for one page or fewer asks for 3 logs.
    logs = NumberedLogs(pages <= 1 ? 3 : (pages - 1) * perPage + 1);
    auto report =
        std::make_shared<const PrintReport>(logs.logs(), options, Settings().printFont, QDateTime());
    return report;
}

} // namespace

Q_DECLARE_METATYPE(QList<Press>)

class TestPreviewWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so window titles and numbers are always formatted in the C
    // locale.
    void init() { QLocale::setDefault(QLocale::c()); }
    void toolbar();
    void toolbarArtwork_data();
    void toolbarArtwork();
    void navigationRules_data();
    void navigationRules();
    void pagingTheWindow();
    void onePage();
    void attachResetsToPageOne();
    void zoomButtons();
    void keyActions_data();
    void keyActions();
    void keysInTheWindow_data();
    void keysInTheWindow();
    void zoomSteps_data();
    void zoomSteps();
    void pageAndZoomKeysInTheWindow();
    void printButtonHidesThenAsks();
    void pageAt100PercentWhateverTheScreenScale();
};

void TestPreviewWindow::toolbar()
{
    PreviewWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("TPreviewForm"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Preview - Page 1 of 1"));
    QCOMPARE(window.size(), QSize(576, 286));
    QStringList hints;
    // Separators are recorded as "|" so the expected list shows the button groups.
    for (QAction *action : Named<QToolBar>(window, "ToolBar1")->actions())
        hints << (action->isSeparator() ? QStringLiteral("|") : action->toolTip());
    QCOMPARE(hints, (QStringList{"Zoom to Fit", "Zoom to 100%", "Zoom to Page Width", "|", "First Page",
                                 "Previous Page", "Next Page", "Last Page", "|", "Printer Setup", "Print",
                                 "|", "Close Window"}));
    for (QAction *action : Named<QToolBar>(window, "ToolBar1")->actions()) {
        if (action->isSeparator())
            continue;
        QWidget *button = Named<QToolBar>(window, "ToolBar1")->widgetForAction(action);
        QVERIFY(button);
        // Each button's accessible name equals its action's tooltip, so a screen reader says the
        // same words the tooltip shows.
        QCOMPARE(button->accessibleName(), action->toolTip());
        QCOMPARE(button->objectName(), action->objectName());
        QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
    }
    // A new window starts at page-width zoom, with only that zoom button checked.
    QVERIFY(Action(window, "ZoomToPgBtn")->isChecked());
    QVERIFY(!Action(window, "ZoomToFitBtn")->isChecked());
    QVERIFY(!Action(window, "ZoomTo100Btn")->isChecked());
    QCOMPARE(Page(window)->objectName(), QStringLiteral("QRPreview"));
    QVERIFY(!Page(window)->accessibleName().isEmpty());
}

void TestPreviewWindow::toolbarArtwork_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : {"zoom-fit", "zoom-100", "zoom-width", "page-first", "page-previous", "page-next",
                             "page-last", "close-window"})
        QTest::newRow(name) << QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
}

// Each picture is a 24-pixel drawing like the program's other toolbar icons, sharp at twice the size,
// and unlike the others.
void TestPreviewWindow::toolbarArtwork()
{
    QFETCH(QString, path);
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(24, 24));
    // Draws the SVG at the given scale onto a transparent image of 24 × scale pixels square.
    const auto render = [](QSvgRenderer &svg, qreal scale) {
        QImage image(QSize(24, 24) * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter, QRectF(0, 0, 24 * scale, 24 * scale));
        return image;
    };
    // Counts the pixels that are more than half opaque (alpha above 128).
    const auto ink = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        return count;
    };
    const QImage at1 = render(renderer, 1);
    const int ink1 = ink(at1);
    const int ink2 = ink(render(renderer, 2));
    // At 24 pixels, the drawing must cover more than a fifth of the 576 pixels but not all of
    // them.
    QVERIFY2(ink1 > 24 * 24 / 5 && ink1 < 24 * 24, qPrintable(QString::number(ink1)));
    // Doubling the size quadruples the area, so ink at twice the size must be between 3 and 5
    // times the ink at 1×.
    QVERIFY2(ink2 > ink1 * 3 && ink2 < ink1 * 5, qPrintable(QStringLiteral("%1 / %2").arg(ink2).arg(ink1)));
    // The list includes print, printer-setup and preview icons, which have no rows here, so no
    // tested icon may match them either.
    for (const char *other :
         {"zoom-fit", "zoom-100", "zoom-width", "page-first", "page-previous", "page-next", "page-last",
          "close-window", "print", "printer-setup", "preview"}) {
        const QString otherPath = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(other));
        if (otherPath == path)
            continue;
        QSvgRenderer otherRenderer(otherPath);
        QVERIFY2(render(otherRenderer, 1) != at1, qPrintable(otherPath));
    }
}

void TestPreviewWindow::navigationRules_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<PreviewPages>("expected");

    // {page, count, first, previous, next, last}
    QTest::newRow("one page: all four disabled")
        << 1 << QList<Press>{} << PreviewPages{1, 1, false, false, false, false};
    QTest::newRow("three pages attached")
        << 3 << QList<Press>{} << PreviewPages{1, 3, false, false, true, true};
    QTest::newRow("next") << 3 << QList<Press>{Press::Next} << PreviewPages{2, 3, true, true, true, true};
    QTest::newRow("next, next: the last page")
        << 3 << QList<Press>{Press::Next, Press::Next} << PreviewPages{3, 3, true, true, false, false};
    QTest::newRow("next, next, previous") << 3 << QList<Press>{Press::Next, Press::Next, Press::Previous}
                                          << PreviewPages{2, 3, true, true, true, true};
    QTest::newRow("previous back to page 1")
        << 3 << QList<Press>{Press::Next, Press::Previous} << PreviewPages{1, 3, false, false, true, true};
    QTest::newRow("last") << 5 << QList<Press>{Press::Last} << PreviewPages{5, 5, true, true, false, false};
    QTest::newRow("last, first") << 5 << QList<Press>{Press::Last, Press::First}
                                 << PreviewPages{1, 5, false, false, true, true};
    // With 2 pages, Previous and First do nothing on page 1. Last goes to page 2, and the Next and
    // Last that follow then do nothing.
    QTest::newRow("disabled buttons do nothing")
        << 2 << QList<Press>{Press::Previous, Press::First, Press::Last, Press::Next, Press::Last}
        << PreviewPages{2, 2, true, true, false, false};
}

void TestPreviewWindow::navigationRules()
{
    QFETCH(int, count);
    QFETCH(QList<Press>, presses);
    QFETCH(PreviewPages, expected);
    // attached(count) is the state right after a report is attached: page 1 of count.
    PreviewPages pages = PreviewPages::attached(count);
    for (const Press press : presses)
        pages = Pressed(pages, press);
    QCOMPARE(pages, expected);
}

// The same rules through the window's own buttons, with the page view and the caption following.
void TestPreviewWindow::pagingTheWindow()
{
    TextLogs logs;
    PreviewWindow window;
    window.attach(ReportOf(3, logs), PreviewCaption(2, 15, 30));
    QCOMPARE(Page(window)->pageCount(), 3);
    QCOMPARE(window.windowTitle(), QStringLiteral("Preview  -  25 fps PAL  -  Page 1 of 3"));
    QVERIFY(!Action(window, "FirstBtn")->isEnabled());
    QVERIFY(!Action(window, "PreviousBtn")->isEnabled());
    QVERIFY(Action(window, "NextBtn")->isEnabled());
    QVERIFY(Action(window, "LastBtn")->isEnabled());

    // Mouse clicks need the window shown and exposed.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(Button(window, "NextBtn"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "NextBtn"), Qt::LeftButton);
    QCOMPARE(Page(window)->page(), 3);
    QCOMPARE(window.windowTitle(), QStringLiteral("Preview  -  25 fps PAL  -  Page 3 of 3"));
    QVERIFY(!Action(window, "NextBtn")->isEnabled());
    QVERIFY(!Action(window, "LastBtn")->isEnabled());
    QVERIFY(Action(window, "FirstBtn")->isEnabled());
    QVERIFY(Action(window, "PreviousBtn")->isEnabled());
    QTest::mouseClick(Button(window, "PreviousBtn"), Qt::LeftButton);
    QCOMPARE(Page(window)->page(), 2);
    QCOMPARE(window.windowTitle(), QStringLiteral("Preview  -  25 fps PAL  -  Page 2 of 3"));
    QVERIFY(Action(window, "NextBtn")->isEnabled());
    QVERIFY(Action(window, "LastBtn")->isEnabled());
    QTest::mouseClick(Button(window, "FirstBtn"), Qt::LeftButton);
    QCOMPARE(Page(window)->page(), 1);
    QVERIFY(!Action(window, "FirstBtn")->isEnabled());
    QTest::mouseClick(Button(window, "LastBtn"), Qt::LeftButton);
    QCOMPARE(Page(window)->page(), 3);
    // A screen reader hears the caption and what the page says.
    const QStringList heard = Page(window)->accessibleDescription().split(u'\n');
    QCOMPARE(heard.value(0), window.windowTitle());
    // pageText takes a zero-based index, so 2 is the third page shown here.
    QCOMPARE(heard.mid(1), Page(window)->report()->pageText(2));
    // The printed page itself carries "Page 3 of 3", separately from the caption.
    QVERIFY(heard.contains(QStringLiteral("Page 3 of 3")));
}

void TestPreviewWindow::onePage()
{
    TextLogs logs;
    PreviewWindow window;
    window.attach(ReportOf(1, logs), PreviewCaption(5, 15, 29.97));
    QCOMPARE(window.windowTitle(), QStringLiteral("Preview  -  Frames - 29.97fps  -  Page 1 of 1"));
    for (QAction *button : {Action(window, "FirstBtn"), Action(window, "PreviousBtn"),
                            Action(window, "NextBtn"), Action(window, "LastBtn")})
        QVERIFY(!button->isEnabled());
}

void TestPreviewWindow::attachResetsToPageOne()
{
    TextLogs first;
    TextLogs second;
    PreviewWindow window;
    window.attach(ReportOf(4, first), PreviewCaption(0, 15, 30));
    window.showLastPage();
    window.zoomToFit();
    // A second attach after moving to the last page and changing the zoom: the page resets to 1.
    window.attach(ReportOf(2, second), PreviewCaption(3, 15, 30));
    QCOMPARE(window.pages(), PreviewPages::attached(2));
    QCOMPARE(Page(window)->page(), 1);
    QCOMPARE(window.windowTitle(), QStringLiteral("Preview  -  24 fps Film  -  Page 1 of 2"));
    // The zoom stays as it was.
    QVERIFY(Action(window, "ZoomToFitBtn")->isChecked());
    QCOMPARE(Page(window)->zoom(), PageView::Zoom::WholePage);
}

void TestPreviewWindow::zoomButtons()
{
    TextLogs logs;
    PreviewWindow window;
    // showReport shows the window maximized, unlike attach.
    window.showReport(ReportOf(2, logs), PreviewCaption(2, 15, 30));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isMaximized());
    QCOMPARE(Page(window)->zoom(), PageView::Zoom::PageWidth);
    const QSize area = Page(window)->viewport()->size();
    const QRectF byWidth = Page(window)->pageRect();
    // At page width, the page is the viewport's width less 24 pixels, allowing 1 pixel for
    // rounding.
    QVERIFY(qAbs(byWidth.width() - (area.width() - 24)) <= 1);

    QTest::mouseClick(Button(window, "ZoomToFitBtn"), Qt::LeftButton);
    QVERIFY(Action(window, "ZoomToFitBtn")->isChecked());
    QVERIFY(!Action(window, "ZoomToPgBtn")->isChecked());
    QVERIFY(!Action(window, "ZoomTo100Btn")->isChecked());
    const QRectF whole = Page(window)->pageRect();
    // The whole page must fit the viewport both ways.
    QVERIFY(whole.height() <= area.height());
    QVERIFY(whole.width() <= area.width());

    QTest::mouseClick(Button(window, "ZoomTo100Btn"), Qt::LeftButton);
    QVERIFY(Action(window, "ZoomTo100Btn")->isChecked());
    QVERIFY(!Action(window, "ZoomToFitBtn")->isChecked());
    // At 100 %, pixels per inch equal the screen's logical DPI, so the 8.5-inch-wide page measures
    // 8.5 × DPI pixels.
    QCOMPARE(Page(window)->pixelsPerInch(), double(Page(window)->logicalDpiX()));
    QVERIFY(qAbs(Page(window)->pageRect().width() - 8.5 * Page(window)->logicalDpiX()) < 1);

    QTest::mouseClick(Button(window, "ZoomToPgBtn"), Qt::LeftButton);
    QVERIFY(Action(window, "ZoomToPgBtn")->isChecked());
    QVERIFY(!Action(window, "ZoomTo100Btn")->isChecked());
}

void TestPreviewWindow::keyActions_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<PreviewKey>("action");

    // Each row gives the key, its modifiers and the text the event carries. The rows without text
    // show that the decision does not depend on the text.
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << PreviewKey::Close;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r"
                                  << PreviewKey::Close;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << "\x1b" << PreviewKey::Close;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << "\x18" << PreviewKey::Close;
    QTest::newRow("Ctrl+X without its character")
        << int(Qt::Key_X) << int(Qt::ControlModifier) << "" << PreviewKey::Close;
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier) << "\x10" << PreviewKey::Print;
    QTest::newRow("Ctrl+P without its character")
        << int(Qt::Key_P) << int(Qt::ControlModifier) << "" << PreviewKey::Print;
    // Plain p, or Shift+P, prints just as Ctrl+P does, but Alt+P does not.
    QTest::newRow("P") << int(Qt::Key_P) << int(Qt::ShiftModifier) << "P" << PreviewKey::Print;
    QTest::newRow("p") << int(Qt::Key_P) << 0 << "p" << PreviewKey::Print;
    QTest::newRow("Enter without its character") << int(Qt::Key_Return) << 0 << "" << PreviewKey::Close;
    QTest::newRow("x") << int(Qt::Key_X) << 0 << "x" << PreviewKey::None;
    QTest::newRow("Alt+P") << int(Qt::Key_P) << int(Qt::AltModifier) << "p" << PreviewKey::None;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "\x03" << PreviewKey::None;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "" << PreviewKey::FirstPage;
    QTest::newRow("PgUp") << int(Qt::Key_PageUp) << 0 << "" << PreviewKey::PreviousPage;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << "" << PreviewKey::NextPage;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << "" << PreviewKey::LastPage;
    // The keypad modifier is ignored for page keys, while Shift or Ctrl turns them off.
    QTest::newRow("keypad PgDn") << int(Qt::Key_PageDown) << int(Qt::KeypadModifier) << ""
                                 << PreviewKey::NextPage;
    QTest::newRow("Shift+PgDn") << int(Qt::Key_PageDown) << int(Qt::ShiftModifier) << "" << PreviewKey::None;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << "" << PreviewKey::None;
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::ShiftModifier) << "+"
                            << PreviewKey::ZoomIn;
    // Ctrl+= counts as zoom in, since + is shifted = on the main keyboard.
    QTest::newRow("Ctrl+= (the plus key unshifted)")
        << int(Qt::Key_Equal) << int(Qt::ControlModifier) << "=" << PreviewKey::ZoomIn;
    QTest::newRow("Ctrl and keypad +")
        << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::KeypadModifier) << "+" << PreviewKey::ZoomIn;
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << "-" << PreviewKey::ZoomOut;
    // + and - without Ctrl do nothing.
    QTest::newRow("+ alone") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << "+" << PreviewKey::None;
    QTest::newRow("- alone") << int(Qt::Key_Minus) << 0 << "-" << PreviewKey::None;
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << " " << PreviewKey::None;
}

void TestPreviewWindow::keyActions()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(PreviewKey, action);
    QCOMPARE(PreviewKeyAction(key, Qt::KeyboardModifiers(modifiers), text), action);
}

void TestPreviewWindow::keysInTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("prints");
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << true << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << true << false;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << true << false;
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier) << true << true;
    QTest::newRow("p") << int(Qt::Key_P) << 0 << true << true;
    QTest::newRow("P") << int(Qt::Key_P) << int(Qt::ShiftModifier) << true << true;
    QTest::newRow("a") << int(Qt::Key_A) << 0 << false << false;
}

// Keys typed while the page view has the focus reach the window.
void TestPreviewWindow::keysInTheWindow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(bool, prints);
    TextLogs logs;
    PreviewWindow window;
    // The spy is set up before the window is shown, so any print signal from the key press is
    // counted.
    QSignalSpy print(&window, &PreviewWindow::printRequested);
    window.showReport(ReportOf(2, logs), PreviewCaption(2, 15, 30));
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Showing the window gives the page view the focus, so the key presses below go to it first.
    QCOMPARE(QApplication::focusWidget(), Page(window));
    QTest::keyClick(Page(window), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Every close or print key hides the window, and the print keys also emit printRequested once.
    QCOMPARE(!window.isVisible(), closes);
    QCOMPARE(print.count(), prints ? 1 : 0);
}

void TestPreviewWindow::zoomSteps_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<double>("expected");
    // The rows show steps at 0.25, 0.5, 0.75, 1, 1.25, 1.5 and 2, up to a top of 4. A scale within
    // a hair of a step counts as that step, so 1.0004 out gives 0.75 and 1.4996 in gives 2. Scales
    // outside the range go to the nearest end.
    QTest::newRow("100 % in") << 1.0 << true << 1.25;
    QTest::newRow("100 % out") << 1.0 << false << 0.75;
    QTest::newRow("between steps in") << 0.6 << true << 0.75;
    QTest::newRow("between steps out") << 0.6 << false << 0.5;
    QTest::newRow("a hair above a step, out") << 1.0004 << false << 0.75;
    QTest::newRow("a hair below a step, in") << 1.4996 << true << 2.0;
    QTest::newRow("largest in") << 4.0 << true << 4.0;
    QTest::newRow("beyond the largest out") << 9.0 << false << 4.0;
    QTest::newRow("smallest out") << 0.25 << false << 0.25;
    QTest::newRow("below the smallest in") << 0.1 << true << 0.25;
}

void TestPreviewWindow::zoomSteps()
{
    QFETCH(double, scale);
    QFETCH(bool, zoomIn);
    QFETCH(double, expected);
    QCOMPARE(PreviewZoomStep(scale, zoomIn), expected);
}

// Keys typed on the page page as the buttons do (a disabled button's key does nothing) and zoom by
// steps from the zoom shown, releasing the zoom buttons.
void TestPreviewWindow::pageAndZoomKeysInTheWindow()
{
    TextLogs logs;
    PreviewWindow window;
    window.showReport(ReportOf(3, logs), PreviewCaption(2, 15, 30));
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PageView *page = Page(window);
    QCOMPARE(QApplication::focusWidget(), page);

    // Page Up on page 1 is like a disabled Previous button and stays on page 1.
    QTest::keyClick(page, Qt::Key_PageUp);
    QCOMPARE(page->page(), 1);
    QTest::keyClick(page, Qt::Key_PageDown);
    QCOMPARE(page->page(), 2);
    QCOMPARE(window.windowTitle(), QStringLiteral("Preview  -  25 fps PAL  -  Page 2 of 3"));
    QTest::keyClick(page, Qt::Key_End);
    QCOMPARE(page->page(), 3);
    QVERIFY(!Action(window, "NextBtn")->isEnabled());
    QTest::keyClick(page, Qt::Key_PageDown);
    QCOMPARE(page->page(), 3);
    QTest::keyClick(page, Qt::Key_PageUp);
    QCOMPARE(page->page(), 2);
    QTest::keyClick(page, Qt::Key_Home);
    QCOMPARE(page->page(), 1);
    QVERIFY(!Action(window, "FirstBtn")->isEnabled());
    QVERIFY(window.isVisible());

    // Fixes the zoom at 100 % so the key steps start from a known scale.
    QTest::mouseClick(Button(window, "ZoomTo100Btn"), Qt::LeftButton);
    const double ppi = page->pixelsPerInch();
    QTest::keyClick(page, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(page, Qt::Key_Equal, Qt::ControlModifier);
    // Ctrl++ then Ctrl+= steps 1 → 1.25 → 1.5.
    QCOMPARE(page->pixelsPerInch(), 1.5 * ppi);
    QVERIFY(qAbs(page->pageRect().width() - 1.5 * 8.5 * ppi) < 1);
    for (const char *zoom : {"ZoomToFitBtn", "ZoomTo100Btn", "ZoomToPgBtn"})
        QVERIFY2(!Action(window, zoom)->isChecked(), zoom);
    // Ctrl+- steps back from 1.5 to 1.25.
    QTest::keyClick(page, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(page->pixelsPerInch(), 1.25 * ppi);
    // A button's zoom again, then a step from there.
    QTest::mouseClick(Button(window, "ZoomToFitBtn"), Qt::LeftButton);
    QVERIFY(Action(window, "ZoomToFitBtn")->isChecked());
    // Fitting gives a scale that need not be a step, so Ctrl+- must move down to the next step
    // below it.
    const double fit = page->scale();
    QTest::keyClick(page, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(page->scale(), PreviewZoomStep(fit, false));
    QVERIFY(page->scale() < fit);
    // Zooming leaves the page shown unchanged.
    QCOMPARE(page->page(), 1);
}

void TestPreviewWindow::printButtonHidesThenAsks()
{
    TextLogs logs;
    PreviewWindow window;
    bool visibleWhenAsked = true;
    // Records visibility at the moment printRequested is emitted, to show that the window is
    // already hidden when it asks.
    connect(&window, &PreviewWindow::printRequested, this, [&] { visibleWhenAsked = window.isVisible(); });
    QSignalSpy setup(&window, &PreviewWindow::printerSetupRequested);
    window.showReport(ReportOf(2, logs), PreviewCaption(2, 15, 30));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(Button(window, "PrinterSetupBtn"), Qt::LeftButton);
    QCOMPARE(setup.count(), 1);
    QVERIFY(window.isVisible());
    QTest::mouseClick(Button(window, "PrintBtn"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(!visibleWhenAsked);

    // showReport shows the window again after it was hidden.
    window.showReport(ReportOf(2, logs), PreviewCaption(2, 15, 30));
    QTest::mouseClick(Button(window, "CloseBtn"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

// On a screen of 200 % the page at 100 % keeps its printed size: as many logical pixels wide as on a
// screen of 100 %, drawn with twice the device pixels.
void TestPreviewWindow::pageAt100PercentWhateverTheScreenScale()
{
    // Each measurement runs a separate process, because Qt reads QT_SCALE_FACTOR when the
    // application starts.
    const auto measure = [](const QString &scale) -> QStringList {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        // The other scaling variables are removed so that only QT_SCALE_FACTOR sets the scale.
        environment.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
        probe.setProcessEnvironment(environment);
        // The probe prints two numbers: a page width in logical pixels and a scale, which is
        // compared below with the factor it was given.
        probe.start(QStringLiteral(PAGE_WIDTH_PROBE), QStringList());
        // A timeout after 30 s or a failed exit gives an empty list, which then fails the size
        // checks.
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            return {};
        return QString::fromLatin1(probe.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    const QStringList single = measure(QStringLiteral("1"));
    const QStringList doubled = measure(QStringLiteral("2"));
    QCOMPARE(single.size(), 2);
    QCOMPARE(doubled.size(), 2);
    QCOMPARE(single.at(1).trimmed().toDouble(), 1.0);
    QCOMPARE(doubled.at(1).trimmed().toDouble(), 2.0);
    const double width = single.at(0).toDouble();
    // Requiring more than 500 pixels shows a real page width was measured before the two runs are
    // compared.
    QVERIFY2(width > 500, qPrintable(single.at(0)));
    // The logical width at 200 % must match the width at 100 % within a pixel.
    QVERIFY2(qAbs(doubled.at(0).toDouble() - width) < 1,
             qPrintable(QStringLiteral("%1 at 200 %, %2 at 100 %").arg(doubled.at(0), single.at(0))));
}

QTEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
