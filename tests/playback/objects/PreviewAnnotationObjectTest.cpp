#include "StageFixture.h"

#include <string_view>
#include <tuple>

namespace tamo {
namespace {

using namespace guide;
using AnnotationType::Kind;

/// Has sound values for every kind, and lasts from 100 to 150.
Element mark(const char* type)
{
    return annotation(4, type, 100, 50)
        .set("alpha", 40)
        .set("position", "-10,20")
        .set("size", "200,60")
        .set("start", "10,10")
        .set("end", "70,90")
        .set("color", "#1234AB")
        .set("lineColor", "#1234AB")
        .set("fillColor", "#FFFF00")
        .set("weight", 5)
        .set("lineWeight", 2)
        .set("fontSize", 18);
}

struct PreviewAnnotationObjectTest : StageFixture {
    /// On a picture of 640 by 360 pixels.
    const PreviewAnnotationObject& showAt(int time, const Element& annotation)
    {
        PreviewImageObject& picture = show(image(3, 0, 300).with({annotation}));
        picture.setCurrentTime(time);
        return *picture.annotations().at(0);
    }
};

TEST_F(PreviewAnnotationObjectTest, FollowsTheTimeOfItsMedia)
{
    for (const auto& [time, isVisible] : {std::pair{99, false}, {100, true}, {149, true}, {150, false}})
        EXPECT_EQ(showAt(time, mark("icon")).isVisible(), isVisible) << time;
}

TEST_F(PreviewAnnotationObjectTest, IsLaidOutByItsKind)
{
    const QRectF given(-10, 20, 200, 60);
    const std::tuple<Element, Kind, QRectF, int> cases[] = {
        {mark("circle"), Kind::CIRCLE, given, 5},
        {mark("rectangle"), Kind::RECTANGLE, given, 5},
        {mark("highlight"), Kind::HIGHLIGHT, given, 2},
        {mark("icon"), Kind::ICON, given, 0},
        {mark("text"), Kind::TEXT, given, 0},
        {mark("arrow"), Kind::ARROW, {}, 5},
        {mark("caption").set("dock", "top"), Kind::CAPTION, {220, 0, 200, 60}, 0},
        {mark("caption").set("dock", "bottom"), Kind::CAPTION, {220, 300, 200, 60}, 0},
        {mark("caption").set("dock", "left"), Kind::CAPTION, {0, 150, 200, 60}, 0},
        {mark("caption").set("dock", "right"), Kind::CAPTION, {440, 150, 200, 60}, 0},
    };
    for (const auto& [element, kind, box, weight] : cases) {
        SCOPED_TRACE(element.text().toStdString());
        const PreviewAnnotationObject& object = showAt(100, element);
        EXPECT_EQ(object.kind(), kind);
        EXPECT_EQ(object.box(), box);
        EXPECT_EQ(object.weight(), weight);
        EXPECT_DOUBLE_EQ(object.alpha(), 0.4);
        EXPECT_EQ(object.color(), QColor(kind == Kind::ICON ? "black" : "#1234AB"));
        EXPECT_EQ(object.fillColor(), QColor(kind == Kind::HIGHLIGHT ? "yellow" : "transparent"));
    }
}

TEST_F(PreviewAnnotationObjectTest, GivesAHeavierArrowALongerAndWiderHead)
{
    for (const auto& [weight, headLength, opening] : {std::tuple{0, 20, 40}, {1, 21, 41}, {5, 25, 45}}) {
        const PreviewAnnotationObject& arrow = showAt(100, mark("arrow").set("weight", weight));
        const QPointF tip(70, 90);
        const QPointF direction(0.6, 0.8);
        EXPECT_EQ(arrow.shaft(), QList<QPointF>({{10, 10}, tip - direction * (headLength - 3)}));

        const QList<QPointF> head = arrow.head();
        ASSERT_EQ(head, QList<QPointF>({head[0], tip, head[2], head[0]}));
        const QLineF backwards(tip, tip - direction);
        EXPECT_NEAR(QLineF(tip, head[0]).length(), headLength, 1e-6);
        EXPECT_NEAR(QLineF(tip, head[2]).length(), headLength, 1e-6);
        EXPECT_NEAR(backwards.angleTo({tip, head[0]}), opening / 2.0, 1e-6);
        EXPECT_NEAR(QLineF(tip, head[2]).angleTo(backwards), opening / 2.0, 1e-6);
    }
}

TEST_F(PreviewAnnotationObjectTest, DrawsAnArrowBetweenTheWholePixelsOfItsEnds)
{
    const std::tuple<const char*, const char*, QPointF> cases[] = {
        {"10", "70,90", {10, 0}},
        {"nan,20", "70,90", {0, 20}},
        {"10.9,-10.9", "70.5,90.99", {10, -10}},
    };
    for (const auto& [start, end, shaftStart] : cases) {
        const PreviewAnnotationObject& arrow = showAt(100, mark("arrow").set("start", start).set("end", end));
        ASSERT_TRUE(arrow.isVisible()) << start;
        EXPECT_EQ(arrow.shaft().at(0), shaftStart);
        EXPECT_EQ(arrow.head().at(1), QPointF(70, 90));
    }
}

TEST_F(PreviewAnnotationObjectTest, DrawsTheThinnestLineForAWeightOfZeroOrNone)
{
    for (const char* type : {"arrow", "circle", "rectangle", "highlight"}) {
        const Element withoutWeight =
            annotation(4, type, 100, 50).set("position", "0,0").set("size", "20,20").set("end", "20,20");
        const char* weight = type == std::string_view("highlight") ? "lineWeight" : "weight";
        for (const Element& element : {mark(type).set(weight, 0), withoutWeight}) {
            const PreviewAnnotationObject& object = showAt(100, element);
            EXPECT_TRUE(object.isVisible()) << type;
            EXPECT_EQ(object.weight(), 1) << type;
        }
    }
}

TEST_F(PreviewAnnotationObjectTest, DrawsNothingWithNumbersThatMakeNoSense)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"circle", "size", "0,60"},         {"rectangle", "size", "200,-1"},
        {"highlight", "size", "1e30,60"},   {"icon", "size", "200"},
        {"text", "position", "left,20"},    {"icon", "position", "0,-1e30"},
        {"caption", "size", "0,0"},         {"text", "fontSize", "0"},
        {"caption", "fontSize", "2000000"}, {"arrow", "weight", "4000000000"},
        {"arrow", "end", "10,10"},          {"arrow", "start", "2000000000,0"},
    };
    for (const auto& [type, attribute, value] : cases) {
        const PreviewAnnotationObject& object = showAt(100, mark(type).set(attribute, value));
        EXPECT_FALSE(object.isVisible()) << type << " " << attribute;
        EXPECT_EQ(object.box(), QRectF());
    }
}

} // namespace
} // namespace tamo
