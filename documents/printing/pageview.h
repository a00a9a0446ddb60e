// The preview's page view: one page of a laid-out report at a zoom, drawn when it is shown, in a
// scrolling area.
#pragma once

#include <QAbstractScrollArea>
#include <memory>

class PrintReport;

class PageView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Scaled: the page at scale() of its printed size.
    enum class Zoom { WholePage, Actual, PageWidth, Scaled };

    explicit PageView(QWidget *parent = nullptr);

    // The pages to show; page 1 is shown. Null shows an empty page.
    void setReport(std::shared_ptr<const PrintReport> report);
    const PrintReport *report() const { return m_report.get(); }
    int pageCount() const;

    // 1-based; clamped to the pages there are.
    void setPage(int page);
    int page() const { return m_page; }

    void setZoom(Zoom zoom);
    Zoom zoom() const { return m_zoom; }
    // Shows the page at `scale` of its printed size (1 is 100 %).
    void setScale(double scale);
    // The share of its printed size the page is shown at, whatever the zoom.
    double scale() const;
    // Screen pixels per inch of paper at the current zoom and size.
    double pixelsPerInch() const;
    // Where the page is drawn, in viewport coordinates.
    QRectF pageRect() const;

protected:
    // The preview's own keys (paging, zoom, close, print) go to the window rather than scroll.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBars();
    // The report's paper, Letter while there is none.
    QSizeF paperInches() const;

    std::shared_ptr<const PrintReport> m_report;
    int m_page = 1;
    Zoom m_zoom = Zoom::PageWidth;
    double m_scale = 1;
};
