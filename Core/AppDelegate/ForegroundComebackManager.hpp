#pragma once
// One activation's housekeeping: a reset asked from the settings logs the
// user out and opens the onboarding; the badge and the background counter
// go back to 0.
#include "CoreExport.hpp"

namespace ui {
class Application;
}

namespace drovo {

class CORE_EXPORT ForegroundComebackManager {
public:
    explicit ForegroundComebackManager(ui::Application& application) : application(application) {}

    void handleComeback();
    void showOnboarding();

    ui::Application& application;
};

} // namespace drovo
