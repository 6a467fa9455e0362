#include "model/TamoModel.h"
#include "support/app/ServerRig.h"

#include <QQuickItem>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

/// The panels that a step puts on the media pane.
const QStringList PANELS{"zonePanel", "formPanel"};

/// The smallest window, the desktop one, a wide one, and a large tablet at one and a half times.
const QSize SIZES[] = {{960, 500}, {1024, 768}, {1280, 720}, {1365, 1024}};

struct Walk {
    const char* name;
    const char* guide;
    QSize size;
    bool touch;
    QString about;
    QString ok;
    QString clear;
    QString nevermind;
    QString goBack;
    QString send;
    QString tryAgain;
    QString feedbackRow;
};

void PrintTo(const Walk& walk, std::ostream* stream)
{
    *stream << walk.name << walk.size.width() << 'x' << walk.size.height()
            << (walk.touch ? "Finger" : "Mouse");
}

std::vector<Walk> walks()
{
    std::vector<Walk> walks;
    for (const QSize size : SIZES) {
        // The layout follows the pointer: a mouse is given taller text boxes than a finger, for one.
        for (const bool touch : {false, true}) {
            walks.push_back({"Coffee", "coffee", size, touch, "About", "OK", "Clear my progress", "Nevermind",
                             "Nevermind, let's go back.", "Send", "Try again", "submit a response."});
            walks.push_back({"HebrewQuiz", "hebrew-quiz", size, touch, "אודות", "אישור", "מחיקת ההתקדמות שלי",
                             "לא משנה", "לא משנה, בוא נחזור חזרה.", "שלח", "נסה שוב", "לשלוח הצעה לתגובה."});
        }
    }
    return walks;
}

/// Where the text of an item is drawn: its lines, not the whole box that they are aligned in.
QRectF inkOf(const QQuickItem& item)
{
    const qreal width = std::min(item.property("contentWidth").toReal(), item.width());
    const qreal height = std::min(item.property("contentHeight").toReal(), item.height());
    const auto horizontal = item.property("effectiveHorizontalAlignment").toInt();
    const auto vertical = item.property("verticalAlignment").toInt();
    const qreal x = horizontal & Qt::AlignRight     ? item.width() - width
                    : horizontal & Qt::AlignHCenter ? (item.width() - width) / 2
                                                    : 0;
    const qreal y = vertical & Qt::AlignBottom    ? item.height() - height
                    : vertical & Qt::AlignVCenter ? (item.height() - height) / 2
                                                  : 0;
    return item.mapRectToScene({x, y, width, height});
}

/// The open dialog that holds the item, or null for the player's own screen.
const QQuickItem* dialogOf(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        const auto* host = item->property("host").value<QObject*>();
        if (host && host->inherits("tamo::PlacedPopup"))
            return item;
    }
    return nullptr;
}

/// Whether the item shows a scroll bar, which it does exactly where it has to be scrolled to show all that it
/// holds.
bool scrolls(const QQuickItem& item)
{
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) {
        return child->isVisible() && (child->objectName() == "verticalScrollBar" || scrolls(*child));
    });
}

/// What the item is drawn in: an open list, which lies over the screen by design, or else its dialog.
const QQuickItem* layerOf(const QQuickItem* item)
{
    static const QStringList LISTS{"groupList", "grpRightGroupItems"};
    for (const QQuickItem* holder = item; holder; holder = holder->parentItem())
        if (LISTS.contains(holder->objectName()))
            return holder;
    return dialogOf(item);
}

struct Ink {
    QString text;
    QRectF rect;
    const QQuickItem* dialog;
    const QQuickItem* layer;
};

/// Goes through every step of both shipped guides, their group lists, the system screens and the dialogs,
/// with a mouse and with a finger at each size, and checks on each screen that no text runs out of the
/// window, that no two texts of one layer are drawn over each other, and that the tiles and forms need no
/// scroll.
class ScreenFitTest : public testing::TestWithParam<Walk>, protected PlayerDriver {
protected:
    void SetUp() override
    {
        device.touch = GetParam().touch;
        shipFolder(GetParam().guide);
        start().resize(GetParam().size);
        screen().wait(2s);
        playToEnd();
    }

    std::vector<Ink> inks()
    {
        std::vector<Ink> inks;
        for (const QQuickItem* item : screen().items()) {
            const QString text = item->property("text").toString().trimmed();
            const bool drawsText = item->inherits("QQuickText") || item->inherits("QQuickTextInput")
                                   || item->inherits("QQuickTextEdit");
            if (drawsText && !text.isEmpty() && item->width() > 0 && item->height() > 0)
                inks.push_back({text, inkOf(*item), dialogOf(item), layerOf(item)});
        }
        return inks;
    }

    void check(const QString& screenName)
    {
        const QString name = QStringLiteral("fit-%1-%2x%3-%4-%5")
                                 .arg(GetParam().guide)
                                 .arg(GetParam().size.width())
                                 .arg(GetParam().size.height())
                                 .arg(GetParam().touch ? "finger" : "mouse", screenName);
        screen().saveScreenshot(name);
        SCOPED_TRACE(name.toStdString());

        // The guides are written so that their tiles and forms show whole, without a scroll.
        for (const QQuickItem* item : screen().items()) {
            if (PANELS.contains(item->objectName())) {
                EXPECT_FALSE(scrolls(*item)) << item->objectName().toStdString() << " scrolls";
            }
        }

        // A pixel of rounding is no fault.
        const QRectF window = QRectF({}, player().window().size()).adjusted(-1, -1, 1, 1);
        const std::vector<Ink> all = inks();
        // What lies behind the front dialog is dimmed and out of reach.
        const auto withDialog = std::ranges::find_if(all.rbegin(), all.rend(), &Ink::dialog);
        const QQuickItem* front = withDialog == all.rend() ? nullptr : withDialog->dialog;
        for (auto one = all.begin(); one != all.end(); ++one) {
            EXPECT_TRUE(window.contains(one->rect)) << one->text.toStdString() << " runs out of the window";
            for (auto other = std::next(one); other != all.end(); ++other) {
                const QRectF both = one->rect.adjusted(1, 1, -1, -1) & other->rect.adjusted(1, 1, -1, -1);
                if (one->layer == other->layer && one->dialog == front && !both.isEmpty())
                    ADD_FAILURE() << one->text.toStdString() << " and " << other->text.toStdString()
                                  << " overlap";
            }
        }
    }

    void tapAndCheck(const QString& name, const QString& screenName)
    {
        tap(name);
        screen().wait(1s);
        check(screenName);
    }

    void sendAndCheck(const QString& name, const QString& screenName)
    {
        screen().click(name);
        rig.exchange();
        screen().wait(1s);
        check(screenName);
    }

    ServerRig rig{*this};
};

INSTANTIATE_TEST_SUITE_P(, ScreenFitTest, testing::ValuesIn(walks()), testing::PrintToStringParamName());

TEST_P(ScreenFitTest, EveryScreenOfTheShippedGuidesFits)
{
    check("first");
    tapAndCheck("btnSettings", "settings");
    tapAndCheck(GetParam().about, "about");
    tap("Version 1.0");
    tap("btnSettings");
    tapAndCheck(GetParam().ok, "settings-closed");

    tapAndCheck("btnSettings", "settings-reset");
    tapAndCheck(GetParam().clear, "reset");
    tap(GetParam().nevermind);

    for (const StepVO* step : beans().model.steps()) {
        const QString id = QString::number(step->id());
        goOnTo(step->id());
        check(id);
        if (screen().shows("groupIcon"))
            tapAndCheck("groupIcon", id + "-group");
    }

    // The end screen offers the outline and the rating.
    tapAndCheck("btnLeftGroup", "outline");
    tap("systemStepButton:" + GetParam().goBack);
    playToEnd();
    tapAndCheck("btnRightGroup", "rating");
    tap("star4");
    tapAndCheck("submitButton", "send");
    rig.server().setServiceBehaviour(LocalServer::Behaviour::Fault);
    sendAndCheck(GetParam().send, "send-failed");
    rig.server().setServiceBehaviour(LocalServer::Behaviour::Accept);
    sendAndCheck(GetParam().tryAgain, "sent");

    goOnTo(beans().model.steps().at(1)->id());
    tapAndCheck("btnRightGroup", "wishes");
    tapAndCheck(GetParam().feedbackRow, "feedback");
}

} // namespace
} // namespace tamo
