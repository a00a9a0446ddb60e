// The function-key memories: the bar of "Program Function Key" and the twelve memory buttons, the
// memory keys of the two timecode fields, their arming, store and recall, and the texts that show
// them.
#pragma once

#include <QObject>
#include <array>
#include <optional>

#include "window/memories.h"

class CalcSession;
class EntryRow;
class MiniCalc;
class QAction;
class QLineEdit;
class QToolButton;
class SettingsModel;
class StatusLine;

class MemoriesFeature final : public QObject {
    Q_OBJECT
public:
    // The function-key bar's commands and their buttons.
    struct Keys {
        QAction *programKey = nullptr;
        std::array<QAction *, kMemoryCount> memories{};
        QToolButton *programButton = nullptr;
        std::array<QToolButton *, kMemoryCount> memoryButtons{};
    };

    // `held` is the hidden field that clipboard texts and memories pass through.
    MemoriesFeature(CalcSession &session, EntryRow &entry, QLineEdit &held, MiniCalc &miniCalc,
                    SettingsModel &settings, StatusLine &status, const Keys &keys, QObject *parent);

    // The memories as the store holds them (the first activation).
    void load();
    // "Program Function Key" comes up: the next memory key recalls.
    void disarm();
    // A log value dropped on memory button n: it is stored there.
    void storeDropped(int n, const QString &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where a memory key stores from and recalls into.
    enum class Source { None, First, Second, MiniCalc };
    Source source() const;
    QLineEdit *sourceField(Source source) const;

    void onProgramFunctionKey();
    void onFunctionKey(int n, bool shift);
    // Stores into or recalls from memory n; a dropped value is always stored.
    void functionKey(int n, const std::optional<QString> &dropped = std::nullopt);
    void showMemory(int n);
    void showMemoryHints();
    void showArming();

    CalcSession &m_session;
    EntryRow &m_entry;
    QLineEdit &m_held;
    MiniCalc &m_miniCalc;
    SettingsModel &m_settings;
    StatusLine &m_status;
    Keys m_keys;
    FunctionMemories m_memories;
    Source m_source = Source::None; // the timecode field the user worked in last
};
