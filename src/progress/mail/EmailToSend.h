#pragma once

#include <QString>

#include <optional>

namespace tamo {

/// A mail order, for the analytics service or the relay to carry out.
struct EmailToSend {
    /// The recipient's address.
    QString email;
    QString subject;
    /// The HTML body.
    QString message;
    std::optional<QString> csv;

    /// The subject as it is sent. It can hold typed text, whose line breaks would start new mail headers.
    QString subjectLine() const;
};

} // namespace tamo
