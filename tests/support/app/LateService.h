#pragma once

#include "progress/Submissions.h"
#include "support/app/PlayerDriver.h"

#include <QStringList>

#include <random>
#include <set>

namespace tamo {

/// The analytics service and the mail relay of a driver's players, on the test's clock. It answers each
/// submission at a delay of its own choosing, often after the dialog or the screen that sent it has gone, or
/// fails it, and it takes the logs at once. It notes every record that reaches it twice with no reset
/// between, as a service would see the user's data duplicated, and every sent record that the player forgets
/// without a reset. Declare it after the driver, and before a player starts.
class LateService {
public:
    LateService(PlayerDriver& driver, unsigned seed);

    /// Follows the player that has just started. Answers that were still due went to one that has quit, so
    /// their records stand unsent in this one.
    void attach();
    /// Notes a record that the player shows unsent, though it was sent and nothing reset it since.
    void checkSentStatesKept();
    /// What went wrong since the last time they were taken, each once.
    QStringList takeFaults() { return std::exchange(m_faults, {}); }

private:
    void answer(FakeExchange& exchange);
    void answerCall(FakeExchange& exchange);
    void takeSubmission(const std::vector<SubmissionRecord>& records);
    void later(Milliseconds delay, FakeExchange& exchange, std::function<void(FakeExchange&)> answer);
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_engine); }

    PlayerDriver& m_driver;
    std::mt19937 m_engine;
    /// Taken, but the player has not yet heard so.
    std::set<SubmissionRecord> m_unanswered;
    /// Sent, as the player last told of them.
    std::set<SubmissionRecord> m_sent;
    QStringList m_faults;
    Subscriptions m_answers;
    QMetaObject::Connection m_notices;
    QMetaObject::Connection m_startsOver;
};

} // namespace tamo
