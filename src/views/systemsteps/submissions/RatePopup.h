#pragma once

#include "views/systemsteps/submissions/RateSelector.h"
#include "views/systemsteps/submissions/SubmissionPopup.h"

namespace tamo {

/// The rating of the whole guide: stars and a comment. Edits of the comment reach the device only with the
/// next store of the rating.
class RatePopup : public tamo::SubmissionPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The system step screen makes it")
    Q_PROPERTY(tamo::RateSelector* rateSelector READ rateSelector CONSTANT)

public:
    RatePopup(const SendContext& context, PopupParent* popupParent);

    QString title() const override;
    RateSelector* rateSelector() { return &m_rateSelector; }
    QString commentHint() const override;

private:
    Store storeOfEdits() const override { return Store::ModelOnly; }
    bool forgetsFailureClosedByUser() const override { return true; }
    void writeOwnValues(const Values& values) override;
    void saveRecord() override;
    Parcel pack() const override;

    RateSelector m_rateSelector;
};

} // namespace tamo
