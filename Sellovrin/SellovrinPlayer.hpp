#pragma once
// The overlay player: a transparent sprite view on the application's window
// whose scene holds one sprite per orientation. Each sprite plays its clip's
// frames as texture animations at the clip's frame rate, streamed from the
// cached file in batches of 15 (the next batch decoded in the background
// while one shows). The player plays the clip's sound, shows a mute button
// and the invisible call-to-action areas in their time windows, follows
// rotations between the two clips (optionally pausing, with a time-out, in an
// orientation without a clip), lets other touches through when asked to and
// reports to its delegate on the main thread.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Sellovrin/Host/SpriteView.hpp"
#include "Sellovrin/SellovrinAudioPlayer.hpp"
#include "Sellovrin/SellovrinCallToActionButton.hpp"
#include "Sellovrin/SellovrinClipData.hpp"
#include "Sellovrin/SellovrinParser.hpp"
#include "Sellovrin/SellovrinScene.hpp"
#include "Sellovrin/SellovrinSpriteNode.hpp"
#include "Sellovrin/SellovrinTexture.hpp"
#include "SellovrinExport.hpp"

namespace dispatch {
class Timer;
}
namespace ui {
class Window;
class Button;
} // namespace ui

namespace sellovrin {

namespace host {
class WindowScene;
}
class SellovrinPlayerDelegate;

class SELLOVRIN_EXPORT SellovrinPlayer : public host::SpriteView {
public:
    static constexpr int batchSize = 15;
    static constexpr const char* muteButtonIdentifier = "sellovrin.muteButton";
    enum Status { idle = 0, playing = 1, paused = 2, stopped = 3 };

    static std::shared_ptr<SellovrinPlayer> init();
    SellovrinPlayer();
    ~SellovrinPlayer() override;
    std::string className() const override { return "SellovrinPlayer"; }

    bool bindWindow();
    void setDelegate(std::weak_ptr<SellovrinPlayerDelegate> delegate);
    std::shared_ptr<SellovrinPlayerDelegate> delegate() const;

    bool isIdle() const { return status_ == idle; }
    bool isPlaying() const { return status_ == playing; }
    bool isReadyToPlay() const { return readyToPlay_; }
    int clipStatus() const { return status_; }

    void setupPlaybackWithBrumapData(const fnd::Value& manifest, bool showMuteButton, bool initiallyMuted,
                                     bool pauseOnUnsupportedRotation, double pauseOnUnsupportedRotationTimeout,
                                     bool appInteractionEnabled, std::function<void()> completion, std::function<void()> failure);
    void play();
    void pause();
    void resume();
    void stop();
    void mute();
    void unmute();
    bool isMuted() const { return isMuted_; }

    double getCurrentPlaybackTime() const { return currentPlaybackTime_; }
    std::shared_ptr<ui::Window> getBoundWindow() const { return boundWindow_.lock(); }
    std::shared_ptr<host::WindowScene> getBoundScene() const { return boundScene_.lock(); }
    void removeAllCallToActionButtons();
    void fadeOutWithDuration(double duration, std::function<void()> completion);

    void showMuteButton(bool show, bool animated, std::function<void()> completion);
    void updateContentOrientation(int orientation);
    void didRotateDeviceChangeNotification();
    ui::EdgeInsets getBottomLeftSafeAreaOffset() const;
    bool pointInside(ui::Point point) const override;
    void updateFromScene(double currentTime);
    void callToActionButtonTapped(const std::shared_ptr<SellovrinCallToActionButton>& button);
    void muteButtonPressed();

    void doAnimationStepsPortrait() { doAnimationSteps(portrait_); }
    void doAnimationStepsLandscape() { doAnimationSteps(landscape_); }
    void doAnimationClosePortrait() { doAnimationClose(portrait_); }
    void doAnimationCloseLandscape() { doAnimationClose(landscape_); }
    void releaseResources();
    void releaseResourcesPortrait() { releaseResources(portrait_); }
    void releaseResourcesLandscape() { releaseResources(landscape_); }
    void startPauseTimeoutMonitor();
    void stopPauseTimeoutMonitor();
    void checkTimeoutForPauseOnOrientationUnsupported();

    // What a person would see, for tests and dumps.
    std::shared_ptr<SellovrinSpriteNode> spritePortrait() const { return portrait_.sprite; }
    std::shared_ptr<SellovrinSpriteNode> spriteLandscape() const { return landscape_.sprite; }
    std::shared_ptr<SellovrinScene> scenePresented() const { return tazloScene_; }
    const std::shared_ptr<ui::Button>& muteButton() const { return muteButton_; }
    std::vector<std::shared_ptr<SellovrinCallToActionButton>> callToActionButtons(bool portrait) const;
    std::shared_ptr<SellovrinClipData> clipData() const { return tazloClipData_; }
    std::shared_ptr<SellovrinAudioPlayer> soundPlayer(bool portrait) const;
    bool isMonitoringRotationPause() const;

private:
    struct Side {
        bool isPortrait = true;
        std::shared_ptr<SellovrinSpriteNode> sprite;
        std::shared_ptr<SellovrinClipData> clip;
        host::SpriteActionPtr action;
        std::shared_ptr<SellovrinAudioPlayer> sound;
        std::vector<std::shared_ptr<SellovrinCallToActionButton>> buttons;
        SellovrinParser::FileHandle handle;
        double scale = 1;
        std::mutex textureMutex;
        std::deque<SellovrinByteRange> frames;                   // under textureMutex
        std::vector<std::shared_ptr<SellovrinTexture>> textures; // under textureMutex
    };

    void doAnimationSteps(Side& side);
    void doAnimationClose(Side& side);
    void preloadNextFramesInBackgroundForSprite(Side& side);
    void releaseResources(Side& side);
    Side& sideFor(bool portrait) { return portrait ? portrait_ : landscape_; }
    bool sideShown(const Side& side, int orientation) const;
    std::shared_ptr<SellovrinPlayer> self();

    void reportStart(double duration);
    void reportTime(void (SellovrinPlayerDelegate::*message)(SellovrinPlayer&, double), double value);
    void reportProgress(double time, double duration);

    std::shared_ptr<SellovrinScene> tazloScene_;
    std::weak_ptr<ui::Window> boundWindow_;
    std::weak_ptr<host::WindowScene> boundScene_;
    Side portrait_;
    Side landscape_;
    fnd::Value tazloBrumapData_;
    std::shared_ptr<SellovrinClipData> tazloClipData_;
    std::shared_ptr<dispatch::Timer> pauseTimer_;
    double pauseStartTime_ = -1;
    double pauseTimeout_ = -1;
    std::atomic<int> status_{idle};
    std::shared_ptr<ui::Button> muteButton_;
    bool initiallyMuted_ = false;
    std::atomic<bool> isMuted_{false};
    bool pauseOnUnsupportedRotation_ = false;
    bool appInteractionEnabled_ = false;
    bool allowShowMuteButton_ = false;
    std::atomic<bool> readyToPlay_{false};
    std::atomic<double> currentPlaybackTime_{0};
    bool startReached_ = false, firstQuartileReached_ = false, midPointReached_ = false, thirdQuartileReached_ = false,
         completionReached_ = false;
    std::mutex quartileReachedMutex_;
    // Guards the sides' clip, sprite, handle and sound pointers, which the
    // background steps read.
    mutable std::mutex stateMutex_;
    std::weak_ptr<SellovrinPlayerDelegate> delegate_;
    fnd::NotificationCenter::ObserverToken rotationObserver_;
};

} // namespace sellovrin
