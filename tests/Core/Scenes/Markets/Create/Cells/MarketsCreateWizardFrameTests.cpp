// The wizard's frame as a person sees it: a cell container's title, dimmed
// input and info or error line; the progress step's badge; the forward button.
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateCellsTestSupport.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCollectionCells.hpp"
#include "Core/View/Components/Buttons/LoaderButton.hpp"
#include "Core/View/Components/Buttons/SurfaceLargeButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/SizeClass.hpp"

using namespace drovo;
using namespace drovo::test;

using MarketsCreateWizardFrameTest = MarketsCreateCellsTest;

// One container is configured three times, so each pass also shows that configure() undoes what
// the previous model left: the dimming, the blocked touches, the title, the error colour and the
// border.
TEST_F(MarketsCreateWizardFrameTest, AContainerDimsADisabledInputAndShowsErrorsWithABorder) {
    auto container = show(std::make_shared<MarketsCreateWizardCellContainer>());
    auto delegate = std::make_shared<MarketsCreateRecordingDelegate>();
    container->delegate = delegate;
    auto input = container->inputContainer.lock();
    auto info = container->infoLabel.lock();
    auto line = container->infoLabelContainer.lock();

    // The title is external and the description present, so both lines around the input have
    // something to show while the input itself is disabled.
    MarketsCreateWizardCellContainerViewModel model{"Nome", true, std::string("Il nome del mercato"),
                                                    MarketsCreateWizardCellAvailability::disabled,
                                                    MarketsCreateWizardCellState::normal()};
    container->configure(model);
    EXPECT_FALSE(container->titleContainer.lock()->isHidden());
    EXPECT_EQ(container->titleLabel.lock()->text(), "Nome");
    EXPECT_DOUBLE_EQ(input->alpha(), 0.4);
    EXPECT_FALSE(input->isUserInteractionEnabled());
    EXPECT_EQ(info->text(), "Il nome del mercato");
    EXPECT_EQ(info->textColor, assetColor("onSurface"));
    EXPECT_DOUBLE_EQ(info->alpha(), 0.7);
    EXPECT_DOUBLE_EQ(input->layer().borderWidth, 0);
    {
        // Touches a point 5 by 5 inside the input. The hit must be neither the input nor anything
        // within it, yet still lie in the container: the touch stops at the container's own views
        // and does not fall through to what is behind.
        auto hit = driver().root()->hitTest(input->convertToWindow({5, 5}));
        EXPECT_TRUE(hit && hit != input && !hit->isDescendant(input.get()) && hit->isDescendant(container.get()))
            << "a disabled input takes no touches";
    }

    // The description is still in the model when the error arrives, so the text checked below also
    // shows that an error's message takes the description's place in the one info line.
    model.itemAvailability = MarketsCreateWizardCellAvailability::partiallyEnabled;
    model.state = MarketsCreateWizardCellState::error("Inserisci un nome");
    // The title text stays "Nome"; this flag alone decides that the title's container is hidden.
    model.hasExternalTitle = false;
    container->configure(model);
    EXPECT_TRUE(container->titleContainer.lock()->isHidden());
    EXPECT_DOUBLE_EQ(input->alpha(), 1) << "partly enabled looks enabled";
    EXPECT_TRUE(input->isUserInteractionEnabled());
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(info->text(), "Inserisci un nome");
    EXPECT_EQ(info->textColor, assetColor("error"));
    EXPECT_EQ(input->layer().borderColor, assetColor("error"));
    EXPECT_DOUBLE_EQ(input->layer().borderWidth, 2);

    model.state = MarketsCreateWizardCellState::normal();
    // Both sources of the info line have to be gone for it to hide. With the state back to normal
    // but the description kept, the line would have a text to show again.
    model.description = std::nullopt;
    container->configure(model);
    EXPECT_TRUE(line->isHidden()) << "no error and no description: no line";
    EXPECT_DOUBLE_EQ(input->layer().borderWidth, 0);
    // Three configure() calls, three requests. The count covers the whole test, so another
    // configure() added above changes it.
    EXPECT_EQ(delegate->invalidations, 3) << "each change asks for a new layout";
}

// Equality takes in the state's message as well as its kind, so two errors that differ in their
// text alone count as different models.
TEST_F(MarketsCreateWizardFrameTest, ContainerValuesAreEqualOnlyWithTheSameMessage) {
    MarketsCreateWizardCellContainerViewModel a{"Titolo", false, std::nullopt, MarketsCreateWizardCellAvailability::enabled,
                                                MarketsCreateWizardCellState::error("uno")};
    auto b = a;
    EXPECT_EQ(a, b);
    b.state = MarketsCreateWizardCellState::error("due");
    EXPECT_NE(a, b);
    // Both sides return to the same state, which leaves the absent descriptions as the remaining
    // optional values to compare.
    a.state = b.state = MarketsCreateWizardCellState::normal();
    EXPECT_EQ(a, b) << "two absent descriptions are equal";
    // An empty message must not be taken for no error: the kind of state differs from normal even
    // though there is no text to show.
    b.state = MarketsCreateWizardCellState::error("");
    EXPECT_NE(a, b) << "an empty message is still an error";
}

TEST_F(MarketsCreateWizardFrameTest, AStepKeepsItsHighlightAndFollowsTheSizeClassesInItsRadius) {
    // Not in a window yet: the first checks read what the item has straight after it is made,
    // which is the compact radius and the colours of a step that is not highlighted.
    auto item = std::make_shared<MarketsCreateWizardProgressBarItem>();
    auto badge = item->stepLabelContainer.lock();
    EXPECT_DOUBLE_EQ(badge->layer().cornerRadius, 12) << "a phone is compact across";
    EXPECT_EQ(badge->backgroundColor(), assetColor("primaryContainer"));
    EXPECT_EQ(item->stepLabel.lock()->textColor, assetColor("onPrimaryContainer"));

    item->hasBeenSelected = true;
    item->setHighlighted(true);
    // The size classes are set on the window before the item enters it, and the change is then
    // reported to the item by a direct call, so the radius does not depend on when the window
    // would pass it on.
    ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::regular, ui::UserInterfaceSizeClass::regular});
    show(item);
    item->traitCollectionDidChange(item->traitCollection());
    EXPECT_DOUBLE_EQ(badge->layer().cornerRadius, 20);
    EXPECT_EQ(badge->backgroundColor(), assetColor("primary")) << "a selected step stays highlighted";
    EXPECT_EQ(item->stepLabel.lock()->textColor, assetColor("onPrimary"));

    // Only the width class goes back to compact. The radius returns from 20 to 12 while the
    // highlight's colour stays, so a change of size class must not reset the selection's look.
    ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::compact, ui::UserInterfaceSizeClass::regular});
    item->traitCollectionDidChange(item->traitCollection());
    EXPECT_DOUBLE_EQ(badge->layer().cornerRadius, 12);
    EXPECT_EQ(badge->backgroundColor(), assetColor("primary"));
}

TEST_F(MarketsCreateWizardFrameTest, TheForwardButtonTakesEachStateAndStopsLoading) {
    auto bar = show(std::make_shared<MarketsCreateWizardButtonsView>());
    auto forward = bar->forwardButton.lock();
    EXPECT_EQ(forward->title(ui::controlStateNormal), "Avanti");
    EXPECT_EQ(bar->backButton.lock()->title(ui::controlStateNormal), "Indietro");
    EXPECT_TRUE(bar->hasBackButton);

    // Loading is switched on before each state is applied, so the later check can hold only
    // because applying the state switched it off. The two rounds cover a disabled and an enabled
    // state.
    forward->setLoading(true);
    bar->applyForwardButtonState(MarketsCreateWizardForwardButtonState::next(false));
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_EQ(forward->title(ui::controlStateNormal), "Avanti");
    EXPECT_FALSE(forward->isLoading());

    forward->setLoading(true);
    // The argument is whether the button is enabled, while next or save picks its title. This
    // round must therefore also undo the disabled state left by next(false).
    bar->applyForwardButtonState(MarketsCreateWizardForwardButtonState::save(true));
    EXPECT_TRUE(forward->isEnabled());
    EXPECT_EQ(forward->title(ui::controlStateNormal), "Salva");
    EXPECT_FALSE(forward->isLoading());
}

TEST_F(MarketsCreateWizardFrameTest, AReusedLoadingCellStopsAndTheEmptyValuesShareThePicture) {
    auto cell = std::make_shared<MarketsCollectionLoadingCell>(ui::fromNib, ui::Rect{0, 0, 390, 60});
    // The test makes the spinner and hands it to the cell, then starts it, so that a stopped
    // spinner afterwards is the work of prepareForReuse().
    auto spinner = std::make_shared<ui::ActivityIndicatorView>();
    cell->contentView()->addSubview(spinner);
    cell->activityIndicator = spinner;
    spinner->startAnimating();
    cell->prepareForReuse();
    EXPECT_FALSE(spinner->isAnimating());

    // The %@ in the first text is filled with the name of the list's type, so "Nessun mercato %@"
    // and "programmato" give "Nessun mercato programmato".
    fnd::LocalizationTable::main().addTexts(
        {{"markets_list.type_empty", "Nessun mercato %@"}, {"markets_list.type_scheduled", "programmato"}});
    auto scheduled = MarketsCollectionEmptyCellViewModel::placeholder(MarketsListType::scheduled);
    EXPECT_EQ(scheduled.text, "Nessun mercato programmato");
    EXPECT_EQ(scheduled.imageName, "markets_placeholder_cart");
    EXPECT_EQ(MarketsCollectionEmptyCellViewModel::noMarkets().imageName, "markets_placeholder_cart");
    // Compares addresses, not contents: noMarkets() has to return a reference to one shared object
    // and not build a new value on each call.
    EXPECT_EQ(&MarketsCollectionEmptyCellViewModel::noMarkets(), &MarketsCollectionEmptyCellViewModel::noMarkets());
}
