/*
 * Checks the pictures and fonts built into the program: a key and a language give a picture's URL,
 * the URL's path gives a drawing, and a requested family gives a font face. A colon put before the
 * path of a handle makes it the Qt resource path that a Drawing opens, so the first test goes from
 * key to pixels. The language is state of the EmbeddedImages object, while the fonts have to be
 * loaded before a family is resolved.
 */
#include "views/controls/Drawing.h"
#include "views/controls/EmbeddedFonts.h"
#include "views/controls/EmbeddedImages.h"

#include <QFontInfo>
#include <QMetaEnum>
#include <QSet>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace tamo {
namespace {

// Compares the image with a cleared copy of the same size and format, so a single pixel that isn't
// transparent is enough. A null image has no ink.
bool hasInk(const QImage& image)
{
    QImage blank = image;
    blank.fill(Qt::transparent);
    return image != blank;
}

TEST(EmbeddedImagesTest, EveryEntryInEitherLanguageIsADrawingOfItsOwn)
{
    EmbeddedImages images;
    QSet<QUrl> handles;
    const auto keys = QMetaEnum::fromType<EmbeddedImages::Key>();
    for (const bool hebrewMode : {false, true}) {
        images.setHebrewMode(hebrewMode);
        for (int index = 0; index < keys.keyCount(); ++index)
            handles.insert(images.image(keys.key(index)));
    }

    // The set merges equal handles, so a picture that both languages share counts once.
    EXPECT_EQ(handles.size(), 92);
    for (const QUrl& handle : handles) {
        Drawing drawing(":" + handle.path());
        EXPECT_TRUE(hasInk(drawing.render(drawing.naturalSize(), 1))) << handle.path().toStdString();
    }
}

TEST(EmbeddedImagesTest, AKeyThatNamesNoEntryGivesTheEmptyHandle)
{
    const EmbeddedImages images;
    for (const char* key : {"", "moreChoopChickTopDisabled", "goChoopChickUp", "goReturnEn", "radioUp"})
        EXPECT_EQ(images.image(key), QUrl()) << key;
    EXPECT_EQ(images.image("goChoopChickTopDisabled"), images.image(EmbeddedImages::goChoopChickTopDisabled));
}

TEST(EmbeddedImagesTest, TheSwitchToHebrewIsAnnouncedOnce)
{
    EmbeddedImages images;
    const QSignalSpy changes(&images, &EmbeddedImages::hebrewModeChanged);
    EXPECT_EQ(images.image(EmbeddedImages::goEnd).fileName(), "goEndEn.svg");

    images.setHebrewMode(true);
    images.setHebrewMode(true);

    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(images.image(EmbeddedImages::goEnd).fileName(), "goEndHe.svg");
}

TEST(DrawingTest, StretchingKeepsTheCornersAtAnyDensity)
{
    Drawing drawing(":/pictures/formButtonUp.svg");
    for (const qreal pixelRatio : {1.0, 1.5}) {
        const QImage natural = drawing.render(drawing.naturalSize(), pixelRatio);
        const QImage stretched = drawing.render({600, 200}, pixelRatio);
        const auto lastCorner = [](const QImage& image) {
            return image.copy(image.width() - 12, image.height() - 12, 12, 12);
        };

        // At a ratio of 1.5 the picture is 900 by 300 device pixels. The corner compared below is
        // 12 device pixels wide at either density.
        EXPECT_EQ(stretched.size(), QSize(600, 200) * pixelRatio);
        EXPECT_EQ(lastCorner(stretched), lastCorner(natural));
    }
}

TEST(EmbeddedFontsTest, FamiliesResolveToTheEmbeddedFaces)
{
    EmbeddedFonts::load();
    const std::pair<const char*, const char*> cases[] = {
        {"quicksandFont", "Quicksand"},
        {"hebrewFont", "Noto Sans Hebrew"},
        {"quicksandFontNoCFF", "Quicksand"},
        {"hebrewFontNoCFF", "Noto Sans Hebrew"},
        {"myFont", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"FbSpoilerEng", "Liberation Sans"},
        {"", "Liberation Sans"},
        {"Liberation Serif", "Liberation Serif"},
    };
    // QFontInfo names the face Qt really picked, where QFont would repeat the request.
    for (const auto& [requested, face] : cases)
        EXPECT_EQ(QFontInfo(QFont(EmbeddedFonts::familyFor(requested))).family(), face) << requested;
}

} // namespace
} // namespace tamo
