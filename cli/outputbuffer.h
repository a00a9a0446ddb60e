// The output of corvane-calc, gathered in one buffer that cells are written into in place.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

class OutputBuffer {
public:
    // Room for `bytes` more at the end; what is written there counts once commit() says where it ends.
    char *room(std::size_t bytes)
    {
        if (m_size + bytes > m_data.size())
            m_data.resize(std::max(2 * m_data.size(), m_size + bytes));
        return m_data.data() + m_size;
    }
    void commit(const char *end) { m_size = static_cast<std::size_t>(end - m_data.data()); }

    void append(std::string_view text)
    {
        char *at = room(text.size());
        std::memcpy(at, text.data(), text.size());
        commit(at + text.size());
    }

    std::string_view view() const { return {m_data.data(), m_size}; }
    std::size_t size() const { return m_size; }
    void clear() { m_size = 0; }

private:
    std::vector<char> m_data;
    std::size_t m_size = 0;
};
