/*
 * Builds a picture's address from the enum entry's own name, so renaming an entry calls for
 * renaming its file.
 */
#include "views/controls/EmbeddedImages.h"

#include "core/Assign.h"

#include <QMetaEnum>

using namespace Qt::StringLiterals;

namespace tamo {

QUrl EmbeddedImages::image(Key key) const
{
    QString name = QLatin1StringView(QMetaEnum::fromType<Key>().valueToKey(key));
    // Relies on the order of the enum: goEnd gives "goEndHe.svg" in Hebrew mode, and entries
    // placed after goReturn need a file per language.
    if (key >= goReturn)
        name += m_hebrewMode ? "He"_L1 : "En"_L1;
    return QUrl("qrc:/pictures/"_L1 + name + ".svg"_L1);
}

QUrl EmbeddedImages::image(const QString& key) const
{
    bool exists = false;
    const int value = QMetaEnum::fromType<Key>().keyToValue(key.toLatin1().constData(), &exists);
    return exists ? image(static_cast<Key>(value)) : QUrl();
}

void EmbeddedImages::setHebrewMode(bool hebrewMode)
{
    if (assign(m_hebrewMode, hebrewMode))
        emit hebrewModeChanged();
}

} // namespace tamo
