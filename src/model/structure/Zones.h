#pragma once

#include "model/IMediaElement.h"
#include "model/structure/CommonStructureElement.h"

namespace tamo {

/// A zone has no period in the file: playback gives it that of the action that shows it on the media pane.
class CommonZoneVO : public CommonStructureElement, public IMediaElement {
public:
    static constexpr QStringView FORM_CHOOSE_NOTE_INDICATOR = u"form;";
    /// The most content zones that a choose or help zone holds.
    static constexpr std::size_t MAX_CHOICES = 16;

    /// The zone is shown with its class's DEFAULT_LABEL in place of its label.
    bool isDefaultLabel() const { return m_isDefaultLabel; }
    void setDefaultLabel(bool isDefault) { m_isDefaultLabel = isDefault; }

    bool isHiddenChoose() const { return isHidden(); }
    bool isRandomChoose() const { return isRandom(); }
    /// The choice made here is the answer to a form question.
    bool isFormChoose() const { return noteContains(FORM_CHOOSE_NOTE_INDICATOR); }

protected:
    using CommonStructureElement::CommonStructureElement;

private:
    bool m_isDefaultLabel = false;
};

/// The root of the tree. It holds the chapters.
class TopZoneVO final : public CommonZoneVO {
public:
    TopZoneVO(int id, QString label);
};

/// A set of choices, each a content zone.
class ChooseZoneVO final : public CommonZoneVO {
public:
    static constexpr QStringView DEFAULT_LABEL = u"Choose from:";

    ChooseZoneVO(int id, QString label);

    /// The content zone that the user chose last, or 0.
    int selectedContentId() const { return m_selectedContentId; }
    void setSelectedContentId(int id);

private:
    int m_selectedContentId = 0;
};

/// A set of further topics, each a content zone.
class HelpZoneVO final : public CommonZoneVO {
public:
    static constexpr QStringView DEFAULT_LABEL = u"More on:";

    HelpZoneVO(int id, QString label);
};

/// One choice or topic, with the steps of its branch.
class ContentZoneVO final : public CommonZoneVO {
public:
    ContentZoneVO(int id, QString label, QString icon = {}, int firstStepId = 0);

    /// The path of its picture; the bare project folder where the file names none.
    const QString& icon() const { return m_icon; }
    int firstStepId() const { return m_firstStepId; }
    /// The zone of which this is a choice; null for a topic.
    ChooseZoneVO* chooseZone() const { return dynamic_cast<ChooseZoneVO*>(parent()); }

private:
    QString m_icon;
    int m_firstStepId;
};

} // namespace tamo
