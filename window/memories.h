// The twelve function-key memories, the arming of "Program Function Key", and the texts that show a
// memory.
#pragma once

#include <QString>
#include <array>

inline constexpr int kMemoryCount = 12;
// The longest text a memory keeps.
inline constexpr int kMemoryLength = 11;

class FunctionMemories {
public:
    using Texts = std::array<QString, kMemoryCount>;

    FunctionMemories();

    // Memory n (1..12).
    const QString &memory(int n) const;
    const Texts &all() const { return m_memories; }
    // The memories as the store holds them, each cut to its first 11 characters.
    void load(const Texts &texts);
    // Memory n takes the first 11 characters of `text`.
    void store(int n, const QString &text);

    // The arming. "Program Function Key" is down while the next memory key stores; the armed flag
    // says what the next click on it does (and its picture shows it).
    bool programKeyDown() const { return m_down; }
    bool armed() const { return m_armed; }
    // A click on "Program Function Key": idle becomes armed, armed becomes idle.
    void clickProgramKey();
    // Shift held with a memory key: that key stores, whatever the arming.
    void holdForShift() { m_down = true; }
    // After any memory key, button or drop: idle.
    void finishKey();

private:
    Texts m_memories;
    bool m_down = false;
    bool m_armed = false;
};

// A timecode text with ";" (drop frame) or ":" in its three separator places; a text shorter than a
// timecode is left as it is.
QString WithSeparators(const QString &text, bool dropFrame);
// A memory as its button shows it: in the drop-frame form while the drop-frame tab is active.
QString MemoryShown(const QString &memory, bool dropFrame);
// The status text over memory button n: "F3 = 01:00:00:00".
QString MemoryStatusText(int n, const QString &memory, bool dropFrame);
// The status text after a store that found no timecode to keep: the source's text (empty when there
// was none) is named.
QString NothingToStoreText(int n, const QString &source);
// The status text after a recall of a memory that holds no timecode.
QString NoTimecodeInMemoryText(int n);
// The status text over "Program Function Key".
QString ProgramKeyStatusText();
