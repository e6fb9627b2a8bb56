#pragma once
// The match detail of one match, as the live match screens' container. Until
// the match-detail feature builds its tabs it shows which match it holds.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class CORE_EXPORT MatchDetailTabBarController : public BaseViewController {
public:
    MatchDetailTabBarController(std::string matchPk, std::optional<std::int64_t> battleRoyaleTeamId, bool isLive);

    const std::string matchPk;
    const std::optional<std::int64_t> battleRoyaleTeamId;
    const bool isLive;

    void loadView() override;
};

} // namespace drovo
