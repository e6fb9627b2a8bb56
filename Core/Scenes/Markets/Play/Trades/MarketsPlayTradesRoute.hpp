#pragma once
// The destinations of the trades market's screens: composing a proposal to a
// counterpart, one proposal's detail, the players of one side, one team's
// accepted trades (with the first page the list loaded), the sent popup, a
// popup, the roster rules and the user's roster, the tab bar (main), leaving,
// closing the detail and the rules.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

struct MarketsPlayTradesProposalsListResponseDTO;

struct MarketsPlayTradesRoute : MarketsPlayRouteCases<MarketsPlayTradesRoute> {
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

    static MarketsPlayTradesRoute closeProposal() { return of(Kind::closeProposal); }
    static MarketsPlayTradesRoute createProposal(MarketsTeam counterpart) {
        return with<Kind::createProposal, &MarketsPlayTradesRoute::team>(std::move(counterpart));
    }
    static MarketsPlayTradesRoute proposalDetail(MarketsPlayTradesProposal value) {
        return with<Kind::proposalDetail, &MarketsPlayTradesRoute::proposal>(std::move(value));
    }
    static MarketsPlayTradesRoute proposalPopup(MarketsPlayTradesProposal value) {
        return with<Kind::proposalPopup, &MarketsPlayTradesRoute::proposal>(std::move(value));
    }
    static MarketsPlayTradesRoute playersSelection(MarketsTeam side, rx::BehaviorRelay<std::vector<MarketsPlayer>> chosen,
                                                   std::vector<MarketsPlayGenericFreeAgent> tradable) {
        auto r = of(Kind::playersSelection);
        r.team = std::move(side);
        r.selectedPlayers = std::move(chosen);
        r.tradablePlayers = std::move(tradable);
        return r;
    }
    static MarketsPlayTradesRoute teamDetail(std::shared_ptr<const MarketsPlayTradesProposalsListResponseDTO> page,
                                             MarketsTeam value) {
        auto r = of(Kind::teamDetail);
        r.firstPage = std::move(page);
        r.team = std::move(value);
        return r;
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::createProposal, &MarketsPlayTradesRoute::team>,
                                 TaggedCase<Kind::proposalDetail, &MarketsPlayTradesRoute::proposal>,
                                 TaggedCase<Kind::proposalPopup, &MarketsPlayTradesRoute::proposal>>;
};

} // namespace drovo
