#pragma once
// A window scene of the host application: its activation state and its
// windows in order, each with a window level; the application's connected
// scenes. Moving a scene to foreground-active or to the background posts the
// platform's scene notifications, carrying the scene's identifier under
// `sceneKey`. Tests connect scenes and move them as the system would. Main
// thread only.
#include <memory>
#include <string>
#include <vector>

#include "SellovrinExport.hpp"

namespace ui {
class Window;
}

namespace sellovrin::host {

enum class SceneActivationState { unattached = -1, foregroundActive = 0, foregroundInactive = 1, background = 2 };

class SELLOVRIN_EXPORT WindowScene {
public:
    static constexpr const char* didActivateNotification = "UISceneDidActivateNotification";
    static constexpr const char* didEnterBackgroundNotification = "UISceneDidEnterBackgroundNotification";
    static constexpr const char* sceneKey = "scene";

    static constexpr double normalWindowLevel = 0;
    static constexpr double statusBarWindowLevel = 1000;
    static constexpr double alertWindowLevel = 2000;

    struct SceneWindow {
        std::shared_ptr<ui::Window> window;
        double level = normalWindowLevel;
    };

    explicit WindowScene(std::string identifier);
    ~WindowScene();

    const std::string& identifier() const { return identifier_; }
    SceneActivationState activationState() const { return state_; }
    void setActivationState(SceneActivationState state);

    // Windows keep the order in which they were added.
    void addWindow(std::shared_ptr<ui::Window> window, double level = normalWindowLevel);
    void removeWindow(const std::shared_ptr<ui::Window>& window);
    const std::vector<SceneWindow>& windows() const { return windows_; }

    // -- The application's scenes --
    static std::vector<std::shared_ptr<WindowScene>> connectedScenes();
    static void connect(std::shared_ptr<WindowScene> scene);
    static void disconnect(const std::shared_ptr<WindowScene>& scene);
    static void disconnectAll();
    // A system without scenes answers the application's key window instead
    // (true by default, as on current systems).
    static bool systemSupportsScenes();
    static void setSystemSupportsScenes(bool supports);

private:
    std::string identifier_;
    SceneActivationState state_ = SceneActivationState::unattached;
    std::vector<SceneWindow> windows_;
};

using WindowScenePtr = std::shared_ptr<WindowScene>;

} // namespace sellovrin::host
