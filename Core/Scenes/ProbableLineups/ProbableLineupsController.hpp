#pragma once
// The probable line-ups screen: the strip of the matchday's matches under the
// search field, the sections of the selected match below it, and the no-data
// view over both when the feed gave nothing. Built in code (identifiers
// "ProbableLineups.<outlet>"); everything shown comes from its view model.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/ProbableLineups/ProbableLineupsLayoutProvider.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/SearchController.hpp"

namespace ui {
class CollectionView;
}

namespace drovo {

class MainSearchController;
class NoDataView;
class ProbableLineupsSearchController;
class ProbableLineupsViewModel;

class CORE_EXPORT ProbableLineupsController : public BaseViewController,
                                              public ProbableLineupsLayoutProviderDelegate,
                                              public ui::SearchControllerDelegate {
public:
    static constexpr const char* typeName = "ProbableLineupsController";
    static std::shared_ptr<ProbableLineupsController> make(std::shared_ptr<ProbableLineupsViewModel> viewModel);
    ~ProbableLineupsController() override;

    std::optional<std::string> screenName() const override { return "probable_starters"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    // The rows of the first section that are not bench rows (11 in a complete feed).
    int numberOfStarterRows() const override;
    // The rows after the starters, at least 1.
    int numberOfBenchRows() const override;
    void didDismissSearchController(ui::SearchController& controller) override;

    std::shared_ptr<ui::CollectionView> collectionView;
    std::shared_ptr<ui::CollectionView> matchesCollectionView;
    std::shared_ptr<NoDataView> noDataView;
    std::shared_ptr<ProbableLineupsViewModel> viewModel;
    std::shared_ptr<ProbableLineupsSearchController> resultsController;
    std::shared_ptr<MainSearchController> searchController;
    std::shared_ptr<ProbableLineupsLayoutProvider> layoutProvider;

private:
    explicit ProbableLineupsController(std::shared_ptr<ProbableLineupsViewModel> viewModel);
    void setupView();
    void setupSearchController();
    void setupCollectionViews();
    struct DataSources;
    std::unique_ptr<DataSources> dataSources_;
};

} // namespace drovo
