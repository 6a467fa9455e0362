#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

namespace tamo {

/// What the operator of the player configures. Nothing has a built-in value.
struct Settings {
    /// Scheme and host of the server with the analytics service and the mail relay, without a final "/".
    QString serverAddress;
    QString account;
    QString password;
    QUrl homePageAddress;
    QString adPublisherKey;

    /// Reads the "key=value" lines of a file, which may be missing. The environment overrides them.
    static Settings load(const QString& filePath, const QProcessEnvironment& environment);
};

} // namespace tamo
