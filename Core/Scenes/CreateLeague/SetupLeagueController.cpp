/*
 * Shows the set-up checklist and joins it to its view model. loadView builds the view tree, which
 * owns the controls, and keeps weak references to them; bindOutputs and bindInputs work through
 * those references, so both need loadView to have run. Text flows from the view model's
 * observables into the labels, step taps go from each SetupStepView into the relay in its model,
 * and a skip tap is passed to the view model's own relay.
 */
#include "Core/Scenes/CreateLeague/SetupLeagueController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/SetupLeagueViewModel.hpp"
#include "Core/Scenes/CreateLeague/SetupStepView.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

// Copies the weak pointer as it stands at the call, so an empty target stays empty even if the
// label is set later. The bag ends the subscription.
void setupLeagueBindText(const rx::Observable<std::string>& source, const std::weak_ptr<ui::Label>& target,
                         rx::DisposeBag& bag) {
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
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->accessibilityIdentifier = "SetupLeague.screen";
    auto title = std::make_shared<ui::Label>(ui::Rect{16, 72, 358, 32});
    title->accessibilityIdentifier = "SetupLeague.title";
    auto name = std::make_shared<ui::Label>(ui::Rect{16, 108, 358, 32});
    name->accessibilityIdentifier = "SetupLeague.leagueName";
    auto description = std::make_shared<ui::Label>(ui::Rect{16, 144, 358, 60});
    description->accessibilityIdentifier = "SetupLeague.description";
    description->numberOfLines = 0;
    root->addSubview(title);
    root->addSubview(name);
    root->addSubview(description);
    // A second load would otherwise leave the old pointers in the first slots, and bindOutputs
    // would pair the steps with those.
    setupStepViews.clear();
    for (int i = 0; i < 4; ++i) {
        // 84 high every 96 leaves gaps of 12: the last step starts at 220 + 3 * 96 = 508 and ends
        // at 592, above the skip button at 740.
        auto step = std::make_shared<SetupStepView>(ui::Rect{16, 220.0 + i * 96, 358, 84});
        step->accessibilityIdentifier = "SetupLeague.step" + std::to_string(i);
        root->addSubview(step);
        setupStepViews.push_back(step);
    }
    auto skip = std::make_shared<ui::Button>(ui::Rect{16, 740, 358, 48});
    skip->accessibilityIdentifier = "SetupLeague.skip";
    skip->setTitle(localizedString("setup_skip"));
    root->addSubview(skip);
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
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
}

void SetupLeagueController::bindOutputs() {
    setupLeagueBindText(viewModel->title(), titleLabel, disposeBag);
    setupLeagueBindText(viewModel->leagueName(), leagueNameLabel, disposeBag);
    setupLeagueBindText(viewModel->description(), descriptionLabel, disposeBag);
    const auto& steps = viewModel->steps();
    // Pairs by index and stops at the shorter list, so a fifth step would get no view and a
    // missing one would leave its view unconfigured.
    for (std::size_t i = 0; i < steps.size() && i < setupStepViews.size(); ++i)
        if (auto view = setupStepViews[i].lock()) view->configure(steps[i]);
}

void SetupLeagueController::bindInputs() {
    auto skip = skipSetupButton.lock();
    if (!skip) return;
    auto relay = viewModel->skipSetupTapped();
    ui::reactive::tap(skip).subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); }).disposed(disposeBag);
}

} // namespace drovo
