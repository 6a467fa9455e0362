#pragma once

namespace tamo {

class MediaGroup;
class OperatorZoneVO;
class PanelMaker;
class StepVO;
class TamoModel;

/// Puts the one panel of a step over its media and keeps it in time. A form goes before the tiles of a choose
/// zone, and those before the tiles of a help zone.
class MediaPane {
public:
    MediaPane(const TamoModel& model, MediaGroup& group);

    void setMaker(PanelMaker* maker) { m_maker = maker; }

    /// Tells whether the step needs one more millisecond, in which the panel stands after the media.
    [[nodiscard]] bool addPreviewZone(const StepVO& step, int fullTime);

    void setCurrentTime(int time);
    /// Follows each change of the time once the step has reached its end. A form stays in use from then
    /// on, and tiles only at the end itself.
    void announceEnd(int time, int fullTime);

private:
    void addTiles(const OperatorZoneVO& action);

    const TamoModel& m_model;
    MediaGroup& m_group;
    PanelMaker* m_maker = nullptr;
};

} // namespace tamo
