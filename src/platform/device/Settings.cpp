/*
 * Merges a settings file with environment variables into one Settings value. The file is read
 * first, and its entries serve as defaults for the variables.
 */
#include "platform/device/Settings.h"

#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

// QSettings would cut a password at ";", split it at "," and swallow its quotes and backslashes.
QHash<QString, QString> readEntries(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QHash<QString, QString> entries;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Only the first "=" separates, so "password=a=b;c" yields "a=b;c". Lines without a key or
        // "=" are skipped, and of duplicate keys the last wins.
        if (const qsizetype equals = line.indexOf(u'='); equals > 0)
            entries.insert(line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
    }
    return entries;
}

QString withoutFinalSlashes(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

} // namespace

Settings Settings::load(const QString& filePath, const QProcessEnvironment& environment)
{
    const auto entries = readEntries(filePath);
    const auto value = [&](const QString& key) {
        // The key home_page is looked up as TAMO_HOME_PAGE. A variable that is set but empty still
        // overrides the file.
        return environment.value("TAMO_"_L1 + key.toUpper(), entries.value(key));
    };
    return {
        .serverAddress = withoutFinalSlashes(value(u"server"_s)),
        .account = value(u"account"_s),
        .password = value(u"password"_s),
        .homePageAddress = QUrl(value(u"home_page"_s)),
        .adPublisherKey = value(u"ad_key"_s),
    };
}

} // namespace tamo
