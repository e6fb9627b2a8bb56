#pragma once
// One markets list (current, scheduled or expired) of one division, inside
// the markets container, which sets the kind and hears the scroll position.
// It shows the division selector to administrators of several divisions,
// pages at the bottom, opens a tapped market (not a scheduled one), shows
// the overlay and the toasts of its view model and, on phones, the markets
// sponsor behind the navigation bar. Its layout is "MarketsListController".
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class MarketsListDivisionSelector;
class MarketsListViewModel;
struct SectionSponsorItem;

class MarketsListScrollDelegate {
public:
    virtual ~MarketsListScrollDelegate() = default;
    virtual void listDidScroll(double offsetY) = 0;
};

class CORE_EXPORT MarketsListController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsListController";
    MarketsListController(std::shared_ptr<MarketsListViewModel> viewModel,
                          std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase);
    ~MarketsListController() override;

    std::optional<std::string> screenName() const override { return "mkts_list"; }

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<MarketsListDivisionSelector> divisionSelector;
    rx::BehaviorRelay<MarketsListType> listSelected{MarketsListType::current};
    std::weak_ptr<MarketsListScrollDelegate> scrollDelegate;
    const std::shared_ptr<MarketsListViewModel> viewModel;
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
    std::optional<SectionSponsorItem> currentSponsorItem() const;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;
    void bindOutputs() override;
    void bindInputs() override;

    void setupDivisionSelector();
    void setupCollectionView();
    void updateContentInset();
    void loadSponsor();
    void navigationBarTapped();

    static void registerLayout();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The markets list's layouts (screen, split screen, cells) and pictures;
// calling it again changes nothing.
CORE_EXPORT void registerMarketsListResources();

} // namespace drovo
