#include "views/wheel/ResponseVerification.h"

#include "model/TamoModel.h"
#include "model/structure/Zones.h"

namespace tamo {

namespace {

bool isSeen(const CommonStructureElement& element)
{
    return element.progressStatus() != ProgressStatusType::NOT_SEEN;
}

/// A response that starts or repeats something leads to what has been seen by its nature.
bool startsOver(ResponseRole role)
{
    return role == ResponseRole::Restart || role == ResponseRole::Start || role == ResponseRole::Continue;
}

} // namespace

bool isResponseVerified(const TamoModel& model, const CommonStructureElement* element, ResponseSide side,
                        std::optional<ResponseButtonType> buttonType, ResponseRole role)
{
    if (!element || buttonType == ResponseButtonType::Group)
        return false;
    if (side == ResponseSide::More)
        return isSeen(*element) && !startsOver(role);

    // A choice that answers a form question is marked as the answer given, whatever was seen of it.
    if (const auto* content = dynamic_cast<const ContentZoneVO*>(element)) {
        if (const ChooseZoneVO* zone = content->chooseZone(); zone && zone->isFormChoose())
            return zone->selectedContentId() == content->id();
    }
    return isSeen(*element) && role == ResponseRole::None && !model.quizMode();
}

} // namespace tamo
