#pragma once
// Entering a league, made with the invitation code of a link (the pages come
// with the join-league feature).
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT EnterLeagueController : public BaseViewController {
public:
    explicit EnterLeagueController(std::string invitationCode) : invitationCode_(std::move(invitationCode)) {}
    const std::string& invitationCode() const { return invitationCode_; }

private:
    std::string invitationCode_;
};

} // namespace drovo
