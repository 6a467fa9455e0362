#pragma once

#include "platform/downloads/Fetcher.h"

#include <QByteArray>
#include <QString>

namespace tamo {

/// One file of a loader.
struct LoadingItem {
    enum class Kind {
        /// Kept as it comes, like a voice or a text.
        Plain,
        /// Fails unless it begins like a picture that can be decoded.
        Picture,
        /// Streamed when it is shown: never fetched, and loaded from the start.
        Video,
    };
    enum class Status { Waiting, Loading, Loaded, Failed };

    /// Tells the kind by the file's extension.
    static Kind guessKind(QStringView path);

    QString id;
    QString path;
    Kind kind = Kind::Plain;
    /// A higher one loads earlier.
    int priority = 0;
    int maxTries = Fetcher::DEFAULT_MAX_TRIES;

    Status status = Status::Waiting;
    /// The bytes of the file as they were fetched; empty until it has loaded.
    QByteArray content;
};

} // namespace tamo
