/*
 * Reads a SOAP call from the player and writes the envelopes that answer it. read() looks for the
 * first known operation in the body and keeps its name, its XML, the user id and a receipt, which
 * is the part of the answer that depends on the call. reply() later puts the receipt beside the
 * user id that the server decides on, and fault() needs no call at all.
 */
#include "local-server/ServiceCall.h"

#include <pugixml.hpp>

#include <array>
#include <sstream>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

struct Operation {
    QLatin1StringView name;
    /// The field of the result that counts the records, where the first parameter is a list.
    QLatin1StringView countField;
};

// The last two operations have no list to count, so their field stays empty and receiptFor()
// leaves the count out.
constexpr std::array OPERATIONS{
    Operation{"registerVisitsLog"_L1, "numOfVisitsRegistered"_L1},
    Operation{"registerLinkClicksLog"_L1, "numOfLinkClicksRegistered"_L1},
    Operation{"registerFormSubmissions"_L1, "numOfFormSubmissionsRegistered"_L1},
    Operation{"registerRatingSubmission"_L1},
    Operation{"registerFeedbackSubmission"_L1},
};

pugi::xml_node childNamed(pugi::xml_node parent, QLatin1StringView localName)
{
    // The prefix is the sender's choice, so "soap:Body" and "Body" both match. A null parent gives
    // a null child, which is why lookups can be nested without a check between them.
    return parent.find_child(
        [&](pugi::xml_node child) { return QString::fromUtf8(child.name()).section(u':', -1) == localName; });
}

QString element(QLatin1StringView name, const QString& content)
{
    // The content goes in as it is, since it may be elements itself. Plain text must be escaped by
    // the caller, as fault() does.
    return u"<%1>%2</%1>"_s.arg(name, content);
}

QByteArray inEnvelope(const QString& body)
{
    return uR"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/">%1</s:Envelope>)"_s
        .arg(element("s:Body"_L1, body))
        .toUtf8();
}

QString receiptFor(pugi::xml_node call, const Operation& operation)
{
    QString receipt;
    // The path takes the children of the first parameter, whatever they are called: a list of
    // three visits gives 3.
    if (!operation.countField.isEmpty())
        receipt += element(operation.countField, QString::number(call.select_nodes("*[1]/*").size()));
    // The flag is sent back only to a call that has it.
    if (const pugi::xml_node onTimer = childNamed(call, "onTimer"_L1))
        receipt += element("onTimer"_L1, onTimer.text().as_bool() ? u"true"_s : u"false"_s);
    return receipt;
}

QByteArray indented(pugi::xml_node node)
{
    std::ostringstream text;
    node.print(text, "  ");
    return QByteArray::fromStdString(text.str());
}

} // namespace

Result<ServiceCall> ServiceCall::read(const QByteArray& envelope)
{
    pugi::xml_document document;
    if (!document.load_buffer(envelope.constData(), envelope.size()))
        return Error{u"The call is not XML"_s};
    // Only the presence of the header is checked; nothing in it is read.
    if (!childNamed(childNamed(document.document_element(), "Header"_L1), "AuthenticationHeader"_L1))
        return Error{u"The call has no AuthenticationHeader"_s};

    const pugi::xml_node body = childNamed(document.document_element(), "Body"_L1);
    for (const Operation& operation : OPERATIONS) {
        if (const pugi::xml_node call = childNamed(body, operation.name)) {
            // A missing or unreadable userID becomes 0, the same as a player that has no id yet.
            return ServiceCall{operation.name, indented(call), childNamed(call, "userID"_L1).text().as_int(),
                               receiptFor(call, operation)};
        }
    }
    return Error{u"There is no such operation"_s};
}

QByteArray ServiceCall::reply(int answeredUserId) const
{
    // The receipt is made of finished elements, so it is joined on without escaping.
    const QString result =
        element("result"_L1, element("userID"_L1, QString::number(answeredUserId)) + receipt);
    return inEnvelope(
        uR"(<%1Response xmlns="urn:tamo:local-server">%2</%1Response>)"_s.arg(operation, result));
}

QByteArray ServiceCall::fault(const QString& reason)
{
    return inEnvelope(element("s:Fault"_L1, element("faultcode"_L1, u"s:Server"_s)
                                                + element("faultstring"_L1, reason.toHtmlEscaped())));
}

} // namespace tamo
