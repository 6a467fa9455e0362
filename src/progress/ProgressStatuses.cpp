/*
 * Raises statuses from an element up through its parents and stops at the first one that may not
 * follow. A choice zone is judged by its selected content, other containers by their children.
 * Selecting a less advanced branch works the other way and takes completed ancestors back to
 * viewed.
 */
#include "progress/ProgressStatuses.h"

#include "model/TamoModel.h"

#include <algorithm>

namespace tamo {

namespace {

using enum ProgressStatusType;

// Null counts as not completed, which ends the climb in reopen at the root and covers a selected
// id that matches no element.
bool isCompleted(const CommonStructureElement* element)
{
    return element && element->progressStatus() == COMPLETED;
}

bool isHelpZone(const CommonStructureElement* element)
{
    return element->type() == StructureElementType::HELP_ZONE;
}

// Steps and instructions can be completed without regard to their children; other elements must
// pass canCompleteContainer.
bool isPureContainer(const CommonStructureElement& element)
{
    return element.type() != StructureElementType::STEP
           && element.type() != StructureElementType::INSTRUCTION;
}

// Help is optional, so what lies above a help zone stays completed.
void reopen(ChooseZoneVO& zone)
{
    // The climb ends at the first ancestor that is not completed, as those above it need no
    // change.
    CommonStructureElement* element = &zone;
    element->setProgressStatus(VIEWED);
    while (!isHelpZone(element) && isCompleted(element->parent())) {
        element = element->parent();
        element->setProgressStatus(VIEWED);
    }
}

} // namespace

ProgressStatuses::ProgressStatuses(TamoModel& model)
    : m_model(model)
{
}

void ProgressStatuses::updateStatuses(StepVO& step, ProgressStatusType status)
{
    // If a step is completed while its sibling is only viewed, the step rises, their content zone
    // does not, and nothing above is looked at.
    for (CommonStructureElement* element = &step; element && mayRise(*element, status);
         element = element->parent())
        element->setProgressStatus(status);
    m_model.saveRestore().saveStepInfo();
}

void ProgressStatuses::selectChooseContent(const ContentZoneVO& content)
{
    ChooseZoneVO* zone = content.chooseZone();
    if (!zone)
        return;

    // Set first, because canCompleteContainer reads the selected id below.
    zone->setSelectedContentId(content.id());
    // A completed zone whose new branch is only viewed goes back to viewed. Otherwise the zone may
    // complete, provided the branch is completed.
    if (zone->progressStatus() > content.progressStatus()) {
        reopen(*zone);
        return;
    }
    for (CommonStructureElement* element = zone; element && canCompleteContainer(*element);
         element = element->parent())
        element->setProgressStatus(COMPLETED);
}

bool ProgressStatuses::mayRise(const CommonStructureElement& element, ProgressStatusType status) const
{
    return element.progressStatus() < status
           && (status == VIEWED || !isPureContainer(element) || canCompleteContainer(element));
}

bool ProgressStatuses::canCompleteContainer(const CommonStructureElement& container) const
{
    // This also ends the climb in selectChooseContent, as a completed ancestor has nothing to
    // gain.
    if (isCompleted(&container))
        return false;
    if (const auto* zone = dynamic_cast<const ChooseZoneVO*>(&container)) {
        // One completed branch is enough, whatever the state of the others. An id of 0 means that
        // nothing is chosen yet.
        const int selectedId = zone->selectedContentId();
        return selectedId != 0 && isCompleted(m_model.getElementById<CommonStructureElement>(selectedId));
    }
    // A help zone never holds its parent back, and has only content zones as children itself.
    return std::ranges::all_of(container.children(), [](const CommonStructureElement* child) {
        return isCompleted(child) || isHelpZone(child);
    });
}

} // namespace tamo
