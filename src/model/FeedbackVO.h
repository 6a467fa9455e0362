#pragma once

#include <QDateTime>
#include <QString>

namespace tamo {

/// The user's comment on a step or on the whole guide, and whether it has been sent.
struct FeedbackVO {
    void reset() { *this = {}; }

    /// The response suggested for a step.
    QString detailText;
    QString comments;
    bool sentSuccessfully = false;
    /// The last attempt to send failed.
    bool inFailureState = false;
    /// Invalid for none.
    QDateTime sentTime;
};

} // namespace tamo
