// The main window's stored height and the height it is shown at.
#include "settings/mainheight.h"

#include <QSettings>
#include <algorithm>

namespace {

const QString kPosition = QStringLiteral("Postion"); // the stored section name, spelt as it always was
const QString kMainHeight = QStringLiteral("MainHeight");

} // namespace

std::optional<int> ReadMainHeight(QSettings &store)
{
    store.beginGroup(kPosition);
    const QVariant value = store.value(kMainHeight);
    store.endGroup();
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString().trimmed();
    const qsizetype start = (text.startsWith(u'-') || text.startsWith(u'+')) ? 1 : 0;
    if (text.size() == start ||
        !std::all_of(text.cbegin() + start, text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qlonglong height = text.toLongLong(&ok);
    if (!ok) // more digits than any integer: taller than any display
        return text.startsWith(u'-') ? 0 : kTallestMainHeight;
    return static_cast<int>(std::clamp<qlonglong>(height, 0, kTallestMainHeight));
}

void WriteMainHeight(QSettings &store, int height)
{
    store.beginGroup(kPosition);
    store.setValue(kMainHeight, QString::number(height));
    store.endGroup();
}

int ShownMainHeight(std::optional<int> stored, int natural, int highest)
{
    return std::clamp(stored.value_or(natural), natural, std::max(natural, highest));
}
