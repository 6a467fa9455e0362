#pragma once

#include "playback/objects/PreviewPanelObject.h"

#include <memory>

namespace tamo {

class CommonZoneVO;
class OperatorFormVO;

/// How playback gets the panels, which the views implement.
class PanelMaker {
public:
    virtual ~PanelMaker() = default;

    virtual std::unique_ptr<PreviewPanelObject> makeFormPanel(OperatorFormVO& form) = 0;
    /// The zone has been given the period of the action that shows it.
    virtual std::unique_ptr<PreviewPanelObject> makeZonePanel(CommonZoneVO& zone) = 0;
};

} // namespace tamo
