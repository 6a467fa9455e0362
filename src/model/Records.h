#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tamo {

/// Tells the entries of a log apart while the player runs. The model gives it; it is neither stored nor sent.
using LogSerial = std::uint64_t;

/// A stay on a step. The application visit, made once in a run for the first step, has no stamps.
struct StepVisit {
    /// The user has not been seen to leave.
    bool isOpen() const { return timeStampWhenLeft == 0 || timeStampWhenLeftWasUpdatedOnTimer; }

    QDateTime time;
    /// The id of the step.
    int id = 0;
    /// Both stamps are milliseconds since the Unix epoch, or 0.
    std::int64_t timeStampWhenArrived = 0;
    std::int64_t timeStampWhenLeft = 0;
    QString os;
    bool timeStampWhenLeftWasUpdatedOnTimer = false;
    LogSerial serial = 0;
};

struct LinkClick {
    QDateTime time;
    /// The id of the link action.
    int id = 0;
    QString url;
    QString os;
    LogSerial serial = 0;
};

/// What every submission says about its sender.
struct Submission {
    QDateTime time;
    QString os;
    /// The service expects it, and it is always empty.
    QString status;
    QString username;
    bool isUserAnonymous = false;
};

struct FormFieldSubmission {
    int id = 0;
    QString value;
};

struct FormSubmission : Submission {
    int id = 0;
    QString userCodeFieldID;
    QString userCodeValue;
    std::vector<FormFieldSubmission> formFieldSubmissions;
};

struct FeedbackSubmission : Submission {
    int stepId = 0;
    QString suggestion;
    QString comments;
};

struct RatingSubmission : Submission {
    int rating = 0;
    QString comments;
};

/// The answer that identifies the user. All is empty where the guide asks for none.
struct UserCode {
    std::optional<int> fieldId;
    QString name;
    QString value;
    /// Mails and their subjects name it, even with an empty value, but not while a choice is still unmade.
    bool isPresent = false;
};

} // namespace tamo
