/*
 * Moves the model's state between memory and two stores, using the XML writers and readers of
 * StoredTexts. The global store is opened on construction, the project store by tamoOpening, which
 * also reads the last version. Once the guide is in the model, tamoOpened applies the stored texts
 * to it; after that, each save method rewrites one entry as a whole. Failures to open, write or
 * parse are logged and otherwise passed over.
 */
#include "progress/saving/SaveRestoreController.h"

#include "core/TextEncoding.h"
#include "model/TamoModel.h"
#include "platform/downloads/DownloadManager.h"
#include "playback/PlaybackPM.h"
#include "progress/saving/StoredTexts.h"
#include "progress/saving/StoredXml.h"

#include <QLoggingCategory>

#include <utility>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

// Failures are logged at info level, below this category's default threshold, so they show up only
// when the category is turned up.
Q_LOGGING_CATEGORY(lcStores, "tamo.stores", QtWarningMsg)

constexpr auto GLOBAL_STORE_NAME = "tamoSaveRestore"_L1;
constexpr auto GLOBAL_INFO = "globalInfo"_L1;

// These keys name the entries on the device. Changing one would leave what earlier runs saved
// under it unread.
constexpr auto LAST_VERSION = "lastVersion"_L1;
constexpr auto STEP_HISTORY = "stepHistory"_L1;
constexpr auto TAMO_INFO = "tamoInfo"_L1;
constexpr auto STEP_INFO = "stepInfo"_L1;
constexpr auto FORM_DATA = "formData"_L1;
constexpr auto STEP_VISITS_LOG = "stepVisitsLog"_L1;
constexpr auto LINK_CLICKS_LOG = "linkClicksLog"_L1;

using Reader = void (*)(TamoModel&, pugi::xml_node);

// Makes one flat name out of a path by turning the first colon and all slashes into underscores
// before escaping: C:\guides\a becomes C__guides_a.
QString projectStoreName(QString path)
{
    if (const qsizetype colon = path.indexOf(u':'); colon >= 0)
        path[colon] = u'_';
    return percentEscaped(path.replace(u'\\', u'_').replace(u'/', u'_'));
}

std::unique_ptr<Store> open(Storage& storage, const QString& name)
{
    auto store = storage.open(name);
    if (store)
        return std::move(*store);
    qCInfo(lcStores) << "Cannot open a store:" << store.error().text;
    return nullptr;
}

// A store that is not open gives the same answer as a missing entry, so callers need no check of
// their own.
std::optional<QByteArray> read(const std::unique_ptr<Store>& store, const QString& key)
{
    return store ? store->read(key) : std::nullopt;
}

void save(const std::unique_ptr<Store>& store, const QString& key, const QByteArray& text)
{
    if (!store)
        return;
    if (const Result<> written = store->write(key, text); !written)
        qCInfo(lcStores) << "Cannot write" << key << written.error().text;
}

// A missing entry is silent, as on a first run. A text that does not parse never reaches the
// reader, so the model stays untouched by it.
void restore(TamoModel& model, const std::unique_ptr<Store>& store, const QString& key, Reader reader)
{
    const std::optional<QByteArray> text = read(store, key);
    if (!text)
        return;
    if (const auto document = parseStoredText(*text))
        reader(model, document->document_element());
    else
        qCInfo(lcStores) << "Cannot read" << key << document.error().text;
}

} // namespace

SaveRestoreController::SaveRestoreController(TamoModel& model, const PlaybackPM& playback,
                                             DownloadManager& downloads, Storage& storage)
    : m_model(model)
    , m_playback(playback)
    , m_downloads(downloads)
    , m_storage(storage)
    , m_globalStore(open(storage, GLOBAL_STORE_NAME))
{
}

void SaveRestoreController::tamoOpening(const QString& path)
{
    // Replaces the store of the project before, so later saves go to the new one. If it cannot be
    // opened, the pointer is null and those saves do nothing.
    m_projectStore = open(m_storage, projectStoreName(path));
    const std::optional<QByteArray> version = read(m_projectStore, LAST_VERSION);
    // No stored version gives nullopt, which differs from the empty string held before any project
    // is opened.
    m_lastVersion = version ? std::optional(QString::fromUtf8(*version)) : std::nullopt;
}

void SaveRestoreController::tamoOpened()
{
    // The readers look up steps, forms and zones by id, so the guide must already be in the model.
    restore(m_model, m_globalStore, GLOBAL_INFO, setGlobalInfoXML);
    restore(m_model, m_projectStore, TAMO_INFO, setTamoInfoXML);
    restore(m_model, m_projectStore, STEP_INFO, setStepInfoXML);
    restore(m_model, m_projectStore, FORM_DATA, setFormInfoXML);
    // This has to follow the restoring of the step info: the save then keeps the feedback just
    // read, while the old statuses have been left out by the reader.
    if (m_model.loadedNewVersion()) {
        // The next run will find the version unchanged, and must not find the progress of the old one.
        saveStepInfo();
        saveHistoryList();
    } else {
        restore(m_model, m_projectStore, STEP_HISTORY, setHistoryXML);
    }
    restore(m_model, m_projectStore, STEP_VISITS_LOG, setStepVisitsLogXML);
    restore(m_model, m_projectStore, LINK_CLICKS_LOG, setLinkClicksLogXML);
}

void SaveRestoreController::setLastVersion(const QString& version)
{
    // The version is kept in memory and passed on to the downloads even if writing it fails.
    m_lastVersion = version;
    m_downloads.setVersionString(versionToken(version));
    save(m_projectStore, LAST_VERSION, version.toUtf8());
}

void SaveRestoreController::saveHistoryList()
{
    save(m_projectStore, STEP_HISTORY, getHistoryXML(m_model));
}

void SaveRestoreController::saveGlobalInfo()
{
    save(m_globalStore, GLOBAL_INFO, getGlobalInfoXML(m_model));
}

void SaveRestoreController::saveTamoInfo()
{
    save(m_projectStore, TAMO_INFO, getTamoInfoXML(m_model, m_playback.lastNonSystemStep()));
}

void SaveRestoreController::saveStepInfo()
{
    save(m_projectStore, STEP_INFO, getStepInfoXML(m_model));
}

void SaveRestoreController::saveFormInfo()
{
    save(m_projectStore, FORM_DATA, getFormInfoXML(m_model));
}

void SaveRestoreController::saveStepVisitsLog()
{
    save(m_projectStore, STEP_VISITS_LOG, getStepVisitsLogXML(m_model));
}

void SaveRestoreController::saveLinkClicksLog()
{
    save(m_projectStore, LINK_CLICKS_LOG, getLinkClicksLogXML(m_model));
}

} // namespace tamo
