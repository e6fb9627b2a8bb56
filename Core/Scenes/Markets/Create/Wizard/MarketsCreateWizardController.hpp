#pragma once
// The creation wizard's one screen, for every kind and mode: the current
// page's cells in a list, the progress bar of the pages in the toolbar area,
// back and forward (save on the last page) buttons, the wizard's title and
// an information item opening the kind's guide. Everything it shows comes
// from its view model; a success toast disables the buttons and pops the
// wizard when it ends. Size classes are read once, at load.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/List/MarketsSplitController.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Popover.hpp"

namespace drovo {

class MarketsCreateWizardViewModelType;

// A picture behind a navigation stack's bar (the wizard's, the markets list's):
// in its standard appearance and, when it has one, its compact appearance; the
// standard one is also the scroll-edge appearance.
CORE_EXPORT void setNavigationBarBackground(ui::NavigationController& navigation, ui::ImagePtr image,
                                            ui::ContentMode contentMode);

// The pages as numbered steps and a fill up to the current one.
class CORE_EXPORT MarketsCreateWizardProgressBar : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardProgressBar(ui::Rect frame = {});

    std::weak_ptr<ui::View> progressBarContainer;
    std::weak_ptr<ui::View> progressBar;
    std::weak_ptr<ui::StackView> stackView;
    std::shared_ptr<ui::LayoutConstraint> progressBarConstraint;
    std::vector<std::shared_ptr<MarketsCreateWizardProgressBarItem>> items;
    // The steps one under another, the track down their badges (a tablet in
    // full screen); set before the bar is added to its area.
    bool inColumn = false;

    void addItem(const MarketsCreateWizardProgressBarItemViewModel& model);
    // The steps before the index done, the index current; outside the steps nothing changes.
    virtual void select(int index);
    // Regular both ways: the fill ends at the step's bottom; else the last
    // step fills the track, any other ends 6 points past its centre.
    virtual std::shared_ptr<ui::LayoutConstraint> makeFillConstraint(MarketsCreateWizardProgressBarItem& item);

private:
    void placeContent() override;
};

class CORE_EXPORT MarketsCreateWizardLayoutProvider {
public:
    // Two columns when regular both ways and wider than 600 points, else one.
    ui::LayoutSection makeSection(const ui::LayoutEnvironment& environment, bool isRegularInBoth) const;
};

class CORE_EXPORT MarketsCreateWizardController : public MarketsSplitController,
                                                  public ui::CollectionViewDelegate,
                                                  public MarketsCreateWizardCellDelegate,
                                                  public ui::PopoverPresentationControllerDelegate {
public:
    explicit MarketsCreateWizardController(std::shared_ptr<MarketsCreateWizardViewModelType> viewModel);

    const std::shared_ptr<MarketsCreateWizardProgressBar> progressBar;
    const std::shared_ptr<MarketsCreateWizardButtonsView> buttonsView;
    const std::shared_ptr<ui::CollectionView> collectionView;
    MarketsCreateWizardLayoutProvider layoutProvider;
    const std::shared_ptr<MarketsCreateWizardViewModelType> viewModel;
    ui::ImagePtr previousNavBarImage;

    std::optional<std::string> screenName() const override;
    SplitToolbarMode toolbarMode() const override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void backButtonTap() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    void invalidateLayout() override;
    void willDisplayCell(ui::CollectionView& collectionView, ui::CollectionViewCell& cell, ui::IndexPath path) override;
    void didSelectItem(ui::CollectionView& collectionView, ui::IndexPath path) override;
    ui::ModalPresentationStyle adaptivePresentationStyle(const ui::ViewController& presented,
                                                         const ui::TraitCollection& traits) override;
    void infoButtonTapped();

private:
    void setupNavigationBar();
    void setupCollectionView();
    void setupProgressBar();
    void setupRegularButtons();
    void setupCompactButtons();
    // The cells' source, which the list holds only weakly.
    std::shared_ptr<ui::CollectionViewDataSource> dataSource_;
    bool regular_ = false;
};

} // namespace drovo
