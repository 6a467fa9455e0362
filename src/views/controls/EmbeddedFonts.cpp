#include "views/controls/EmbeddedFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace tamo::EmbeddedFonts {

namespace {

void nameFamilies()
{
    // Each family is followed by those that have the letters it lacks.
    const QString quicksand = u"Quicksand"_s;
    const QString hebrew = u"Noto Sans Hebrew"_s;
    const QString sans = u"Liberation Sans"_s;
    // Texts made for older text controls name the same faces with the suffix "NoCFF".
    for (const QString& name : {u"quicksandFont"_s, u"quicksandFontNoCFF"_s})
        QFont::insertSubstitutions(name, {quicksand, hebrew, sans});
    for (const QString& name : {u"hebrewFont"_s, u"hebrewFontNoCFF"_s})
        QFont::insertSubstitutions(name, {hebrew, sans});
    // The about box names a face that does not come with the player.
    for (const QString& name : {u"myFont"_s, u"FbSpoilerEng"_s})
        QFont::insertSubstitutions(name, {sans, hebrew});
}

} // namespace

void load(const std::function<void(qint64, qint64)>& onProgress)
{
    const QFileInfoList files = QDir(u":/fonts"_s).entryInfoList(QDir::Files, QDir::Name | QDir::Reversed);
    qint64 bytesTotal = 0;
    for (const QFileInfo& file : files)
        bytesTotal += file.size();

    nameFamilies();
    qint64 bytesLoaded = 0;
    for (const QFileInfo& file : files) {
        QFontDatabase::addApplicationFont(file.filePath());
        bytesLoaded += file.size();
        if (onProgress)
            onProgress(bytesLoaded, bytesTotal);
    }
}

QString familyFor(const QString& requested)
{
    static const QStringList EMBEDDED{u"quicksandFont"_s, u"quicksandFontNoCFF"_s, u"hebrewFont"_s,
                                      u"hebrewFontNoCFF"_s};
    // Only the families that are really there: hasFamily() also takes fontconfig's aliases, which give
    // "Arial", or even no name at all, whatever face the machine likes for them.
    static const QStringList INSTALLED = QFontDatabase::families();
    const bool isEmbedded = EMBEDDED.contains(requested);
    const bool isInstalled = requested != "Arial"_L1 && INSTALLED.contains(requested, Qt::CaseInsensitive);
    return isEmbedded || isInstalled ? requested : u"myFont"_s;
}

} // namespace tamo::EmbeddedFonts
