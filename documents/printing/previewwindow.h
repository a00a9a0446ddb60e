// The print preview window TPreviewForm: one prepared page at a time, with zoom, page buttons,
// printer setup, print and close.
#pragma once

#include <QMainWindow>
#include <memory>

#include "documents/printing/previewrules.h"

class PageView;
class PrintReport;
class QAction;
class QActionGroup;
class QKeyEvent;
class QToolBar;

class PreviewWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit PreviewWindow(QWidget *parent = nullptr);

    // Attaches newly prepared pages: page 1 shown, the page buttons reset, the caption
    // `previewCaption` + "  -  Page 1 of " + N. Zoom stays as it was.
    void attach(std::shared_ptr<const PrintReport> report, const QString &previewCaption);
    // attach(), then shows the window maximised and brings it forward.
    void showReport(std::shared_ptr<const PrintReport> report, const QString &previewCaption);

    const PreviewPages &pages() const { return m_pages; }
    QString previewCaption() const { return m_previewCaption; }

    // The toolbar's commands. A page button that is disabled does nothing.
    void zoomToFit();
    void zoomTo100();
    void zoomToPageWidth();
    void showFirstPage();
    void showPreviousPage();
    void showNextPage();
    void showLastPage();
    // Ctrl++ and Ctrl+-: the next zoom step in or out; no zoom button stays pressed.
    void zoomIn();
    void zoomOut();
    // Hides the window, then asks for the print.
    void requestPrint();
    void closePreview();

signals:
    // The Print button or a print key: the window is already hidden.
    void printRequested();
    void printerSetupRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPages(const PreviewPages &pages);
    void zoomByStep(bool zoomIn);

    // The toolbar and its buttons; their object names are the program's names for them.
    QToolBar *m_toolBar = nullptr;
    QAction *m_zoomToFit = nullptr;
    QAction *m_zoomTo100 = nullptr;
    QAction *m_zoomToPageWidth = nullptr;
    QAction *m_firstPage = nullptr;
    QAction *m_previousPage = nullptr;
    QAction *m_nextPage = nullptr;
    QAction *m_lastPage = nullptr;
    QAction *m_printerSetup = nullptr;
    QAction *m_print = nullptr;
    QAction *m_close = nullptr;
    PageView *m_pageView = nullptr;
    QActionGroup *m_zoomGroup = nullptr;
    PreviewPages m_pages;
    QString m_previewCaption = QStringLiteral("Preview");
};
