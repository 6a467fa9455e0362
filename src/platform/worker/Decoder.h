#pragma once

#include "core/Result.h"
#include "core/Subscription.h"
#include "platform/worker/Worker.h"

#include <QByteArray>

#include <functional>
#include <utility>

namespace tamo {

/// Turns the bytes of a file into a picture or a sound without holding up the UI thread.
template <typename Media>
class Decoder {
public:
    using Callback = std::function<void(const Result<Media>&)>;

    virtual ~Decoder() = default;

    /// Answers once, on the UI thread and never inside the call.
    virtual Subscription decode(const QByteArray& bytes, Callback onDecoded) = 0;
};

/// Runs a decoding function on a worker of its own.
template <typename Media, Result<Media> (*decodeBytes)(const QByteArray&)>
class WorkerDecoder final : public Decoder<Media> {
public:
    Subscription decode(const QByteArray& bytes, typename Decoder<Media>::Callback onDecoded) override
    {
        return m_worker.run([bytes] { return decodeBytes(bytes); }, std::move(onDecoded));
    }

private:
    Worker m_worker;
};

} // namespace tamo
