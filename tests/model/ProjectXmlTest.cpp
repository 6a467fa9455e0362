/*
 * Checks the parser's limits: malformed text yields a message with the line, excessive nesting is
 * refused, and declared entities stay unexpanded. Accepted nesting is also passed to the model,
 * which must be able to read it.
 */
#include "support/model/ModelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tamo {
namespace {

using namespace guide;
using testing::HasSubstr;

std::string errorOf(const QByteArray& text)
{
    const auto parsed = ProjectXml::parse(text);
    return parsed ? "" : parsed.error().text.toStdString();
}

QByteArray nestedZones(int depth)
{
    // The guide element is the first level, hence one zone fewer than the depth.
    return "<guide>" + QByteArray("<zone type='top'>").repeated(depth - 1)
           + QByteArray("</zone>").repeated(depth - 1) + "</guide>";
}

TEST(ProjectXml, SaysWhatIsWrongAndWhere)
{
    EXPECT_THAT(errorOf("<guide>\n<zone>\n</guide>"), HasSubstr("tags mismatch (line 3)"));
    EXPECT_THAT(errorOf({}), HasSubstr("no document element"));
}

TEST(ProjectXml, RefusesNestingThatTheReaderCouldNotFollow)
{
    EXPECT_THAT(errorOf(nestedZones(ProjectXml::MAX_DEPTH + 1)), HasSubstr("nested"));
    EXPECT_THAT(errorOf(nestedZones(200'000)), HasSubstr("nested"));

    ModelFixture fixture;
    // The deepest accepted document must also survive the model's own reading.
    fixture.model.parseStructure(**ProjectXml::parse(nestedZones(ProjectXml::MAX_DEPTH)));
    EXPECT_NE(fixture.model.getElementById<TopZoneVO>(0), nullptr);
}

TEST(ProjectXml, ExpandsNoEntities)
{
    // References to declared entities, internal or external, remain as literal text, while the
    // predefined &amp; and the character reference are decoded.
    const auto xml =
        ProjectXml::parse("<!DOCTYPE g [<!ENTITY a 'long'><!ENTITY b SYSTEM 'file:///etc/hostname'>]>"
                          "<g name='&a; &b; &amp; &#65;'/>");
    ASSERT_TRUE(xml);
    EXPECT_STREQ((*xml)->root().attribute("name").value(), "&a; &b; & A");
}

} // namespace
} // namespace tamo
