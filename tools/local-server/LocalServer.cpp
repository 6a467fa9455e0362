/*
 * Answers the posts of the player as the service or the mail relay would, in the way each was last
 * told to. replyTo() chooses by path and method. What is accepted goes into the inbox first and is
 * answered after that, through paced(), which sets the delay of a slow server. The base class does
 * the sending, so stalling and delaying are only fields of the reply here.
 */
#include "local-server/LocalServer.h"

#include "local-server/ServiceCall.h"

#include <QFile>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

using Reply = LocalServer::Reply;

constexpr auto SERVICE_PATH = "/WLWebService_V2/Service.asmx"_L1;
constexpr auto RELAY_PATH = "/online/webservice/wizletsmail.php"_L1;
constexpr auto BEHAVIOUR_PATH = "/behaviour"_L1;

Reply xmlReply(const QByteArray& xml, int status = 200)
{
    return {.body = xml, .status = status, .headers = {{"Content-Type", "text/xml; charset=utf-8"}}};
}

Reply faultReply(const QString& reason)
{
    // SOAP over HTTP sends a fault with the status 500.
    return xmlReply(ServiceCall::fault(reason), 500);
}

Reply noReply()
{
    // A negative value holds back even the head, so the client sees an open connection and no byte
    // on it.
    return {.stallAfter = -1};
}

QList<std::pair<QString, QString>> formFields(QByteArray body)
{
    // A form writes a space as "+", which QUrlQuery leaves as it is. Changing it before decoding
    // keeps real plus signs, which come as "%2B": "a+b%2Bc" becomes "a b+c".
    return QUrlQuery(QString::fromUtf8(body.replace('+', "%20"))).queryItems(QUrl::FullyDecoded);
}

} // namespace

std::optional<LocalServer::Behaviour> LocalServer::behaviourNamed(const QString& name)
{
    const QMap<QString, std::optional<Behaviour>> behaviours{{u"accept"_s, Behaviour::Accept},
                                                             {u"refuse"_s, Behaviour::Refuse},
                                                             {u"fault"_s, Behaviour::Fault},
                                                             {u"stall"_s, Behaviour::Stall},
                                                             {u"slow"_s, Behaviour::Slow}};
    // For an unknown name value() gives an empty optional. The names must match in case too.
    return behaviours.value(name);
}

LocalServer::LocalServer(const QString& folder)
    : m_inbox(folder)
{
}

Reply LocalServer::replyTo(const Request& request)
{
    const bool isPost = request.method == "POST";
    // The service's path answers every method, with its description unless it is a post. The other
    // two paths take only posts, and the rest is a 404.
    if (request.path == SERVICE_PATH)
        return isPost ? serveCall(request) : describeService();
    if (isPost && request.path == RELAY_PATH)
        return relayMail(request);
    if (isPost && request.path == BEHAVIOUR_PATH)
        return changeBehaviour(request);
    return {.status = 404};
}

Reply LocalServer::describeService() const
{
    QFile description(u":/local-server/Service.wsdl"_s);
    description.open(QIODevice::ReadOnly);
    // The port may be any free one, so the address is filled in on each request.
    return xmlReply(description.readAll().replace("@ENDPOINT@", url(SERVICE_PATH).toEncoded()));
}

Reply LocalServer::serveCall(const Request& request)
{
    // The call is read before the behaviour is looked at, so a malformed one gets a fault even
    // from a server told to stall.
    const Result<ServiceCall> call = ServiceCall::read(request.body);
    if (!call)
        return faultReply(call.error().text);

    switch (m_serviceBehaviour) {
    case Behaviour::Accept:
    case Behaviour::Slow:
        break;
    case Behaviour::Refuse:
        return xmlReply(call->reply(0));
    case Behaviour::Fault:
        return faultReply(u"The server was told to fault"_s);
    case Behaviour::Stall:
        return noReply();
    }
    // Only the operation's own element is kept, not the envelope around it, and so not the
    // credentials in its header.
    if (const Result<> kept = m_inbox.add(call->operation + ".xml"_L1, call->text); !kept)
        return faultReply(kept.error().text);
    // A player without an id sends 0 and is given 1001; one that sends 57 gets 57 back.
    return paced(xmlReply(call->reply(call->userId != 0 ? call->userId : NEW_USER_ID)), m_serviceBehaviour);
}

Reply LocalServer::relayMail(const Request& request)
{
    switch (m_relayBehaviour) {
    case Behaviour::Accept:
    case Behaviour::Slow:
        break;
    case Behaviour::Refuse:
        return {.status = 403};
    case Behaviour::Fault:
        return {.status = 500};
    case Behaviour::Stall:
        return noReply();
    }
    QString mail;
    for (const auto& [name, value] : formFields(request.body))
        mail += u"%1: %2\n"_s.arg(name, value);
    // A slow relay has already written the mail when its delay begins, so the inbox can be read
    // before the answer is out.
    return paced({.status = m_inbox.add(u"mail.txt"_s, mail.toUtf8()) ? 200 : 500}, m_relayBehaviour);
}

Reply LocalServer::changeBehaviour(const Request& request)
{
    // The fields take effect one by one, so those before an unknown one stay in force although the
    // answer is a 400.
    for (const auto& [part, name] : formFields(request.body)) {
        const std::optional<Behaviour> behaviour = behaviourNamed(name);
        if (behaviour && part == "service"_L1)
            setServiceBehaviour(*behaviour);
        else if (behaviour && part == "relay"_L1)
            setRelayBehaviour(*behaviour);
        else
            return {.body = "Post service= or relay= with accept, refuse, fault, stall or slow.\n",
                    .status = 400};
    }
    return {};
}

/// What is kept at once is answered late by a slow server.
LocalServer::Reply LocalServer::paced(Reply reply, Behaviour behaviour) const
{
    if (behaviour == Behaviour::Slow)
        reply.delay = m_slowDelay;
    return reply;
}

} // namespace tamo
