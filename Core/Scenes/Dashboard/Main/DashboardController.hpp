#pragma once
// The home tab of a league: one vertical list of cards in sections (the
// user's team under its header, the news under theirs, the streaming card,
// the applications card), laid out as a masonry, with pull to refresh. Cards
// of the three kinds whose height follows their content are measured on one
// off-screen sample each; taps go to the view model, which navigates.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/MainBaseController.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace ui {
class RefreshControl;
}

namespace drovo {

class DashboardCell;
class DashboardFlowLayout;
class DashboardViewModel;
struct DashboardCollectionCellType;

class CORE_EXPORT DashboardController : public MainBaseController,
                                        public ui::CollectionViewDelegate,
                                        public ui::CollectionViewDelegateFlowLayout {
public:
    static constexpr const char* typeName = "DashboardController";
    static constexpr const char* logFile = "Core/Scenes/Dashboard/Main/DashboardController";
    // The screen's own view model, or the one given.
    explicit DashboardController(std::shared_ptr<DashboardViewModel> viewModel = nullptr);
    ~DashboardController() override;

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<DashboardFlowLayout> collectionViewFlowLayout;
    std::shared_ptr<ui::RefreshControl> refreshControl;
    std::map<int, std::shared_ptr<DashboardCell>> sizeSampleCells;
    std::shared_ptr<DashboardViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "dashboard_home"; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::optional<ui::Size> sizeForItem(ui::CollectionView& view, ui::IndexPath p) override;
    std::optional<ui::Size> referenceSizeForHeader(ui::CollectionView& view, int section) override;
    std::optional<ui::Size> referenceSizeForFooter(ui::CollectionView&, int) override { return ui::Size{0, 0}; }

    // The layouts of every card and header.
    static void registerResources();

private:
    struct DataSource;
    void registerReusableViews();
    void setupCollectionView();
    ui::Size measure(const DashboardCollectionCellType& item);
    std::shared_ptr<DashboardCell> sizeSampleCell(int key, const std::string& className);
    std::shared_ptr<DataSource> dataSource_;
};

} // namespace drovo
