#pragma once

#include "model/IMediaElement.h"
#include "model/ProjectObject.h"

#include <QString>
#include <QStringList>

namespace tamo {

class StepVO;

/// An action: an item on a step's timeline that offers the user something. Its class tells its kind.
/// The choose and form actions are in Forms.h.
class OperatorVO : public ProjectObject, public IMediaElement {
public:
    /// What a blank note reads as, except on links and attachments.
    static constexpr QStringView DEFAULT_NOTE = u"skip response label";

    /// The action lasts a millisecond longer than the period, so that it is still active at the step's end.
    OperatorVO(int id, Period period, QString note = {});

    const QString& note() const { return m_note; }

    StepVO* step() const { return m_step; }
    void setStep(StepVO& step) { m_step = &step; }

private:
    QString m_note;
    StepVO* m_step = nullptr;
};

/// An action that opens a zone.
class OperatorZoneVO : public OperatorVO {
public:
    struct Target {
        int zoneId = 0;
        bool showOnMediaPane = false;
    };

    OperatorZoneVO(int id, Period period, Target target, const QString& note = {});

    int zoneId() const { return m_target.zoneId; }
    /// The zone's contents are shown as tiles, not in a list of the response wheel.
    bool showOnMediaPane() const { return m_target.showOnMediaPane; }

private:
    Target m_target;
};

class OperatorHelpVO final : public OperatorZoneVO {
public:
    using OperatorZoneVO::OperatorZoneVO;
};

/// Offers a response, labelled with the note, that skips to another element.
class OperatorSkipVO final : public OperatorVO {
public:
    /// With a target of 0, the second piece of the note names it.
    OperatorSkipVO(int id, Period period, int targetId, const QString& note);

    /// Below 1 where it leads nowhere.
    int targetId() const { return m_targetId; }

private:
    int m_targetId;
};

/// Offers web addresses. The pieces of its note label them.
class OperatorLinkVO final : public OperatorVO {
public:
    OperatorLinkVO(int id, Period period, QString note, QStringList urls);

    const QStringList& urls() const { return m_urls; }
    /// The label of the address at the index: the piece of the note at the same place, or else the address.
    QString labelOf(qsizetype index) const;

private:
    QStringList m_urls;
};

/// Offers a file, labelled with the note.
class OperatorAttachmentVO final : public OperatorVO {
public:
    OperatorAttachmentVO(int id, Period period, QString note, QString file);

    /// Empty where the project file names none.
    const QString& file() const { return m_file; }
    /// The note, or else the name of the file.
    QString label() const;

private:
    QString m_file;
};

// The remaining kinds only take their place among a step's actions.

class OperatorTimerVO final : public OperatorVO {
public:
    using OperatorVO::OperatorVO;
};

class OperatorPrintVO final : public OperatorVO {
public:
    using OperatorVO::OperatorVO;
};

class OperatorReferenceVO final : public OperatorVO {
public:
    using OperatorVO::OperatorVO;
};

} // namespace tamo
