// The function-key memories and their arming.
#include "window/memories.h"

#include <algorithm>

namespace {

// Maps the 1-based memory number to an array index, clamping out-of-range numbers: 0 or less reads
// slot 0 and 13 or more reads slot 11, so no number indexes past the array.
std::size_t Slot(int n)
{
    return static_cast<std::size_t>(std::clamp(n, 1, kMemoryCount) - 1);
}

} // namespace

FunctionMemories::FunctionMemories()
{
    // Each memory holds a zero timecode until load or store replaces it.
    m_memories.fill(QStringLiteral("00:00:00:00"));
}

const QString &FunctionMemories::memory(int n) const
{
    return m_memories[Slot(n)];
}

void FunctionMemories::load(const Texts &texts)
{
    for (std::size_t i = 0; i < m_memories.size(); ++i)
        m_memories[i] = texts[i].left(kMemoryLength);
}

void FunctionMemories::store(int n, const QString &text)
{
    m_memories[Slot(n)] = text.left(kMemoryLength);
}

void FunctionMemories::clickProgramKey()
{
    // A click that arms also sets the key down, and a click that disarms lifts it, so the two
    // flags agree after any click.
    m_armed = !m_armed;
    m_down = m_armed;
}

void FunctionMemories::finishKey()
{
    // Clearing both flags lets a store made through Shift also end any arming left from a click.
    m_down = false;
    m_armed = false;
}

QString WithSeparators(const QString &text, bool dropFrame)
{
    if (text.size() < 11)
        return text;
    // Characters past the eleventh are dropped; for example, "01:00:00:00x" with drop frame
    // becomes "01;00;00;00".
    QString out = text.left(11);
    const QChar separator = dropFrame ? u';' : u':';
    // Positions 2, 5 and 8 are the separator places of the "HH:MM:SS:FF" form.
    for (int i : {2, 5, 8})
        out[i] = separator;
    return out;
}

QString MemoryShown(const QString &memory, bool dropFrame)
{
    return dropFrame ? WithSeparators(memory, true) : memory;
}

QString MemoryStatusText(int n, const QString &memory, bool dropFrame)
{
    return QStringLiteral("F%1 = %2").arg(n).arg(MemoryShown(memory, dropFrame));
}

QString NothingToStoreText(int n, const QString &source)
{
    // A blank source gets the hint to select a field instead of being named.
    if (source.trimmed().isEmpty())
        return QStringLiteral("F%1 not stored: select a timecode field first").arg(n);
    return QStringLiteral("F%1 not stored: %2 is not a timecode").arg(n).arg(source);
}

QString NoTimecodeInMemoryText(int n)
{
    return QStringLiteral("F%1 holds no timecode: nothing recalled").arg(n);
}

QString ProgramKeyStatusText()
{
    return QStringLiteral("Program Function Key or Shift + Function Key");
}
