// Lines of a stream, read in blocks, with a bound on what one line may hold.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class LineInput {
public:
    enum class Status {
        Line,    // a line, without its line feed
        TooLong, // a line longer than the bound; skipped without being held
        End,     // nothing more (check failed() for a read error)
    };

    // A line holds at most `maxLength` bytes, not counting its line end (LF or CR LF).
    LineInput(std::FILE *stream, std::size_t maxLength);

    // The next line; `line` stays valid until the next call.
    Status next(std::string_view &line);

    // Whether reading stopped on an error rather than at the end; error() is its errno.
    bool failed() const { return m_error != 0; }
    int error() const { return m_error; }

private:
    bool fill();

    std::FILE *m_stream;
    std::size_t m_maxLength;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;
    int m_error = 0;
    std::string m_line; // a line that spans two blocks
};
