// The search of a log: whether a cell matches the text sought, and the walk from cell to cell, row by
// row from the top and column 0 to 6 within a row, that Find Next takes one step at a time.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>

#include "engine/logrow.h"

// What is sought: the text and the two boxes of the find window.
struct FindQuery {
    QString text;
    // "Match whole word only": the whole cell must be the text.
    bool wholeWord = false;
    // "Match case": without it the letters a to z match their capitals (and no other letters do).
    bool matchCase = false;
};

// Whether one cell matches: unless matchCase, both texts have a..z raised to A..Z; then with
// wholeWord the two texts must be equal, else the text must occur somewhere in the cell. An empty
// text occurs nowhere, and equals only an empty cell.
bool MatchCell(QStringView cell, const FindQuery &query);

// The find position (the next cell to test) and its walk.
class FindWalk {
public:
    // What one Find Next came to.
    enum class Outcome {
        Found,      // a matching cell: foundRow(), foundColumn()
        EndReached, // the walk has just passed the last row: "not found" is reported
        Exhausted,  // the walk had passed the end already: nothing is tested or reported
    };

    using CellText = std::function<QString(std::int64_t row, int column)>;

    // Back to the first cell (row 0, column 0).
    void reset();
    // Tests cells from the position until one matches or the last row has been passed. After a match
    // the position is the cell to the right of it, so the next step goes on from there.
    Outcome next(std::int64_t rowCount, const CellText &cellAt, const FindQuery &query);

    std::int64_t row() const { return m_row; }
    int column() const { return m_column; }
    bool found() const { return m_found; }
    std::int64_t foundRow() const { return m_row; }
    int foundColumn() const { return m_column - 1; }

private:
    std::int64_t m_row = 0;
    int m_column = 0;
    bool m_found = false;
};
