/*
 * Shows the league's logo, name and facts, with buttons to edit and to share the logo. loadView
 * builds the views and keeps weak handles to them, while the view tree owns them; the later steps
 * lock a handle before using it. bindOutputs copies the view model's values into the views, and
 * bindInputs sends edit taps to the view model but handles sharing in the screen itself. The view
 * model is also given a reference to this controller.
 */
#include "Core/Scenes/League/LeagueProfileController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Scenes/League/LeagueProfileViewModel.hpp"
#include "Core/View/Components/LatoFont.hpp"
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
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> leagueProfileLabel(const std::string& identifier, ui::Font font) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = identifier;
    label->font = std::move(font);
    label->textColor = ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0);
    label->textAlignment = ui::TextAlignment::center;
    // Zero lines means no limit, so a long name wraps instead of being cut off.
    label->numberOfLines = 0;
    return label;
}

} // namespace

LeagueProfileController::LeagueProfileController(std::shared_ptr<LeagueProfileViewModel> model)
    : viewModel(std::move(model)) {}
LeagueProfileController::~LeagueProfileController() = default;

void LeagueProfileController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto frame = std::make_shared<RoundedView>(ui::Rect{0, 0, 150, 150});
    frame->setBackgroundColor(ui::Color::white());
    auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 150, 150});
    logo->accessibilityIdentifier = "LeagueProfile.logo";
    // The logo gets no constraints of its own; the mask makes it follow the frame, which is sized
    // by the constraints below.
    logo->autoresizingMask = ui::flexibleSize;
    frame->addSubview(logo);
    auto makeRoundButton = [](const char* identifier, const char* image) {
        auto button = std::make_shared<ui::Button>();
        button->accessibilityIdentifier = identifier;
        button->setImage(ui::Image::named(image));
        button->setBackgroundColor(ui::Color::white());
        // Half of the 44-point side set in the constraints, which makes the button a circle.
        // Change both together.
        button->layer().cornerRadius = 22;
        return button;
    };
    auto edit = makeRoundButton("LeagueProfile.edit", "calculation_edit_bonus");
    auto share = makeRoundButton("LeagueProfile.share", "share_icon");
    auto name = leagueProfileLabel("LeagueProfile.name", latoFont(LatoFace::bold, 22));
    auto year = leagueProfileLabel("LeagueProfile.year", latoFont(LatoFace::medium, 16));
    auto teams = leagueProfileLabel("LeagueProfile.teams", latoFont(LatoFace::medium, 16));
    auto competitions = leagueProfileLabel("LeagueProfile.competitions", latoFont(LatoFace::medium, 16));
    auto admin = leagueProfileLabel("LeagueProfile.superAdmin", latoFont(LatoFace::medium, 16));
    // The logo centred under the bar with its two buttons beside it, the facts stacked below.
    auto facts = std::make_shared<ui::StackView>(std::vector<std::shared_ptr<ui::View>>{name, year, teams, competitions, admin});
    facts->axis = ui::StackView::Axis::vertical;
    facts->spacing = 8;
    // The name is set off by 16 points; the other facts stay 8 apart.
    facts->setCustomSpacing(16, name);
    // Each view needs to be in the root, with its automatic constraints off, before the rules
    // below are activated; otherwise those would clash with its frame or lack a common ancestor.
    for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{frame, edit, share, facts}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(v);
    }
    // On a root 390 wide the logo spans 120 to 270 and the buttons 280 to 324. The share button
    // starts 50 points below the logo's top (44 for the edit button, 6 of gap) and ends at 94,
    // within the logo's 150. The last rule only limits the facts to the safe area, so they keep
    // their natural height.
    ui::LayoutConstraint::activate({
        frame->topAnchor().constraintEqualTo(root->safeAreaTopAnchor(), 24),
        frame->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        frame->widthAnchor().constraintEqualToConstant(150),
        frame->heightAnchor().constraintEqualToConstant(150),
        edit->topAnchor().constraintEqualTo(frame->topAnchor()),
        edit->leadingAnchor().constraintEqualTo(frame->trailingAnchor(), 10),
        edit->widthAnchor().constraintEqualToConstant(44),
        edit->heightAnchor().constraintEqualToConstant(44),
        share->topAnchor().constraintEqualTo(edit->bottomAnchor(), 6),
        share->leadingAnchor().constraintEqualTo(edit->leadingAnchor()),
        share->widthAnchor().constraintEqualToConstant(44),
        share->heightAnchor().constraintEqualToConstant(44),
        facts->topAnchor().constraintEqualTo(frame->bottomAnchor(), 20),
        facts->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
        root->trailingAnchor().constraintEqualTo(facts->trailingAnchor(), 16),
        facts->bottomAnchor().constraint(root->safeAreaBottomAnchor(), 0, ui::LayoutRelation::lessThanOrEqual),
    });
    // Until setView hands over the root, only the local pointers keep these views alive.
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
    // Comes before the base class's set-up, so whatever that triggers already finds the controller
    // in the view model.
    viewModel->setReferenceController(std::static_pointer_cast<LeagueProfileController>(shared_from_this()));
    BaseXIBController::viewDidLoad();
    setNavigationTitle(*this, localizedString("league_profile.header"), "", std::nullopt, std::nullopt, false);
    // The shadow goes on the container, not on the logo inside it.
    if (auto frame = imageContainerView.lock()) applyShadow(*frame, ui::Color::black(), 20, 0.16, {0, 0});
    for (const auto& button : {editButton.lock(), shareButton.lock()})
        if (button) applyShadow(*button, ui::Color::black(), 6, 0.16, {0, 3});
}

// The texts and the edit button's visibility are read once, so a later change in the view model
// does not reach them without another call. Only the logo follows a stream: each address it emits
// starts a fetch into the image view, until the dispose bag ends the subscription.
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
        // The relay is copied into the closure, which therefore needs no pointer to the
        // controller.
        auto tapped = viewModel->editButtonTapped();
        ui::reactive::tap(edit)
            .subscribe([tapped, screenClass](const rx::Void&) {
                // The screen view is logged before the tap is passed on, so it precedes whatever
                // the view model opens.
                FirebaseAnalyticsManager::shared().logScreenView("edit_league_logo_picture", screenClass);
                tapped.accept(rx::Void{});
            })
            .disposed(disposeBag);
    }
    if (auto share = shareButton.lock()) {
        // The subscription sits in the screen's own dispose bag; a strong pointer in the closure
        // would form a cycle and keep the screen alive.
        std::weak_ptr<LeagueProfileController> weak =
            std::static_pointer_cast<LeagueProfileController>(shared_from_this());
        ui::reactive::tap(share)
            .subscribe([weak](const rx::Void&) {
                auto screen = weak.lock();
                auto logo = screen ? screen->leagueImageView.lock() : nullptr;
                // As long as the logo view holds no image, a tap on share does nothing.
                if (!logo || !logo->image) return;
                // Shares the picture itself, as currently shown, not its address.
                screen->present(std::make_shared<ui::ActivityViewController>(std::vector<ui::ActivityItem>{logo->image}),
                                true);
            })
            .disposed(disposeBag);
    }
}

// Shows the given actions in their order on a sheet without title or message. What they do is up
// to whoever made them; the screen adds none of its own, not even one to cancel.
void LeagueProfileController::presentEditOptions(const std::vector<std::shared_ptr<ui::AlertAction>>& actions) {
    auto sheet = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertController::Style::actionSheet);
    for (const auto& action : actions) sheet->addAction(action);
    present(sheet, true);
}

} // namespace drovo
