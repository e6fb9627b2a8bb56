#pragma once
// The set-vote popup of one editable player: whether he plays, and with
// which grade (0 to 10) and bonus total (-10 to 20), in steps of 0.5. Apply
// sends the edited copy back to the edit screen as `updatePlayer`; the
// values live only here until then.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct Player;

class CORE_EXPORT MatchDetailSimulatorSetVotePopupViewModel {
public:
    MatchDetailSimulatorSetVotePopupViewModel(ProjectionsInfoPlayer player, std::optional<Player> storedPlayer,
                                              bool isVelandraLeague, rx::PublishRelay<MatchDetailSimulatorEditActions> actions);
    ~MatchDetailSimulatorSetVotePopupViewModel();

    rx::PublishRelay<rx::Void> applyButton() const;
    rx::PublishRelay<rx::Void> minusVoteButtonTapped() const;
    rx::PublishRelay<rx::Void> plusVoteButtonTapped() const;
    rx::PublishRelay<rx::Void> minusBonusButtonTapped() const;
    rx::PublishRelay<rx::Void> plusBonusButtonTapped() const;
    rx::BehaviorRelay<bool> switchValue() const;
    rx::BehaviorRelay<double> vote() const;
    rx::BehaviorRelay<double> bonus() const;
    rx::Driver<bool> isVoteEnabled() const;

    const std::string& playerName() const;
    const std::optional<fnd::URL>& playerImage() const;
    const std::vector<PlayerRole>& playerRoles() const;
    bool isEnabledInitially() const;
    const ProjectionsInfoPlayer& player() const;

    // 6 as "6", -1 as "-1", 6.5 as "6.5", -0.5 as "-0.5".
    static std::string formatValue(double value);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
