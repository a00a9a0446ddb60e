// The print preview window TPreviewForm: one prepared page at a time, with zoom, page buttons,
// printer setup, print and close.
#include "documents/printing/previewwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeyEvent>
#include <QStatusBar>
#include <QToolBar>

#include "documents/printing/pageview.h"
#include "documents/printing/printreport.h"
#include "documents/printing/printtext.h"
#include "settings/placement.h"

// Qt::Window gives the preview its own top-level frame even when it has a parent.
PreviewWindow::PreviewWindow(QWidget *parent) : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TPreviewForm"));
    // A preview left open must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_toolBar = new QToolBar(QStringLiteral("Preview"), this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setAccessibleName(QStringLiteral("Preview toolbar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // Each button gives the same object name to both its action and its toolbar widget. The hint
    // serves as the button's text, tooltip, status tip and accessible name.
    const auto button = [this](const char *name, const QString &hint, const char *icon) {
        auto *action =
            new QAction(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))), hint, this);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(hint);
        action->setStatusTip(hint);
        m_toolBar->addAction(action);
        // The widget is named only when the toolbar returns one for the action.
        if (QWidget *widget = m_toolBar->widgetForAction(action)) {
            widget->setObjectName(QLatin1String(name));
            widget->setAccessibleName(hint);
        }
        return action;
    };
    m_zoomToFit = button("ZoomToFitBtn", QStringLiteral("Zoom to Fit"), "zoom-fit");
    m_zoomTo100 = button("ZoomTo100Btn", QStringLiteral("Zoom to 100%"), "zoom-100");
    m_zoomToPageWidth = button("ZoomToPgBtn", QStringLiteral("Zoom to Page Width"), "zoom-width");
    m_toolBar->addSeparator();
    m_firstPage = button("FirstBtn", QStringLiteral("First Page"), "page-first");
    m_previousPage = button("PreviousBtn", QStringLiteral("Previous Page"), "page-previous");
    m_nextPage = button("NextBtn", QStringLiteral("Next Page"), "page-next");
    m_lastPage = button("LastBtn", QStringLiteral("Last Page"), "page-last");
    m_toolBar->addSeparator();
    m_printerSetup = button("PrinterSetupBtn", QStringLiteral("Printer Setup"), "printer-setup");
    m_print = button("PrintBtn", QStringLiteral("Print"), "print");
    m_toolBar->addSeparator();
    m_close = button("CloseBtn", QStringLiteral("Close Window"), "close-window");

    m_zoomGroup = new QActionGroup(this);
    // A zoom by steps (Ctrl++, Ctrl+-) leaves none of the three pressed.
    m_zoomGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // Only the three fixed zooms are checkable and grouped; the page, setup, print and close
    // buttons are plain actions.
    for (QAction *zoom : {m_zoomToFit, m_zoomTo100, m_zoomToPageWidth}) {
        zoom->setCheckable(true);
        m_zoomGroup->addAction(zoom);
    }
    m_zoomToPageWidth->setChecked(true);

    m_pageView = new PageView(this);
    // The pressed zoom button and the view agree from the start.
    m_pageView->setZoom(PageView::Zoom::PageWidth);
    setCentralWidget(m_pageView);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setAccessibleName(QStringLiteral("Status"));
    statusBar()->setSizeGripEnabled(true);

    connect(m_zoomToFit, &QAction::triggered, this, &PreviewWindow::zoomToFit);
    connect(m_zoomTo100, &QAction::triggered, this, &PreviewWindow::zoomTo100);
    connect(m_zoomToPageWidth, &QAction::triggered, this, &PreviewWindow::zoomToPageWidth);
    connect(m_firstPage, &QAction::triggered, this, &PreviewWindow::showFirstPage);
    connect(m_previousPage, &QAction::triggered, this, &PreviewWindow::showPreviousPage);
    connect(m_nextPage, &QAction::triggered, this, &PreviewWindow::showNextPage);
    connect(m_lastPage, &QAction::triggered, this, &PreviewWindow::showLastPage);
    connect(m_printerSetup, &QAction::triggered, this, &PreviewWindow::printerSetupRequested);
    connect(m_print, &QAction::triggered, this, &PreviewWindow::requestPrint);
    connect(m_close, &QAction::triggered, this, &PreviewWindow::closePreview);

    // This is the starting size and place; showReport maximises the window later.
    resize(576, 286);
    CentreOnScreen(this);
    // Until a report is attached, the buttons describe one page, all disabled. The title set on
    // the next line replaces the one that showPages builds from PreviewPageCaption.
    showPages(PreviewPages::attached(1));
    setWindowTitle(QStringLiteral("Preview - Page 1 of 1"));
}

void PreviewWindow::attach(std::shared_ptr<const PrintReport> report, const QString &previewCaption)
{
    // The order matters: the caption is stored before showPages builds the title from it, and the
    // view takes the new report first so that pageCount() counts the new report's pages.
    m_previewCaption = previewCaption;
    m_pageView->setReport(std::move(report));
    showPages(PreviewPages::attached(m_pageView->pageCount()));
}

void PreviewWindow::showReport(std::shared_ptr<const PrintReport> report, const QString &previewCaption)
{
    attach(std::move(report), previewCaption);
    // Focus goes to the page view, whose keyPressEvent passes the preview's keys on to this
    // window.
    showMaximized();
    raise();
    activateWindow();
    m_pageView->setFocus();
}

void PreviewWindow::zoomToFit()
{
    // Checking the action in code, not only by a click, releases the other two through the group.
    // A "Zoom n%" message left by a stepped zoom no longer applies, so it is cleared.
    m_zoomToFit->setChecked(true);
    m_pageView->setZoom(PageView::Zoom::WholePage);
    statusBar()->clearMessage();
}

void PreviewWindow::zoomTo100()
{
    m_zoomTo100->setChecked(true);
    m_pageView->setZoom(PageView::Zoom::Actual);
    statusBar()->clearMessage();
}

void PreviewWindow::zoomToPageWidth()
{
    m_zoomToPageWidth->setChecked(true);
    m_pageView->setZoom(PageView::Zoom::PageWidth);
    statusBar()->clearMessage();
}

void PreviewWindow::showFirstPage()
{
    showPages(m_pages.firstPage());
}

void PreviewWindow::showPreviousPage()
{
    showPages(m_pages.previousPage());
}

void PreviewWindow::showNextPage()
{
    showPages(m_pages.nextPage());
}

void PreviewWindow::showLastPage()
{
    showPages(m_pages.lastPage());
}

void PreviewWindow::zoomIn()
{
    zoomByStep(true);
}

void PreviewWindow::zoomOut()
{
    zoomByStep(false);
}

void PreviewWindow::zoomByStep(bool zoomIn)
{
    // The step starts from the view's real scale, whatever the zoom mode. For example, Page Width
    // at scale 0.87 steps in to 1.0 or out to 0.75.
    const double scale = PreviewZoomStep(m_pageView->scale(), zoomIn);
    // After a step none of the fixed zooms holds, so the pressed button is released.
    if (QAction *pressed = m_zoomGroup->checkedAction())
        pressed->setChecked(false);
    m_pageView->setScale(scale);
    // For example, scale 1.25 shows "Zoom 125%".
    statusBar()->showMessage(QStringLiteral("Zoom %1%").arg(qRound(scale * 100)));
}

void PreviewWindow::requestPrint()
{
    hide();
    emit printRequested();
}

void PreviewWindow::closePreview()
{
    hide();
}

void PreviewWindow::keyPressEvent(QKeyEvent *event)
{
    // Every key action has its own case. Only None goes on to QMainWindow and returns early, so
    // that event is not accepted here.
    switch (PreviewKeyAction(event->key(), event->modifiers(), event->text())) {
    case PreviewKey::Close:
        closePreview();
        break;
    case PreviewKey::Print:
        requestPrint();
        break;
    case PreviewKey::FirstPage:
        showFirstPage();
        break;
    case PreviewKey::PreviousPage:
        showPreviousPage();
        break;
    case PreviewKey::NextPage:
        showNextPage();
        break;
    case PreviewKey::LastPage:
        showLastPage();
        break;
    case PreviewKey::ZoomIn:
        zoomIn();
        break;
    case PreviewKey::ZoomOut:
        zoomOut();
        break;
    case PreviewKey::None:
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PreviewWindow::showPages(const PreviewPages &pages)
{
    // m_pages is replaced as a whole, so the page shown, the four buttons and the title all come
    // from one state.
    m_pages = pages;
    // The view clamps the page to the pages it has.
    m_pageView->setPage(pages.page);
    m_firstPage->setEnabled(pages.first);
    m_previousPage->setEnabled(pages.previous);
    m_nextPage->setEnabled(pages.next);
    m_lastPage->setEnabled(pages.last);
    const QString caption = PreviewPageCaption(m_previewCaption, pages.page, pages.count);
    setWindowTitle(caption);
    // The page view's accessible description is the caption followed by the text of the page
    // shown; pageText takes a 0-based index. With no report, the description is the caption alone.
    if (const PrintReport *report = m_pageView->report())
        m_pageView->setAccessibleDescription(
            (QStringList(caption) + report->pageText(pages.page - 1)).join(u'\n'));
    else
        m_pageView->setAccessibleDescription(caption);
}
