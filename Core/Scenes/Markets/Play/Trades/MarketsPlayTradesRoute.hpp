#pragma once
// The destinations of the trades market's screens: composing a proposal to a
// counterpart, one proposal's detail, the players of one side, one team's
// accepted trades (with the first page the list loaded), the sent popup, a
// popup, the roster rules and the user's roster, the tab bar (main), leaving,
// closing the detail and the rules.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposal.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class PopupViewModel;
struct MarketsPlayTradesProposalsListResponseDTO;

struct MarketsPlayTradesRoute {
    enum class Kind {
        createProposal,
        proposalDetail,
        playersSelection,
        teamDetail,
        proposalPopup,
        popup,
        rosterRules,
        myRoster,
        main,
        pop,
        closeProposal,
        rules
    };
    Kind kind = Kind::main;
    std::optional<MarketsTeam> team;
    std::optional<MarketsPlayTradesProposal> proposal;
    std::optional<rx::BehaviorRelay<std::vector<MarketsPlayer>>> selectedPlayers;
    std::vector<MarketsPlayGenericFreeAgent> tradablePlayers;
    std::shared_ptr<const MarketsPlayTradesProposalsListResponseDTO> firstPage;
    std::shared_ptr<PopupViewModel> popupModel;
    std::optional<MarketsPlayRosterInfo> rosterInfo;
    std::optional<MarketsPlayRosterOptions> rosterOptions;
    std::optional<MarketsPlayRosterUnderOptions> underOptions;

    static MarketsPlayTradesRoute main() { return {}; }
    static MarketsPlayTradesRoute pop() { return make(Kind::pop); }
    static MarketsPlayTradesRoute closeProposal() { return make(Kind::closeProposal); }
    static MarketsPlayTradesRoute rules() { return make(Kind::rules); }
    static MarketsPlayTradesRoute createProposal(MarketsTeam counterpart) {
        auto r = make(Kind::createProposal);
        r.team = std::move(counterpart);
        return r;
    }
    static MarketsPlayTradesRoute proposalDetail(MarketsPlayTradesProposal value) {
        auto r = make(Kind::proposalDetail);
        r.proposal = std::move(value);
        return r;
    }
    static MarketsPlayTradesRoute proposalPopup(MarketsPlayTradesProposal value) {
        auto r = make(Kind::proposalPopup);
        r.proposal = std::move(value);
        return r;
    }
    static MarketsPlayTradesRoute playersSelection(MarketsTeam side, rx::BehaviorRelay<std::vector<MarketsPlayer>> chosen,
                                                   std::vector<MarketsPlayGenericFreeAgent> tradable) {
        auto r = make(Kind::playersSelection);
        r.team = std::move(side);
        r.selectedPlayers = std::move(chosen);
        r.tradablePlayers = std::move(tradable);
        return r;
    }
    static MarketsPlayTradesRoute teamDetail(std::shared_ptr<const MarketsPlayTradesProposalsListResponseDTO> page,
                                             MarketsTeam value) {
        auto r = make(Kind::teamDetail);
        r.firstPage = std::move(page);
        r.team = std::move(value);
        return r;
    }
    static MarketsPlayTradesRoute popup(std::shared_ptr<PopupViewModel> model) {
        auto r = make(Kind::popup);
        r.popupModel = std::move(model);
        return r;
    }
    static MarketsPlayTradesRoute rosterRules(MarketsPlayRosterInfo info, MarketsPlayRosterOptions options) {
        auto r = make(Kind::rosterRules);
        r.rosterInfo = std::move(info);
        r.rosterOptions = std::move(options);
        return r;
    }
    static MarketsPlayTradesRoute myRoster(MarketsPlayRosterInfo info, std::optional<MarketsPlayRosterUnderOptions> under) {
        auto r = make(Kind::myRoster);
        r.rosterInfo = std::move(info);
        r.underOptions = std::move(under);
        return r;
    }

private:
    static MarketsPlayTradesRoute make(Kind kind) {
        MarketsPlayTradesRoute r;
        r.kind = kind;
        return r;
    }
};

} // namespace drovo
