#include "Core/Scenes/League/LeagueProfileController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Scenes/League/LeagueProfileViewModel.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/DownloadableImageViewReactive.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> leagueProfileLabel(const std::string& identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = identifier;
    return label;
}

} // namespace

LeagueProfileController::LeagueProfileController(std::shared_ptr<LeagueProfileViewModel> model)
    : viewModel(std::move(model)) {}
LeagueProfileController::~LeagueProfileController() = default;

void LeagueProfileController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto frame = std::make_shared<RoundedView>(ui::Rect{120, 100, 150, 150});
    auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 150, 150});
    logo->accessibilityIdentifier = "LeagueProfile.logo";
    frame->addSubview(logo);
    auto edit = std::make_shared<ui::Button>(ui::Rect{280, 100, 44, 44});
    edit->accessibilityIdentifier = "LeagueProfile.edit";
    auto share = std::make_shared<ui::Button>(ui::Rect{280, 150, 44, 44});
    share->accessibilityIdentifier = "LeagueProfile.share";
    auto name = leagueProfileLabel("LeagueProfile.name", {16, 270, 358, 30});
    auto year = leagueProfileLabel("LeagueProfile.year", {16, 310, 358, 24});
    auto teams = leagueProfileLabel("LeagueProfile.teams", {16, 340, 358, 24});
    auto competitions = leagueProfileLabel("LeagueProfile.competitions", {16, 370, 358, 24});
    auto admin = leagueProfileLabel("LeagueProfile.superAdmin", {16, 400, 358, 24});
    for (const auto& v : {std::shared_ptr<ui::View>(frame), std::shared_ptr<ui::View>(edit), std::shared_ptr<ui::View>(share),
                          std::shared_ptr<ui::View>(name), std::shared_ptr<ui::View>(year), std::shared_ptr<ui::View>(teams),
                          std::shared_ptr<ui::View>(competitions), std::shared_ptr<ui::View>(admin)})
        root->addSubview(v);
    imageContainerView = frame;
    leagueImageView = logo;
    editButton = edit;
    shareButton = share;
    leagueNameLabel = name;
    yearLabels = year;
    teamsLabel = teams;
    competitionsLabel = competitions;
    superAdminLabel = admin;
    setView(root);
}

void LeagueProfileController::viewDidLoad() {
    viewModel->setReferenceController(std::static_pointer_cast<LeagueProfileController>(shared_from_this()));
    BaseXIBController::viewDidLoad();
    setNavigationTitle(*this, localizedString("league_profile.header"), "", std::nullopt, std::nullopt, false);
    if (auto frame = imageContainerView.lock()) applyShadow(*frame, ui::Color::black(), 20, 0.16, {0, 0});
    for (const auto& button : {editButton.lock(), shareButton.lock()})
        if (button) applyShadow(*button, ui::Color::black(), 6, 0.16, {0, 3});
}

void LeagueProfileController::bindOutputs() {
    if (auto edit = editButton.lock()) edit->setHidden(viewModel->editButtonHidden());
    if (auto label = teamsLabel.lock()) label->setText(viewModel->teams());
    if (auto label = yearLabels.lock()) label->setText(viewModel->yearFoundation());
    if (auto label = competitionsLabel.lock()) label->setText(viewModel->competitions());
    if (auto label = leagueNameLabel.lock()) label->setText(viewModel->leagueName());
    if (auto label = superAdminLabel.lock()) label->setText(viewModel->superAdmin());
    if (auto logo = leagueImageView.lock())
        viewModel->leagueImageURL().bind(pictoran::reactive::fetchImage(logo)).disposed(disposeBag);
}

void LeagueProfileController::bindInputs() {
    const std::string screenClass = "LeagueProfileController";
    if (auto edit = editButton.lock()) {
        auto tapped = viewModel->editButtonTapped();
        ui::reactive::tap(edit)
            .subscribe([tapped, screenClass](const rx::Void&) {
                FirebaseAnalyticsManager::shared().logScreenView("edit_league_logo_picture", screenClass);
                tapped.accept(rx::Void{});
            })
            .disposed(disposeBag);
    }
    if (auto share = shareButton.lock()) {
        std::weak_ptr<LeagueProfileController> weak =
            std::static_pointer_cast<LeagueProfileController>(shared_from_this());
        ui::reactive::tap(share)
            .subscribe([weak](const rx::Void&) {
                auto screen = weak.lock();
                auto logo = screen ? screen->leagueImageView.lock() : nullptr;
                if (!logo || !logo->image) return;
                screen->present(std::make_shared<ui::ActivityViewController>(std::vector<ui::ActivityItem>{logo->image}),
                                true);
            })
            .disposed(disposeBag);
    }
}

void LeagueProfileController::presentEditOptions(const std::vector<std::shared_ptr<ui::AlertAction>>& actions) {
    auto sheet = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertController::Style::actionSheet);
    for (const auto& action : actions) sheet->addAction(action);
    present(sheet, true);
}

} // namespace drovo
