/*
 * Turns the progress of three phases, download, libraries and initialisation, into the fill and
 * text of the splash. Each phase ends in show, which stores both and emits changed once the
 * display exists. The display needs a stage size, so setStageSize has to come before a progress
 * can be seen.
 */
#include "app/Preloader.h"

#include "core/Assign.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

// Halves go up for negative values too, which occur when the room is smaller than the panel: a
// margin of -5 is halved to -2.5 and gives -2, where std::round would give -3.
int roundHalfUp(qreal value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

QString percentage(qreal fraction)
{
    return QString::number(roundHalfUp(fraction * 100)) + u'%';
}

} // namespace

Preloader::Preloader(const Device& device)
    : m_device(device)
{
}

QRect Preloader::panel() const
{
    const QString system = m_device.operatingSystem();
    const bool isLargeIPad =
        system.contains(u"iPad") && std::max(m_stageSize.width(), m_stageSize.height()) > 2000;
    const QSize room = system.contains(u"iPhone") ? m_device.screenResolution().transposed() : m_stageSize;
    // On a large iPad the margins leave room for a panel of twice the size, but the rectangle
    // keeps PANEL_SIZE: a stage of 2048 by 1536 puts it at 604, 508.
    const QSize margins = room - PANEL_SIZE * (isLargeIPad ? 2 : 1);
    return {QPoint(roundHalfUp(margins.width() / 2.0), roundHalfUp(margins.height() / 2.0)), PANEL_SIZE};
}

void Preloader::setStageSize(QSize size)
{
    if (assign(m_stageSize, size))
        emit changed();
}

void Preloader::onDownloadProgress(qint64 bytesLoaded, qint64 bytesTotal)
{
    if (m_isLoadingLibraries)
        return;
    const qreal fraction =
        bytesTotal > 0 ? static_cast<qreal>(bytesLoaded) / static_cast<qreal>(bytesTotal) : 0;
    show(fraction, u"Quick Shower  "_s + percentage(fraction));
}

void Preloader::onLibraryProgress(int index, int count, qreal fraction)
{
    if (count == 0)
        return;
    m_isLoadingLibraries = true;
    // Makes the display first, as show would otherwise spend this progress on making it and drop
    // the fill and text.
    ensureDisplay();
    // The bar spans all libraries and the percentage only the current one: index 1 of 4 at 0.5
    // fills 0.375 and reads 50%.
    show((index + fraction) / count,
         u"Drinking espresso shot (%1 of %2) "_s.arg(index).arg(count) + percentage(fraction));
}

void Preloader::onLibraryComplete(int index, int count)
{
    if (index + 1 != count)
        return;
    m_isLoadingLibraries = false;
    show(m_fill, u"Wizlet is awake and ready"_s);
}

void Preloader::onInitProgress(int total)
{
    // Each call counts as one finished part. A total of 0 also ends here, so the division below
    // never meets it.
    if (++m_initCount >= total)
        show(1, u"Wizlet is ready"_s);
    else
        show(static_cast<qreal>(m_initCount) / total,
             u"Little more espresso, shot %1 of %2"_s.arg(m_initCount).arg(total));
}

void Preloader::ensureDisplay()
{
    // The size is tested first, so that the flag stays unset while the stage has none and a later
    // progress can try again.
    if (!m_stageSize.isNull() && assign(m_isShowing, true))
        emit changed();
}

void Preloader::show(qreal fill, const QString& text)
{
    // Before there is a display, a progress only makes it.
    if (!m_isShowing) {
        ensureDisplay();
        return;
    }
    m_fill = fill;
    m_text = text;
    emit changed();
}

} // namespace tamo
