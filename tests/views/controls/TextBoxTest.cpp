/*
 * Types into the one-line and the multi-line text box and checks the text, the size and the
 * scrolling that result. In most tests a root item holds the text: the box shows it through a
 * binding and hands edits back through a signal, so both directions can be watched. The last test
 * does without that host and looks at geometry and touch reach alone.
 */
#include "support/platform/FakeDevice.h"
#include "support/views/SkinRig.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

class TextBoxTest : public testing::Test {
protected:
    /// The root item plays the host: it keeps the text, and counts the edits.
    void show(const QByteArray& skin, const QByteArray& properties)
    {
        // The handler writes the edit into the value the box is bound to, which closes the loop.
        // Without that write the host would keep the old text.
        screen = &rig.show("Item { id: host; objectName: 'host'; width: 400; height: 400;"
                           "property string value; property int edits;"
                           + skin + "{ objectName: 'box'; text: host.value;"
                           + "onEdited: text => { host.value = text; ++host.edits } \n" + properties + "} }");
    }
    QQuickItem& host() { return screen->item("host"); }
    QString value() { return host().property("value").toString(); }

    ManualScheduler scheduler;
    FakeDevice device;
    SkinRig rig{scheduler, device};
    // Null until show() has run; host() and value() need it.
    ScreenDriver* screen = nullptr;
};

TEST_F(TextBoxTest, ItFollowsItsHostAndReportsOnlyTheUsersEdits)
{
    for (const char* skin : {"TextLineSkin", "TextBoxSkin"}) {
        SCOPED_TRACE(skin);
        show(skin, "prompt: 'Prompt'");
        EXPECT_TRUE(screen->shows("Prompt"));
        screen->click("box");
        EXPECT_FALSE(screen->shows("Prompt"));
        screen->type("<b>");
        EXPECT_EQ(value(), "<b>");

        // A change by the host reaches the box but must not come back as an edit, or the count
        // below would exceed 3.
        host().setProperty("value", "Reset");
        EXPECT_TRUE(screen->shows("Reset"));

        screen->item("box").setVisible(false);
        screen->type("unseen");
        // One edit for each of the three characters of "<b>"; what was typed into the hidden box
        // adds none.
        EXPECT_EQ(host().property("edits"), 3);
    }
}

TEST_F(TextBoxTest, AGrowingBoxIsCutOffAtItsLimit)
{
    show("TextBoxSkin", "grows: true; lineLimit: 2");
    const qreal oneLine = screen->bounds("box").height();
    screen->click("box");
    screen->type("one\ntwo\n!");

    // The second line break would open a third line and is dropped, while the "!" after it still
    // fits on line two.
    EXPECT_EQ(value(), "one\ntwo!");
    EXPECT_GT(screen->bounds("box").height(), oneLine);
}

TEST_F(TextBoxTest, ABoxOfFixedHeightScrollsToTheCaret)
{
    show("TextBoxSkin", "lines: 2");
    const QRectF box = screen->bounds("box");
    screen->click("box");
    screen->type("1\n2\n3\n4\n5");

    EXPECT_EQ(screen->bounds("box"), box);
    // The text starts above the box and ends inside it, so the last line, with the caret, is in
    // view.
    EXPECT_LT(screen->bounds(value()).top(), box.top());
    EXPECT_LE(screen->bounds(value()).bottom(), box.bottom());
}

TEST_F(TextBoxTest, AFittedBoxIsOneLineHighOnATouchDeviceAndStillTakesAFingerBesideIt)
{
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "by touch" : "by mouse");
        device.touch = touch;
        ScreenDriver& screen = rig.show("Column { spacing: 40;"
                                        "TextLineSkin { objectName: 'line'; fitsLinesOnTouch: true }"
                                        "TextBoxSkin { objectName: 'box'; fitsLinesOnTouch: true } }");
        for (const auto& [name, text] : {std::pair{"line", "Noa"}, std::pair{"box", "Dan"}}) {
            const QRectF box = screen.bounds(name);
            EXPECT_EQ(box.height(), touch ? 27 : 44);

            // By touch the finger lands 6 pixels below the box, within the 40 pixel gap; by mouse
            // the click stays inside it.
            screen.click(QPointF(box.center().x(), box.bottom() + (touch ? 6 : -6)));
            screen.type(text);
            // The line is drawn whole inside the box.
            const QQuickItem& editor = screen.item(text);
            EXPECT_TRUE(box.contains(screen.bounds(text)));
            EXPECT_LE(editor.property("topPadding").toReal() + editor.property("contentHeight").toReal(),
                      editor.height());
        }
    }
}

} // namespace
} // namespace tamo
