/*
 * Registers itself with playback as its maker of panels and, when asked, builds the stage object
 * for a form or a zone.
 */
#include "views/panels/PanelFactory.h"

#include "playback/PlaybackPM.h"
#include "views/panels/PreviewFormObject.h"
#include "views/panels/PreviewZoneObject.h"

namespace tamo {

PanelFactory::PanelFactory(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, MediaLibrary& library,
                           const SendContext& sendContext)
    : m_bus(bus)
    , m_scheduler(scheduler)
    , m_playback(playback)
    , m_library(library)
    , m_sendContext(sendContext)
{
    m_playback.setPanelMaker(this);
}

PanelFactory::~PanelFactory()
{
    // Playback was given a plain pointer to this factory, so it is withdrawn before the factory
    // goes. Playback must therefore outlive the factory.
    m_playback.setPanelMaker(nullptr);
}

std::unique_ptr<PreviewPanelObject> PanelFactory::makeFormPanel(OperatorFormVO& form)
{
    return std::make_unique<PreviewFormObject>(form, m_playback, m_bus, m_sendContext);
}

std::unique_ptr<PreviewPanelObject> PanelFactory::makeZonePanel(CommonZoneVO& zone)
{
    return std::make_unique<PreviewZoneObject>(zone, m_playback, m_bus, m_scheduler, m_library);
}

} // namespace tamo
