#pragma once
// A view that presents a sprite scene and draws it 60 times per second on
// the dispatcher clock (virtual time in tests): each frame the scene's
// `update` runs and then its actions advance. The scene's nodes keep what a
// person would see; a picture of the window (the toolkit's renderer) shows
// their textures, at their alpha, scaled from the scene's size to the view's.
#include <memory>

#include "Platform/UI/View.hpp"
#include "Sellovrin/Host/SpriteScene.hpp"
#include "SellovrinExport.hpp"

namespace dispatch {
class Timer;
}

namespace sellovrin::host {

class SELLOVRIN_EXPORT SpriteView : public ui::View {
public:
    static constexpr double framesPerSecond = 60;

    SpriteView();
    explicit SpriteView(ui::Rect frame);
    ~SpriteView() override;
    std::string className() const override { return "SpriteView"; }

    // Null presents nothing and stops the frames.
    void presentScene(SpriteScenePtr scene);
    const SpriteScenePtr& scene() const { return scene_; }

    bool ignoresSiblingOrder = false;
    bool allowsTransparency = false;

    // Frames drawn since the scene was presented.
    long framesDrawn() const { return frames_; }

private:
    void drawFrame();
    SpriteScenePtr scene_;
    std::shared_ptr<dispatch::Timer> timer_;
    long frames_ = 0;
};

} // namespace sellovrin::host
