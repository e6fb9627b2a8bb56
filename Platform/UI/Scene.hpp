#pragma once
// The application's connected scenes: each with its activation state, the
// window scenes with their windows and interface orientation. By default one
// window scene, active in the foreground, holding every window of the
// application; tests connect others or change a scene's state.
#include <memory>
#include <vector>

#include "Platform/UI/ViewController.hpp"
#include "UIExport.hpp"

namespace ui {

class Window;

enum class SceneActivationState { unattached, foregroundActive, foregroundInactive, background };

class UI_EXPORT Scene {
public:
    virtual ~Scene();
    SceneActivationState activationState = SceneActivationState::foregroundActive;
};

class UI_EXPORT WindowScene : public Scene {
public:
    InterfaceOrientation interfaceOrientation = InterfaceOrientation::portrait;
    // The scene's windows, in the order they were added; a scene given none
    // holds every window of the application (the default scene's case).
    std::vector<std::shared_ptr<Window>> windows() const;
    void addWindow(const std::shared_ptr<Window>& window) { windows_.push_back(window); }

private:
    std::vector<std::weak_ptr<Window>> windows_;
};

UI_EXPORT std::vector<std::shared_ptr<Scene>> connectedScenes();
// Replaces the connected scenes; an empty list restores the default one.
UI_EXPORT void setConnectedScenes(std::vector<std::shared_ptr<Scene>> scenes);
UI_EXPORT std::shared_ptr<WindowScene> defaultWindowScene();

} // namespace ui
