#pragma once

#include "model/outline/OutlineStep.h"

namespace tamo {

class CommonStructureElement;
class ContentZoneVO;
class StepVO;
struct Project;

/// The table of contents of a guide: the steps of its main line, and below each the responses that lead on.
/// No zone is entered twice on the way from the first level to a node, so every such way ends.
class OutlineTree {
public:
    explicit OutlineTree(const Project& project);
    OutlineTree(const OutlineTree&) = delete;
    OutlineTree& operator=(const OutlineTree&) = delete;

    const OutlineStep::List& firstLevel() const { return m_firstLevel; }
    bool isVerified(const OutlineStep& node) const;

private:
    friend class OutlineStep;

    void createChildrenOutlineSteps(const OutlineStep& node) const;
    void addStepsOf(const ContentZoneVO& content, const OutlineStep& node) const;
    void addResponsesOf(const StepVO& step, const OutlineStep& node) const;
    void addContentsOf(const CommonZoneVO& zone, const OutlineStep& node) const;
    OutlineStep* addGo(const OutlineStep& node, int targetId, const QString& label) const;

    std::unique_ptr<OutlineStep> makeNode(OutlineStepType type, const CommonStructureElement& element) const;
    std::unique_ptr<OutlineStep> makeEntry(const ContentZoneVO& content, const OutlineStep& node) const;
    static OutlineStep& adopt(const OutlineStep& parent, std::unique_ptr<OutlineStep> child);
    static bool isOnPath(const CommonZoneVO& zone, const OutlineStep& node);

    const Project& m_project;
    OutlineStep::List m_firstLevel;
};

} // namespace tamo
