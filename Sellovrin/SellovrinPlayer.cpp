/*
 * Plays a cached clip as an overlay from two sides, portrait and landscape, which run in parallel
 * with one of them visible. Setup reads the manifest, parses the files and decodes a first batch
 * of frames; play() then starts a loop per side. In that loop doAnimationSteps shows the loaded
 * batch, has the next one decoded in the background and is called again when the batch has run,
 * until doAnimationClose ends the side. updateFromScene derives the playback time from the texture
 * on screen and sends the reports. stateMutex_ covers what the background steps share with the
 * main thread, and a textureMutex per side covers its frame queue.
 */
#include "Sellovrin/SellovrinPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/Window.hpp"
#include "Sellovrin/Host/Screen.hpp"
#include "Sellovrin/Host/WindowScene.hpp"
#include "Sellovrin/SellovrinPlayerDelegate.hpp"
#include "Sellovrin/SellovrinResourceLoader.hpp"
#include "Sellovrin/SellovrinUtils.hpp"

namespace sellovrin {
namespace {

// Gives null both when the value is not an object and when the key is absent. The pointer leads
// into the object itself, so it holds as long as that object lives unchanged.
const fnd::Value* playerField(const fnd::Value& object, const char* key) {
    const auto* o = object.asObject();
    if (!o) return nullptr;
    auto it = o->find(key);
    return it == o->end() ? nullptr : &it->second;
}

// A missing key and a value that is not text both come back as an empty string, so callers cannot
// tell them apart.
std::string playerText(const fnd::Value& object, const char* key) {
    auto* v = playerField(object, key);
    return v && v->asString() ? *v->asString() : std::string();
}

// One frame read and decoded, or none.
ui::ImagePtr playerDecodeFrame(SellovrinByteRange range, const SellovrinParser::FileHandle& handle) {
    auto bytes = SellovrinParser::readDataInRange(range, handle);
    if (!bytes) return nullptr;
    auto image = ui::ImageCodec::image(*bytes);
    // A failed decode ends in null just like a failed read, so the batch loops skip such a frame
    // without giving it a number.
    return image ? image.value() : nullptr;
}

} // namespace

std::shared_ptr<SellovrinPlayer> SellovrinPlayer::init() { return std::make_shared<SellovrinPlayer>(); }

SellovrinPlayer::SellovrinPlayer() {
    landscape_.isPortrait = false;
    ignoresSiblingOrder = true;
    allowsTransparency = true;
    isOpaque = false;
    setBackgroundColor(ui::Color::clear());
    // The player stays invisible until the first batch is about to run; doAnimationSteps then
    // raises the alpha to 1.
    setAlpha(0);
    accessibilityIdentifier = "sellovrin.player";
    rotationObserver_ = fnd::NotificationCenter::defaultCenter().addObserver(ui::Notifications::orientationDidChange, nullptr,
                                                                             [this](const fnd::Notification&) {
                                                                                 // Rotations arrive on the main thread; the token goes with the player.
                                                                                 didRotateDeviceChangeNotification();
                                                                             });
}

SellovrinPlayer::~SellovrinPlayer() {
    // The observer's callback holds a plain this pointer, so its token is dropped before the rest
    // of the player is torn down.
    rotationObserver_.reset();
    if (pauseTimer_) pauseTimer_->invalidate();
}

// Needs a player that is already owned by a shared_ptr, as init() makes it, so it cannot be used
// in the constructor.
std::shared_ptr<SellovrinPlayer> SellovrinPlayer::self() { return std::static_pointer_cast<SellovrinPlayer>(shared_from_this()); }

void SellovrinPlayer::setDelegate(std::weak_ptr<SellovrinPlayerDelegate> delegate) { delegate_ = std::move(delegate); }
std::shared_ptr<SellovrinPlayerDelegate> SellovrinPlayer::delegate() const { return delegate_.lock(); }

// Without a window this returns false and leaves the player unchanged. The frame is set here
// because setup sizes the scene from the player's bounds.
bool SellovrinPlayer::bindWindow() {
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<host::WindowScene> scene;
    if (!SellovrinUtils::getWindow(window, scene)) return false;
    boundWindow_ = window;
    boundScene_ = scene;
    setFrame(window->bounds());
    window->addSubview(shared_from_this());
    return true;
}

std::vector<std::shared_ptr<SellovrinCallToActionButton>> SellovrinPlayer::callToActionButtons(bool portrait) const {
    return portrait ? portrait_.buttons : landscape_.buttons;
}

// The sound is created on a background queue during the first step, hence the lock. Until then,
// and for a clip without audio, the result is null.
std::shared_ptr<SellovrinAudioPlayer> SellovrinPlayer::soundPlayer(bool portrait) const {
    std::lock_guard lock(stateMutex_);
    return portrait ? portrait_.sound : landscape_.sound;
}

bool SellovrinPlayer::isMonitoringRotationPause() const { return pauseTimer_ != nullptr; }

// For an orientation that is neither portrait nor landscape, both sides count as hidden.
bool SellovrinPlayer::sideShown(const Side& side, int orientation) const {
    return side.isPortrait ? host::Screen::isPortrait(orientation) : host::Screen::isLandscape(orientation);
}

// -- Setup --

void SellovrinPlayer::setupPlaybackWithBrumapData(const fnd::Value& manifest, bool showMute, bool initiallyMuted,
                                                  bool pauseOnUnsupportedRotation, double pauseOnUnsupportedRotationTimeout,
                                                  bool appInteractionEnabled, std::function<void()> completion,
                                                  std::function<void()> failure) {
    allowShowMuteButton_ = showMute;
    initiallyMuted_ = initiallyMuted;
    pauseOnUnsupportedRotation_ = pauseOnUnsupportedRotation;
    pauseTimeout_ = pauseOnUnsupportedRotationTimeout;
    appInteractionEnabled_ = appInteractionEnabled;
    isMuted_ = initiallyMuted;
    // play() does nothing unless the status is idle, so this is what allows another start after a
    // stop.
    status_ = idle;
    if (pauseTimer_) {
        pauseTimer_->invalidate();
        pauseTimer_.reset();
    }
    pauseStartTime_ = -1;
    {
        std::lock_guard lock(quartileReachedMutex_);
        // The flags let a milestone be reported once per setup; clearing them lets the new clip
        // report from the start again.
        startReached_ = firstQuartileReached_ = midPointReached_ = thirdQuartileReached_ = completionReached_ = false;
    }
    readyToPlay_ = false;

    const fnd::Value* root = playerField(manifest, "brumavel");
    const fnd::Value* files = root ? playerField(*root, "media_files") : nullptr;
    if (!files) {
        if (failure) failure();
        return;
    }
    tazloBrumapData_ = *files;

    tazloScene_ = std::make_shared<SellovrinScene>(bounds().size);
    tazloScene_->backgroundColor = ui::Color::clear();
    tazloScene_->scaleMode = host::SceneScaleMode::resizeFill;
    presentScene(tazloScene_);

    if (muteButton_) muteButton_->removeFromSuperview();
    muteButton_ = std::make_shared<ui::Button>(ui::Rect(0, 0, 30, 30), ui::ButtonType::custom);
    muteButton_->accessibilityIdentifier = muteButtonIdentifier;
    muteButton_->translatesAutoresizingMaskIntoConstraints = false;
    // A dark disc under the white speaker, so that it reads over light screens
    // (a white bar at the bottom) as well as over the clip.
    muteButton_->setBackgroundColor(ui::Color(0, 0, 0, 0.45));
    muteButton_->layer().cornerRadius = 15;
    muteButton_->setImage(SellovrinResourceLoader::imageNamed(initiallyMuted ? "unmute.button" : "mute.button"));
    // The button belongs to the player and holds this action, so a strong pointer here would keep
    // the two alive through each other. The same weak pointer serves the call-to-action buttons
    // below.
    std::weak_ptr<SellovrinPlayer> weak = self();
    muteButton_->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto player = weak.lock()) player->muteButtonPressed();
    });
    addSubview(muteButton_);
    // This is queued on the main thread ahead of the call that updateContentOrientation makes at
    // the end of setup, so the later call decides whether the button shows.
    showMuteButton(false, false, {});

    currentPlaybackTime_ = 0;
    {
        std::lock_guard lock(stateMutex_);
        for (Side* side : {&portrait_, &landscape_}) {
            side->handle.reset();
            side->clip.reset();
            side->action.reset();
            side->sound.reset();
        }
    }

    int orientation = host::Screen::interfaceOrientation();
    auto screen = host::Screen::mainBounds();
    // These are the screen widths in each orientation, whichever way the device is held now. A
    // screen reported as 844 by 390 in landscape gives a portrait width of 390 and a landscape
    // width of 844.
    double portraitWidth = host::Screen::isPortrait(orientation) ? screen.size.width : screen.size.height;
    double landscapeWidth = host::Screen::isPortrait(orientation) ? screen.size.height : screen.size.width;

    for (Side* side : {&portrait_, &landscape_}) {
        const fnd::Value* descriptor = playerField(*files, side->isPortrait ? "portrait" : "landscape");
        // A side that is missing here, or whose file does not parse below, is left without clip
        // and sprite. One usable side is enough to play.
        if (!descriptor || !descriptor->asObject()) continue;
        auto clip = std::make_shared<SellovrinClipData>();
        std::vector<SellovrinByteRange> locations;
        if (!SellovrinParser::parseMedia(playerText(*descriptor, "unique_media_filename"), *clip, locations)) continue;
        // The clip is scaled to fill the width, and its height follows: 780 pixels on a width of
        // 390 give a scale of 0.5.
        side->scale = (side->isPortrait ? portraitWidth : landscapeWidth) / static_cast<double>(clip->frameWidth);
        auto handle = SellovrinParser::getMediaFileDescriptorFromClipData(*clip);
        std::vector<std::shared_ptr<SellovrinTexture>> textures;
        std::deque<SellovrinByteRange> frames(locations.begin(), locations.end());
        std::int64_t loaded = 0;
        // The first batch is decoded during setup so that play() has something to show at once.
        // The ranges still in the queue are left for the background preload. Textures are numbered
        // from 1, and that number later gives the playback time.
        for (int i = 0; i < batchSize && !frames.empty(); ++i) {
            auto range = frames.front();
            frames.pop_front();
            if (auto image = playerDecodeFrame(range, handle))
                textures.push_back(std::make_shared<SellovrinTexture>(image, ++loaded));
        }
        auto sprite = std::make_shared<SellovrinSpriteNode>(
            ui::Color::clear(), ui::Size{static_cast<double>(clip->frameWidth), static_cast<double>(clip->frameHeight)});
        sprite->setScale(side->scale);
        sprite->lastLoadedTextureIndex = loaded;
        tazloScene_->addChild(sprite);
        {
            // This lock is released before stateMutex_ is taken below. The two are not nested
            // anywhere in these methods, which keeps them free of a lock order.
            std::lock_guard textureLock(side->textureMutex);
            side->frames = std::move(frames);
            side->textures = std::move(textures);
        }
        std::lock_guard lock(stateMutex_);
        side->clip = clip;
        side->handle = handle;
        side->sprite = sprite;
    }

    // With two usable sides the portrait clip supplies the frame rate and duration for the
    // reports, matching updateFromScene, which also looks at the portrait sprite first.
    tazloClipData_ = portrait_.clip ? portrait_.clip : landscape_.clip;
    if (!tazloClipData_) {
        if (failure) failure();
        return;
    }

    auto frame = getBoundWindow() ? getBoundWindow()->bounds() : bounds();
    double w = frame.size.width, h = frame.size.height;
    bool portraitNow = host::Screen::isPortrait(orientation);
    // The side that does not fit the present orientation is centred as if the window were turned.
    // In a portrait window of 390 by 844 the portrait sprite goes to (195, 422) and the landscape
    // one to (422, 195). The button frames below depend on these positions.
    if (portrait_.sprite) portrait_.sprite->position = portraitNow ? ui::Point{w / 2, h / 2} : ui::Point{h / 2, w / 2};
    if (landscape_.sprite) landscape_.sprite->position = portraitNow ? ui::Point{h / 2, w / 2} : ui::Point{w / 2, h / 2};

    for (Side* side : {&portrait_, &landscape_}) {
        if (!side->clip || !side->clip->callToAction) continue;
        double s = side->scale;
        double cy = side->sprite->position.y;
        double d = static_cast<double>(side->clip->frameHeight) * s;
        for (const auto& area : *side->clip->callToAction) {
            auto button = std::make_shared<SellovrinCallToActionButton>();
            button->hasBeenTapped = false;
            // Areas are given in clip pixels, and cy - d / 2 is the top edge of the scaled clip.
            // With a scale of 0.5, a frame height of 1600 and cy at 422, d is 800 and the top is
            // 22, so an area at y 100 lands at 72.
            button->setFrame(ui::Rect(s * area->position.origin.x, cy - d / 2 + s * area->position.origin.y,
                                      s * area->position.size.width, s * area->position.size.height));
            button->setBackgroundColor(ui::Color::clear());
            button->accessibilityIdentifier = "sellovrin.callToAction." + area->actionId;
            button->action = area;
            // The button holds its own action, so capturing it strongly would keep it alive
            // forever.
            std::weak_ptr<SellovrinCallToActionButton> weakButton = button;
            button->addAction(ui::touchUpInside, [weak, weakButton](ui::Control&) {
                auto player = weak.lock();
                auto tapped = weakButton.lock();
                if (player && tapped) player->callToActionButtonTapped(tapped);
            });
            // This is just a starting value: play() and a rotation set it to 0, and
            // updateFromScene then shows the button by time and orientation.
            button->setAlpha(side->isPortrait ? 1 : 0);
            addSubview(button);
            side->buttons.push_back(button);
        }
    }

    readyToPlay_ = true;
    updateContentOrientation(orientation);
    if (completion) completion();
}

// -- Layout --

void SellovrinPlayer::updateContentOrientation(int o) {
    auto window = getBoundWindow();
    auto windowBounds = window ? window->bounds() : bounds();
    double shorter = std::min(windowBounds.size.width, windowBounds.size.height);
    double longer = std::max(windowBounds.size.width, windowBounds.size.height);
    // Building the frame from the shorter and longer edge gives the same result whether or not the
    // window has turned yet: 390 by 844 and 844 by 390 both become 844 by 390 in landscape. An
    // unknown orientation empties the frame.
    if (host::Screen::isPortrait(o)) setFrame(ui::Rect(0, 0, shorter, longer));
    else if (host::Screen::isLandscape(o)) setFrame(ui::Rect(0, 0, longer, shorter));
    else setFrame(ui::Rect(0, 0, 0, 0));

    ui::Point middle{bounds().size.width / 2, bounds().size.height / 2};
    if (portrait_.sprite) portrait_.sprite->position = middle;
    if (landscape_.sprite) landscape_.sprite->position = middle;
    if (tazloScene_) tazloScene_->size = bounds().size;

    if (muteButton_) {
        auto insets = getBottomLeftSafeAreaOffset();
        // Without a left inset a margin of 5 is used. In bounds 844 high with a bottom inset of
        // 34, a button of 30 by 30 is then centred at (20, 795).
        double left = insets.left == 0 ? 5 : insets.left;
        auto size = muteButton_->frame().size;
        muteButton_->setCenter({left + size.width / 2, bounds().size.height - size.height / 2 - insets.bottom});
    }

    if (!host::Screen::isPortrait(o) && !host::Screen::isLandscape(o)) return;
    // The hidden side is not stopped. It runs on at alpha 0 with its sound muted, so a rotation
    // takes up the other side at the same moment of the clip.
    Side& shown = host::Screen::isPortrait(o) ? portrait_ : landscape_;
    Side& hidden = host::Screen::isPortrait(o) ? landscape_ : portrait_;
    if (shown.sprite) shown.sprite->alpha = 1;
    if (hidden.sprite) hidden.sprite->alpha = 0;
    {
        std::lock_guard lock(stateMutex_);
        if (hidden.sound) hidden.sound->mute();
        if (shown.sound && !isMuted_) shown.sound->unmute();
    }
    showMuteButton(shown.clip && shown.clip->hasAudio, true, {});
    // This comes before the check below: a clip paused on an unsupported side returns to playing,
    // and is then either left running or paused again with a fresh time-out.
    resume();
    if (pauseOnUnsupportedRotation_) {
        if (shown.sprite) {
            stopPauseTimeoutMonitor();
        } else if (status_ == playing) {
            startPauseTimeoutMonitor();
            pause();
        }
    }
}

void SellovrinPlayer::didRotateDeviceChangeNotification() {
    updateContentOrientation(host::Screen::interfaceOrientation());
    // All buttons are hidden until the next updateFromScene while playing, which shows the ones
    // that fit the new orientation.
    for (Side* side : {&portrait_, &landscape_})
        for (const auto& button : side->buttons) button->setAlpha(0);
}

ui::EdgeInsets SellovrinPlayer::getBottomLeftSafeAreaOffset() const {
    auto window = getBoundWindow();
    if (!window) return {};
    auto insets = window->safeAreaInsets();
    // Only the left and bottom insets matter, because the mute button sits in that corner.
    return {0, insets.left, insets.bottom, 0};
}

void SellovrinPlayer::showMuteButton(bool show, bool animated, std::function<void()> completion) {
    // The work is queued even when the caller is on the main thread, so the completion runs after
    // this method has returned. Every path calls the completion, including those without a button
    // or with the button disallowed; doAnimationClose depends on that to finish the clip.
    auto player = self();
    dispatch::Queue::main()->async([player, show, animated, completion = std::move(completion)] {
        auto button = player->muteButton_;
        if (!button) {
            if (completion) completion();
            return;
        }
        if (!player->allowShowMuteButton_) {
            button->setAlpha(0);
            if (completion) completion();
            return;
        }
        double target = show ? 1 : 0;
        if (animated) {
            ui::View::animate(
                0.2, [button, target] { button->setAlpha(target); },
                [completion](bool) {
                    if (completion) completion();
                });
        } else {
            button->setAlpha(target);
            if (completion) completion();
        }
    });
}

// -- Playback --

void SellovrinPlayer::play() {
    if (status_ != idle) return;
    status_ = playing;
    for (Side* side : {&portrait_, &landscape_})
        for (const auto& button : side->buttons) button->setAlpha(0);
    int o = host::Screen::interfaceOrientation();
    Side& current = host::Screen::isLandscape(o) ? landscape_ : portrait_;
    showMuteButton(current.clip && current.clip->hasAudio, true, {});
    if (pauseOnUnsupportedRotation_ && !current.sprite) {
        // The status is already playing here, which pause() requires. The side loops are still
        // started below, but the paused scene holds their frames back until a rotation resumes it.
        startPauseTimeoutMonitor();
        pause();
    }
    auto player = self();
    if (portrait_.sprite)
        dispatch::Queue::global(dispatch::QoS::defaultQoS)->async([player] { player->doAnimationStepsPortrait(); });
    if (landscape_.sprite)
        dispatch::Queue::global(dispatch::QoS::defaultQoS)->async([player] { player->doAnimationStepsLandscape(); });
}

void SellovrinPlayer::doAnimationSteps(Side& side) {
    // One step of a side's loop, run on a background queue. It takes what it needs under the
    // locks, works on those copies, and hands the sprite work to the main thread.
    auto player = self();
    std::shared_ptr<SellovrinClipData> clip;
    std::shared_ptr<SellovrinSpriteNode> sprite;
    SellovrinParser::FileHandle handle;
    bool firstStep = false;
    {
        std::lock_guard lock(stateMutex_);
        if (status_ == stopped || !side.clip || !side.sprite) return;
        clip = side.clip;
        sprite = side.sprite;
        handle = side.handle;
        // A missing sound marks the first step. For a clip without audio this stays true at every
        // step, so hasAudio is tested as well below.
        firstStep = !side.sound;
    }
    bool nothingLeft = false;
    {
        // The preload holds this lock for its whole batch, so a step that comes early waits here
        // until the decoding is done.
        std::lock_guard lock(side.textureMutex);
        nothingLeft = side.frames.empty() && side.textures.empty();
    }
    // A plain pointer will do, because the side is part of the player and the queued blocks hold
    // the player strongly.
    Side* which = &side;
    if (nothingLeft) {
        dispatch::Queue::main()->async([player, which] { player->doAnimationClose(*which); });
        return;
    }
    if (!handle) {
        // The handle from setup may be empty, so opening is tried once more; if that fails too,
        // the side is closed.
        handle = SellovrinParser::getMediaFileDescriptorFromClipData(*clip);
        if (!handle) {
            dispatch::Queue::main()->async([player, which] { player->doAnimationClose(*which); });
            return;
        }
        std::lock_guard lock(stateMutex_);
        side.handle = handle;
    }
    host::SpriteActionPtr action;
    {
        std::lock_guard lock(side.textureMutex);
        if (!side.textures.empty()) {
            // The action gets its own list because the preload clears side.textures while the
            // batch is still running. A frame lasts 1 / fps seconds, such as 0.04 at 25 frames per
            // second.
            std::vector<host::TexturePtr> copy(side.textures.begin(), side.textures.end());
            action = host::SpriteAction::animate(std::move(copy), static_cast<double>(1.0f / static_cast<float>(clip->fps)));
        }
    }
    if (firstStep && clip->hasAudio) {
        auto sound = std::make_shared<SellovrinAudioPlayer>();
        if (clip->audioFileRange) {
            if (auto bytes = SellovrinParser::readDataInRange(*clip->audioFileRange, handle)) sound->playSample(*bytes);
        }
        int orientation = 0;
        // No lock is held during this wait: the main thread takes stateMutex_ in pause() and
        // mute(), and waiting with it held could block both threads.
        SellovrinUtils::performOnMainAndWait([&] { orientation = host::Screen::interfaceOrientation(); });
        // A hidden side is muted rather than left silent from the start, so its sound keeps pace
        // with its frames and a rotation only has to unmute it.
        if (initiallyMuted_ || !sideShown(side, orientation)) sound->mute();
        std::lock_guard lock(stateMutex_);
        side.sound = sound;
    }
    // This must follow the copy into the action, since the preload begins by clearing the current
    // batch.
    dispatch::Queue::global(dispatch::QoS::userInitiated)->async([player, which] {
        player->preloadNextFramesInBackgroundForSprite(*which);
    });
    dispatch::Queue::main()->async([player, which, action, sprite, clip] {
        // stop() may have run since the step began, so the state is checked again here. Comparing
        // sprites also catches a side that was released in the meantime.
        if (player->status_ == stopped || player->sideFor(which->isPortrait).sprite != sprite) return;
        if (player->alpha() == 0) player->setAlpha(1);
        sprite->removeAllActions();
        which->action = action;
        if (!action) {
            // The batch decoded nothing: go on with the next one.
            dispatch::Queue::global(dispatch::QoS::defaultQoS)->async([player, which] { player->doAnimationSteps(*which); });
            return;
        }
        // The completion must not keep the sprite alive after releaseResources has dropped it.
        std::weak_ptr<SellovrinSpriteNode> weakSprite = sprite;
        sprite->run(action, [player, which, weakSprite, clip] {
            auto node = weakSprite.lock();
            if (!node) return;
            auto texture = std::dynamic_pointer_cast<SellovrinTexture>(node->texture());
            // The number of the last texture shown decides what follows: with 100 frames, 40 leads
            // to another step and 100 closes the side. If some frames did not decode, the number
            // stays below the total, and the next step closes the side once nothing is left.
            if (texture && texture->textureIndex < clip->numberOfFrames) {
                dispatch::Queue::global(dispatch::QoS::defaultQoS)->async([player, which] { player->doAnimationSteps(*which); });
            } else {
                player->doAnimationClose(*which);
            }
        });
    });
}

void SellovrinPlayer::preloadNextFramesInBackgroundForSprite(Side& side) {
    std::shared_ptr<SellovrinSpriteNode> sprite;
    SellovrinParser::FileHandle handle;
    {
        std::lock_guard lock(stateMutex_);
        sprite = side.sprite;
        handle = side.handle;
    }
    if (!sprite) return;
    std::lock_guard lock(side.textureMutex);
    side.textures.clear();
    for (int i = 0; i < batchSize && !side.frames.empty(); ++i) {
        auto range = side.frames.front();
        side.frames.pop_front();
        if (auto image = playerDecodeFrame(range, handle)) {
            // Numbers carry on across batches and count decoded images: after a batch that ended
            // at 8, the next image gets 9.
            auto index = sprite->lastLoadedTextureIndex.load() + 1;
            sprite->lastLoadedTextureIndex = index;
            side.textures.push_back(std::make_shared<SellovrinTexture>(image, index));
        }
    }
}

void SellovrinPlayer::doAnimationClose(Side& side) {
    auto player = self();
    Side* which = &side;
    // The mute button fades first and the rest happens in its completion. The short delay then
    // separates hiding the player from releasing the side.
    showMuteButton(false, true, [player, which] {
        player->setAlpha(0);
        {
            std::lock_guard lock(player->stateMutex_);
            if (which->sound) which->sound->stop();
        }
        player->status_ = idle;
        dispatch::Queue::main()->asyncAfter(0.02, [player, which] {
            player->releaseResources(*which);
            bool report = false;
            {
                std::lock_guard lock(player->quartileReachedMutex_);
                // releaseResources has just set the status to stopped, which this test relies on.
                // The flag keeps the second side to close from reporting completion again. The
                // report goes out after the lock is released.
                if (!player->completionReached_ && player->status_ == stopped) {
                    player->completionReached_ = true;
                    report = true;
                }
            }
            if (report && player->tazloClipData_)
                player->reportTime(&SellovrinPlayerDelegate::brumavelPlayerDidReachCompletionAtPlaybackTime,
                                   player->tazloClipData_->duration);
        });
    });
}

void SellovrinPlayer::pause() {
    if (status_ != playing) return;
    status_ = paused;
    if (tazloScene_) tazloScene_->isPaused = true;
    std::lock_guard lock(stateMutex_);
    for (Side* side : {&portrait_, &landscape_})
        if (side->sound) side->sound->pause();
}

void SellovrinPlayer::resume() {
    if (status_ != paused) return;
    status_ = playing;
    if (tazloScene_) tazloScene_->isPaused = false;
    std::lock_guard lock(stateMutex_);
    for (Side* side : {&portrait_, &landscape_})
        if (side->sound) side->sound->resume();
}

void SellovrinPlayer::mute() {
    isMuted_ = true;
    std::lock_guard lock(stateMutex_);
    for (Side* side : {&portrait_, &landscape_})
        if (side->sound) side->sound->mute();
}

void SellovrinPlayer::unmute() {
    isMuted_ = false;
    // Only the side on screen may be heard; an orientation that is not landscape counts as
    // portrait.
    bool landscapeNow = host::Screen::isLandscape(host::Screen::interfaceOrientation());
    std::lock_guard lock(stateMutex_);
    if (landscape_.sound) landscapeNow ? landscape_.sound->unmute() : landscape_.sound->mute();
    if (portrait_.sound) landscapeNow ? portrait_.sound->mute() : portrait_.sound->unmute();
}

void SellovrinPlayer::muteButtonPressed() {
    if (isMuted_) {
        // The image stands for what the next press will do, so it is the opposite of the state
        // being entered.
        if (muteButton_) muteButton_->setImage(SellovrinResourceLoader::imageNamed("mute.button"));
        unmute();
    } else {
        if (muteButton_) muteButton_->setImage(SellovrinResourceLoader::imageNamed("unmute.button"));
        mute();
    }
    bool muted = isMuted_;
    auto player = self();
    SellovrinUtils::performOnMainAndWait([player, muted] {
        if (auto d = player->delegate()) d->brumavelPlayerDidChangeMuteState(*player, muted);
    });
}

void SellovrinPlayer::stop() {
    // Set first, so that steps already queued find the player stopped and end without scheduling
    // more.
    status_ = stopped;
    currentPlaybackTime_ = 0;
    for (Side* side : {&portrait_, &landscape_}) {
        {
            // The scope ends before releaseResources, which takes the same mutex.
            std::lock_guard lock(stateMutex_);
            if (side->sound) side->sound->stop();
        }
        if (side->sprite) side->sprite->removeAllActions();
        releaseResources(*side);
    }
    stopPauseTimeoutMonitor();
}

void SellovrinPlayer::releaseResources(Side& side) {
    currentPlaybackTime_ = 0;
    // The status is shared, so releasing one side also ends the other side's loop at its next
    // step.
    status_ = stopped;
    std::shared_ptr<SellovrinSpriteNode> sprite;
    {
        std::lock_guard lock(stateMutex_);
        side.handle.reset();
        side.clip.reset();
        side.sound.reset();
        side.action.reset();
        sprite = std::move(side.sprite);
    }
    if (sprite) {
        sprite->removeAllActions();
        sprite->removeFromParent();
    }
    // The scene holds both sprites, so it goes once neither side has one.
    if (!portrait_.sprite && !landscape_.sprite) releaseResources();
    for (const auto& button : side.buttons) {
        button->action.reset();
        button->removeFromSuperview();
    }
    side.buttons.clear();
}

void SellovrinPlayer::releaseResources() {
    tazloScene_.reset();
    presentScene(nullptr);
    stopPauseTimeoutMonitor();
}

void SellovrinPlayer::removeAllCallToActionButtons() {
    for (Side* side : {&portrait_, &landscape_}) {
        for (const auto& button : side->buttons) {
            button->action.reset();
            button->removeFromSuperview();
        }
        side->buttons.clear();
    }
}

void SellovrinPlayer::fadeOutWithDuration(double duration, std::function<void()> completion) {
    // With no scene to fade, the completion runs at once so that the caller is not left waiting.
    if (!tazloScene_) {
        if (completion) completion();
        return;
    }
    tazloScene_->run(host::SpriteAction::fadeOut(duration), std::move(completion));
}

// -- Frames --

void SellovrinPlayer::updateFromScene(double) {
    if (status_ != playing) return;
    // The overlay stays where it was put, above the screens of its start: a popup or
    // sheet presented later comes above it, so its buttons stay in sight and take taps.
    auto sprite = portrait_.sprite ? portrait_.sprite : landscape_.sprite;
    if (!sprite || !tazloClipData_) return;
    auto texture = std::dynamic_pointer_cast<SellovrinTexture>(sprite->texture());
    // Time follows the frame shown rather than a clock: texture 50 at 25 frames per second means
    // 2.0 seconds. Before any texture is shown it is 0.
    float t = texture ? static_cast<float>(texture->textureIndex) / static_cast<float>(tazloClipData_->fps) : 0.0f;
    // The same texture can be on screen for several updates; this limits progress reports to real
    // changes.
    bool changed = static_cast<double>(t) != currentPlaybackTime_;
    if (changed) currentPlaybackTime_ = t;

    int o = host::Screen::interfaceOrientation();
    for (Side* side : {&portrait_, &landscape_}) {
        for (const auto& button : side->buttons) {
            auto area = button->action.lock();
            // Both ends are included: an area from 2 to 5 seconds is still visible at 5.0 and gone
            // at 5.04.
            bool visible = area && sideShown(*side, o) && area->startTime <= t && t <= area->endTime;
            button->setAlpha(visible ? 1 : 0);
        }
    }

    double duration = tazloClipData_->duration;
    enum { none, start, first, mid, third } event = none;
    bool progress = false;
    {
        std::lock_guard lock(quartileReachedMutex_);
        // At most one milestone is taken per update, and in order. For a clip of 8 seconds the
        // quartiles lie at 2, 4 and 6; if the time jumps straight to 6, they are reported in three
        // successive updates.
        if (!startReached_ && texture) {
            startReached_ = true;
            event = start;
        } else if (!firstQuartileReached_ && t >= 0.25 * duration) {
            firstQuartileReached_ = true;
            event = first;
        } else if (!midPointReached_ && t >= 0.5 * duration) {
            midPointReached_ = true;
            event = mid;
        } else if (!thirdQuartileReached_ && t >= 0.75 * duration) {
            thirdQuartileReached_ = true;
            event = third;
        }
        progress = changed && texture && !completionReached_;
    }
    // Reports are sent after the lock is released, because reportTime waits for the delegate to
    // return.
    double now = currentPlaybackTime_;
    switch (event) {
    case start: reportStart(duration); break;
    case first: reportTime(&SellovrinPlayerDelegate::brumavelPlayerDidReachFirstQuartileAtPlaybackTime, now); break;
    case mid: reportTime(&SellovrinPlayerDelegate::brumavelPlayerDidReachMidPointAtPlaybackTime, now); break;
    case third: reportTime(&SellovrinPlayerDelegate::brumavelPlayerDidReachThirdQuartileAtPlaybackTime, now); break;
    case none: break;
    }
    if (progress) reportProgress(now, duration);
}

void SellovrinPlayer::callToActionButtonTapped(const std::shared_ptr<SellovrinCallToActionButton>& button) {
    // Further taps on this button are ignored for one second, until the delayed block clears the
    // flag.
    if (button->hasBeenTapped) return;
    button->hasBeenTapped = true;
    auto area = button->action.lock();
    // If the area has already been released, the delegate is still called, with an empty id.
    std::string identifier = area ? area->actionId : std::string();
    std::weak_ptr<SellovrinCallToActionButton> weakButton = button;
    dispatch::Queue::main()->asyncAfter(1.0, [weakButton] {
        if (auto b = weakButton.lock()) b->hasBeenTapped = false;
    });
    auto player = self();
    SellovrinUtils::performOnMainAndWait([player, identifier] {
        if (auto d = player->delegate()) d->brumavelPlayerDidTapCallToActionWithId(*player, identifier);
    });
}

bool SellovrinPlayer::pointInside(ui::Point point) const {
    for (const auto& view : subviews()) {
        // Visible buttons take touches; elsewhere the overlay takes them only when interaction
        // with the app is disabled. The far edges do not count: a button at x 5 with width 30
        // covers 5 up to but not including 35.
        if (!std::dynamic_pointer_cast<ui::Button>(view) || view->alpha() <= 0) continue;
        auto f = view->frame();
        if (point.x >= f.origin.x && point.x < f.origin.x + f.size.width && point.y >= f.origin.y &&
            point.y < f.origin.y + f.size.height)
            return true;
    }
    return !appInteractionEnabled_;
}

// -- Rotation time-out --

void SellovrinPlayer::startPauseTimeoutMonitor() {
    // An earlier timer is replaced, so a new start begins the wait afresh with a single timer
    // running.
    if (pauseTimer_) pauseTimer_->invalidate();
    pauseStartTime_ = std::floor(dispatch::Clock::now());
    std::weak_ptr<SellovrinPlayer> weak = self();
    pauseTimer_ = dispatch::Timer::scheduled(dispatch::Queue::main(), 0.5, true, [weak](dispatch::Timer& timer) {
        auto player = weak.lock();
        if (!player) {
            timer.invalidate();
            return;
        }
        player->checkTimeoutForPauseOnOrientationUnsupported();
    });
}

void SellovrinPlayer::stopPauseTimeoutMonitor() {
    if (!pauseTimer_) return;
    pauseTimer_->invalidate();
    pauseTimer_.reset();
    pauseStartTime_ = -1;
}

void SellovrinPlayer::checkTimeoutForPauseOnOrientationUnsupported() {
    if (status_ != paused) return;
    // Both times are cut to whole seconds, so the wait can be up to a second shorter than the
    // time-out. Started at 100.9 with a time-out of 5, the report comes at the first tick from
    // 105.0 on.
    if (pauseTimeout_ <= std::floor(dispatch::Clock::now()) - pauseStartTime_) {
        double timeout = pauseTimeout_;
        // Stopping the timer before the report gives one report per wait. The player itself stays
        // paused.
        stopPauseTimeoutMonitor();
        reportTime(&SellovrinPlayerDelegate::brumavelPlayerPauseOnUnsupportedOrientationTimedoutWithTimeout, timeout);
    }
}

// -- Reports --

void SellovrinPlayer::reportStart(double duration) {
    reportTime(&SellovrinPlayerDelegate::brumavelPlayerDidStartPlaybackAdWithDuration, duration);
}

void SellovrinPlayer::reportTime(void (SellovrinPlayerDelegate::*message)(SellovrinPlayer&, double), double value) {
    auto player = self();
    // The member pointer selects the delegate message. The call waits for the delegate to return,
    // so callers must not hold a lock that the delegate's own calls into the player could need.
    SellovrinUtils::performOnMainAndWait([player, message, value] {
        if (auto d = player->delegate()) (d.get()->*message)(*player, value);
    });
}

void SellovrinPlayer::reportProgress(double time, double duration) {
    auto player = self();
    // Progress is queued without waiting, so that frequent reports do not hold up the frame
    // update; the values are those of the moment of the call.
    dispatch::Queue::main()->async([player, time, duration] {
        if (auto d = player->delegate()) d->brumavelPlayerDidUpdateAdPlaybackTime(*player, time, duration);
    });
}

} // namespace sellovrin
