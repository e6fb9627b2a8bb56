#pragma once
// The screen an invitation link ("accetta-invito") opens, from the link's
// already-read parameters: for a logged-in user with a "code", the entry
// screen without router with that code filled in; with no "code", nothing;
// without a logged-in user, nothing and the older error toast "not_logged_error".
#include <map>
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

CORE_EXPORT std::shared_ptr<ui::ViewController> enterLeagueScreenForInvitation(
    const std::map<std::string, std::string>& parameters);

} // namespace drovo
