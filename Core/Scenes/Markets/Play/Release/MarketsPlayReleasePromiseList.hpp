#pragma once
// The list in which the user picks the roster player to promise with a bid:
// exactly the players the bid screen gives, in role order, one choice
// toggled by taps; "Aggiungi" writes it into the bid screen's promise relay
// and closes the list (popped on a phone, dismissed elsewhere). Leaving
// otherwise writes nothing. Nothing is sent to the server.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class ImageView;
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class PrimaryLargeWithShadowButton;

struct CORE_EXPORT MarketsPlayReleasePromiseListCellViewModel {
    MarketsPlayReleasablePlayerViewModel releaseablePlayerViewModel;
    bool isSelected = false;
    bool operator==(const MarketsPlayReleasePromiseListCellViewModel&) const = default;
};

class CORE_EXPORT MarketsPlayReleasePromiseListCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePromiseListCell";
    MarketsPlayReleasePromiseListCell();
    ~MarketsPlayReleasePromiseListCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayReleasePromiseListCellViewModel& model);

    std::shared_ptr<ui::View> container;
    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamAbbreviationLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<ui::View> valueContainer;
    std::shared_ptr<BodyLarge> valueLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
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

class CORE_EXPORT MarketsPlayReleasePromiseListController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePromiseListController";
    explicit MarketsPlayReleasePromiseListController(std::shared_ptr<MarketsPlayReleasePromiseListViewModel> viewModel);
    ~MarketsPlayReleasePromiseListController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return viewModel->analyticsIdentifier; }

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<PrimaryLargeWithShadowButton> button;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlayReleasePromiseListViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
