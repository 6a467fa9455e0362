#pragma once

#include <QStringList>

#include <memory>

namespace tamo {

struct Beans;
struct Views;

/// Makes the player's window for the project that the application is asked to open.
class ApplicationController {
public:
    explicit ApplicationController(Beans& beans);
    ~ApplicationController();

    /// Only the first path counts. A null one gives a window without a project, and none at all no window.
    void applicationInvokeHandler(const QStringList& args);

    /// Null until there is a window.
    Views* views() const { return m_views.get(); }

private:
    Beans& m_beans;
    std::unique_ptr<Views> m_views;
};

} // namespace tamo
