#pragma once
// The list tab (second tab of match detail): the header, the starters as
// rows (home and away side by side, or one team's), the bench and the
// results footer. A row's tap sends `tapPlayer` for the side touched, never
// for a ghost or an empty side. A row about to be shown flashes a player
// whose live time stamp changed since he was last shown (the first sight
// only records him). The floating other-matches button is placed each time
// the tab will appear.
#include <memory>

#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListLayoutProvider.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailTabController.hpp"

namespace drovo {

class MatchDetailListViewModel;

class CORE_EXPORT MatchDetailListController : public MatchDetailTabController, public MatchDetailListLayoutProviderDelegate {
public:
    static constexpr const char* typeName = "MatchDetailListController";

    explicit MatchDetailListController(std::shared_ptr<MatchDetailListViewModel> viewModel);
    ~MatchDetailListController() override;

    const std::shared_ptr<MatchDetailListViewModel> viewModel;
    const std::shared_ptr<MatchDetailListLayoutProvider>& layoutProvider() const;

    MatchDetailSharedSectionType sectionType(int section) const override;
    bool showsHeaderBackground() const override { return true; }
    bool showsBenchLegend() const override { return true; }
    bool showsStartersSponsor() const override { return true; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    static void registerLayout();

protected:
    void setupCollectionView() override;
    std::shared_ptr<ui::CollectionViewCell> cell(ui::CollectionView& collection, const ui::IndexPath& path,
                                                 const MatchDetailSharedCellType& item) override;
    std::optional<double> cellZPosition(MatchDetailSharedCellType::Kind kind) const override;
    std::shared_ptr<ui::CollectionReusableView> tabSupplementaryView(ui::CollectionView& collection, const std::string& kind,
                                                                     const ui::IndexPath& path,
                                                                     const MatchDetailSharedSectionType& section) override;
    double liveButtonInsetHeight() const override;
    // The blink check of a row about to be shown.
    void willDisplayItem(ui::CollectionViewCell& cell, const ui::IndexPath& path) override;

private:
    std::shared_ptr<MatchDetailListLayoutProvider> layoutProvider_;
};

} // namespace drovo
