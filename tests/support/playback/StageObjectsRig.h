#pragma once

#include "backend/MediaLibrary.h"
#include "platform/downloads/DownloadManager.h"
#include "playback/objects/PreviewObjectFactory.h"
#include "support/platform/FakeDecoder.h"
#include "support/platform/FakeHttpClient.h"
#include "support/platform/FakeSoundOutput.h"

namespace tamo {

/// A factory of stage objects over fakes. No step has a loader until the test makes one, so the objects ask
/// the fake network for their files. A test may have the voices heard, in place of the fake loudspeaker.
struct StageObjectsRig {
    explicit StageObjectsRig(Scheduler& scheduler, SoundOutput* loudspeaker = nullptr)
        : http(scheduler)
        , pictureDecoder(scheduler)
        , soundDecoder(scheduler)
        , factory(library, loudspeaker ? *loudspeaker : soundOutput)
    {
    }

    FakeHttpClient http;
    FakePictureDecoder pictureDecoder;
    FakeSoundDecoder soundDecoder;
    FakeSoundOutput soundOutput;
    DownloadManager downloads{http, PathResolver("/program")};
    MediaLibrary library{downloads, pictureDecoder, soundDecoder};
    PreviewObjectFactory factory;
};

} // namespace tamo
