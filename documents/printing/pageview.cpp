// The preview's page view: one page of a laid-out report at a zoom, drawn when it is shown.
#include "documents/printing/pageview.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "documents/printing/previewrules.h"
#include "documents/printing/printreport.h"

using namespace PrintGeometry;

namespace {

// The grey around the paper, in pixels.
constexpr int kGap = 12;

} // namespace

// The report's page size is in millimetres; dividing by 25.4 gives inches. Without a report, the
// default page geometry still gives the blank paper a size.
QSizeF PageView::paperInches() const
{
    return (m_report ? m_report->pageSize() : QSizeF(kPageWidth, kPageHeight)) / 25.4;
}

PageView::PageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("QRPreview"));
    setAccessibleName(QStringLiteral("Page"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

// A new report may have another page size, so the scroll ranges are recomputed before scrolling
// back to the top left of page 1.
void PageView::setReport(std::shared_ptr<const PrintReport> report)
{
    m_report = std::move(report);
    m_page = 1;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

int PageView::pageCount() const
{
    // Even with no report, one page counts, so the blank paper is shown.
    return m_report ? m_report->pageCount() : 1;
}

void PageView::setPage(int page)
{
    // page is 1-based and clamped, so 0 becomes 1 and a page past the end becomes the last.
    m_page = std::clamp(page, 1, pageCount());
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PageView::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    updateScrollBars();
    viewport()->update();
}

void PageView::setScale(double scale)
{
    // Clamped to 0.1 to 10 times actual size, and the view is switched to Scaled so the value
    // takes effect.
    m_scale = std::clamp(scale, 0.1, 10.0);
    setZoom(Zoom::Scaled);
}

double PageView::scale() const
{
    // Relative to actual size: Actual gives 1.0, and Scaled gives m_scale.
    return pixelsPerInch() / logicalDpiX();
}

double PageView::pixelsPerInch() const
{
    const QSize area = viewport()->size();
    const QSizeF paper = paperInches();
    // For example, an 840-pixel-wide view and paper 8.27 inches wide give (840 - 24) / 8.27, about
    // 98.7 pixels per inch. The floor of 1 keeps the value positive in a tiny view.
    const double byWidth = std::max(1.0, (area.width() - 2.0 * kGap) / paper.width());
    switch (m_zoom) {
    case Zoom::WholePage:
        // Whole page takes the smaller of the width fit and the height fit, so the full sheet
        // shows without scrolling.
        return std::min(byWidth, std::max(1.0, (area.height() - 2.0 * kGap) / paper.height()));
    case Zoom::Actual:
        return logicalDpiX();
    case Zoom::Scaled:
        return logicalDpiX() * m_scale;
    case Zoom::PageWidth:
        break;
    }
    return byWidth;
}

QRectF PageView::pageRect() const
{
    const double ppi = pixelsPerInch();
    const QSizeF size = paperInches() * ppi;
    const QSize area = viewport()->size();
    // Centred while it is smaller than the view, scrolled otherwise.
    const double left = size.width() + 2 * kGap <= area.width() ? (area.width() - size.width()) / 2
                                                                : kGap - horizontalScrollBar()->value();
    const double top = size.height() + 2 * kGap <= area.height() ? (area.height() - size.height()) / 2
                                                                 : kGap - verticalScrollBar()->value();
    return QRectF(QPointF(left, top), size);
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    // Keys that PreviewKeyAction recognises are ignored so they pass to the parent. All other keys
    // get the scroll area's own scrolling.
    if (PreviewKeyAction(event->key(), event->modifiers(), event->text()) != PreviewKey::None) {
        event->ignore();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    const QRectF paper = pageRect();
    // The shadow is drawn first, 3 pixels down and right, and the paper is drawn over it.
    painter.fillRect(paper.translated(3, 3), palette().color(QPalette::Shadow));
    painter.fillRect(paper, Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(paper);
    if (!m_report)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Clipping to the paper keeps report content from drawing over the grey surround.
    painter.setClipRect(paper.intersected(QRectF(event->rect())));
    // The report draws in dots. Order matters: translate to the paper in pixels, then scale, then
    // shift by the margin, which is already in dots.
    const double scale = pixelsPerInch() / kDotsPerInch;
    painter.translate(paper.topLeft());
    painter.scale(scale, scale);
    painter.translate(Dots(kMargin), Dots(kMargin));
    // m_page is 1-based, and drawPage takes a 0-based index.
    m_report->drawPage(painter, m_page - 1);
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// pageRect reads the scroll bar values on every paint, so a repaint is enough and the viewport
// contents are not shifted.
void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void PageView::updateScrollBars()
{
    const double ppi = pixelsPerInch();
    const QSize area = viewport()->size();
    const QSizeF paper = paperInches();
    // Content size is the paper in pixels plus the gap on each side. A range of 0 when it fits
    // matches the centring in pageRect.
    const int width = static_cast<int>(paper.width() * ppi) + 2 * kGap;
    const int height = static_cast<int>(paper.height() * ppi) + 2 * kGap;
    horizontalScrollBar()->setRange(0, std::max(0, width - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setRange(0, std::max(0, height - area.height()));
    verticalScrollBar()->setPageStep(area.height());
}
