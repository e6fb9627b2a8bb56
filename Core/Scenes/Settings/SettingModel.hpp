#pragma once
// A row of a settings list: its texts, whether it shows a switch (with the
// switch's first position) and what tapping or switching it does.
#include <functional>
#include <memory>
#include <string>

namespace ui {
class ViewController;
}

namespace drovo {

class SettingsListViewModel;

struct SettingType {
    enum class Kind { hasSwitch, standard };
    Kind kind = Kind::standard;
    // hasSwitch: the switch's position when the list is built.
    std::function<bool()> check;

    static SettingType hasSwitch(std::function<bool()> check) { return {Kind::hasSwitch, std::move(check)}; }
    static SettingType standard() { return {}; }
    // Equal by case, whatever the check.
    bool operator==(const SettingType& other) const { return kind == other.kind; }
};

struct SettingAction {
    enum class Kind { perform, performSwitch, performWithWarning, navigate, performController, none };
    using ControllerAction = std::function<void(ui::ViewController& list)>;
    // The new position, and how to put the switch back when the change fails.
    using SwitchAction = std::function<void(bool isOn, std::function<void(bool)> setPosition)>;
    Kind kind = Kind::none;
    std::function<void(SettingsListViewModel&)> perform;           // perform
    SwitchAction performSwitch;                                    // performSwitch
    std::string warning;                                           // performWithWarning
    ControllerAction controllerAction;                             // performWithWarning, performController
    std::function<std::shared_ptr<ui::ViewController>()> navigate; // navigate: the screen to push

    static SettingAction makePerform(std::function<void(SettingsListViewModel&)> action) {
        SettingAction made;
        made.kind = Kind::perform;
        made.perform = std::move(action);
        return made;
    }
    static SettingAction makePerformSwitch(SwitchAction action) {
        SettingAction made;
        made.kind = Kind::performSwitch;
        made.performSwitch = std::move(action);
        return made;
    }
    static SettingAction makePerformWithWarning(std::string warning, ControllerAction action) {
        SettingAction made;
        made.kind = Kind::performWithWarning;
        made.warning = std::move(warning);
        made.controllerAction = std::move(action);
        return made;
    }
    static SettingAction makeNavigate(std::function<std::shared_ptr<ui::ViewController>()> action) {
        SettingAction made;
        made.kind = Kind::navigate;
        made.navigate = std::move(action);
        return made;
    }
    static SettingAction makePerformController(ControllerAction action) {
        SettingAction made;
        made.kind = Kind::performController;
        made.controllerAction = std::move(action);
        return made;
    }
    static SettingAction none() { return {}; }
};

struct SettingModel {
    std::string title;
    std::string subtitle;
    SettingType type;
    SettingAction settingAction;
};

} // namespace drovo
