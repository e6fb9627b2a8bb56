/*
 * Keeps one process-wide scene list and applies its fallbacks on reading: an empty list gives the
 * shared default scene, a scene never given windows gives the application's.
 */
#include "Platform/UI/Scene.hpp"

#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {

std::vector<std::shared_ptr<Scene>>& sceneList() {
    static std::vector<std::shared_ptr<Scene>> scenes;
    return scenes;
}

} // namespace

Scene::~Scene() = default;

std::vector<std::shared_ptr<Window>> WindowScene::windows() const {
    // Tests the stored weak pointers, not the live windows: once every added window is gone, the
    // result is empty rather than the application's list.
    if (windows_.empty()) return Application::shared().windows();
    std::vector<std::shared_ptr<Window>> out;
    for (const auto& w : windows_)
        if (auto window = w.lock()) out.push_back(window);
    return out;
}

std::shared_ptr<WindowScene> defaultWindowScene() {
    static auto scene = std::make_shared<WindowScene>();
    return scene;
}

std::vector<std::shared_ptr<Scene>> connectedScenes() {
    if (sceneList().empty()) return {defaultWindowScene()};
    return sceneList();
}

void setConnectedScenes(std::vector<std::shared_ptr<Scene>> scenes) { sceneList() = std::move(scenes); }

} // namespace ui
