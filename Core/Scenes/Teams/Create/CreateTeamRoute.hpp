#pragma once
// The routes of the team creation: the screen (pushed, or presented when
// modal), an error alert, and leaving for the main tab bar.
#include <string>

namespace drovo {

struct CreateTeamRoute {
    enum class Kind { main, errorAlert, dismiss };
    Kind kind = Kind::main;
    bool modal = false;
    std::string title;
    std::string message;

    static CreateTeamRoute main(bool modal) { return {Kind::main, modal, {}, {}}; }
    static CreateTeamRoute errorAlert(std::string title, std::string message) {
        return {Kind::errorAlert, false, std::move(title), std::move(message)};
    }
    static CreateTeamRoute dismiss() { return {Kind::dismiss, false, {}, {}}; }
};

} // namespace drovo
