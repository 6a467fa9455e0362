#pragma once

#include <QString>
#include <QUrl>

namespace tamo {

/// What surrounds the player: the title over it, the address it was reached by, and the user's browser.
class HostPage {
public:
    virtual ~HostPage() = default;

    virtual void setTitle(const QString& title) = 0;

    /// The part of the player's address after "#".
    virtual QString fragment() const = 0;
    virtual void setFragment(const QString& fragment) = 0;

    /// Opens an address in a new browser window, or a file in its default application. False where nothing
    /// could open it.
    virtual bool open(const QUrl& address) = 0;

    virtual bool canReload() const = 0;
    /// Starts the player anew; does nothing where that is not possible.
    virtual void reload() = 0;
};

} // namespace tamo
