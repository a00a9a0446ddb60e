// Lines of a stream, read in blocks, with a bound on what one line may hold.
#include "cli/lineinput.h"

#include <cerrno>
#include <cstring>

LineInput::LineInput(std::FILE *stream, std::size_t maxLength)
    : m_stream(stream), m_maxLength(maxLength), m_buffer(std::size_t(1) << 16)
{
}

bool LineInput::fill()
{
    if (m_atEnd)
        return false;
    errno = 0;
    m_end = std::fread(m_buffer.data(), 1, m_buffer.size(), m_stream);
    m_pos = 0;
    if (m_end == 0) {
        m_atEnd = true;
        if (std::ferror(m_stream))
            m_error = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

LineInput::Status LineInput::next(std::string_view &line)
{
    // One byte more than the bound is held, so that a CR before the LF still fits.
    const std::size_t held = m_maxLength + 1;
    m_line.clear();
    bool tooLong = false;
    bool any = false;
    for (;;) {
        if (m_pos == m_end && !fill())
            break;
        any = true;
        const char *start = m_buffer.data() + m_pos;
        const auto *feed = static_cast<const char *>(std::memchr(start, '\n', m_end - m_pos));
        const std::size_t length = feed ? static_cast<std::size_t>(feed - start) : m_end - m_pos;
        m_pos += length + (feed ? 1 : 0);
        if (feed && m_line.empty() && !tooLong && length <= held) {
            // The whole line lies in the block: no copy.
            line = std::string_view(start, length);
            return length > m_maxLength && line.back() != '\r' ? Status::TooLong : Status::Line;
        }
        if (!tooLong) {
            if (m_line.size() + length > held) {
                tooLong = true;
                m_line.clear();
            } else {
                m_line.append(start, length);
            }
        }
        if (feed)
            break;
    }
    if (!any)
        return Status::End;
    line = m_line;
    if (tooLong || (m_line.size() > m_maxLength && m_line.back() != '\r'))
        return Status::TooLong;
    return Status::Line;
}
