#include "platform/video/MpvWorker.h"

#include "platform/video/MpvChannel.h"
#include "platform/video/MpvCore.h"
#include "platform/video/MpvRenderer.h"
#include "platform/video/MpvStream.h"

#include <QFile>
#include <QFileInfo>

namespace tamo {

namespace {

/// mpv scales a frame down in the same pass in which it converts it, for much less than it costs the screen
/// to scale the larger frame at every drawing. The screen scales up as well as mpv does.
QSize frameSize(QSize ownSize, QSize shownSize)
{
    const bool isSmaller = shownSize.width() < ownSize.width() && shownSize.height() < ownSize.height();
    return shownSize.isEmpty() || !isSmaller ? ownSize : shownSize;
}

void serve(MpvCore& core, MpvRenderer& renderer, MpvChannel& channel)
{
    QImage frame;
    while (const auto wishes = channel.waitForWork()) {
        core.apply(*wishes);
        core.readEvents();
        frame = renderer.renderIfDue(frameSize(core.pictureSize(), wishes->shownSize)).value_or(frame);

        MpvStatus status = core.status();
        status.frame = frame;
        channel.sendStatus(status);
    }
}

} // namespace

void runMpv(const QUrl& source, DownloadBuffer& download, MpvChannel& channel)
{
    const QFileInfo file(source.toLocalFile());
    if (source.isLocalFile() && !file.isFile())
        return channel.sendStatus({.error = QStringLiteral("no such file")});

    MpvStream stream(download);
    MpvCore core(channel);
    if (!core.handle())
        return channel.sendStatus({.error = QStringLiteral("mpv does not start")});
    MpvRenderer renderer(*core.handle(), channel);
    if (!renderer.isValid())
        return channel.sendStatus({.error = QStringLiteral("mpv has no software renderer")});

    // mpv cannot mistake an absolute path for one of its protocols.
    core.load(source.isLocalFile() ? QFile::encodeName(file.absoluteFilePath())
                                   : QByteArray(stream.offerTo(*core.handle())));
    serve(core, renderer, channel);
}

} // namespace tamo
