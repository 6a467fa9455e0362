#pragma once

#include "support/views/ScreenDriver.h"
#include "views/controls/EmbeddedImages.h"
#include "views/controls/SkinContext.h"
#include "views/controls/SkinWindow.h"

#include <optional>

namespace tamo {

/// Shows one skin, or a few lines of QML, without the rest of the player. Declare it after the skin's host.
class SkinRig {
public:
    SkinRig(ManualScheduler& scheduler, const Device& device);

    ScreenDriver& show(const QUrl& skin, QObject& host);
    /// The text may use QtQuick and Tamo.Controls.
    ScreenDriver& show(const QByteArray& qml);

    EmbeddedImages images;

private:
    ScreenDriver& show(QQmlComponent& component, const QVariantMap& properties);

    ManualScheduler& m_scheduler;
    SkinContext m_context;
    SkinWindow m_window;
    std::optional<ScreenDriver> m_screen;
};

} // namespace tamo
