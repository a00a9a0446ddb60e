// The preview window's rules without the window: page buttons and keys.
#include "documents/printing/previewrules.h"

#include <algorithm>
#include <array>

// A count below one still makes one page, so a report with no pages shows page 1 of 1 with every
// button disabled. Next and Last share one condition because from page 1 both lead forward or
// neither does.
PreviewPages PreviewPages::attached(int count)
{
    PreviewPages pages;
    pages.count = std::max(count, 1);
    pages.next = pages.count >= 2;
    pages.last = pages.next;
    return pages;
}

PreviewPages PreviewPages::firstPage() const
{
    // First is enabled only away from page 1, so when it is disabled the state comes back
    // unchanged.
    if (!first)
        return *this;
    PreviewPages pages = *this;
    pages.page = 1;
    pages.first = false;
    pages.previous = false;
    // The forward buttons come back on unless page 1 is the only page. For example, from page 3 of
    // 3, Next and Last turn on again.
    if (pages.page < count) {
        pages.next = true;
        pages.last = true;
    }
    return pages;
}

PreviewPages PreviewPages::previousPage() const
{
    if (!previous)
        return *this;
    PreviewPages pages = *this;
    // The page is clamped at 1. First and Previous stay enabled only while the new page is above
    // 1, so from page 2 both turn off. Next and Last turn on, since at least one page now lies
    // ahead.
    pages.page = std::max(page - 1, 1);
    pages.first = pages.page > 1;
    pages.previous = pages.first;
    pages.next = true;
    pages.last = true;
    return pages;
}

PreviewPages PreviewPages::nextPage() const
{
    if (!next)
        return *this;
    PreviewPages pages = *this;
    // Going from page 2 of 3 lands on page 3, which equals count, so Next and Last turn off. Below
    // count they keep the state they had.
    pages.page = std::min(page + 1, count);
    pages.first = true;
    pages.previous = true;
    if (pages.page == count) {
        pages.next = false;
        pages.last = false;
    }
    return pages;
}

PreviewPages PreviewPages::lastPage() const
{
    if (!last)
        return *this;
    PreviewPages pages = *this;
    pages.page = count;
    pages.first = true;
    pages.previous = true;
    pages.next = false;
    pages.last = false;
    return pages;
}

PreviewKey PreviewKeyAction(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Alt and Meta are checked before any character, so Alt+P does nothing even when the platform
    // sends its "P".
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return PreviewKey::None;
    // The typed character is checked first, so a Ctrl combination that arrives as its control
    // character is caught here, whatever key code comes with it.
    if (text.size() == 1) {
        switch (text.at(0).unicode()) {
        case 13: // Enter
        case 24: // Ctrl+X
        case 27: // Esc
            return PreviewKey::Close;
        case 16: // Ctrl+P
        case u'P':
        case u'p':
            return PreviewKey::Print;
        default:
            break;
        }
    }
    // This is the key-code fallback for Ctrl combinations that came without a character. Any other
    // Ctrl key does nothing, so Ctrl+Home does not page.
    if (modifiers & Qt::ControlModifier) {
        if (key == Qt::Key_Plus || key == Qt::Key_Equal)
            return PreviewKey::ZoomIn;
        if (key == Qt::Key_Minus)
            return PreviewKey::ZoomOut;
        if (key == Qt::Key_X)
            return PreviewKey::Close;
        if (key == Qt::Key_P)
            return PreviewKey::Print;
        return PreviewKey::None;
    }
    // With Shift held, Home, PgUp, PgDn and End are not paging keys and fall through to None.
    if (!(modifiers & Qt::ShiftModifier)) {
        switch (key) {
        case Qt::Key_Home:
            return PreviewKey::FirstPage;
        case Qt::Key_PageUp:
            return PreviewKey::PreviousPage;
        case Qt::Key_PageDown:
            return PreviewKey::NextPage;
        case Qt::Key_End:
            return PreviewKey::LastPage;
        default:
            break;
        }
    }
    // Keys that some platforms send without their character.
    if (text.isEmpty()) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
            return PreviewKey::Close;
    }
    return PreviewKey::None;
}

double PreviewZoomStep(double scale, bool zoomIn)
{
    // The steps are in ascending order: zooming in scans up for the first step above, and zooming
    // out scans down from the top for the first step below.
    static constexpr std::array<double, 9> kSteps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
    // A scale a hair off a step (page width on a screen that happens to fit it) counts as that step.
    constexpr double kSlack = 1.001;
    if (zoomIn) {
        // For example, scale 1.0005 becomes 1.0015 after the slack, so the first step above is
        // 1.25 rather than 1.0. From any scale at 4 or above, the result is 4.0.
        const auto above = std::find_if(kSteps.begin(), kSteps.end(),
                                        [scale](double step) { return step > scale * kSlack; });
        return above != kSteps.end() ? *above : kSteps.back();
    }
    // For example, scale 0.9995 becomes about 0.9985 after the slack, so the first step below is
    // 0.75, not 1.0. Below 0.25 the result is 0.25.
    const auto below =
        std::find_if(kSteps.rbegin(), kSteps.rend(), [scale](double step) { return step < scale / kSlack; });
    return below != kSteps.rend() ? *below : kSteps.front();
}
