#pragma once
// The modal card that tells how far a fantasy team's roster is from the
// league's roster rules: an icon and a sentence, the total limits, and a
// grid of dots (one per roster slot, coloured when filled). Everything is
// worked out once, when the screen is made. A tap beside the card or on the
// close button dismisses it.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/GestureRecognizer.hpp"

namespace ui {
class Button;
class CollectionView;
class ImageView;
class Label;
class LayoutConstraint;
template <class Section>
class CollectionViewSectionedReloadDataSource;
template <class Model, class Item>
struct SectionModel;
} // namespace ui

namespace drovo {

class RLM_Fantasquadre;
class RosterCompleteCollectionLayout;
class RosterCompleteViewModel;
struct RosterCompleteSectionModel;
struct RosterCompleteCellViewModel;

class CORE_EXPORT RosterCompleteController : public BaseXIBController, public ui::GestureRecognizerDelegate {
public:
    using DataSource =
        ui::CollectionViewSectionedReloadDataSource<ui::SectionModel<RosterCompleteSectionModel, RosterCompleteCellViewModel>>;

    explicit RosterCompleteController(const std::shared_ptr<RLM_Fantasquadre>& team);
    ~RosterCompleteController() override;

    // Outlets of the layout.
    std::weak_ptr<ui::Button> closeButton;
    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::LayoutConstraint> collectionViewHeightContraint;
    // The card's height: it ends 24 points below the grid, whatever the grid holds.
    std::weak_ptr<ui::LayoutConstraint> cardHeightConstraint;
    std::weak_ptr<ui::Label> rosterLimitsLabel;
    std::weak_ptr<ui::ImageView> completeIcon;
    std::weak_ptr<ui::Label> completeLabel;
    std::weak_ptr<ui::View> limitsContainer;
    std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer;

    const std::shared_ptr<RosterCompleteViewModel>& viewModel() const { return viewModel_; }
    const std::shared_ptr<RosterCompleteCollectionLayout>& collectionViewLayout() const { return collectionViewLayout_; }
    const std::shared_ptr<DataSource>& dataSource() const { return dataSource_; }

    std::optional<std::string> screenName() const override { return "fantateam_roster_detail_info"; }
    void viewDidLoad() override;
    void bindOutputs() override;
    // Only touches on the dimmed background itself reach the tap recogniser.
    bool gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer, ui::Point point) override;

    // Its layout file, under its class name, and those of its grid.
    static void registerLayout();

private:
    void setUpCollectionView();
    std::shared_ptr<DataSource> dataSource_;
    std::shared_ptr<RosterCompleteViewModel> viewModel_;
    std::shared_ptr<RosterCompleteCollectionLayout> collectionViewLayout_;
};

} // namespace drovo
