// The preview window's rules without the window: which page buttons are enabled as the user pages,
// and what a key press in the window does.
#pragma once

#include <QString>
#include <Qt>

// The page shown, the pages there are, and the enabled state of First, Previous, Next and Last.
struct PreviewPages {
    int page = 1;
    int count = 1;
    bool first = false;
    bool previous = false;
    bool next = false;
    bool last = false;
    friend bool operator==(const PreviewPages &, const PreviewPages &) = default;

    // New pages attached (or another page made available while they are prepared): page 1 shown,
    // First and Previous disabled, Next and Last enabled when there are two pages or more.
    static PreviewPages attached(int count);

    // The four buttons. A button that is disabled does nothing.
    PreviewPages firstPage() const;
    PreviewPages previousPage() const;
    PreviewPages nextPage() const;
    PreviewPages lastPage() const;
};

enum class PreviewKey { None, Close, Print, FirstPage, PreviousPage, NextPage, LastPage, ZoomIn, ZoomOut };

// What a key does in the preview window, by the character it types: Enter, Ctrl+X and Esc close it;
// Ctrl+P, "P" and "p" print. A Ctrl combination that the platform sends without its control
// character counts by its key. Home, PgUp, PgDn and End page as the page buttons do; Ctrl++ (or
// Ctrl+=, the same key unshifted) and Ctrl+- zoom in and out by a step. Anything else, Alt
// combinations too, does nothing.
PreviewKey PreviewKeyAction(int key, Qt::KeyboardModifiers modifiers, const QString &text);

// The zoom steps of Ctrl++ and Ctrl+-, as a share of the page's printed size: the next step above
// `scale` (zoomIn) or below it, and the largest or smallest step beyond the ends.
double PreviewZoomStep(double scale, bool zoomIn);
