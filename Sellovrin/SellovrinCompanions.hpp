#pragma once
// The overlay player's companions: its scene (which hands every frame to the
// player), the sprite of a clip with the count of frames loaded, a frame
// texture numbered in load order, the invisible call-to-action button and
// the clip's sound.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "Platform/Foundation/Data.hpp"
#include "Platform/UI/Button.hpp"
#include "Sellovrin/Host/AudioPlayer.hpp"
#include "Sellovrin/Host/SpriteNode.hpp"
#include "Sellovrin/Host/SpriteScene.hpp"
#include "Sellovrin/Host/Texture.hpp"
#include "Sellovrin/SellovrinCallToAction.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinScene : public host::SpriteScene {
public:
    using host::SpriteScene::SpriteScene;
    void update(double currentTime) override;
};

class SELLOVRIN_EXPORT SellovrinSpriteNode : public host::SpriteNode {
public:
    using host::SpriteNode::SpriteNode;
    std::atomic<std::int64_t> lastLoadedTextureIndex{0};
};

class SELLOVRIN_EXPORT SellovrinTexture : public host::Texture {
public:
    SellovrinTexture(ui::ImagePtr image, std::int64_t index) : host::Texture(std::move(image)), textureIndex(index) {}
    std::int64_t textureIndex;
};

class SELLOVRIN_EXPORT SellovrinCallToActionButton : public ui::Button {
public:
    SellovrinCallToActionButton() : ui::Button(ui::ButtonType::custom) {}
    std::string className() const override { return "SellovrinCallToActionButton"; }
    std::weak_ptr<SellovrinCallToAction> action;
    bool hasBeenTapped = false;
};

// The sound of one clip; every operation does nothing without a sample.
// Safe from any thread.
class SELLOVRIN_EXPORT SellovrinAudioPlayer {
public:
    void playSample(const fnd::Data& bytes);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    bool isMuted() const;
    void mute();
    void unmute();
    std::shared_ptr<host::AudioPlayer> audioPlayer() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<host::AudioPlayer> audioPlayer_;
};

} // namespace sellovrin
