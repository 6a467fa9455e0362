/*
 * Tells the kind of a file from the text of its path alone, ignoring case; an extension in neither
 * table, or none, makes it plain.
 */
#include "platform/downloads/LoadingItem.h"

#include <algorithm>
#include <span>

namespace tamo {

namespace {

constexpr QStringView PICTURE_EXTENSIONS[] = {u"png", u"jpg", u"jpeg", u"gif", u"bmp"};
constexpr QStringView VIDEO_EXTENSIONS[] = {u"mp4", u"flv",  u"f4v", u"f4p", u"m4v", u"mov",
                                            u"3gp", u"webm", u"mkv", u"avi", u"ogv"};

bool isAmong(QStringView extension, std::span<const QStringView> extensions)
{
    return std::ranges::any_of(extensions, [extension](QStringView known) {
        return extension.compare(known, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

LoadingItem::Kind LoadingItem::guessKind(QStringView path)
{
    if (const qsizetype query = path.indexOf(u'?'); query >= 0 && isWebPath(path))
        path.truncate(query);
    const QStringView extension = path.sliced(path.lastIndexOf(u'.') + 1);
    if (isAmong(extension, PICTURE_EXTENSIONS))
        return Kind::Picture;
    return isAmong(extension, VIDEO_EXTENSIONS) ? Kind::Video : Kind::Plain;
}

} // namespace tamo
