/*
 * Declares a menu popup that reports its result through three queries, to be read once it has
 * closed.
 */
#pragma once

#include "core/Language.h"
#include "views/dialogs/CommonPopup.h"

#include <optional>

namespace tamo {

/// The settings menu. Each entry closes it; the opener acts on the one that did.
class SettingsPopup : public tamo::CommonPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its opener makes it")
    Q_PROPERTY(QString resetCaption READ resetCaption CONSTANT)
    Q_PROPERTY(QString contactCaption READ contactCaption CONSTANT)
    Q_PROPERTY(QString aboutCaption READ aboutCaption CONSTANT)
    Q_PROPERTY(QString okCaption READ okCaption CONSTANT)

public:
    enum class Entry { Reset, Contact, About };
    Q_ENUM(Entry)

    explicit SettingsPopup(Language language);

    QString resetCaption() const;
    QString contactCaption() const;
    QString aboutCaption() const;
    QString okCaption() const;

    // The full name of the type lets Qt's meta-object system match the argument when QML calls
    // this.
    Q_INVOKABLE void choose(tamo::SettingsPopup::Entry entry);

    // While no entry has been chosen, all three queries are false, as an empty optional equals no
    // Entry.
    bool resetClicked() const { return m_clickedButton == Entry::Reset; }
    bool contactClicked() const { return m_clickedButton == Entry::Contact; }
    bool aboutClicked() const { return m_clickedButton == Entry::About; }

private:
    Language m_language;
    // Stays empty if the popup closes without choose().
    std::optional<Entry> m_clickedButton;
};

} // namespace tamo
