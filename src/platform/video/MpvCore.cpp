#include "platform/video/MpvCore.h"

#include "platform/video/MpvLibrary.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <utility>

namespace tamo {

namespace {

using namespace std::string_view_literals;

using Option = std::pair<const char*, const char*>;

/// Without these, a playlist that is named like a video makes mpv open other files and addresses.
constexpr Option CONFINING_OPTIONS[] = {
    {"demuxer", "lavf"},
    {"demuxer-lavf-o", "format_whitelist=[mov,flv,matroska,avi,ogg]"},
    {"access-references", "no"},
    {"autoload-files", "no"},
    {"config", "no"},
};

/// A build of mpv that does not know one of these does not have the feature either.
constexpr Option OPTIONS[] = {
    {"vo", "libmpv"},
    {"profile", "sw-fast"},
    // swscale converts to RGB in a fraction of the time that zimg takes, even with zimg's fast settings.
    {"sws-allow-zimg", "no"},
    // The software renderer cannot turn a picture.
    {"video-rotate", "no"},
    {"keepaspect", "no"},
    // A frame is handed over when it is due, so that the worker does not wait with it.
    {"video-timing-offset", "0"},
    {"ao", "pulse,alsa,null"},
    {"sid", "no"},
    {"osd-level", "0"},
    {"osc", "no"},
    {"ytdl", "no"},
    {"load-scripts", "no"},
    {"load-auto-profiles", "no"},
    {"load-osd-console", "no"},
    {"load-stats-overlay", "no"},
    {"resume-playback", "no"},
    {"idle", "yes"},
    {"pause", "yes"},
    {"keep-open", "yes"},
    {"keep-open-pause", "no"},
    {"hr-seek", "yes"},
    {"cache", "yes"},
    {"cache-pause-initial", "yes"},
    // The whole video is at hand elsewhere, so mpv needs little more than the longest buffer time.
    {"cache-secs", "10"},
    {"demuxer-max-back-bytes", "0"},
};

constexpr std::pair<const char*, mpv_format> OBSERVED_PROPERTIES[] = {
    {"duration", MPV_FORMAT_DOUBLE},
    {"time-pos", MPV_FORMAT_DOUBLE},
    {"demuxer-cache-duration", MPV_FORMAT_DOUBLE},
    {"dwidth", MPV_FORMAT_DOUBLE},
    {"dheight", MPV_FORMAT_DOUBLE},
    {"paused-for-cache", MPV_FORMAT_FLAG},
    {"eof-reached", MPV_FORMAT_FLAG},
};

bool initialize(mpv_handle* mpv)
{
    const auto set = [mpv](const Option& option) {
        return mpvLibrary()->setOptionString(mpv, option.first, option.second) >= 0;
    };
    std::ranges::for_each(OPTIONS, set);
    return std::ranges::all_of(CONFINING_OPTIONS, set) && mpvLibrary()->initialize(mpv) >= 0;
}

void setProperty(mpv_handle* mpv, const char* name, double value)
{
    mpvLibrary()->setPropertyAsync(mpv, 0, name, MPV_FORMAT_DOUBLE, &value);
}

void setProperty(mpv_handle* mpv, const char* name, bool value)
{
    int flag = value;
    mpvLibrary()->setPropertyAsync(mpv, 0, name, MPV_FORMAT_FLAG, &flag);
}

double toSeconds(Milliseconds time)
{
    return std::chrono::duration<double>(time).count();
}

/// The numbers come from the file, so they can be anything.
int toInt(double number)
{
    return number > 0 ? static_cast<int>(std::round(std::min<double>(number, INT_MAX))) : 0;
}

mpv_handle* createHandle()
{
    const MpvLibrary* mpv = mpvLibrary();
    return mpv ? mpv->create() : nullptr;
}

} // namespace

void MpvCore::Destroyer::operator()(mpv_handle* handle) const
{
    mpvLibrary()->terminateDestroy(handle);
}

MpvCore::MpvCore(MpvChannel& channel)
    : m_handle(createHandle())
{
    if (!m_handle || !initialize(handle())) {
        m_handle.reset();
        return;
    }
    for (const auto& [name, format] : OBSERVED_PROPERTIES)
        mpvLibrary()->observeProperty(handle(), 0, name, format);
    mpvLibrary()->setWakeupCallback(handle(), MpvChannel::wakeWorker, &channel);
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes what the player plays.
void MpvCore::load(const QByteArray& address)
{
    const char* command[] = {"loadfile", address.constData(), nullptr};
    mpvLibrary()->commandAsync(handle(), 0, command);
}

void MpvCore::apply(const MpvWishes& wishes)
{
    const auto hasChanged = [&](auto wish) { return !m_applied || (*m_applied).*wish != wishes.*wish; };

    if (hasChanged(&MpvWishes::isMuted))
        setProperty(handle(), "mute", wishes.isMuted);
    if (hasChanged(&MpvWishes::volume))
        setProperty(handle(), "volume", wishes.volume * 100);
    if (hasChanged(&MpvWishes::bufferTime))
        setProperty(handle(), "cache-pause-wait", toSeconds(wishes.bufferTime));
    if (hasChanged(&MpvWishes::seekNumber) && wishes.seekNumber > 0) {
        const QByteArray target = QByteArray::number(toSeconds(wishes.seekTarget), 'f', 3);
        const char* command[] = {"seek", target.constData(), "absolute", nullptr};
        mpvLibrary()->commandAsync(handle(), wishes.seekNumber, command);
    }
    if (hasChanged(&MpvWishes::isRunning))
        setProperty(handle(), "pause", !wishes.isRunning);
    m_applied = wishes;
}

void MpvCore::readEvents()
{
    for (const mpv_event* event = nullptr;
         (event = mpvLibrary()->waitEvent(handle(), 0))->event_id != MPV_EVENT_NONE;)
        read(*event);
}

void MpvCore::read(const mpv_event& event)
{
    // A seek is accepted, runs and restarts playback. Its number goes along, since the end of an earlier seek
    // can still arrive after a later one has been accepted.
    const auto seekNumber = static_cast<int>(event.reply_userdata);
    const auto* property = static_cast<const mpv_event_property*>(event.data);
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
        m_acceptedSeek = seekNumber;
        if (event.error < 0)
            m_status.seekNumber = seekNumber;
        break;
    case MPV_EVENT_SEEK:
        m_runningSeek = m_acceptedSeek;
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // The observed values may still be those from before the seek.
        mpvLibrary()->getPropertyAsync(handle(), m_runningSeek, "time-pos", MPV_FORMAT_DOUBLE);
        mpvLibrary()->getPropertyAsync(handle(), m_runningSeek, "eof-reached", MPV_FORMAT_FLAG);
        break;
    case MPV_EVENT_GET_PROPERTY_REPLY:
        read(*property);
        if (property->name == "eof-reached"sv)
            m_status.seekNumber = seekNumber;
        break;
    case MPV_EVENT_PROPERTY_CHANGE:
        read(*property);
        break;
    case MPV_EVENT_END_FILE:
        // A video that can be played stays open at its end.
        m_status.error =
            QString::fromUtf8(mpvLibrary()->errorString(static_cast<mpv_event_end_file*>(event.data)->error));
        break;
    default:
        break;
    }
}

void MpvCore::read(const mpv_event_property& property)
{
    const std::string_view name = property.name;
    if (property.format == MPV_FORMAT_FLAG) {
        bool& flag = name == "eof-reached" ? m_status.isAtEnd : m_status.isPausedForCache;
        flag = *static_cast<const int*>(property.data) != 0;
    }
    if (property.format != MPV_FORMAT_DOUBLE)
        return;

    const double number = *static_cast<const double*>(property.data);
    const Milliseconds time(toInt(number * 1000));
    if (name == "duration")
        m_status.duration = time;
    else if (name == "time-pos")
        m_status.position = time;
    else if (name == "demuxer-cache-duration")
        m_status.bufferLength = time;
    else if (name == "dwidth")
        m_pictureSize.setWidth(toInt(number));
    else if (name == "dheight")
        m_pictureSize.setHeight(toInt(number));
}

} // namespace tamo
