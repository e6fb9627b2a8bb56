/*
 * Carries values and events between a trade proposal and the views of its two sides. A participant
 * view model is built either from a stored proposal, read-only, or from a team and the relays of a
 * proposal being composed. It holds one model for the players and one for the credits. Taps and
 * typed amounts enter through publish relays, and what to show leaves as observables. While
 * composing, the two credits models are tied crosswise: each one is given a flag saying whether
 * the other side has an amount.
 */
#pragma once
// One proposal's detail screen, composing or showing, with its parts (the
// credits control, the players section and the two sides) and the popup shown
// once a proposal was sent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsPlayTradesProposalDetailUseCases;
class GradientView;

// What the credits control shows. Test `kind` before reading `amount`: a stored amount of 0 gives
// {existing, 0} and an empty control gives {enabled, 0}, which differ only in their kind.
struct MarketPlayTradesProposalDetailCreditsViewState {
    enum class Kind { filled, existing, enabled, disabled, filling };
    Kind kind = Kind::enabled;
    // Only for filled and existing; 0 for the others.
    std::int64_t amount = 0;

    static MarketPlayTradesProposalDetailCreditsViewState filled(std::int64_t n) { return {Kind::filled, n}; }
    static MarketPlayTradesProposalDetailCreditsViewState existing(std::int64_t n) { return {Kind::existing, n}; }
    static MarketPlayTradesProposalDetailCreditsViewState enabled() { return {Kind::enabled, 0}; }
    static MarketPlayTradesProposalDetailCreditsViewState disabled() { return {Kind::disabled, 0}; }
    static MarketPlayTradesProposalDetailCreditsViewState filling() { return {Kind::filling, 0}; }
    // Compares the kind and the amount, so filled(5) and filled(8) are different states although
    // both are filled.
    bool operator==(const MarketPlayTradesProposalDetailCreditsViewState&) const = default;
};

class CORE_EXPORT MarketPlayTradesProposalDetailCreditsViewModel {
public:
    using State = MarketPlayTradesProposalDetailCreditsViewState;
    // Not editable: the stored amount, read-only. Editable: starts from the
    // other side's flag (true disables).
    MarketPlayTradesProposalDetailCreditsViewModel(std::int64_t credits, bool isEditable,
                                                   rx::Observable<bool> isOtherCreditsFilled, bool isSender);

    // Publish relays keep no last value: an event sent before anyone subscribes is lost, so bind
    // these before the control can be used.
    const rx::PublishRelay<rx::Void> addCreditsTapped;
    const rx::PublishRelay<std::int64_t> creditsInserted;
    const rx::PublishRelay<rx::Void> removeCreditsTapped;
    const std::string buttonTitle;
    // Delivered on the main queue.
    rx::Observable<State> state() const;

private:
    std::shared_ptr<rx::Observable<State>> state_;
};

struct CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionCellViewModel {
    MarketsPlayer player;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    bool isRemoveButtonHidden = true;
    // Absent when read-only.
    std::optional<rx::PublishRelay<MarketsPlayer>> removeRelay;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

// Nothing ties `kind` to `player`, so whoever builds a cell has to set both. A default one is an
// add cell with an empty `player`.
struct MarketPlayTradesProposalDetailPlayersSelectionCellType {
    enum class Kind { player, add };
    Kind kind = Kind::add;
    std::optional<MarketPlayTradesProposalDetailPlayersSelectionCellViewModel> player;
};

struct MarketPlayTradesProposalDetailPlayersSelectionSection {
    using ItemType = MarketPlayTradesProposalDetailPlayersSelectionCellType;
    std::string title;
    std::vector<MarketPlayTradesProposalDetailPlayersSelectionCellType> items;
};

class CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionViewModel {
public:
    using Section = MarketPlayTradesProposalDetailPlayersSelectionSection;
    MarketPlayTradesProposalDetailPlayersSelectionViewModel(rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                                            rx::PublishRelay<bool> selectPlayersTapped, bool isVelandra,
                                                            std::optional<std::int64_t> underAge, bool isEditable, bool isSender);

    const bool isSender;
    const rx::PublishRelay<MarketsPlayer> removePlayerTapped;
    // The value names the side that was tapped: true for the sender, false for the receiver. Both
    // sides can therefore share one relay.
    const rx::PublishRelay<bool> selectPlayersTapped;
    // Handed in by the creator. While composing it is the proposal's own list for this side, so a
    // change made here is what gets sent.
    const rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers;
    // Delivered on the main queue.
    rx::Observable<bool> isCollectionViewHidden() const;
    rx::Observable<bool> isSelectButtonHidden() const;
    rx::Observable<std::vector<Section>> dataSource() const;

private:
    const bool isVelandra_;
    const std::optional<std::int64_t> underAge_;
    const bool isEditable_;
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayTradesProposalDetailParticipantViewModel {
public:
    MarketsPlayTradesProposalDetailParticipantViewModel(const MarketsPlayTradesProposal& proposal, bool isVelandra,
                                                        std::optional<std::int64_t> underAge, bool isSender);
    MarketsPlayTradesProposalDetailParticipantViewModel(const std::optional<MarketsTeam>& team, bool isVelandra,
                                                        std::optional<std::int64_t> underAge, bool isSender,
                                                        rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                                        rx::PublishRelay<bool> selectPlayersTapped,
                                                        rx::Observable<bool> isOtherCreditsFilled);

    std::string teamLogoURL;
    std::string teamName;
    // The sections start hidden with null models. Both constructors clear a hidden flag in the
    // same step that creates the model, so a null `playersViewModel` or `creditsViewModel` goes
    // with a flag that is true. Keep the two together when changing either.
    bool isPlayersViewHidden = true;
    std::string playersViewDescription;
    bool isPlayersCounterHidden = true;
    // Set only when the counter is shown, and empty otherwise.
    std::string playersCount;
    std::shared_ptr<MarketPlayTradesProposalDetailPlayersSelectionViewModel> playersViewModel;
    bool isCreditsViewHidden = true;
    std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel> creditsViewModel;
};

} // namespace drovo
