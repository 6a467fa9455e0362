#include "app/ApplicationController.h"

#include "app/Beans.h"
#include "app/Views.h"

namespace tamo {

ApplicationController::ApplicationController(Beans& beans)
    : m_beans(beans)
{
}

ApplicationController::~ApplicationController()
{
    // What has been released may borrow from the views and the beans.
    m_beans.platform.scheduler.destroyReleased();
}

void ApplicationController::applicationInvokeHandler(const QStringList& args)
{
    if (args.isEmpty())
        return;
    if (!args.first().isNull())
        m_beans.playerWindowController.setFilePathToOpen(args.first());

    Q_ASSERT_X(!m_views, "ApplicationController", "The player has one window");
    m_views = std::make_unique<Views>(m_beans);
    m_views->playerWindow.addedToScreen();
}

} // namespace tamo
