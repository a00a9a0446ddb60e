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

// The find position (the next cell to test) and its walk. Going past the end (or, going back, past
// the first cell) the walk goes on once from the other side; the next time it reports the end.
class FindWalk {
public:
    // What one Find Next came to.
    enum class Outcome {
        Found,      // a matching cell: foundRow(), foundColumn()
        EndReached, // no cell matches, or none since the walk went round: "not found" is reported
        Exhausted,  // the walk had reported the end already: nothing is tested or reported
    };

    using CellText = std::function<QString(std::int64_t row, int column)>;

    // Back to the first cell (row 0, column 0); the walk may go round once again.
    void reset();
    // Tests cells from the position until one matches or the end has been reached. After a match
    // the position is the cell to the right of it, so the next step goes on from there.
    Outcome next(std::int64_t rowCount, const CellText &cellAt, const FindQuery &query);
    // The same backwards, from the cell before the last match (or before the position), right to
    // left and up; after a match the position is again the cell to the right of it.
    Outcome previous(std::int64_t rowCount, const CellText &cellAt, const FindQuery &query);

    std::int64_t row() const { return m_row; }
    int column() const { return m_column; }
    bool found() const { return m_found; }
    // The last step went past one end and on from the other ("Search wrapped").
    bool wrapped() const { return m_wrappedNow; }
    std::int64_t foundRow() const { return m_lastFound / kLogColumns; }
    int foundColumn() const { return static_cast<int>(m_lastFound % kLogColumns); }

private:
    // Cells are counted row by row: cell p is (p / kLogColumns, p % kLogColumns).
    std::int64_t position() const { return m_row * kLogColumns + m_column; }
    Outcome foundAt(std::int64_t cell);
    Outcome endReached(std::int64_t rowCount);

    std::int64_t m_row = 0;
    int m_column = 0;
    bool m_found = false;
    // The last matching cell since the reset; -1 when none.
    std::int64_t m_lastFound = -1;
    bool m_hasWrapped = false;
    bool m_wrappedNow = false;
    bool m_exhausted = false;
};
