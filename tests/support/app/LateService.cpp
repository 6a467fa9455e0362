/*
 * Answers the requests of a driver's player in place of the service, and notes submissions that
 * are repeated or forgotten. A request enters at answer(), which replies at once to a fetch of the
 * description or to mail and hands the rest to answerCall(). There a submission either fails or
 * goes through takeSubmission(), and later() sends its answer on the manual clock. Records that
 * are taken but unanswered are in m_unanswered, those that the player reported as sent in m_sent,
 * and a record that arrives while it is in either is a fault. attach() has to follow each start of
 * a player, because it connects to that player's submissions.
 */
#include "support/app/LateService.h"

#include "local-server/ServiceCall.h"

#include <QFile>

#include <pugixml.hpp>

#include <algorithm>
#include <ranges>

namespace tamo {

namespace {

using namespace std::chrono_literals;

const QString ADDRESS = QStringLiteral("http://service.test");

QByteArray describedService()
{
    QFile description(QStringLiteral(":/local-server/Service.wsdl"));
    description.open(QIODevice::ReadOnly);
    // The placeholder becomes an address under ADDRESS, so that calls made from the description go
    // to this service.
    return description.readAll().replace("@ENDPOINT@", (ADDRESS + "/WLWebService_V2/Service.asmx").toUtf8());
}

/// The records that a submission carries, as the service reads them from the call.
std::vector<SubmissionRecord> recordsIn(const ServiceCall& call)
{
    // A rating has no id to look for, so the name of the operation is enough.
    if (call.operation == "registerRatingSubmission")
        return {SubmissionRecord::rating()};
    pugi::xml_document document;
    document.load_buffer(call.text.constData(), static_cast<std::size_t>(call.text.size()));
    std::vector<SubmissionRecord> records;
    // Matches an element of whatever name that has a stepId child, so a call with several of them
    // gives a record for each.
    for (const pugi::xpath_node& node : document.select_nodes("//*[stepId]"))
        records.push_back(SubmissionRecord::feedbackOn(node.node().child("stepId").text().as_int()));
    for (const pugi::xpath_node& node : document.select_nodes("//*[formFieldSubmissions]"))
        records.push_back(SubmissionRecord::form(node.node().child("id").text().as_int()));
    return records;
}

QString describe(const SubmissionRecord& record)
{
    switch (record.kind) {
    case SubmissionRecord::Kind::Rating:
        return QStringLiteral("the rating");
    case SubmissionRecord::Kind::Feedback:
        return QStringLiteral("the feedback on step %1").arg(record.id);
    case SubmissionRecord::Kind::Form:
        return QStringLiteral("the form %1").arg(record.id);
    }
    Q_UNREACHABLE();
}

} // namespace

// The seed fixes the outcomes and delays, so the same requests in the same order are treated alike
// in each run.
LateService::LateService(PlayerDriver& driver, unsigned seed)
    : m_driver(driver)
    , m_engine(seed)
{
    driver.settings = {ADDRESS, "account", "secret"};
    driver.http.respondTo(ADDRESS, [this](FakeExchange& exchange) { answer(exchange); });
}

void LateService::attach()
{
    m_unanswered.clear();
    m_sent.clear();
    Submissions& submissions = m_driver.beans().submissions;
    QObject::disconnect(m_notices);
    m_notices = QObject::connect(&submissions, &Submissions::stateChanged,
                                 [this, &submissions](const SubmissionRecord& record) {
                                     // A notice that a record is no longer sent counts as a reset,
                                     // so the record leaves m_sent without a fault.
                                     if (submissions.isSent(record))
                                         m_sent.insert(record);
                                     else
                                         m_sent.erase(record);
                                 });
    QObject::disconnect(m_startsOver);
    m_startsOver = QObject::connect(&submissions, &Submissions::allStatesChanged, [this, &submissions] {
        // This only removes records: what is no longer sent after such a change was reset with the
        // rest.
        std::erase_if(m_sent, [&](const SubmissionRecord& record) { return !submissions.isSent(record); });
    });
}

void LateService::checkSentStatesKept()
{
    const Submissions& submissions = m_driver.beans().submissions;
    for (auto record = m_sent.begin(); record != m_sent.end();) {
        // Notices keep m_sent up to date, so a record that is still in it but shows as unsent has
        // changed without one.
        if (submissions.isSent(*record)) {
            ++record;
            continue;
        }
        m_faults.append("The player shows " + describe(*record)
                        + " unsent, though nothing reset it since it was sent");
        // Erasing the record reports it once, and gives the next position, which is why the loop
        // itself does not advance.
        record = m_sent.erase(record);
    }
}

void LateService::answer(FakeExchange& exchange)
{
    const HttpRequest& request = exchange.request();
    if (request.method == HttpRequest::Method::Get)
        exchange.respond(describedService());
    else if (request.address.path().endsWith("wizletsmail.php"))
        exchange.respond({});
    else
        answerCall(exchange);
}

void LateService::answerCall(FakeExchange& exchange)
{
    const Result<ServiceCall> call = ServiceCall::read(exchange.request().body);
    if (!call) {
        exchange.respond(ServiceCall::fault(call.error().text), 500);
        return;
    }
    const std::vector<SubmissionRecord> records = recordsIn(*call);
    // A user id of 0 is answered with 1001, and another one is given back: 42 stays 42.
    const QByteArray reply = call->reply(call->userId != 0 ? call->userId : 1001);
    if (!call->operation.endsWith("Submission") && !call->operation.endsWith("Submissions")) {
        exchange.respond(reply);
        return;
    }
    // Some answer within the dialog, more once the user may have left it, and some fail.
    const int outcome = between(0, 9);
    // Of the ten outcomes, 0 to 3 succeed within 1.5 seconds, 4 to 7 succeed after 1.5 to 20
    // seconds, and 8 and 9 fail after a wait as long.
    const Milliseconds delay(outcome < 4 ? between(0, 1500) : between(1500, 20000));
    // A submission that fails is not recorded as taken, so sending it again is no fault.
    if (outcome >= 8) {
        later(delay, exchange, [](FakeExchange& late) { late.respond(ServiceCall::fault("Busy"), 500); });
        return;
    }
    // Recorded on arrival, not with the answer, so that a second copy during the delay is noticed.
    takeSubmission(records);
    // The records are released before the reply goes out, so that whatever the player sends in
    // response is not held against a copy that has just been answered.
    later(delay, exchange, [this, records, reply](FakeExchange& late) {
        for (const SubmissionRecord& record : records)
            m_unanswered.erase(record);
        late.respond(reply);
    });
}

/// A record that the player still shows as sent, or whose earlier copy has not yet been answered, arrives
/// twice: the user could not have reset it in between.
void LateService::takeSubmission(const std::vector<SubmissionRecord>& records)
{
    const Submissions& submissions = m_driver.beans().submissions;
    for (const SubmissionRecord& record : records) {
        if (m_unanswered.contains(record))
            m_faults.append("The service received " + describe(record)
                            + " again before it answered the last copy");
        else if (submissions.isSent(record) || m_sent.contains(record))
            m_faults.append("The service received " + describe(record) + " again while it stood as sent");
        m_unanswered.insert(record);
    }
}

void LateService::later(Milliseconds delay, FakeExchange& exchange, std::function<void(FakeExchange&)> answer)
{
    const auto& exchanges = m_driver.http.exchanges();
    // The exchange must be in the driver's list, where its shared pointer is found by address. The
    // search starts from the newest.
    const auto found =
        std::ranges::find(exchanges | std::views::reverse, &exchange, &std::shared_ptr<FakeExchange>::get);
    // The weak pointer keeps no exchange alive. If it has gone or closed by then, the answer does
    // not run, and its records are not taken out of m_unanswered.
    m_answers += m_driver.scheduler.after(delay, [held = std::weak_ptr(*found), answer = std::move(answer)] {
        if (const auto open = held.lock(); open && open->isOpen())
            answer(*open);
    });
}

} // namespace tamo
