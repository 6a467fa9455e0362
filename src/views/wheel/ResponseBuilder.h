#pragma once

#include "playback/ResponsePMEvent.h"

#include <QString>

#include <optional>
#include <vector>

class QRandomGenerator;

namespace tamo {

class CommonZoneVO;
class OperatorFormVO;
class StepVO;
class TamoModel;

/// The two sides of the wheel: the ways on to the right of it, the further layers to its left.
enum class ResponseSide { Go, More };
enum class ResponseButtonType { Normal, Group, Random };
/// What picks the role mark of a response. A response has one role at most.
enum class ResponseRole { None, Skip, Return, Restart, End, Start, Continue };

/// One response as the rules make it, before it is put on the wheel.
struct ResponseSpec {
    ResponseSide side = ResponseSide::Go;
    /// Null where the target is missing from the guide.
    CommonStructureElement* element = nullptr;
    QString text;
    ButtonEventType kind = ButtonEventType::NONE;
    ResponseButtonType buttonType = ResponseButtonType::Normal;
    ResponseRole role = ResponseRole::None;
    /// The members of a group or random response, which are the run of grouped choices that it stands for.
    std::vector<CommonStructureElement*> members;
    bool showOnMediaPane = false;
    bool enabled = true;
    /// Held back by a form that another form of its send group sends.
    bool noSubmit = false;
};

struct StepResponses {
    static constexpr std::size_t MAX_NUM_OF_RESPONSES_ON_WHEEL_PER_TYPE = 3;

    std::vector<ResponseSpec> go;
    std::vector<ResponseSpec> more;
};

/// Works out the responses that a step offers: its next steps, its choices, its skip, return or restart, and
/// the topics of its help zone.
class ResponseBuilder {
public:
    ResponseBuilder(const TamoModel& model, QRandomGenerator& random);

    /// Nothing for a system step. A step whose responses are shuffled keeps its order for the whole run.
    StepResponses build(StepVO& step) const;

private:
    void addFirstStepResponses(const StepVO& step, StepResponses& responses) const;
    void addNextResponses(const StepVO& step, StepResponses& responses) const;
    void addChooseResponses(const StepVO& step, StepResponses& responses) const;
    void addSkipResponses(const StepVO& step, StepResponses& responses) const;
    void addMoreResponses(const StepVO& step, StepResponses& responses) const;
    void addGroupElements(ResponseSide side, CommonZoneVO& zone, bool showOnMediaPane,
                          StepResponses& responses) const;
    void shuffle(StepVO& step, std::vector<ResponseSpec>& go) const;
    StepVO* stepAfterStart() const;

    const TamoModel& m_model;
    QRandomGenerator& m_random;
};

/// Whether a step's form lets its go responses through.
class FormGate {
public:
    explicit FormGate(const TamoModel& model)
        : m_model(model)
    {
    }

    /// Holds the go responses of a step back while its form waits to be sent.
    void applyAtBuild(const StepVO& step, std::vector<ResponseSpec>& go) const;
    /// After a send, or a reset, of the form: nothing when the form has no say over the go responses.
    std::optional<bool> enabledAfterSend(int formId) const;
    /// After a change of the contents of a form that another one sends.
    std::optional<bool> enabledAfterFill(int formId, bool isFilled) const;

private:
    bool sendsForAGroupThatNeedsIt(const OperatorFormVO& form) const;

    const TamoModel& m_model;
};

} // namespace tamo
