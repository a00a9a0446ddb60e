// The manual's colours in the help window: taken from the desktop's palette, so that a dark desktop
// shows dark pages with light text, as it shows every other window.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// The colours of the manual's parts. Each text colour stands out from the background it is read on.
struct ManualColours {
    QColor text;
    QColor page;
    QColor heading;
    QColor subheading;
    QColor link;
    QColor quiet;          // captions and lead paragraphs
    QColor code;           // background of keys and examples
    QColor rule;           // table borders
    QColor tableHead;      // background of table headings
    QColor navigation;     // background of the line of links at the top of a page
    QColor navigationText; // its text
    QColor note;           // background of a note
    QColor noteRule;       // a note's border
};

ManualColours ManualColoursFor(const QPalette &palette);

// Style rules that give the manual these colours. They come after the manual's own style sheet and so
// take the place of its colours, which were made for a light page in a web browser.
QString ManualColourRules(const ManualColours &colours);
