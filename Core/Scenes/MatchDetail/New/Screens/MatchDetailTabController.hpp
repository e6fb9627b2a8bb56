#pragma once
// What the pitch and list tab screens share: one vertical collection of the
// view model's sections (reloaded whole on every value) over a gradient of
// the match state's colours, the go-to-live button above the banner slot,
// the floating other-matches button 20 points above the button's container
// and 10 from the trailing edge, player taps turned into `tapPlayer`, and
// the scroll direction handed to the floating button. The collection's bottom
// inset is computed, never grown: its own base, plus the live button's
// height while it shows, else the last banner height. Each tab states its
// cells' stacking, its pitch or list views and what a tap on its cells does.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace ui {
class Button;
class CollectionReusableView;
class CollectionView;
class CollectionViewCell;
class LayoutConstraint;
class TapGestureRecognizer;
struct IndexPath;
} // namespace ui

namespace drovo {

class GradientView;
class MatchDetailOtherMatchesFloatingView;
class MatchDetailTabViewModel;

class CORE_EXPORT MatchDetailTabController : public BaseXIBController, public AdsBannerViewDelegate {
public:
    ~MatchDetailTabController() override;

    // Outlets of the layout file.
    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<GradientView> liveButtonContainer;
    std::weak_ptr<ui::Button> liveButton;
    std::weak_ptr<ui::LayoutConstraint> liveButtonBottomConstraint;

    const std::shared_ptr<ui::TapGestureRecognizer> squaredOtherMatchesViewTapRecognizer;
    // Made on first use: corner radius 25, the tap recogniser attached.
    const std::shared_ptr<MatchDetailOtherMatchesFloatingView>& squaredOtherMatchesView();

    const std::shared_ptr<MatchDetailTabViewModel>& tabViewModel() const;
    // The sections the collection shows (empty before the first).
    const std::vector<MatchDetailSharedSection>& sections() const;
    // The kind of a shown section; asking outside them stops the program.
    MatchDetailSharedSectionType sectionType(int section) const;

    std::optional<std::string> screenName() const override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    // The live button rides above the banner; the inset follows.
    void adsBannerViewWithHeightDidChangeTo(double height) override;

protected:
    MatchDetailTabController(ClassName name, std::shared_ptr<MatchDetailTabViewModel> viewModel);

    // The layout, the registrations and the tab's own collection hooks.
    virtual void setupCollectionView() = 0;
    // The configured cell of an item; the shared kinds here, a tab adds its own.
    virtual std::shared_ptr<ui::CollectionViewCell> cell(ui::CollectionView& collection, const ui::IndexPath& path,
                                                         const MatchDetailSharedCellType& item);
    // The layer z-position a tab gives its cell of that kind (none: left as it is).
    virtual std::optional<double> cellZPosition(MatchDetailSharedCellType::Kind kind) const = 0;
    // The tab's own supplementary views (pitch or list sponsor); none for another kind.
    virtual std::shared_ptr<ui::CollectionReusableView> tabSupplementaryView(ui::CollectionView& collection,
                                                                             const std::string& kind, const ui::IndexPath& path,
                                                                             const MatchDetailSharedSectionType& section) = 0;
    // What the live button adds to the bottom inset while it shows.
    virtual double liveButtonInsetHeight() const = 0;
    // A tap on a shown cell; by default the list rows' player taps.
    virtual void handleItemSelected(ui::CollectionViewCell& cell, const ui::IndexPath& path);
    // A cell about to be shown.
    virtual void willDisplayItem(ui::CollectionViewCell& cell, const ui::IndexPath& path) {
        (void)cell;
        (void)path;
    }
    // `tapPlayer` for a row's player, unless he is a ghost or the side is empty.
    void handlePlayerTap(const ui::IndexPath& path, ui::CollectionViewCell& cell);
    // The item shown at the path; none outside the sections.
    std::optional<MatchDetailSharedCellType> item(const ui::IndexPath& path) const;
    // Puts the floating button on the root view (once) at its place.
    void placeOtherMatchesView();
    // The cells, bench header and sponsor views both tabs register.
    void registerSharedViews(ui::CollectionView& collection) const;

    // The root layout every tab file has: background gradient, collection,
    // live button container with its button above a banner slot.
    static std::shared_ptr<ui::View> buildLayout(MatchDetailTabController& owner, const std::string& name);

private:
    struct State;
    std::shared_ptr<State> state_;
    void updateBottomInset();
};

} // namespace drovo
