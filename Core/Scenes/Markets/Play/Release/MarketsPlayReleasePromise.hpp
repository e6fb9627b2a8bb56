#pragma once
// The release promise the bid screens of smart auctions and sealed bids
// embed ("Promessa di svincolo"): one roster player offered for release with
// the bid, held in a relay the bid screen owns. The box shows the player (or
// "Aggiungi calciatore"), removes him, and asks the bid screen to open the
// release-promise list. It never talks to the server.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSquadTickedRow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

using MarketsPlayPromiseRelay = rx::BehaviorRelay<std::optional<MarketsPlayReleasablePlayer>>;

class CORE_EXPORT MarketsPlayReleasePromiseViewModel {
public:
    MarketsPlayReleasePromiseViewModel(MarketsPlayPromiseRelay selectedPlayer, bool isVelandra,
                                       std::optional<std::int64_t> underAgeLimit);
    ~MarketsPlayReleasePromiseViewModel();

    // Emits on each tap of the add button.
    rx::PublishRelay<rx::Void>& addPlayerTapped() const;
    const MarketsPlayPromiseRelay selectedPlayer;

    rx::Driver<std::optional<MarketsPlayReleasablePlayerViewModel>> selectedPlayerViewModel;
    rx::Driver<bool> isPlayerContainerHidden;
    rx::Driver<bool> isButtonHidden;
    // "+" and the promised player's release value; nothing while none is promised.
    rx::Driver<std::string> releaseValue;

private:
    struct State;
    std::shared_ptr<State> state_;
};

class CORE_EXPORT MarketsPlayReleasePromiseView : public ui::View {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePromiseView";
    explicit MarketsPlayReleasePromiseView(ui::Rect frame = {0, 0, 358, 120});
    ~MarketsPlayReleasePromiseView() override;

    // Once, after the bid screen's view has loaded.
    void configure(const std::shared_ptr<MarketsPlayReleasePromiseViewModel>& model);

    std::shared_ptr<TitleMedium> releasePromiseTitleLabel;
    std::shared_ptr<ui::View> buttonContainer;
    std::shared_ptr<LabelMedium> buttonTitleLabel;
    std::shared_ptr<ui::View> playerContainer;
    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamNameLabel;
    std::shared_ptr<ui::View> releaseValueContainer;
    std::shared_ptr<BodyLarge> releaseValueLabel;
    std::shared_ptr<ui::Button> removePlayerButton;
    std::shared_ptr<MarketsPlayUnderView> underView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    rx::DisposeBag disposeBag;
    std::shared_ptr<MarketsPlayReleasePromiseViewModel> viewModel;
};

// The list in which the user picks the roster player to promise with a bid:
// exactly the players the bid screen gives, in role order, one choice
// toggled by taps; "Aggiungi" writes it into the bid screen's promise relay
// and closes the list (popped on a phone, dismissed elsewhere). Leaving
// otherwise writes nothing. Nothing is sent to the server.
struct CORE_EXPORT MarketsPlayReleasePromiseListCellViewModel {
    MarketsPlayReleasablePlayerViewModel releaseablePlayerViewModel;
    bool isSelected = false;
    bool operator==(const MarketsPlayReleasePromiseListCellViewModel&) const = default;
};

class CORE_EXPORT MarketsPlayReleasePromiseListCell : public MarketsPlayKindSquadTickedRow {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePromiseListCell";
    MarketsPlayReleasePromiseListCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayReleasePromiseListCellViewModel& model);
};

class CORE_EXPORT MarketsPlayReleasePromiseListViewModel {
public:
    using Rows = std::vector<MarketsPlayReleasePromiseListCellViewModel>;

    MarketsPlayReleasePromiseListViewModel(std::vector<MarketsPlayReleasablePlayerViewModel> players,
                                           MarketsPlayPromiseRelay selectedPlayer, bool isVelandra, MarketsType marketType);
    ~MarketsPlayReleasePromiseListViewModel();

    // "mkt_bid_free_promise" for sealed bids, else "mkt_auc_free_promise".
    const std::optional<std::string> analyticsIdentifier;
    rx::Driver<Rows> dataSource() const;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Driver<bool> isButtonEnabled() const;
    // The choice not yet confirmed; starts empty whatever the bid screen holds.
    const rx::BehaviorRelay<std::optional<MarketsPlayReleasablePlayer>> temporarySelectedPlayer;
    // The bid screen's relay, written only on confirmation.
    const MarketsPlayPromiseRelay selectedPlayer;

    // A tap on a row: the same player again clears the choice, another one replaces it.
    void toggle(const MarketsPlayReleasablePlayer& player) const;
    // Writes the choice into the bid screen's relay; false without one.
    bool confirm() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
