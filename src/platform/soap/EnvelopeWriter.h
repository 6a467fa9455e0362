#pragma once

#include "platform/soap/QualifiedName.h"

#include <QByteArray>
#include <QStringList>
#include <QXmlStreamWriter>

namespace tamo {

/// Writes the XML of a SOAP 1.1 envelope, which it opens when it is made.
class EnvelopeWriter {
public:
    EnvelopeWriter();

    /// Starts "Header" or "Body".
    void startEnvelopePart(QLatin1StringView localName);
    void start(const QualifiedName& name);
    void end();

    /// Writes a whole element. Characters that XML cannot carry are dropped; all others arrive as they are.
    void writeText(const QualifiedName& name, const QString& text);
    void writeNil(const QualifiedName& name);

    /// Ends the open elements and gives the document in UTF-8.
    QByteArray finish();

private:
    QByteArray m_document;
    QXmlStreamWriter m_writer{&m_document};
    /// The default namespace inside each open element.
    QStringList m_namespaces{QString()};
};

} // namespace tamo
