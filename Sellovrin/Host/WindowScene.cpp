/*
 * Keeps the state and windows of each scene, and one registry for the process with the connected
 * scenes and the scene support flag. The registry holds shared pointers, so a connected scene
 * lives at least until it is disconnected. Connection and activation are independent: changing one
 * leaves the other as it was. Nothing here takes a lock.
 */
#include "Sellovrin/Host/WindowScene.hpp"

#include <algorithm>

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/Window.hpp"

namespace sellovrin::host {
namespace {

struct WindowSceneRegistry {
    std::vector<std::shared_ptr<WindowScene>> scenes;
    bool supportsScenes = true;
};

WindowSceneRegistry& windowSceneRegistry() {
    static WindowSceneRegistry registry;
    return registry;
}

} // namespace

WindowScene::WindowScene(std::string identifier) : identifier_(std::move(identifier)) {}
WindowScene::~WindowScene() = default;

void WindowScene::setActivationState(SceneActivationState state) {
    if (state == state_) return;
    // Stored before posting, so an observer that asks the scene sees the new state. Becoming
    // inactive or unattached posts nothing.
    state_ = state;
    fnd::Value::Object info{{sceneKey, identifier_}};
    if (state == SceneActivationState::foregroundActive)
        fnd::NotificationCenter::defaultCenter().post(didActivateNotification, info);
    else if (state == SceneActivationState::background)
        fnd::NotificationCenter::defaultCenter().post(didEnterBackgroundNotification, info);
}

void WindowScene::addWindow(std::shared_ptr<ui::Window> window, double level) {
    // Removing first keeps a window in the list once: adding A, B and then A at level 2000 leaves
    // B, A, with A at the new level.
    removeWindow(window);
    windows_.push_back({std::move(window), level});
}

void WindowScene::removeWindow(const std::shared_ptr<ui::Window>& window) {
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [&](const SceneWindow& w) { return w.window == window; }),
                   windows_.end());
}

// Returns a copy, so a caller can connect or disconnect scenes while looping over the result.
std::vector<std::shared_ptr<WindowScene>> WindowScene::connectedScenes() { return windowSceneRegistry().scenes; }

void WindowScene::connect(std::shared_ptr<WindowScene> scene) {
    auto& scenes = windowSceneRegistry().scenes;
    // Connecting a scene twice leaves one entry in its first place.
    if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) scenes.push_back(std::move(scene));
}

void WindowScene::disconnect(const std::shared_ptr<WindowScene>& scene) {
    auto& scenes = windowSceneRegistry().scenes;
    scenes.erase(std::remove(scenes.begin(), scenes.end(), scene), scenes.end());
}

void WindowScene::disconnectAll() { windowSceneRegistry().scenes.clear(); }

bool WindowScene::systemSupportsScenes() { return windowSceneRegistry().supportsScenes; }
void WindowScene::setSystemSupportsScenes(bool supports) { windowSceneRegistry().supportsScenes = supports; }

} // namespace sellovrin::host
