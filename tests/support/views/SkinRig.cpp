/*
 * Puts a skin or a snippet of QML into a window of its own and hands back a driver for it. Both
 * public overloads build a component on the window's engine and meet in the private show(), which
 * sets the skin before the window appears.
 */
#include "support/views/SkinRig.h"

#include "views/controls/EmbeddedFonts.h"

namespace tamo {

SkinRig::SkinRig(ManualScheduler& scheduler, const Device& device)
    : m_scheduler(scheduler)
    , m_context(scheduler, device, images)
    , m_window(m_context)
{
    EmbeddedFonts::load();
    m_window.resize(1024, 768);
    m_window.setColor(0x5A9DBD);
}

ScreenDriver& SkinRig::show(const QUrl& skin, QObject& host)
{
    QQmlComponent component(&m_window.engine(), skin);
    return show(component, {{"host", QVariant::fromValue(&host)}});
}

ScreenDriver& SkinRig::show(const QByteArray& qml)
{
    QQmlComponent component(&m_window.engine());
    component.setData("import QtQuick; import Tamo.Controls; " + qml, QUrl("qrc:/Test.qml"));
    return show(component, {});
}

ScreenDriver& SkinRig::show(QQmlComponent& component, const QVariantMap& properties)
{
    m_window.setSkin(component, properties);
    m_window.show();
    // A second show() replaces the driver, so references from the first one dangle.
    return m_screen.emplace(m_window, m_scheduler,
                            m_context.hasTouch() ? ScreenDriver::Pointer::Finger
                                                 : ScreenDriver::Pointer::Mouse);
}

} // namespace tamo
