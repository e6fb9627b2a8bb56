/*
 * Builds the checklist screen in code and connects it to its view model. loadView creates the
 * views and keeps weak references to them, which bindOutputs and bindInputs then read, so it has
 * to run before them. Texts flow from the view model to the labels, step models are matched to
 * step views by position, and a tap on skip goes back through a relay.
 */
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueViewModel.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupStepView.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// The label is held weakly, so a text that arrives after the view is gone is dropped. The
// subscription lasts as long as the bag passed in.
void setupLeagueBindText(const rx::Observable<std::string>& source, const std::weak_ptr<ui::Label>& target, rx::DisposeBag& bag) {
    source
        .subscribe([target](const std::string& text) {
            if (auto label = target.lock()) label->setText(text);
        })
        .disposed(bag);
}

} // namespace

SetupLeagueController::SetupLeagueController(std::shared_ptr<SetupLeagueViewModel> model)
    : BaseViewController(ClassName("SetupLeagueController")), viewModel(std::move(model)) {}

SetupLeagueController::~SetupLeagueController() = default;

void SetupLeagueController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = "SetupLeague.screen";
    root->setBackgroundColor(ui::Color::white());
    auto title = std::make_shared<ui::Label>();
    title->accessibilityIdentifier = "SetupLeague.title";
    // Zero lifts the limit on lines, so long translations and league names wrap instead of being
    // cut.
    title->numberOfLines = 0;
    auto name = std::make_shared<ui::Label>();
    name->accessibilityIdentifier = "SetupLeague.leagueName";
    name->numberOfLines = 0;
    auto description = std::make_shared<ui::Label>();
    description->accessibilityIdentifier = "SetupLeague.description";
    description->numberOfLines = 0;
    // The texts and the steps one under the other, scrolling when they do not
    // fit; the skip button stays at the bottom.
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "SetupLeague.scroll";
    auto column = layout::column(4, {title, name, description});
    column->setCustomSpacing(16, description);
    // Emptied first, because a second load would otherwise leave dead references in front and
    // shift the positions bindOutputs relies on.
    setupStepViews.clear();
    // The order of creation is the order of the steps: the view at index 0 gets the first step
    // model.
    for (int i = 0; i < 4; ++i) {
        auto step = std::make_shared<SetupStepView>();
        step->accessibilityIdentifier = "SetupLeague.step" + std::to_string(i);
        column->addArrangedSubview(step);
        column->setCustomSpacing(12, step);
        setupStepViews.push_back(step);
    }
    scroll->addSubview(column);
    root->addSubview(scroll);
    auto skip = std::make_shared<ui::Button>();
    skip->accessibilityIdentifier = "SetupLeague.skip";
    skip->setTitle(localizedString("setup_skip"));
    skip->setTitleColor(ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0));
    root->addSubview(skip);
    // The column is 32 points narrower than the scroll view, matching its 16 point margins on both
    // sides: at a width of 375 it gets 343. The content therefore scrolls only vertically. The
    // scroll view ends 8 points above the skip button, so the button never covers the last step.
    layout::activate({
        layout::safeEdgesTo(*scroll, *root, {}, layout::edges::top),
        layout::edgesTo(*scroll, *root, {}, layout::edges::sides),
        layout::above(*scroll, *skip, 8),
        layout::edgesTo(*column, *scroll, {16, 16, 16, 16}),
        layout::widthAs(*column, *scroll, -32),
        layout::edgesTo(*skip, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::safeEdgesTo(*skip, *root, {0, 0, 16, 0}, layout::edges::bottom),
        layout::heightOf(*skip, 48),
    });
    // These references are weak. The local pointers keep the views alive until the root view,
    // which holds them as subviews, is handed to setView.
    titleLabel = title;
    leagueNameLabel = name;
    descriptionLabel = description;
    skipSetupButton = skip;
    setView(root);
}

void SetupLeagueController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
}

void SetupLeagueController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // The bar belongs to the navigation controller, not to this screen, so it has to be put back
    // for the screen that comes next. This happens without animation, unlike the hiding.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
}

void SetupLeagueController::bindOutputs() {
    setupLeagueBindText(viewModel->title(), titleLabel, disposeBag);
    setupLeagueBindText(viewModel->leagueName(), leagueNameLabel, disposeBag);
    setupLeagueBindText(viewModel->description(), descriptionLabel, disposeBag);
    const auto& steps = viewModel->steps();
    // Bounded by both lists: a step without a view is left out, and a view without a step stays
    // unconfigured.
    for (std::size_t i = 0; i < steps.size() && i < setupStepViews.size(); ++i)
        if (auto view = setupStepViews[i].lock()) view->configure(steps[i]);
}

void SetupLeagueController::bindInputs() {
    auto skip = skipSetupButton.lock();
    if (!skip) return;
    // The closure captures the relay rather than the controller, whose bag holds the subscription,
    // so no cycle arises.
    auto relay = viewModel->skipSetupTapped();
    ui::reactive::tap(skip).subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); }).disposed(disposeBag);
}

} // namespace drovo
