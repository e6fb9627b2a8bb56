#pragma once
// The filter form of the public-league list, full screen in its own stack:
// pick lists of game type, participants, equal players, grades source and
// market kind; the age range; the first matchday (0 to the season's last);
// the place search with its results table, shown instead of the sections
// while the field is edited. Reset on the left, done on the right.
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class BarButtonItem;
class CollectionView;
class Label;
class LayoutConstraint;
class RangeSlider;
class ScrollView;
class TableView;
class TextField;
} // namespace ui

namespace drovo {

class CustomSingleSlider;
class LeaguesShowcaseFilterViewModel;

class CORE_EXPORT LeaguesShowcaseFilterController : public BaseViewController {
public:
    static constexpr const char* typeName = "LeaguesShowcaseFilterController";

    explicit LeaguesShowcaseFilterController(std::shared_ptr<LeaguesShowcaseFilterViewModel> viewModel);
    ~LeaguesShowcaseFilterController() override;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    // The results table instead of the sections, or the other way round.
    void showLocations(bool visible);

    std::weak_ptr<ui::RangeSlider> ageRangeSlider;
    std::weak_ptr<ui::CollectionView> gameTypeCollectionView, participantsCollectionView, playerAvailabilityCollectionView,
        marketsCollectionView, rankingSourceCollectionView;
    std::weak_ptr<ui::View> gameView, participantsView, marketsView, rankingSourceView, startingDayView;
    std::weak_ptr<ui::Label> maxAgeLabel, minAgeLabel, startingDayLabel;
    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::View> searchContainer;
    std::weak_ptr<ui::TextField> searchTextField;
    std::weak_ptr<CustomSingleSlider> startingDaySlider;
    std::weak_ptr<ui::TableView> locationsTableView;
    std::shared_ptr<LeaguesShowcaseFilterViewModel> viewModel;
    std::shared_ptr<ui::BarButtonItem> resetBarButtonItem, doneBarButtonItem;

private:
    struct Delegates;
    std::shared_ptr<Delegates> delegates_;
    // The place results' height, their rows'.
    std::shared_ptr<ui::LayoutConstraint> locationsHeightConstraint_;
};

} // namespace drovo
