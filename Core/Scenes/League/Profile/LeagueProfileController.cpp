/*
 * Shows a league's profile: its logo, name and four facts, with buttons to edit and to share the
 * logo. loadView builds the views and keeps references that are locked before use; bindOutputs
 * fills them from the view model and bindInputs connects the buttons. The name and facts are set
 * once per call of bindOutputs, while the logo follows an observable address. An edit tap is
 * passed to the view model, and presentEditOptions shows the choices it is given; sharing is
 * handled here with the image on display. Subscriptions end with the screen's dispose bag.
 */
#include "Core/Scenes/League/Profile/LeagueProfileController.hpp"

#include "Core/Helper/InstagramStoriesActivity.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Scenes/League/Profile/LeagueProfileViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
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

// Common look of the name and the four values. Zero lines means no limit, so long text wraps. The
// centring suits the name; leagueProfileFact changes it to the right for the values.
std::shared_ptr<ui::Label> leagueProfileLabel(ui::Identifier::Set identifier, ui::Font font) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::move(identifier);
    label->font = std::move(font);
    label->textColor = ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0);
    label->textAlignment = ui::TextAlignment::center;
    label->numberOfLines = 0;
    return label;
}

// One fact of the league: its caption at the leading side, the value at the
// trailing side (a long value wraps), a hairline under it but the last.
std::shared_ptr<ui::View> leagueProfileFact(const std::string& identifier, const std::string& captionKey,
                                            const std::shared_ptr<ui::Label>& value, bool last,
                                            std::source_location where = std::source_location::current()) {
    // The default argument for where is evaluated at the call, so the identifiers and constraints
    // made here carry the place of the calling line. Without passing it on, all four rows would
    // point to the same lines in this helper.
    auto row = std::make_shared<ui::View>();
    row->accessibilityIdentifier = ui::Identifier::Set(identifier + "Row", where);
    auto caption = std::make_shared<ui::Label>();
    caption->accessibilityIdentifier = ui::Identifier::Set(identifier + "Caption", where);
    caption->font = latoFont(LatoFace::medium, 14);
    caption->textColor = ui::Color(95 / 255.0, 103 / 255.0, 120 / 255.0);
    caption->setText(localizedString(captionKey));
    // The caption hugs its text more strongly than the default high priority, so spare width goes
    // to the gap and the value. Its resistance is one below required: the value wraps before the
    // caption is squeezed, yet a caption too long for the row can still give way without breaking
    // a required constraint.
    caption->setContentHuggingPriority(ui::LayoutPriority::defaultHigh + 1, ui::LayoutConstraintAxis::horizontal);
    caption->setContentCompressionResistancePriority(ui::LayoutPriority::required - 1, ui::LayoutConstraintAxis::horizontal);
    value->textAlignment = ui::TextAlignment::right;
    for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{caption, value}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        row->addSubview(v);
    }
    // The value alone sets the row's height, with 14 above and 14 below: a value 20 high makes a
    // row of 48, and one wrapped to 40 makes 68. The caption is only centred on the row and does
    // not stretch it. At least 12 stays free between the two.
    layout::activate({
        layout::edgesTo(*caption, *row, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY, where),
        layout::atLeast(value->leadingAnchor(), caption->trailingAnchor(), 12, where),
        layout::edgesTo(*row, *value, {0, 0, -14, -16}, layout::edges::trailing | layout::edges::bottom, where),
        layout::edgesTo(*value, *row, {14, 0, 0, 0}, layout::edges::top, where),
    });
    // The line lies on the row's bottom edge, inside the 14 left under the value, so rows with and
    // without it are equally high for the same text. It starts 16 in, level with the caption, and
    // runs to the trailing edge.
    if (!last) {
        auto line = std::make_shared<ui::View>();
        line->accessibilityIdentifier = ui::Identifier::Set(identifier + "Separator", where);
        line->setBackgroundColor(ui::Color(229 / 255.0, 234 / 255.0, 242 / 255.0));
        line->translatesAutoresizingMaskIntoConstraints = false;
        row->addSubview(line);
        layout::activate({
            layout::edgesTo(*line, *row, {0, 16, 0, 0}, layout::edges::leading, where),
            layout::edgesTo(*row, *line, {}, layout::edges::trailing | layout::edges::bottom, where),
            layout::heightOf(*line, 1, layout::required, where),
        });
    }
    return row;
}

} // namespace

// The model must not be null: viewDidLoad and both bind methods use it without a check.
LeagueProfileController::LeagueProfileController(std::shared_ptr<LeagueProfileViewModel> model) : viewModel(std::move(model)) {}
LeagueProfileController::~LeagueProfileController() = default;

// Creates the views with no league data in them; texts, logo and the edit button's visibility come
// later from bindOutputs. The order of addSubview matters, as the frame is added after the
// gradient and is therefore drawn over it.
void LeagueProfileController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    // The blue band under the bar that the logo sits over.
    auto gradient = std::make_shared<GradientView>();
    gradient->accessibilityIdentifier = "LeagueProfile.gradient";
    gradient->firstColor = ui::Color::hex(0x1169F7);
    gradient->secondColor = ui::Color::hex(0x7FB0FF);
    gradient->setBackgroundColor(gradient->secondColor);
    auto frame = std::make_shared<RoundedView>(ui::Rect{0, 0, 150, 150});
    frame->setBackgroundColor(ui::Color::white());
    // The logo whole inside the frame's circle, on the square the circle
    // holds: a composed logo of a square shape shows its own edges and
    // corners, not a square cut by the circle; a round photo fills it.
    constexpr double logoInset = 75 - 75 / 1.4142135623730951;
    // The inset is 75 - 75 / 1.41421, about 21.97, which leaves a square about 106.07 wide. Its
    // diagonal is 150, the diameter of the circle, so its corners just touch the edge. The figures
    // assume a frame of 150, the size the constraints below fix as well; changing one means
    // changing the other.
    auto logo = std::make_shared<pictoran::DownloadableImageView>(
        ui::Rect{logoInset, logoInset, 150 - 2 * logoInset, 150 - 2 * logoInset});
    logo->accessibilityIdentifier = "LeagueProfile.logo";
    // The logo is placed by its rectangle and this mask, not by constraints, so it is missing from
    // the loop that turns the autoresizing translation off. It relies on the frame starting at its
    // final size.
    logo->autoresizingMask = ui::flexibleSize;
    logo->contentMode = ui::ContentMode::scaleAspectFit;
    frame->addSubview(logo);
    auto makeRoundButton = [](ui::Identifier::Set identifier, const char* image) {
        auto button = std::make_shared<ui::Button>();
        button->accessibilityIdentifier = std::move(identifier);
        button->setImage(ui::Image::named(image));
        button->setBackgroundColor(ui::Color::white());
        // Half of the 44 by 44 the constraints give each button, which makes it a circle. The two
        // numbers have to change together.
        button->layer().cornerRadius = 22;
        return button;
    };
    auto edit = makeRoundButton("LeagueProfile.edit", "calculation_edit_bonus");
    auto share = makeRoundButton("LeagueProfile.share", "share_icon");
    // The logo's two actions side by side under the name; a hidden edit
    // button leaves the share button centred.
    auto actions = layout::row(16, {edit, share});
    actions->accessibilityIdentifier = "LeagueProfile.actions";
    auto name = leagueProfileLabel("LeagueProfile.name", latoFont(LatoFace::bold, 22));
    auto value = [](const char* identifier) {
        auto label = leagueProfileLabel(identifier, latoFont(LatoFace::bold, 16));
        return label;
    };
    auto year = value("LeagueProfile.year");
    auto teams = value("LeagueProfile.teams");
    auto competitions = value("LeagueProfile.competitions");
    auto admin = value("LeagueProfile.superAdmin");
    // No spacing between the rows, since each one brings its own margins and line. The last
    // argument is true only for the final row, so a fact added after it must take over that flag.
    auto facts = layout::column(
        0, {leagueProfileFact("LeagueProfile.year", "league_profile.year_caption", year, false),
            leagueProfileFact("LeagueProfile.teams", "league_profile.teams_caption", teams, false),
            leagueProfileFact("LeagueProfile.competitions", "league_profile.competitions_caption", competitions, false),
            leagueProfileFact("LeagueProfile.superAdmin", "league_profile.admin_caption", admin, true)});
    facts->accessibilityIdentifier = "LeagueProfile.facts";
    facts->setBackgroundColor(ui::Color::white());
    facts->layer().cornerRadius = 12;
    facts->layer().borderWidth = 1;
    facts->layer().borderColor = ui::Color(229 / 255.0, 234 / 255.0, 242 / 255.0);
    for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{gradient, frame, name, actions, facts}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(v);
    }
    // A readable column on a wide screen, the screen's width less its margins on a phone.
    auto factsWidth = layout::widthOf(*facts, 520);
    // Below required, so the 16 margins win when space is short. A screen 390 wide gives 390 - 32
    // = 358; one 1024 wide has room for the full 520, centred.
    factsWidth->priority = ui::LayoutPriority::defaultHigh;
    // Band and frame both hang from the top safe edge. The band ends at 110, while the frame runs
    // from 24 to 174, so its lower 64 stand out below the blue. Name, buttons and facts then
    // follow in a chain under the frame, each placed from the one before, and a longer name pushes
    // the rest down.
    layout::activate({
        layout::safeEdgesTo(*gradient, *root, {}, layout::edges::top),
        layout::edgesTo(*gradient, *root, {}, layout::edges::leading),
        layout::edgesTo(*root, *gradient, {}, layout::edges::trailing),
        layout::heightOf(*gradient, 110),
        layout::safeEdgesTo(*frame, *root, {24, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*frame, *root, {}, layout::edges::centerX),
        layout::sizeOf(*frame, 150, 150),
        layout::below(*name, *frame, 16),
        layout::edgesTo(*name, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(*root, *name, {0, 0, 0, -16}, layout::edges::trailing),
        layout::below(*actions, *name, 12),
        layout::edgesTo(*actions, *root, {}, layout::edges::centerX),
        layout::sizeOf(*edit, 44, 44),
        layout::sizeOf(*share, 44, 44),
        layout::below(*facts, *actions, 24),
        layout::edgesTo(*facts, *root, {}, layout::edges::centerX),
        layout::atLeast(facts->leadingAnchor(), root->leadingAnchor(), 16),
        layout::atLeast(root->trailingAnchor(), facts->trailingAnchor(), 16),
        factsWidth,
        layout::atMost(facts->bottomAnchor(), root->safeAreaBottomAnchor()),
    });
    // These references do not keep the views alive; root does, through its subviews, and setView
    // gives root to the controller at the end.
    gradientView = gradient;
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
    // Set before the base class's viewDidLoad, so whatever that call sets going already finds the
    // model with its screen. shared_from_this also requires that a shared_ptr owns this
    // controller.
    viewModel->setReferenceController(std::static_pointer_cast<LeagueProfileController>(shared_from_this()));
    BaseXIBController::viewDidLoad();
    setNavigationTitle(*this, localizedString("league_profile.header"), "", std::nullopt, std::nullopt, false);
    // The logo's shadow is wide and even on all sides, while the buttons get a tighter one shifted
    // 3 down. Views that no longer exist are skipped.
    if (auto frame = imageContainerView.lock()) applyShadow(*frame, ui::Color::black(), 20, 0.16, {0, 0});
    for (const auto& button : {editButton.lock(), shareButton.lock()})
        if (button) applyShadow(*button, ui::Color::black(), 6, 0.16, {0, 3});
}

// Each view is locked by itself, so a missing one does not stop the others from being filled. The
// texts and the button's visibility are read at this moment; a later change in the model needs
// another call to appear.
void LeagueProfileController::bindOutputs() {
    if (auto edit = editButton.lock()) edit->setHidden(viewModel->editButtonHidden());
    if (auto label = teamsLabel.lock()) label->setText(viewModel->teams());
    if (auto label = yearLabels.lock()) label->setText(viewModel->yearFoundation());
    if (auto label = competitionsLabel.lock()) label->setText(viewModel->competitions());
    if (auto label = leagueNameLabel.lock()) label->setText(viewModel->leagueName());
    if (auto label = superAdminLabel.lock()) label->setText(viewModel->superAdmin());
    // The one lasting connection here: each new address sent by the model makes the logo view
    // fetch that image, until the dispose bag goes.
    if (auto logo = leagueImageView.lock())
        viewModel->leagueImageURL().bind(pictoran::reactive::fetchImage(logo)).disposed(disposeBag);
}

void LeagueProfileController::bindInputs() {
    const std::string screenClass = "LeagueProfileController";
    if (auto edit = editButton.lock()) {
        // The relay itself is taken out and captured by value, so the tap handler holds neither
        // the screen nor the view model.
        auto tapped = viewModel->editButtonTapped();
        ui::reactive::tap(edit)
            .subscribe([tapped, screenClass](const rx::Void&) {
                // Logged before the tap is passed on, so the event precedes anything the model
                // opens in response.
                FirebaseAnalyticsManager::shared().logScreenView("edit_league_logo_picture", screenClass);
                tapped.accept(rx::Void{});
            })
            .disposed(disposeBag);
    }
    if (auto share = shareButton.lock()) {
        // Weak because the subscription is kept in the screen's own dispose bag; a strong pointer
        // would make the screen hold itself and never be released.
        std::weak_ptr<LeagueProfileController> weak = std::static_pointer_cast<LeagueProfileController>(shared_from_this());
        ui::reactive::tap(share)
            .subscribe([weak](const rx::Void&) {
                auto screen = weak.lock();
                auto logo = screen ? screen->leagueImageView.lock() : nullptr;
                // Until an image has been loaded there is nothing to share, and the tap has no
                // effect.
                if (!logo || !logo->image) return;
                auto sheet = makeShareActivityController(*screen, {ui::ActivityItem(logo->image)});
                // Beside the share button that opened it.
                if (auto button = screen->shareButton.lock(); button && button->superview()) {
                    // The button's frame is relative to the row of actions, while the rectangle is
                    // wanted in the coordinates of the screen's view. With both buttons shown the
                    // share button sits at 44 + 16 = 60 in a row 104 wide; on a screen 390 wide
                    // the row starts at 143, giving 203. With edit hidden the offset differs, so
                    // it is worked out at each tap.
                    const auto origin = button->superview()->convert(button->frame().origin, screen->view().get());
                    // Set before present, so the popover has its anchor when it is laid out.
                    sheet->popoverPresentationController().sourceRect = ui::Rect(origin, button->frame().size);
                }
                screen->present(sheet, true);
            })
            .disposed(disposeBag);
    }
}

// The actions appear in the order given, with no title or message. No cancel entry is added here,
// so the caller includes one in the list if it is wanted.
void LeagueProfileController::presentEditOptions(const std::vector<std::shared_ptr<ui::AlertAction>>& actions) {
    auto sheet = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertController::Style::actionSheet);
    for (const auto& action : actions) sheet->addAction(action);
    present(sheet, true);
}

} // namespace drovo
