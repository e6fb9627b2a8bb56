/*
 * Builds the views of the three sheets around saving a line-up (save options, share choice,
 * confirmation popup) and ties them to their view models. In each, loadView creates the tree and
 * stores weak outlets, then the bind methods lock those outlets to connect them, so loadView has
 * to come first. In the save options, values run both ways: a relay paints its row, and a flipped
 * switch writes back to the same relay. The share sheet just sends a choice, and the popup shows
 * or hides the sponsor's picture and passes taps on it to its model, which opens the link and
 * logs.
 */
#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupAnalyticsEventName.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareViewModel.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"

namespace drovo {

namespace {

// The identifier is the owner's typeName, a dot and the outlet, such as
// "SetLineupShareController.shareAsTextButton"; renaming an outlet string therefore changes what
// finds the view by identifier.
template <class V>
std::shared_ptr<V> saveSheetsView(const char* owner, const std::string& outlet, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::string(owner) + "." + outlet;
    return view;
}

// Used both for the sheet's height and for each row's height constraint, so the two cannot drift
// apart.
constexpr double saveOptionsRowHeight = 72;

// The sheet's height for that many offered rows: the rows, the button and
// the margins around them.
double saveOptionsHeight(int rows) { return 16 + saveOptionsRowHeight * rows + 16 + 48 + 24; }

ui::Color saveSheetsBoxColor(bool on) { return on ? ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0) : assetColor("iceBlueTwo"); }

} // namespace

// The limit is applied to bytes after the replacement, which swaps one byte for another and so
// never changes the length. A shorter name comes back whole and an empty one stays empty.
std::string setLineupAnalyticsEventName(const std::string& tag) {
    std::string name = tag;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name.substr(0, 39);
}

// ---- save options

SetLineupSaveOptionsController::SetLineupSaveOptionsController(std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)) {}

// The constructor is private, so the object is built with new and not make_shared. The model is
// copied into the controller, not moved, because it is needed again on the next line to receive
// the sheet it will close. A null model is accepted: both bind methods then return at once.
std::shared_ptr<SetLineupSaveOptionsController> SetLineupSaveOptionsController::make(
    std::shared_ptr<SetLineupSaveOptionsViewModel> viewModel) {
    std::shared_ptr<SetLineupSaveOptionsController> screen(new SetLineupSaveOptionsController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupSaveOptionsController::~SetLineupSaveOptionsController() = default;

void SetLineupSaveOptionsController::loadView() {
    // The rows and the button follow the sheet's width by their anchors; the
    // sheet's height is set once the offered rows are known (bindOutputs).
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, saveOptionsHeight(2)});
    root->setBackgroundColor(ui::Color::white());
    auto rows = layout::column(0, {});
    rows->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(rows);
    // Builds one row and hands its views back through the weak references, so the same code serves
    // both options. The prefix names the identifiers: "visibility" yields "visibilitySwitch",
    // "visibilityLabel" and so on.
    auto makeRow = [&](const std::string& prefix, const std::string& title, std::weak_ptr<ui::View>& row,
                       std::weak_ptr<ui::View>& box, std::weak_ptr<ui::ImageView>& icon, std::weak_ptr<ui::Switch>& toggle) {
        auto rowView = saveSheetsView<ui::View>(typeName, prefix + "View", {0, 0, 320, saveOptionsRowHeight});
        auto boxView = saveSheetsView<ui::View>(typeName, prefix + "Container", {16, 12, 48, 48});
        boxView->layer().cornerRadius = 10;
        auto iconView = saveSheetsView<ui::ImageView>(typeName, prefix + "ImageView", {8, 8, 32, 32});
        iconView->contentMode = ui::ContentMode::scaleAspectFit;
        boxView->addSubview(iconView);
        auto label = saveSheetsView<ui::Label>(typeName, prefix + "Label", {76, 12, 150, 48});
        label->setText(title);
        label->numberOfLines = 2;
        label->font = latoFont(LatoFace::bold, 15);
        label->textColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
        auto switchView = saveSheetsView<ui::Switch>(typeName, prefix + "Switch", {248, 20, 51, 31});
        // Turning the mask off keeps the frames above from becoming constraints that would clash
        // with the ones below. The views join the row before activation because constraints
        // between them need a common ancestor.
        for (const auto& v : std::initializer_list<ui::ViewPtr>{boxView, label, switchView}) {
            v->translatesAutoresizingMaskIntoConstraints = false;
            rowView->addSubview(v);
        }
        // In a row 320 wide the box spans 16 to 64 and the switch 253 to 304, which leaves the
        // label 76 to 241, or 165 points; a wider sheet gives all its extra width to the label.
        layout::activate({
            layout::heightOf(*rowView, saveOptionsRowHeight),
            layout::edgesTo(*boxView, *rowView, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
            layout::sizeOf(*boxView, 48, 48),
            layout::edgesTo(*switchView, *rowView, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
            layout::sizeOf(*switchView, 51, 31),
            // The text wraps between the box and the switch, never under it.
            layout::after(*label, *boxView, 12),
            layout::before(*label, *switchView, 12),
            layout::edgesTo(*label, *rowView, {4, 0, 4, 0}, layout::edges::top | layout::edges::bottom),
        });
        // From here the column owns the row and its subviews, which is what keeps the weak outlets
        // set below alive once the local pointers go.
        rows->addArrangedSubview(rowView);
        row = rowView;
        box = boxView;
        icon = iconView;
        toggle = switchView;
    };
    makeRow("visibility", localizedString("set_lineup.save_options.visibility"), visibilityView, visibleContainer,
            visibileImageView, visibilitySwitch);
    makeRow("competitions", localizedString("set_lineup.save_options.all_competitions"), competitionsView,
            allCompetitionsContainer, allCompetitionsImageView, competitionsSwitch);
    auto save = saveSheetsView<ui::Button>(typeName, "saveButton", {16, 172, 288, 48});
    save->setTitle(localizedString("set_lineup.save"));
    save->setTitleColor(assetColor("onPrimary"));
    save->setBackgroundColor(assetColor("primary"));
    save->layer().cornerRadius = 24;
    save->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(save);
    // With both rows shown the column spans 16 to 160 and the button 176 to 224. Nothing ties the
    // button to the root's bottom edge, so the root's height has to be set by hand.
    layout::activate({
        layout::edgesTo(*rows, *root, {16, 0, 0, 0}, layout::edges::top | layout::edges::sides),
        layout::below(*save, *rows, 16),
        layout::edgesTo(*save, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*save, 48),
    });
    saveButton = save;
    setView(std::move(root));
}

// Background, off tint and on tint get one colour, so the track looks the same in both states and
// the box colour and icon carry the difference. The rounding, 15.5 for a switch of 51 by 31, makes
// the background follow the track's shape.
void SetLineupSaveOptionsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const ui::Color tint(143 / 255.0, 155 / 255.0, 179 / 255.0);
    for (auto& weak : {visibilitySwitch, competitionsSwitch})
        if (auto toggle = weak.lock()) {
            toggle->setBackgroundColor(tint);
            toggle->setTintColor(tint);
            toggle->onTintColor = tint;
            toggle->layer().cornerRadius = std::min(toggle->bounds().width(), toggle->bounds().height()) / 2;
        }
}

// Needs the outlets from loadView, as they are copied into the subscriptions here; an outlet still
// empty at this point would stay empty in them.
void SetLineupSaveOptionsController::bindOutputs() {
    if (!viewModel_) return;
    // A behaviour relay sends its current value on subscription, so this also paints the row's
    // first state. The views are captured weakly, and the image names may be kept as bare pointers
    // because they are string literals.
    auto bindOption = [this](rx::BehaviorRelay<bool> relay, std::weak_ptr<ui::View> box, std::weak_ptr<ui::ImageView> icon,
                             std::weak_ptr<ui::Switch> toggle, const char* onImage, const char* offImage) {
        disposeBag.insert(relay.asObservable().subscribe([box, icon, toggle, onImage, offImage](bool on) {
            if (auto v = box.lock()) v->setBackgroundColor(saveSheetsBoxColor(on));
            if (auto v = icon.lock()) v->image = ui::Image::named(on ? onImage : offImage);
            if (auto v = toggle.lock()) v->setOn(on);
        }));
    };
    bindOption(viewModel_->visibleToOpponents(), visibleContainer, visibileImageView, visibilitySwitch, "lineup-visible",
               "lineup-invisible");
    bindOption(viewModel_->saveAllCompetitions(), allCompetitionsContainer, allCompetitionsImageView, competitionsSwitch,
               "save-all", "save-once");
    std::weak_ptr<ui::View> visibility = visibilityView, competitions = competitionsView;
    // The sheet is as tall as the rows it offers (both streams answer at once).
    std::weak_ptr<ui::View> weakRoot = view();
    // Counts the rows not hidden at that moment and changes the height alone, keeping origin and
    // width. It has to run after setHidden, or it would count the old state.
    auto fit = [weakRoot, visibility, competitions] {
        auto root = weakRoot.lock();
        if (!root) return;
        int rows = 0;
        for (const auto& weak : {visibility, competitions})
            if (auto v = weak.lock(); v && !v->isHidden()) ++rows;
        const auto f = root->frame();
        root->setFrame({f.minX(), f.minY(), f.width(), saveOptionsHeight(rows)});
    };
    // When visibility alone is offered, this first pass still counts the competitions row and
    // gives 248; the subscription below then hides that row and brings the height to 176.
    disposeBag.insert(viewModel_->visibilityOptionAvailable().subscribe([visibility, fit](bool offered) {
        if (auto v = visibility.lock()) v->setHidden(!offered);
        fit();
    }));
    disposeBag.insert(viewModel_->saveAllOptionAvailable().subscribe([competitions, fit](bool offered) {
        if (auto v = competitions.lock()) v->setHidden(!offered);
        fit();
    }));
}

// Connects the controls to the model's relays. Switch values are passed on as they change, not
// gathered at the save tap, so by then the relays already hold the choice.
void SetLineupSaveOptionsController::bindInputs() {
    if (!viewModel_) return;
    auto tapped = viewModel_->saveButtonTapped();
    if (auto save = saveButton.lock())
        save->addAction(ui::ControlEvent::touchUpInside, [tapped](ui::Control&) { tapped.accept(rx::Void{}); });
    // Writing to the relay also triggers the subscription from bindOutputs, which recolours the
    // box and swaps the icon. The cast holds because the action is added to a ui::Switch and
    // nothing else.
    auto follow = [](const std::weak_ptr<ui::Switch>& weak, rx::BehaviorRelay<bool> relay) {
        if (auto toggle = weak.lock())
            toggle->addAction(ui::ControlEvent::valueChanged,
                              [relay](ui::Control& control) { relay.accept(static_cast<ui::Switch&>(control).isOn()); });
    };
    follow(visibilitySwitch, viewModel_->visibleToOpponents());
    follow(competitionsSwitch, viewModel_->saveAllCompetitions());
}

// ---- share

SetLineupShareController::SetLineupShareController(std::shared_ptr<SetLineupShareViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)) {}

// Unlike the save options, the model is given no link to this sheet, so it can be moved straight
// in.
std::shared_ptr<SetLineupShareController> SetLineupShareController::make(std::shared_ptr<SetLineupShareViewModel> viewModel) {
    return std::shared_ptr<SetLineupShareController>(new SetLineupShareController(std::move(viewModel)));
}

SetLineupShareController::~SetLineupShareController() = default;

// The image button spans 16 to 64 and the text button 76 to 124, which leaves 16 below them in the
// height of 140. That height is fixed, so a change to the buttons or gaps must be carried over to
// it.
void SetLineupShareController::loadView() {
    // Drawn at 320 wide; the buttons keep 16 from either side at any width the
    // sheet gives (anchors: a mask would carry a width the sheet passed through).
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 140});
    root->setBackgroundColor(ui::Color::white());
    auto image = saveSheetsView<ui::Button>(typeName, "shareAsImageButton", {16, 16, 288, 48});
    image->setTitle(localizedString("set_lineup.share.image"));
    auto text = saveSheetsView<ui::Button>(typeName, "shareAsTextButton", {16, 76, 288, 48});
    text->setTitle(localizedString("set_lineup.share.text"));
    for (const auto& button : {image, text}) {
        button->setTitleColor(assetColor("primary"));
        button->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(button);
    }
    layout::activate({
        layout::edgesTo(*image, *root, {16, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*image, 48),
        layout::below(*text, *image, 12),
        layout::edgesTo(*text, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*text, 48),
    });
    shareAsImageButton = image;
    shareAsTextButton = text;
    setView(std::move(root));
}

// One relay serves both buttons: true asks for the image, false for the text. The tap sends the
// choice and does not close the sheet from here.
void SetLineupShareController::bindInputs() {
    if (!viewModel_) return;
    auto relay = viewModel_->shareButtonTapped();
    if (auto image = shareAsImageButton.lock())
        image->addAction(ui::ControlEvent::touchUpInside, [relay](ui::Control&) { relay.accept(true); });
    if (auto text = shareAsTextButton.lock())
        text->addAction(ui::ControlEvent::touchUpInside, [relay](ui::Control&) { relay.accept(false); });
}

// ---- confirmation popup

SetLineupConfirmPopupViewModel::SetLineupConfirmPopupViewModel(const SetLineupConfirmPopupModel& model,
                                                               std::shared_ptr<ui::Image> image)
    : model_(std::make_unique<SetLineupConfirmPopupModel>(model)), image_(std::move(image)) {}

// Defined here, where the popup model is a complete type; the header only declares it, and its
// unique_ptr could not delete it there.
SetLineupConfirmPopupViewModel::~SetLineupConfirmPopupViewModel() = default;

// The test for a missing address comes first, so empty() is never reached without a value. Layout
// and binding both rely on this one answer, and it is what lets bindOutputs dereference imageURL.
bool SetLineupConfirmPopupViewModel::isSponsorImageHidden() const { return !model_->imageURL || model_->imageURL->empty(); }

// Does nothing without a tag. It keeps no record of earlier calls, so a second call would log a
// second view.
void SetLineupConfirmPopupViewModel::imageShown() const {
    if (model_->visualizationTag) Logger::logEvent(setLineupAnalyticsEventName(*model_->visualizationTag));
}

// Without a destination the tap ends here, before any logging. With one, the tag is logged even if
// the text does not parse as a URL or the application cannot open it.
void SetLineupConfirmPopupViewModel::imageTapped() const {
    if (!model_->destinationURL || model_->destinationURL->empty()) return;
    if (auto url = fnd::URL::fromString(*model_->destinationURL)) {
        auto& application = ui::Application::shared();
        if (application.canOpenURL(*url)) application.open(*url);
    }
    if (model_->tapTag) Logger::logEvent(setLineupAnalyticsEventName(*model_->tapTag));
}

SetLineupConfirmPopupController::SetLineupConfirmPopupController(const SetLineupConfirmPopupModel& model,
                                                                 std::shared_ptr<ui::Image> image)
    : BaseViewController(ClassName(typeName)),
      sponsorTapRecognizer(std::make_shared<ui::TapGestureRecognizer>()),
      viewModel_(std::make_unique<SetLineupConfirmPopupViewModel>(model, std::move(image))) {
    // Both styles have to be in place before the controller is presented. overFullScreen keeps the
    // editor drawn underneath, so it shows through the half-transparent root.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

SetLineupConfirmPopupController::~SetLineupConfirmPopupController() = default;

bool SetLineupConfirmPopupController::isImageHidden() const { return viewModel_->isSponsorImageHidden(); }

void SetLineupConfirmPopupController::loadView() {
    // The box keeps its size in the middle of whatever screen the container
    // gives the root; without a sponsor picture it holds only the texts and
    // the close button.
    const bool picture = !viewModel_->isSponsorImageHidden();
    // The picture's 240 plus the gap of 16 under it. The box is thus 428 high with a picture and
    // 172 without, and the close button moves from 364 up to 108.
    const double pictureHeight = picture ? 240 + 16 : 0;
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::black().withAlpha(0.5));
    const double boxHeight = 16 + 28 + 8 + 40 + 16 + pictureHeight + 48 + 16;
    auto box = saveSheetsView<ui::View>(typeName, "container", {0, 0, 342, boxHeight});
    box->translatesAutoresizingMaskIntoConstraints = false;
    box->setBackgroundColor(ui::Color::white());
    box->layer().cornerRadius = 16;
    auto title = saveSheetsView<ui::Label>(typeName, "titleLabel", {16, 16, 310, 28});
    title->setText(localizedString("set_lineup.confirm.title"));
    title->font = latoFont(LatoFace::bold, 20);
    title->textColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
    title->textAlignment = ui::TextAlignment::center;
    auto message = saveSheetsView<ui::Label>(typeName, "messageLabel", {16, 52, 310, 40});
    message->setText(localizedString("set_lineup.confirm.message"));
    message->numberOfLines = 2;
    message->font = latoFont(LatoFace::medium, 15);
    message->textAlignment = ui::TextAlignment::center;
    // Created even when there is no picture, in which case its frame overlaps the close button's;
    // bindOutputs hides it then.
    auto image = saveSheetsView<pictoran::DownloadableImageView>(typeName, "sponsorImage", {16, 108, 310, 240});
    image->contentMode = ui::ContentMode::scaleAspectFit;
    // Image views ignore touches by default, so without this the sponsor's tap recognizer would
    // never fire.
    image->setUserInteractionEnabled(true);
    auto close = saveSheetsView<ui::Button>(typeName, "closeButton", {16, 108 + pictureHeight, 310, 48});
    close->setTitle(localizedString("general.close"));
    close->setTitleColor(assetColor("primary"));
    box->addSubview(title);
    box->addSubview(message);
    box->addSubview(image);
    box->addSubview(close);
    root->addSubview(box);
    // Constraints centre the box and fix its size. The views inside keep their plain frames, which
    // works because the box never stretches: 342 less 16 on either side is their width of 310.
    layout::activate({
        layout::centersOn(*box, *root),
        layout::sizeOf(*box, 342, boxHeight),
    });
    sponsorImage = image;
    closeButton = close;
    setView(std::move(root));
}

// Logged when the view loads, whether or not there is a sponsor. The name has 26 characters and no
// spaces, so it passes through unchanged.
void SetLineupConfirmPopupController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    Logger::logEvent(setLineupAnalyticsEventName("event_lineup_complete_load"));
}

void SetLineupConfirmPopupController::bindOutputs() {
    auto picture = sponsorImage.lock();
    if (!picture) return;
    // Hiding comes before the early return, so a popup without an address ends with the picture
    // hidden and nothing fetched or logged.
    picture->setHidden(viewModel_->isSponsorImageHidden());
    if (viewModel_->isSponsorImageHidden()) return;
    // The picture the editor already holds, else loaded now; its view is
    // logged once there is a picture to see.
    if (viewModel_->fetchedImage()) {
        picture->image = viewModel_->fetchedImage();
        viewModel_->imageShown();
        return;
    }
    picture->fetchImage(*viewModel_->model().imageURL, pictoran::ImageDownloader::shared());
}

// Must not be called from the constructor: shared_from_this needs a shared_ptr that already owns
// the controller.
void SetLineupConfirmPopupController::bindInputs() {
    if (auto picture = sponsorImage.lock()) picture->addGestureRecognizer(sponsorTapRecognizer);
    // A bare pointer into viewModel_, so the handler must not run once the controller is gone.
    // Capturing the controller strongly instead would form a cycle, as it owns the recognizer.
    auto* vm = viewModel_.get();
    sponsorTapRecognizer->addTarget([vm](ui::GestureRecognizer&) { vm->imageTapped(); });
    // The controller owns the view and through it the button, so the action holds the controller
    // weakly to avoid keeping it alive.
    std::weak_ptr<ui::ViewController> weak = shared_from_this();
    if (auto close = closeButton.lock())
        close->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
            if (auto self = weak.lock()) self->dismiss(true);
        });
}

} // namespace drovo
