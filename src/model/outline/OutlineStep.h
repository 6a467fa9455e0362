#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace tamo {

class CommonZoneVO;
class OutlineTree;

enum class OutlineStepType {
    /// A step that stands directly in a chapter.
    STEP,
    /// What a go, skip or return response leads to.
    TARGET,
    /// A go, skip or return response. Its id is that of its target, its only child.
    GO,
    /// A run of grouped choices. Its id is that of the choose zone.
    GO_GROUP,
    /// A topic of a help zone, and a step of such a topic.
    MORE,
    MORE_STEP,
    /// A run of grouped topics. Its id is that of the help zone.
    MORE_GROUP,
    /// A choice, a step of a choice, and the step that a choice leads to, whose node the views make.
    CHOOSE,
    CHOOSE_ITEM,
    CHOOSE_ITEM_TARGET,
    /// The same three inside a topic.
    MORE_CHOOSE,
    MORE_CHOOSE_ITEM,
    MORE_CHOOSE_ITEM_TARGET
};

/// A node of the guide's table of contents. Its children are made on first use, because the whole tree can
/// be vastly larger than the guide; so never walk all of it. For its check mark, ask the model.
class OutlineStep {
public:
    using List = std::vector<std::unique_ptr<OutlineStep>>;

    /// Made by anyone but the outline tree, it is a leaf without a parent.
    OutlineStep(OutlineStepType stepType, int stepId, QString label);
    OutlineStep(const OutlineStep&) = delete;
    OutlineStep& operator=(const OutlineStep&) = delete;
    virtual ~OutlineStep() = default;

    OutlineStepType stepType() const { return m_stepType; }
    /// The id of the element that the node stands for.
    int stepId() const { return m_stepId; }
    virtual QString label() const { return m_label; }

    /// Null on the first level.
    const OutlineStep* parentOutlineStep() const { return m_parent; }
    const List& childList() const;

    bool isHome() const { return m_stepType == OutlineStepType::STEP; }
    bool isGroup() const;
    bool isTargetStep() const;
    bool hasTargetStep() const { return m_stepType == OutlineStepType::GO; }
    bool isReturn() const { return m_isReturn; }

protected:
    /// Gives a copy this node's place in the tree. The copy makes children of its own.
    void shareOrigin(OutlineStep& copy) const;

private:
    friend class OutlineTree;

    OutlineStepType m_stepType;
    int m_stepId;
    QString m_label;
    bool m_isReturn = false;
    const OutlineStep* m_parent = nullptr;
    /// For a choice or topic, the zone that offers it.
    const CommonZoneVO* m_offeringZone = nullptr;
    /// Set where the children are made on first use.
    const OutlineTree* m_tree = nullptr;
    mutable bool m_hasMadeChildren = false;
    mutable List m_children;
};

/// A choice: the class of every CHOOSE and MORE_CHOOSE node.
class OutlineStepZone final : public OutlineStep {
public:
    static constexpr QStringView HIDDEN_TEXT = u"???";

    using OutlineStep::OutlineStep;

    /// Its own label, unless it opens to display its children: then the zone label, or the hidden text.
    QString label() const override;
    /// A copy for a view to display. It has the same parent, and is the parent of its children.
    std::unique_ptr<OutlineStepZone> clone() const;

    /// What the choice leads to.
    QString zoneLabel;
    /// Its zone is hidden or random, so it stays concealed until it has been taken.
    bool isHidden = false;

    // The views set these.
    bool opensToDisplayChildren = false;
    bool isLastVisitedHiddenChooseInApp = false;
    bool isLastSelectedHiddenChooseInOutline = false;
};

} // namespace tamo
