/*
 * Writes the envelope piece by piece into a byte array and keeps the namespace declarations few.
 * m_namespaces is a stack that grows with each started element and shrinks with end, so both kinds
 * of start must push exactly one entry.
 */
#include "platform/soap/EnvelopeWriter.h"

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

bool isXmlCharacter(QChar unit)
{
    if (unit < u' ')
        return unit == u'\t' || unit == u'\n' || unit == u'\r';
    // Surrogates are refused here because a valid pair is taken as a whole by the caller; what
    // arrives is a lone half.
    return !unit.isSurrogate() && unit.unicode() < 0xFFFE;
}

QString withOnlyXmlCharacters(QStringView text)
{
    QString kept;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // The increment skips the low half, which would otherwise be looked at again on its own.
        if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
            kept += text.sliced(index++, 2);
        else if (isXmlCharacter(text[index]))
            kept += text[index];
    }
    return kept;
}

} // namespace

EnvelopeWriter::EnvelopeWriter()
{
    m_writer.writeStartDocument();
    // Declared before any element is open, the two prefixes end up on the Envelope element.
    m_writer.writeNamespace(XmlNamespace::ENVELOPE, u"soap"_s);
    m_writer.writeNamespace(XmlNamespace::SCHEMA_INSTANCE, u"xsi"_s);
    startEnvelopePart("Envelope"_L1);
}

void EnvelopeWriter::startEnvelopePart(QLatin1StringView localName)
{
    m_writer.writeStartElement(XmlNamespace::ENVELOPE, localName);
    // These elements carry a prefix and leave the default namespace alone, so the entry is
    // repeated merely to keep end() in balance.
    m_namespaces.append(m_namespaces.last());
}

void EnvelopeWriter::start(const QualifiedName& name)
{
    m_writer.writeStartElement(name.localName);
    // Only a change is declared: a child in its parent's namespace gets no attribute, while an
    // unqualified child of a qualified parent gets an empty xmlns.
    if (name.namespaceUri != m_namespaces.last())
        m_writer.writeAttribute(u"xmlns"_s, name.namespaceUri);
    m_namespaces.append(name.namespaceUri);
}

void EnvelopeWriter::end()
{
    m_writer.writeEndElement();
    m_namespaces.removeLast();
}

void EnvelopeWriter::writeText(const QualifiedName& name, const QString& text)
{
    start(name);
    // The receiver's parser would turn a literal carriage return into a line feed.
    const QStringList pieces = withOnlyXmlCharacters(text).split(u'\r');
    // Splitting yields at least one piece, even for an empty text, so first() is valid.
    m_writer.writeCharacters(pieces.first());
    for (const QString& piece : pieces.sliced(1)) {
        m_writer.writeEntityReference(u"#13"_s);
        m_writer.writeCharacters(piece);
    }
    end();
}

void EnvelopeWriter::writeNil(const QualifiedName& name)
{
    start(name);
    m_writer.writeAttribute(XmlNamespace::SCHEMA_INSTANCE, u"nil"_s, u"true"_s);
    end();
}

QByteArray EnvelopeWriter::finish()
{
    m_writer.writeEndDocument();
    return m_document;
}

} // namespace tamo
