#pragma once
// The release-players picker's screen and row: a search bar over the list
// of the user's releasable players, the "Svincola" button under it, the
// empty view in place of the list. The list reloads every time the screen is
// about to appear.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class ImageView;
class SearchBar;
class TableView;
} // namespace ui

namespace drovo {

class LabelMedium;
class MarketsPlayEmptyView;
class MarketsPlayPlayerView;
class MarketsPlayReleasePlayersViewModel;
class MarketsPlayUnderView;
class PrimaryLargeButton;
class TitleMedium;
struct MarketsPlayReleasePlayerCellViewModel;

class CORE_EXPORT MarketsPlayReleasePlayersCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePlayersCell";
    MarketsPlayReleasePlayersCell();
    ~MarketsPlayReleasePlayersCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayReleasePlayerCellViewModel& model);

    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamAbbreviationLabel;
    std::shared_ptr<ui::View> releaseValueContainer;
    std::shared_ptr<TitleMedium> releaseValueLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

class CORE_EXPORT MarketsPlayReleasePlayersController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePlayersController";
    explicit MarketsPlayReleasePlayersController(std::shared_ptr<MarketsPlayReleasePlayersViewModel> viewModel);
    ~MarketsPlayReleasePlayersController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> searchContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeButton> releaseButton;
    std::shared_ptr<ui::View> releaseButtonContainer;
    const std::shared_ptr<MarketsPlayReleasePlayersViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
