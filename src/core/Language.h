#pragma once

#include <QString>
#include <QStringView>

namespace tamo {

enum class Language { English, Hebrew };

/// A text that the user sees, in both languages. Each pair is a constant beside the code that shows it.
struct TextPair {
    QStringView english;
    QStringView hebrew;

    QString in(Language language) const
    {
        return (language == Language::Hebrew ? hebrew : english).toString();
    }
};

} // namespace tamo
