/*
 * Decodes arbitrary bytes as the reply to a call, against a small fixed schema.
 */
#include "platform/soap/ReplyDecoder.h"
#include "platform/soap/XmlElement.h"

#include <cstdint>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tamo;
    Schema schema;
    // The result element declares no type, which in XML Schema admits any content, so its shape is
    // left to the input.
    schema.add(*XmlElement::parse("<schema xmlns='http://www.w3.org/2001/XMLSchema' targetNamespace='urn:s'>"
                                  "<element name='Reply'><complexType><all><element name='result'/></all>"
                                  "</complexType></element></schema>"));
    std::ignore = decodeReply(schema, {.output = {{"urn:s", "Reply"}}},
                              QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
