#pragma once

#include "views/systemsteps/submissions/SubmissionPopup.h"

namespace tamo {

class StepVO;

/// A response that the user would have liked the step to offer, of at most two lines, and a comment. Every
/// edit is stored at once, with the step.
class FeedbackPopup : public tamo::SubmissionPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The system step screen makes it")
    Q_PROPERTY(QString suggestion READ suggestion NOTIFY valuesChanged)
    Q_PROPERTY(QString suggestionHint READ suggestionHint CONSTANT)
    Q_PROPERTY(int suggestionLines READ suggestionLines CONSTANT)

public:
    static constexpr int SUGGESTION_LINES = 2;

    /// The step is the one that the user came from.
    FeedbackPopup(const SendContext& context, PopupParent* popupParent, StepVO& step);

    QString title() const override;
    QString commentHint() const override;
    QString suggestion() const { return values().suggestion; }
    QString suggestionHint() const;
    static int suggestionLines() { return SUGGESTION_LINES; }

    Q_INVOKABLE void editSuggestion(const QString& text);

private:
    Store storeOfEdits() const override { return Store::Device; }
    bool forgetsFailureClosedByUser() const override { return false; }
    void writeOwnValues(const Values& values) override;
    void saveRecord() override;
    Parcel pack() const override;

    StepVO& m_step;
};

} // namespace tamo
