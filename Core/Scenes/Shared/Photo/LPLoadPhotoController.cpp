/*
 * Builds the confirmation screen in code: a picture in a round holder, the team and coach names,
 * and one confirm button. The view model supplies the contents and receives the button's taps, so
 * the controller itself takes no decision on confirming. loadView must run first, because the
 * later steps reach the views through weak references it fills in. The navigation bar is shown
 * only while the screen is up.
 */
#include "Core/Scenes/Shared/Photo/LPLoadPhotoController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Shared/Photo/LPLoadPhotoViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

LPLoadPhotoController::LPLoadPhotoController(std::shared_ptr<LPLoadPhotoViewModel> model) : viewModel(std::move(model)) {}
LPLoadPhotoController::~LPLoadPhotoController() = default;

// Creates the whole view tree by hand, and each control gets an accessibility identifier by which
// it can be found.
void LPLoadPhotoController::loadView() {
    // Drawn at 320 wide: the picture stays centred, the texts and the button follow the screen's width.
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 568});
    root->setBackgroundColor(ui::Color::white());
    // Centred by its numbers: 60 on the left, 200 wide and 60 left over make 320. The two flexible
    // margins keep it centred at other widths.
    auto circle = std::make_shared<RoundedView>(ui::Rect{60, 120, 200, 200});
    circle->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
    auto image = std::make_shared<ui::ImageView>(ui::Rect{0, 0, 200, 200});
    image->accessibilityIdentifier = "LPLoadPhoto.image";
    circle->addSubview(image);
    auto team = std::make_shared<ui::Label>(ui::Rect{16, 340, 288, 30});
    team->autoresizingMask = ui::flexibleWidth;
    team->accessibilityIdentifier = "LPLoadPhoto.team";
    auto coaches = std::make_shared<ui::Label>(ui::Rect{16, 374, 288, 24});
    coaches->autoresizingMask = ui::flexibleWidth;
    coaches->accessibilityIdentifier = "LPLoadPhoto.coaches";
    auto confirm = std::make_shared<ui::Button>(ui::Rect{16, 420, 288, 48});
    confirm->autoresizingMask = ui::flexibleWidth;
    confirm->accessibilityIdentifier = "LPLoadPhoto.confirm";
    confirm->setTitle(localizedString("general.confirm"));
    // The one action of the screen: white on the app's blue, the names centred under the picture.
    confirm->setTitleColor(ui::Color::white());
    confirm->setBackgroundColor(ui::Color::hex(0x1169F7));
    confirm->layer().cornerRadius = 8;
    confirm->titleLabel()->font = ui::Font::boldSystem(17);
    team->textAlignment = ui::TextAlignment::center;
    team->font = ui::Font::boldSystem(20);
    coaches->textAlignment = ui::TextAlignment::center;
    coaches->textColor = ui::Color::hex(0x5A6270);
    // The casts give the braced list a single element type, without which it would not compile.
    for (const auto& v : {std::shared_ptr<ui::View>(circle), std::shared_ptr<ui::View>(team), std::shared_ptr<ui::View>(coaches),
                          std::shared_ptr<ui::View>(confirm)})
        root->addSubview(v);
    // These members do not own the views; the root's subview list keeps them alive, so each use
    // has to lock and check first.
    teamNameLabel = team;
    coachNameLabel = coaches;
    circleView = circle;
    confirmButton = confirm;
    leagueImage = image;
    setView(root);
}

void LPLoadPhotoController::viewDidLoad() {
    // shared_from_this needs the controller to be held by a shared_ptr already. The model gets its
    // reference before the base class setup runs.
    viewModel->setReferenceController(shared_from_this());
    BaseXIBController::viewDidLoad();
    setTitle("Conferma");
    if (auto circle = circleView.lock()) applyShadow(*circle, ui::Color::black(), 20, 0.16, {0, 5});
}

void LPLoadPhotoController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Shows the bar on entry, always animated whatever the flag passed in; without a navigation
    // controller nothing happens.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
}

void LPLoadPhotoController::viewWillDisappear(bool animated) {
    BaseXIBController::viewWillDisappear(animated);
    // Hides the bar again on every exit, whether the screen is closed or covered by another one.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
}

void LPLoadPhotoController::bindOutputs() {
    // The values are read once and not observed, so a later change in the model does not reach the
    // labels or the picture by itself.
    if (auto label = teamNameLabel.lock()) label->setText(viewModel->teamName());
    if (auto label = coachNameLabel.lock()) label->setText(viewModel->coachName());
    if (auto image = leagueImage.lock()) image->image = viewModel->leagueImage();
}

void LPLoadPhotoController::bindInputs() {
    // Taps go straight into the model's relay, and the binding lasts as long as the dispose bag
    // holds it.
    if (auto button = confirmButton.lock())
        ui::reactive::tap(button).bind(viewModel->confirmButtonPressed()).disposed(disposeBag);
}

} // namespace drovo
