#pragma once

#include <QObject>

namespace tamo {

/// The debugging console.
class DebugConsole {
public:
    virtual ~DebugConsole() = default;

    /// Names the object to inspect.
    virtual void attach(const QObject& subject) = 0;
};

/// A console that is the trace itself. It opens no port.
class TracedDebugConsole final : public DebugConsole {
public:
    void attach(const QObject& subject) override;
};

} // namespace tamo
