#include "platform/device/Advertising.h"
#include "playback/LinkClickedEvent.h"
#include "support/app/ServerRig.h"

#include <QLoggingCategory>

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace tamo {
namespace {

using namespace guide;

/// Records every message of the player's own categories, at every level, while it lives.
class TraceRecorder {
public:
    TraceRecorder()
    {
        s_messages = &m_messages;
        QLoggingCategory::setFilterRules(QStringLiteral("tamo.*=true"));
        s_next = qInstallMessageHandler(record);
    }
    ~TraceRecorder()
    {
        qInstallMessageHandler(s_next);
        QLoggingCategory::setFilterRules({});
        s_messages = nullptr;
    }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    const std::vector<std::string>& messages() const { return m_messages; }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        s_messages->push_back(message.toStdString());
        s_next(type, context, message);
    }

    static inline std::vector<std::string>* s_messages = nullptr;
    static inline QtMessageHandler s_next = nullptr;
    std::vector<std::string> m_messages;
};

void expectNoneHolds(const TraceRecorder& trace, const std::vector<QByteArray>& secrets)
{
    for (const QByteArray& secret : secrets)
        EXPECT_THAT(trace.messages(), Not(Contains(HasSubstr(secret.toStdString()))));
}

TEST(TraceTest, ThePasswordNeverReachesItWhetherASendSucceedsOrFails)
{
    PlayerDriver driver;
    ServerRig rig{driver};
    driver.settings.password = "pass-word-7";
    const TraceRecorder trace;

    driver.start(project({step(1).with({instruction(2, 0, 100)})}));
    driver.playToEnd();
    rig.exchange();
    rig.isDown = true;
    driver.beans().bus.raise(LinkClickedEvent::LINK_CLICKED, {7, "https://example.org/link"});
    rig.exchange();

    EXPECT_THAT(rig.received("registerVisitsLog"), HasSubstr("<id>1</id>"));
    EXPECT_THAT(trace.messages(), Contains(HasSubstr("registerLinkClicksLog\" failed")));
    const QByteArray password = driver.settings.password.toUtf8();
    expectNoneHolds(trace, {password, password.toBase64()});
}

TEST(TraceTest, TheAdvertisingLayerTellsOnlyWhetherThereIsAPublisherKey)
{
    const TraceRecorder trace;
    TracedAdvertising advertising;
    const QString key = "0f8fad5b-d9cb-469f-a165-70867728950e";

    advertising.setAndroidPublisherKey(key);
    advertising.setAndroidPublisherKey({});

    EXPECT_THAT(trace.messages(), testing::ElementsAre(HasSubstr("A publisher key is set"),
                                                       HasSubstr("No publisher key is set")));
    expectNoneHolds(trace, {key.toUtf8()});
}

} // namespace
} // namespace tamo
