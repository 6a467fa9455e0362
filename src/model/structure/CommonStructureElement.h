#pragma once

#include "model/ProjectObject.h"
#include "model/structure/ProgressStatusType.h"

#include <QString>

#include <vector>

namespace tamo {

class ChooseZoneVO;
class CommonStructureElement;

enum class StructureElementType {
    TOP_ZONE,
    CHOOSE_ZONE,
    CONTENT_ZONE,
    CHAPTER,
    HELP_ZONE,
    INSTRUCTION,
    SECTION,
    STEP,
    TASK
};

/// Hears of the changes that play makes to the nodes of a guide.
class StructureObserver {
public:
    virtual ~StructureObserver() = default;

    virtual void onProgressStatusChanged(CommonStructureElement& element) = 0;
    virtual void onSelectionChanged(ChooseZoneVO& zone) = 0;
};

/// A node of a guide's structure tree. The tree keeps its shape once it has been read.
class CommonStructureElement : public ProjectObject {
public:
    /// What a blank note reads as.
    static constexpr QStringView DEFAULT_NOTE = u"response label";
    static constexpr QStringView GROUP_ELEMENT_INDICATOR = u"in";
    static constexpr QStringView ONE_CHOICE_CHOOSE_NOTE_INDICATOR = u"one choice;";
    static constexpr QStringView HIDE_ELEMENT_INDICATOR = u"hide;";
    static constexpr QStringView RANDOM_ELEMENT_INDICATOR = u"random;";

    StructureElementType type() const { return m_type; }

    /// The title, or the text of an instruction or tip.
    const QString& label() const { return m_label; }
    void setLabel(QString label) { m_label = std::move(label); }

    /// Null for the top zone, for a system step and for a node that its holder refused.
    CommonStructureElement* parent() const { return m_parent; }
    const std::vector<CommonStructureElement*>& children() const { return m_children; }
    /// Links the child, unless this node holds no such kind or is full.
    void addChild(CommonStructureElement& child);
    /// -1 for a node that is not a child of this one.
    int getChildIndex(const CommonStructureElement* child) const;

    ProgressStatusType progressStatus() const { return m_progressStatus; }
    void setProgressStatus(ProgressStatusType status);

    /// The author's note, whose pieces between semicolons are flags and labels. It is never blank.
    QString note() const;
    void setNote(QString note) { m_note = std::move(note); }

    /// What a choice leads to: its note without the group token.
    QString zoneTargetLabel() const;
    /// A choice or topic that is offered with its neighbours under one response.
    bool isAGroupElement() const;
    /// A zone that offers only its first choice or group.
    bool isOneChoiceChoose() const { return noteContains(ONE_CHOICE_CHOOSE_NOTE_INDICATOR); }
    bool isHidden() const { return noteContains(HIDE_ELEMENT_INDICATOR); }
    bool isRandom() const { return noteContains(RANDOM_ELEMENT_INDICATOR); }

    /// The labels of the start screen's responses, which the note of the first step gives.
    QString getStartLabel() const { return notePiece(0); }
    QString getStartOverLabel() const { return notePiece(1); }
    QString getContinueLabel() const { return notePiece(2); }

    void setObserver(StructureObserver* observer) { m_observer = observer; }

protected:
    CommonStructureElement(StructureElementType type, int id, QString label);

    bool noteContains(QStringView token) const { return m_note.contains(token); }
    StructureObserver* observer() const { return m_observer; }

private:
    bool accepts(StructureElementType childType) const;
    QString notePiece(int index) const;

    StructureElementType m_type;
    ProgressStatusType m_progressStatus = ProgressStatusType::NOT_SEEN;
    QString m_label;
    QString m_note;
    CommonStructureElement* m_parent = nullptr;
    std::vector<CommonStructureElement*> m_children;
    StructureObserver* m_observer = nullptr;
};

} // namespace tamo
