// The print preview window TPreviewForm: one prepared page at a time, with zoom, page buttons,
// printer setup, print and close.
#include "documents/printing/previewwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "documents/printing/pageview.h"
#include "documents/printing/printreport.h"
#include "documents/printing/printtext.h"

PreviewWindow::PreviewWindow(QWidget *parent) : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TPreviewForm"));
    setWindowTitle(QStringLiteral("Preview - Page 1 of 1"));
    // A preview left open must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    ToolBar1 = new QToolBar(QStringLiteral("Preview"), this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setAccessibleName(QStringLiteral("Preview toolbar"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    const auto button = [this](const char *name, const QString &hint, const char *icon) {
        auto *action =
            new QAction(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))), hint, this);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(hint);
        action->setStatusTip(hint);
        ToolBar1->addAction(action);
        if (QWidget *widget = ToolBar1->widgetForAction(action)) {
            widget->setObjectName(QLatin1String(name));
            widget->setAccessibleName(hint);
        }
        return action;
    };
    ZoomToFitBtn = button("ZoomToFitBtn", QStringLiteral("Zoom to Fit"), "zoom-fit");
    ZoomTo100Btn = button("ZoomTo100Btn", QStringLiteral("Zoom to 100%"), "zoom-100");
    ZoomToPgBtn = button("ZoomToPgBtn", QStringLiteral("Zoom to Page Width"), "zoom-width");
    ToolBar1->addSeparator();
    FirstBtn = button("FirstBtn", QStringLiteral("First Page"), "page-first");
    PreviousBtn = button("PreviousBtn", QStringLiteral("Previous Page"), "page-previous");
    NextBtn = button("NextBtn", QStringLiteral("Next Page"), "page-next");
    LastBtn = button("LastBtn", QStringLiteral("Last Page"), "page-last");
    ToolBar1->addSeparator();
    PrinterSetupBtn = button("PrinterSetupBtn", QStringLiteral("Printer Setup"), "printer-setup");
    PrintBtn = button("PrintBtn", QStringLiteral("Print"), "print");
    ToolBar1->addSeparator();
    CloseBtn = button("CloseBtn", QStringLiteral("Close Window"), "close-window");

    m_zoomGroup = new QActionGroup(this);
    for (QAction *zoom : {ZoomToFitBtn, ZoomTo100Btn, ZoomToPgBtn}) {
        zoom->setCheckable(true);
        m_zoomGroup->addAction(zoom);
    }
    ZoomToPgBtn->setChecked(true);

    QRPreview = new PageView(this);
    // The pressed zoom button and the view agree from the start.
    QRPreview->setZoom(PageView::Zoom::PageWidth);
    setCentralWidget(QRPreview);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setAccessibleName(QStringLiteral("Status"));
    statusBar()->setSizeGripEnabled(true);

    connect(ZoomToFitBtn, &QAction::triggered, this, &PreviewWindow::ZoomToFitBtnClick);
    connect(ZoomTo100Btn, &QAction::triggered, this, &PreviewWindow::ZoomTo100BtnClick);
    connect(ZoomToPgBtn, &QAction::triggered, this, &PreviewWindow::ZoomToPgBtnClick);
    connect(FirstBtn, &QAction::triggered, this, &PreviewWindow::FirstBtnClick);
    connect(PreviousBtn, &QAction::triggered, this, &PreviewWindow::PreviousBtnClick);
    connect(NextBtn, &QAction::triggered, this, &PreviewWindow::NextBtnClick);
    connect(LastBtn, &QAction::triggered, this, &PreviewWindow::LastBtnClick);
    connect(PrinterSetupBtn, &QAction::triggered, this, &PreviewWindow::printerSetupRequested);
    connect(PrintBtn, &QAction::triggered, this, &PreviewWindow::PrintBtnClick);
    connect(CloseBtn, &QAction::triggered, this, &PreviewWindow::CloseBtnClick);

    resize(576, 286);
    if (const QScreen *shown = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        move(frame.topLeft());
    }
    showPages(PreviewPages::attached(1));
    setWindowTitle(QStringLiteral("Preview - Page 1 of 1"));
}

void PreviewWindow::attach(std::shared_ptr<const PrintReport> report, const QString &previewCaption)
{
    m_previewCaption = previewCaption;
    QRPreview->setReport(std::move(report));
    showPages(PreviewPages::attached(QRPreview->pageCount()));
}

void PreviewWindow::showReport(std::shared_ptr<const PrintReport> report, const QString &previewCaption)
{
    attach(std::move(report), previewCaption);
    showMaximized();
    raise();
    activateWindow();
    QRPreview->setFocus();
}

void PreviewWindow::ZoomToFitBtnClick()
{
    ZoomToFitBtn->setChecked(true);
    QRPreview->setZoom(PageView::Zoom::WholePage);
}

void PreviewWindow::ZoomTo100BtnClick()
{
    ZoomTo100Btn->setChecked(true);
    QRPreview->setZoom(PageView::Zoom::Actual);
}

void PreviewWindow::ZoomToPgBtnClick()
{
    ZoomToPgBtn->setChecked(true);
    QRPreview->setZoom(PageView::Zoom::PageWidth);
}

void PreviewWindow::FirstBtnClick()
{
    showPages(m_pages.firstPage());
}

void PreviewWindow::PreviousBtnClick()
{
    showPages(m_pages.previousPage());
}

void PreviewWindow::NextBtnClick()
{
    showPages(m_pages.nextPage());
}

void PreviewWindow::LastBtnClick()
{
    showPages(m_pages.lastPage());
}

void PreviewWindow::PrintBtnClick()
{
    hide();
    emit printRequested();
}

void PreviewWindow::CloseBtnClick()
{
    hide();
}

void PreviewWindow::keyPressEvent(QKeyEvent *event)
{
    switch (PreviewKeyAction(event->key(), event->modifiers(), event->text())) {
    case PreviewKey::Close:
        CloseBtnClick();
        break;
    case PreviewKey::Print:
        PrintBtnClick();
        break;
    case PreviewKey::None:
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PreviewWindow::showPages(const PreviewPages &pages)
{
    m_pages = pages;
    QRPreview->setPage(pages.page);
    FirstBtn->setEnabled(pages.first);
    PreviousBtn->setEnabled(pages.previous);
    NextBtn->setEnabled(pages.next);
    LastBtn->setEnabled(pages.last);
    const QString caption = PreviewPageCaption(m_previewCaption, pages.page, pages.count);
    setWindowTitle(caption);
    if (const PrintReport *report = QRPreview->report())
        QRPreview->setAccessibleDescription(
            (QStringList(caption) + report->pageText(pages.page - 1)).join(u'\n'));
    else
        QRPreview->setAccessibleDescription(caption);
}
