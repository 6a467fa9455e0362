#include "platform/store/FileStorage.h"
#include "playback/FormViewEvent.h"
#include "playback/LinkClickedEvent.h"
#include "playback/ResponsePMEvent.h"
#include "support/app/PlayerDriver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>

namespace tamo {
namespace {

using namespace guide;

/// A store's name and a key in it.
using Place = std::pair<QString, QString>;
/// Every text that each place has been given.
using States = std::map<Place, std::set<QByteArray>>;

/// Hands each write to another storage, and first tells it to a listener.
class WatchedStorage final : public Storage {
public:
    using Listener = std::function<void(const Place&, const QByteArray&)>;

    WatchedStorage(Storage& storage, Listener listener)
        : m_storage(storage)
        , m_listener(std::move(listener))
    {
    }

    Result<std::unique_ptr<Store>> open(const QString& name) override
    {
        Result<std::unique_ptr<Store>> store = m_storage.open(name);
        if (!store)
            return store;
        return {std::make_unique<WatchedStore>(std::move(*store), name, m_listener)};
    }

private:
    class WatchedStore final : public Store {
    public:
        WatchedStore(std::unique_ptr<Store> store, QString name, const Listener& listener)
            : m_store(std::move(store))
            , m_name(std::move(name))
            , m_listener(listener)
        {
        }

        std::optional<QByteArray> read(const QString& key) const override { return m_store->read(key); }
        Result<> write(const QString& key, const QByteArray& text) override
        {
            m_listener({m_name, key}, text);
            return m_store->write(key, text);
        }

    private:
        std::unique_ptr<Store> m_store;
        QString m_name;
        const Listener& m_listener;
    };

    Storage& m_storage;
    Listener m_listener;
};

Element spoken(int id)
{
    return instruction(id * 10, 0, 1000, "Listen.");
}

/// A start screen 1, a choice at 2, a help topic at 3, a form and a link at 4, and the end screen 9.
Element faultGuide()
{
    return project({step(1, "Start").next(2).note("Let's go").with({spoken(1)}),
                    step(2, "Choose").with({spoken(2), choose(20, 200)}),
                    chooseZone(200, {content(210, {step(21).next(3).with({spoken(21)})}),
                                     content(220, {step(22).next(3).with({spoken(22)})})}),
                    step(3, "Help").next(4).with({spoken(3), help(30, 300)}),
                    helpZone(300, {content(310, {step(31).returnTo(3).with({spoken(31)})})}),
                    step(4, "Form").next(9).with({spoken(4), links(40, {"https://example.org/manual"}),
                                                  form(41, "Your notes", {field(42, "What did you see?")})}),
                    step(9, "End").note("Once more").with({spoken(9)})});
}

/// Plays the guide with every kind of change that the player stores: statuses, a choice, a form field,
/// a link, the history and its moves. It comes out the same on each run.
void walk(PlayerDriver& driver)
{
    driver.start(faultGuide());
    EventBus& bus = driver.beans().bus;
    TamoModel& model = driver.beans().model;
    const auto respond = [&](int id) {
        bus.raise(ResponsePMEvent::GOON_ITEM_CLICK, {model.getElementById<CommonStructureElement>(id)});
        driver.playToEnd();
    };
    driver.playToEnd();
    for (const int id : {2, 220, 3, 310, 4})
        respond(id);
    bus.raise(FormViewEvent::SAVE_FIELD, {.id = 42, .value = "Two marks"});
    bus.raise(LinkClickedEvent::LINK_CLICKED, {.id = 40, .url = "https://example.org/manual"});
    respond(9);
    for (const char* button : {"btnBackward", "btnBackward", "btnForward"}) {
        driver.screen().click(button);
        driver.playToEnd();
    }
    driver.quit();
}

QByteArray storedText(Storage& storage, const Place& place)
{
    Result<std::unique_ptr<Store>> store = storage.open(place.first);
    return store ? (*store)->read(place.second).value_or(QByteArray()) : QByteArray();
}

/// Checks that each place holds nothing or one of the texts that it was given.
void expectWholeStates(Storage& storage, const States& states, const std::string& when)
{
    for (const auto& [place, texts] : states) {
        const QByteArray text = storedText(storage, place);
        EXPECT_TRUE(text.isEmpty() || texts.contains(text))
            << when << ": " << place.first.toStdString() << "/" << place.second.toStdString() << " holds "
            << text.toStdString();
    }
}

TEST(StoreFaultsTest, AStoreThatFailsAtAnyOneWriteKeepsAWholeStateOfEachKeyForTheNextStart)
{
    States states;
    int writes = 0;
    {
        PlayerDriver driver;
        WatchedStorage watched(
            driver.storage, [&](const Place& place, const QByteArray& text) { states[place].insert(text); });
        driver.stores = &watched;
        walk(driver);
        writes = driver.storage.writeCount;
    }
    ASSERT_GT(writes, 10);

    for (int failing = 1; failing <= writes && !testing::Test::HasFailure(); ++failing) {
        PlayerDriver driver;
        driver.storage.failingWrite = failing;
        walk(driver);
        const std::string when = "When write " + std::to_string(failing) + " failed";
        expectWholeStates(driver.storage, states, when);
        // Each place that was written holds one of its texts.
        for (const auto& [name, texts] : driver.storage.stores)
            for (const auto& [key, text] : texts)
                EXPECT_TRUE(states[Place(name, key)].contains(text)) << when << ": " << key.toStdString();

        driver.storage.failingWrite = 0;
        driver.start();
        EXPECT_GE(driver.beans().model.historyIndex(), 1) << when;
    }
}

/// Stores in real files, and first writes each text to a journal beside them.
class JournaledStorage {
public:
    explicit JournaledStorage(const QString& folder)
        : m_files(folder + "/stores")
        , m_journal(folder + "/journal")
    {
        if (!m_journal.open(QIODevice::Append))
            throw std::runtime_error("The journal cannot be opened");
    }

    Storage& storage() { return m_watched; }

private:
    void tell(const Place& place, const QByteArray& text)
    {
        m_journal.write(place.first.toUtf8().toBase64() + ' ' + place.second.toUtf8().toBase64() + ' '
                        + text.toBase64() + '\n');
        m_journal.flush();
    }

    FileStorage m_files;
    QFile m_journal;
    WatchedStorage m_watched{m_files,
                             [this](const Place& place, const QByteArray& text) { tell(place, text); }};
};

/// The part of the next test that is killed: it plays the walk over and over, journaling its stores. It ends
/// by itself after a minute, should the test be gone.
void playUntilKilled(const QString& folder)
{
    JournaledStorage stores(folder);
    PlayerDriver driver;
    driver.stores = &stores.storage();
    QElapsedTimer lifetime;
    lifetime.start();
    while (lifetime.elapsed() < 60'000)
        walk(driver);
}

/// The texts that the journal tells, but not the last line if the kill cut it off: that text was not
/// written yet.
States readJournal(const QString& path)
{
    QFile journal(path);
    States states;
    if (!journal.open(QIODevice::ReadOnly))
        return states;
    for (const QByteArray& line : journal.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3)
            states[{QString::fromUtf8(QByteArray::fromBase64(parts[0])),
                    QString::fromUtf8(QByteArray::fromBase64(parts[1]))}]
                .insert(QByteArray::fromBase64(parts[2]));
    }
    return states;
}

TEST(StoreFaultsTest, APlayerKilledAtRandomMomentsLeavesAWholeStateOfEachKeyForTheNextStart)
{
    constexpr const char* CHILD = "TAMO_KILLED_PLAYER_FOLDER";
    if (qEnvironmentVariableIsSet(CHILD))
        return playUntilKilled(qEnvironmentVariable(CHILD));

    const unsigned seed =
        qEnvironmentVariableIsSet("TAMO_RANDOM_SEED") ? qEnvironmentVariable("TAMO_RANDOM_SEED").toUInt() : 1;
    const int kills = qEnvironmentVariableIsSet("TAMO_RANDOM_KILLS")
                          ? qEnvironmentVariableIntValue("TAMO_RANDOM_KILLS")
                          : 4;
    std::mt19937 engine(seed);
    const QTemporaryDir folder;
    for (int kill = 1; kill <= kills && !testing::Test::HasFailure(); ++kill) {
        QProcess player;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(CHILD, folder.path());
        player.setProcessEnvironment(environment);
        player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        player.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter="
                      + QString(testing::UnitTest::GetInstance()->current_test_info()->test_suite_name())
                      + '.' + testing::UnitTest::GetInstance()->current_test_info()->name()});
        ASSERT_TRUE(player.waitForStarted());
        const int lifetime = std::uniform_int_distribution(300, 3000)(engine);
        ASSERT_FALSE(player.waitForFinished(lifetime))
            << "The player ended by itself with " << player.exitCode() << "; seed " << seed;
        player.kill();
        player.waitForFinished();

        const std::string when = "After kill " + std::to_string(kill) + " at " + std::to_string(lifetime)
                                 + " ms of seed " + std::to_string(seed);
        FileStorage files(folder.path() + "/stores");
        const States states = readJournal(folder.path() + "/journal");
        EXPECT_FALSE(states.empty()) << when;
        expectWholeStates(files, states, when);

        // What this start stores is journaled too, since the next kill may come before the player stores
        // again.
        JournaledStorage stores(folder.path());
        PlayerDriver driver;
        driver.stores = &stores.storage();
        driver.start(faultGuide());
        EXPECT_GE(driver.beans().model.historyIndex(), 1) << when;
    }
}

} // namespace
} // namespace tamo
