#pragma once

#include "platform/downloads/Fetcher.h"
#include "platform/worker/Decoder.h"

#include <QCache>
#include <QString>

#include <memory>
#include <utility>

namespace tamo {

/// Decodes the files of one kind of media, and keeps those used last by their paths, within a capacity.
/// What it holds already is answered inside the call.
template <typename Media>
class MediaCache {
public:
    using Callback = typename Decoder<Media>::Callback;

    MediaCache(Decoder<Media>& decoder, qsizetype capacityInBytes)
        : m_decoder(decoder)
        , m_decoded(capacityInBytes)
    {
    }

    Subscription decode(const QString& path, const QByteArray& bytes, Callback onResult)
    {
        if (answerFromMemory(path, onResult))
            return {};
        return m_decoder.decode(bytes, [this, path, onResult](const Result<Media>& media) {
            if (media)
                m_decoded.insert(path, new Media(*media), media->sizeInBytes());
            onResult(media);
        });
    }

    Subscription fetchAndDecode(const QString& path, const Fetcher& fetcher, Callback onResult)
    {
        if (answerFromMemory(path, onResult))
            return {};
        const auto steps = std::make_shared<Subscriptions>();
        *steps += fetcher.fetch(
            path, [this, path, onResult, weakSteps = std::weak_ptr(steps)](const Result<QByteArray>& bytes) {
                // Held here, because an answer from inside decode() may end the request.
                const auto steps = weakSteps.lock();
                if (bytes)
                    *steps += decode(path, *bytes, onResult);
                else
                    onResult(bytes.error());
            });
        return Subscription([steps] { steps->clear(); });
    }

private:
    bool answerFromMemory(const QString& path, const Callback& onResult)
    {
        const Media* const media = m_decoded.object(path);
        if (media)
            onResult(*media);
        return media != nullptr;
    }

    Decoder<Media>& m_decoder;
    QCache<QString, Media> m_decoded;
};

} // namespace tamo
