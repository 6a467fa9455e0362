/*
 * Builds the player's services from the platform and then joins those that could not be given each
 * other while they were built. Constructor arguments run from earlier members to later ones; the
 * body adds the links that run the other way, by setters and by signals.
 */
#include "app/Beans.h"

#include "playback/video/PreviewVideoObject.h"
#include "views/controls/EmbeddedImages.h"

namespace tamo {

// Members are initialised in the order of their declaration, whatever the order here, so moving
// one in the header can hand a constructor a reference to something not yet built.
Beans::Beans(const Platform& platform, EmbeddedImages& images)
    : platform(platform)
    , images(images)
    , clickGate(platform.scheduler, platform.device)
    , model(bus, platform.scheduler, platform.device)
    , downloads(platform.http, PathResolver(platform.programDirectory))
    , library(downloads, platform.pictureDecoder, platform.soundDecoder)
    , backendConnection(model, downloads, videoCache, platform.scheduler)
    , backend(bus, backendConnection)
    , analytics(model, platform.http, platform.scheduler, platform.settings)
    , email(platform.http, platform.scheduler, platform.settings)
    , submissions(model, analytics, email, platform.scheduler, bus)
    , popups(platform.scheduler)
    , sendContext{model, platform.scheduler, clickGate, submissions, popups}
    , objectFactory(library, platform.soundOutput)
    , playback(model, bus, platform.scheduler, objectFactory, platform.hostPage, platform.device)
    , videoContext{bus,      platform.scheduler, platform.device,      clickGate,
                   playback, videoCache,         platform.videoPlayers}
    , playbackController(bus, model, playback, backend)
    , playerWindowController(bus, backend, model, popups)
    , progressController(bus, model, playback, backend, analytics, platform.hostPage)
    , responseController(bus, model, playback, platform.random)
    , saveRestore(model, playback, downloads, platform.storage)
    , interstitialRule(bus, playback, platform.advertising)
{
    // This cannot be a constructor argument: the maker needs videoContext, which holds playback,
    // which is itself built with objectFactory.
    objectFactory.setVideoMaker(PreviewVideoObject::maker(videoContext));

    // Where a lower layer has to call a later one.
    model.setSaveRestore(saveRestore);
    // The lambda captures only this, and a bare "images" would name the constructor's parameter,
    // hence this->images. The connection ends with the model, a member, so it cannot outlive these
    // Beans.
    QObject::connect(&model, &TamoModel::hebrewModeChanged, &images,
                     [this] { this->images.setHebrewMode(model.hebrewMode()); });
    QObject::connect(&playback, &PlaybackPM::alertRequested, &popups, &PopupsController::showAlert);
    // Whatever popup announces its opening pauses playback, including an alert that playback
    // itself requested through the connection above.
    QObject::connect(&popups, &PopupsController::opening, &playback, &PlaybackPM::pause);
    QObject::connect(&playback, &PlaybackPM::progressReset, &submissions, &Submissions::progressWasReset);
}

} // namespace tamo
