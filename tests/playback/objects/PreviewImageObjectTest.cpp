#include "StageFixture.h"
#include "support/platform/MediaBytes.h"

#include <QSignalSpy>

#include <tuple>

namespace tamo {
namespace {

using namespace guide;

using PreviewImageObjectTest = StageFixture;

constexpr QRectF WHOLE{0, 0, 800, 600};
constexpr QRectF HALFWAY{50, 25, 600, 450};
constexpr QRectF TARGET{100, 50, 400, 300};

Element picture(const QString& width = "800", const QString& height = "600")
{
    return image(3, 0, 1000).set("width", width).set("height", height);
}

/// It lasts from 0 to 800.
Element zoom(int growDuration, const char* doZoomOut = "true")
{
    return effect(4, "zoom", 0, 800)
        .set("position", "100,50")
        .set("size", "400,123")
        .set("growDuration", growDuration)
        .set("doZoomOut", doZoomOut);
}

TEST_F(PreviewImageObjectTest, IsCentredAndShrunkToFitButNeverEnlarged)
{
    const PreviewImageObject& object = show(picture());
    const std::tuple<QSizeF, QRectF, double> cases[] = {
        {{400, 400}, {0, 50, 400, 300}, 0.5},
        {{1000, 150}, {400, 0, 200, 150}, 0.25},
        {{1000, 1000}, {100, 200, 800, 600}, 1},
        {{0, 0}, {}, 0},
    };
    for (const auto& [stageSize, box, scale] : cases) {
        group.setSize(stageSize);
        EXPECT_EQ(object.box(), box);
        EXPECT_EQ(object.scale(), scale);
        EXPECT_EQ(object.window(), WHOLE);
    }
}

TEST_F(PreviewImageObjectTest, ZoomsSoThatTheWindowFillsItsBox)
{
    const Element later = effect(5, "zoom", 0, 900).set("position", "0,0").set("size", "200,200");
    const std::tuple<Elements, int, QRectF> cases[] = {
        {{zoom(200)}, 0, WHOLE},
        {{zoom(200)}, 100, HALFWAY},
        {{zoom(200)}, 200, TARGET},
        {{zoom(200)}, 600, TARGET},
        {{zoom(200)}, 700, HALFWAY},
        {{zoom(200)}, 800, WHOLE},
        {{zoom(200, "false")}, 799, TARGET},
        {{zoom(0)}, 0, TARGET},
        // Where growing and shrinking overlap, it grows to the full first.
        {{zoom(500)}, 500, TARGET},
        {{zoom(500)}, 550, HALFWAY},
        {{zoom(0), later}, 799, TARGET},
        {{zoom(0), later}, 800, {0, 0, 200, 150}},
    };
    group.setSize({400, 400});
    for (const auto& [effects, time, window] : cases) {
        SCOPED_TRACE(effects.front().text().toStdString() + std::to_string(time));
        PreviewImageObject& object = show(picture().with(effects));
        object.setCurrentTime(time);
        EXPECT_EQ(object.window(), window);
        EXPECT_DOUBLE_EQ(object.scale() * window.width(), 400);
    }
}

TEST_F(PreviewImageObjectTest, AnnouncesNothingWhileNothingChanges)
{
    group.setSize({400, 400});
    PreviewImageObject& object = show(picture().with({zoom(200)}));
    object.setCurrentTime(200);
    const QSignalSpy visible(&object, &PreviewObject::visibleChanged);
    const QSignalSpy window(&object, &PreviewMediaObject::windowChanged);
    const QSignalSpy scale(&object, &PreviewMediaObject::scaleChanged);
    const auto counts = [&] { return QList{visible.size(), window.size(), scale.size()}; };

    object.setCurrentTime(220);
    EXPECT_EQ(counts(), QList<qsizetype>({0, 0, 0}));
    object.setCurrentTime(700);
    EXPECT_EQ(counts(), QList<qsizetype>({0, 1, 1}));
}

TEST_F(PreviewImageObjectTest, IsHiddenByASizeThatMakesNoSense)
{
    group.setSize({400, 400});
    for (const char* width : {"0", "-800", "1e300", "wide"}) {
        SCOPED_TRACE(width);
        const PreviewImageObject& object = show(picture(width).with({zoom(0)}));
        EXPECT_FALSE(object.isVisible());
        EXPECT_EQ(object.box(), QRectF());
        EXPECT_EQ(object.window(), QRectF());
        EXPECT_EQ(object.scale(), 0);
    }
}

TEST_F(PreviewImageObjectTest, IsHiddenDuringAZoomThatMakesNoSense)
{
    const std::pair<const char*, const char*> cases[] = {
        {"size", "0,0"},    {"size", "-400,300"},    {"size", "1e-300,1"},  {"size", "1e300,1"},
        {"size", "wide,1"}, {"position", "1e300,0"}, {"position", "5,low"},
    };
    group.setSize({400, 400});
    for (const auto& [attribute, value] : cases) {
        SCOPED_TRACE(value);
        PreviewImageObject& object = show(picture().with({zoom(0).set(attribute, value)}));
        EXPECT_FALSE(object.isVisible());
        EXPECT_EQ(object.scale(), 0.5);
        object.setCurrentTime(800);
        EXPECT_TRUE(object.isVisible());
    }
}

TEST_F(PreviewImageObjectTest, AnnouncesItsPictureOnceItIsDecoded)
{
    rig.http.serveFolder(QUrl("file:///guide/"), {{"3.png", pictureBytes({8, 6})}});
    const PreviewImageObject& object = show(picture());
    const QSignalSpy changes(&object, &PreviewImageObject::pictureChanged);

    scheduler.runDeferred();

    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(object.picture().size(), QSize(8, 6));
}

TEST_F(PreviewImageObjectTest, HasLabelsOnlyAsAPlaceholder)
{
    group.setSize({1000, 1000});
    const Element noted = picture("450", "238").note("To come");
    EXPECT_EQ(show(noted).noteLabel(), "");

    const PreviewImageObject& object = show(noted.set("type", "video").set("isEmpty", "true"));
    EXPECT_EQ(object.noteLabel(), "To come");
    EXPECT_EQ(object.noteBox(), QRectF(120, 140, 210, 75));
    EXPECT_EQ(object.numberLabel(), "video 1");
    EXPECT_EQ(object.numberTopRight(), QPointF(400, 17));
}

} // namespace
} // namespace tamo
