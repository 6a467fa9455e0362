#pragma once

#include "core/EventBus.h"

#include <QStringView>

namespace tamo {

class CommonStructureElement;

/// The kind of a response. Tiles, crumbs, rows of a group list and all other responses have none.
enum class ButtonEventType { NONE, NEXT_STEP, NEXT_SECTION, SKIP_TO, RETURN_TO, CONTINUE };

constexpr QStringView toText(ButtonEventType type)
{
    switch (type) {
    case ButtonEventType::NEXT_STEP:
        return u"Next step:";
    case ButtonEventType::NEXT_SECTION:
        return u"Next Section:";
    case ButtonEventType::SKIP_TO:
        return u"Skip to:";
    case ButtonEventType::RETURN_TO:
        return u"Return to:";
    case ButtonEventType::CONTINUE:
        return u"Continue:";
    case ButtonEventType::NONE:
        break;
    }
    return u"";
}

/// The user's requests to go somewhere in the guide.
namespace ResponsePMEvent {

struct Response {
    /// The target, if there is one.
    CommonStructureElement* element = nullptr;
    ButtonEventType typeButton = ButtonEventType::NONE;
};

/// A go response or a tile of a choose zone; the target is a step or a content zone.
inline constexpr Notice<Response> GOON_ITEM_CLICK{"ResponsePMEventGoOnItemClick"};
/// A random go response; the target is the choose zone, to draw from all of its choices.
inline constexpr Notice<Response> GOON_RANDOM_CLICK{"ResponsePMEventGoOnRandomClick"};
/// The content zone that was drawn. The step being left is still the current one.
inline constexpr Notice<Response> GOON_RANDOM_SELECTED{"ResponsePMEventGoOnRandomSelected"};
/// A more response or a tile of a help zone.
inline constexpr Notice<Response> MORE_ITEM_CLICK{"ResponsePMEventMoreItemClick"};
/// A crumb of the breadcrumb trail.
inline constexpr Notice<Response> BC_ITEM{"ResponsePMEventBcItem"};
/// The choices of a group response open on the media pane, and close again.
inline constexpr Notice<Response> GOON_SHOW_RESPONSES{"ResponsePMEventGoOnShowResponses"};
inline constexpr Notice<Response> GOON_HIDE_RESPONSES{"ResponsePMEventGoOnHideResponses"};

} // namespace ResponsePMEvent

} // namespace tamo
