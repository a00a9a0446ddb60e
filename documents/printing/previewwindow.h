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

    void ZoomToFitBtnClick();
    void ZoomTo100BtnClick();
    void ZoomToPgBtnClick();
    void FirstBtnClick();
    void PreviousBtnClick();
    void NextBtnClick();
    void LastBtnClick();
    // Hides the window, then asks for the print.
    void PrintBtnClick();
    void CloseBtnClick();

    // The toolbar's buttons, by their names in the program; each has its toolbar button.
    QToolBar *ToolBar1 = nullptr;
    QAction *ZoomToFitBtn = nullptr;
    QAction *ZoomTo100Btn = nullptr;
    QAction *ZoomToPgBtn = nullptr;
    QAction *FirstBtn = nullptr;
    QAction *PreviousBtn = nullptr;
    QAction *NextBtn = nullptr;
    QAction *LastBtn = nullptr;
    QAction *PrinterSetupBtn = nullptr;
    QAction *PrintBtn = nullptr;
    QAction *CloseBtn = nullptr;
    PageView *QRPreview = nullptr;

signals:
    // The Print button or a print key: the window is already hidden.
    void printRequested();
    void printerSetupRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPages(const PreviewPages &pages);

    QActionGroup *m_zoomGroup = nullptr;
    PreviewPages m_pages;
    QString m_previewCaption = QStringLiteral("Preview");
};
