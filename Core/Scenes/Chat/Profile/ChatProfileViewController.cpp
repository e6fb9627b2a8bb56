/*
 * Ties the profile form to its view model in both directions: typed text, the picked picture and
 * taps on the done button go in, while the loading flag, errors, the success toast and the
 * button's enabled state come out. The constructor builds the controls, so they exist before the
 * view loads and before the bindings use them. A tap goes through the view model's relay and
 * returns to a subscription here, which adds the picture bytes and starts the save. The picker
 * reports back through the delegate methods, which record that the picture changed.
 */
#include "Core/Scenes/Chat/Profile/ChatProfileViewController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewModel.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

ChatProfileViewController::ChatProfileViewController(std::shared_ptr<ChatProfileViewModel> model)
    : BaseViewController(ClassName("ChatProfileViewController")), viewModel(std::move(model)) {
    profileImageView = std::make_shared<pictoran::DownloadableImageView>();
    profileImageView->contentMode = ui::ContentMode::scaleAspectFill;
    // Half of the 140-point side set in viewDidLoad, which makes the picture a circle; clipping is
    // what cuts the image to it. The camera button does the same with 25 for 50 points, so change
    // each size and its radius together.
    profileImageView->layer().cornerRadius = 70;
    profileImageView->setClipsToBounds(true);
    profileImageView->image = ui::Image::named("img-block-users");
    profileImageView->layer().borderColor = ui::Color::black();
    profileImageView->layer().borderWidth = 1;
    profileImageView->accessibilityIdentifier = "ChatProfile.picture";
    cameraButton = std::make_shared<ui::Button>();
    cameraButton->setImage(ui::Image::systemNamed("camera.fill"));
    cameraButton->setBackgroundColor(ui::Color(118 / 255.0, 185 / 255.0, 210 / 255.0));
    cameraButton->layer().cornerRadius = 25;
    cameraButton->setClipsToBounds(true);
    cameraButton->accessibilityIdentifier = "ChatProfile.camera";
    nameTextField = std::make_shared<ui::TextField>();
    nameTextField->borderStyle = ui::BorderStyle::roundedRect;
    nameTextField->setPlaceholder(localizedString("chat_profile.name_textfield_placeholder.title"));
    nameTextField->accessibilityIdentifier = "ChatProfile.name";
    // Starts disabled and with an empty action; bindInputs supplies the action and then follows
    // the view model's enabled state.
    doneButton = std::make_shared<ui::BarButtonItem>(ui::Image::systemNamed("checkmark"), ui::BarButtonItem::Style::plain,
                                                     ui::BarButtonItem::Action{});
    doneButton->isEnabled = false;
    doneButton->accessibilityIdentifier = "ChatProfile.done";
}

ChatProfileViewController::~ChatProfileViewController() = default;

void ChatProfileViewController::loadView() { setView(std::make_shared<ui::View>()); }

void ChatProfileViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::white());
    setNavigationTitle(*this, localizedString("chat_profile.title"), "", std::nullopt,
                       std::vector<ui::BarButtonItemPtr>{doneButton});
    view()->addSubview(profileImageView);
    // Added after the picture, so it is drawn on top where the two overlap at the corner.
    view()->addSubview(cameraButton);
    view()->addSubview(nameTextField);
    auto root = view();
    // The views must already share the root as ancestor here. From the top of the safe area, the
    // picture starts at 20 and is 140 high, and the field follows 30 below it, so the field begins
    // at 20 + 140 + 30 = 190.
    layout::activate({
        layout::edgesTo(*profileImageView, *root, {}, layout::edges::centerX),
        layout::safeEdgesTo(*profileImageView, *root, {20, 0, 0, 0}, layout::edges::top),
        layout::sizeOf(*profileImageView, 140, 140),
        layout::sizeOf(*cameraButton, 50, 50),
        layout::edgesTo(*cameraButton, *profileImageView, {}, layout::edges::trailing | layout::edges::bottom),
        layout::below(*nameTextField, *profileImageView, 30),
        layout::edgesTo(*nameTextField, *root, {0, 20, 0, 20}, layout::edges::sides),
        layout::heightOf(*nameTextField, 40),
    });
    std::weak_ptr<ChatProfileViewController> weak = std::static_pointer_cast<ChatProfileViewController>(shared_from_this());
    ui::reactive::tap(cameraButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->cameraButtonTapped();
        })
        .disposed(disposeBag);
    profileImageView->fetchImage(viewModel->imageProfileURL().value_or(""), pictoran::ImageDownloader::shared());
}

void ChatProfileViewController::bindOutputs() {
    // The overlay is one shared instance, so each show needs its hide; the view model leaves the
    // loading state on success and on failure alike.
    viewModel->isLoading()
        .drive([](const bool& loading) {
            if (loading) ActivityIndicatorView::shared()->show();
            else ActivityIndicatorView::shared()->hide();
        })
        .disposed(disposeBag);
    // States reach the outputs on the main queue; errors are shown as they come.
    viewModel->error()
        .subscribe([screen = weak_from_this()](const fnd::Error& error) { showChatErrorToast(error, screen); })
        .disposed(disposeBag);
    // The relay behind this starts at false, which is ignored. Each successful save outside the
    // first set-up sends true again, so the toast appears every time.
    viewModel->needToShowSuccessToast()
        .drive([](const bool& show) {
            if (show)
                ToastPresenter::shared()->show(localizedString("chat_profile.profile_updated_toast_message.title"),
                                               ToastStyle::success);
        })
        .disposed(disposeBag);
}

void ChatProfileViewController::bindInputs() {
    std::weak_ptr<ChatProfileViewController> weak = std::static_pointer_cast<ChatProfileViewController>(shared_from_this());
    // Filled before the subscription below, so that a first value reported from the field is the
    // view model's own name and cannot replace it with an empty one.
    nameTextField->setText(viewModel->nameText().value());
    ui::reactive::text(nameTextField)
        .subscribe([weak](const std::optional<std::string>& text) {
            if (auto self = weak.lock()) self->viewModel->nameText().accept(text.value_or(""));
        })
        .disposed(disposeBag);
    // The button's action captures the relay and not the controller, which owns the button, so no
    // ownership cycle arises.
    auto taps = viewModel->doneButtonTap();
    doneButton->action = [taps](ui::BarButtonItem&) { taps.accept(rx::Void{}); };
    // The three inputs behind this hold a current value, so the button gets its proper state as
    // soon as this subscribes.
    viewModel->isDoneButtonEnabled()
        .subscribe([weak](const bool& enabled) {
            if (auto self = weak.lock()) self->doneButton->isEnabled = enabled;
        })
        .disposed(disposeBag);
    taps.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            // Bytes only for a picture the person picked: never the placeholder or the current picture.
            std::optional<fnd::Data> bytes;
            // The flag is tested first, then the image pointer, then its bitmap, since the
            // encoding dereferences both. With no new picture the bytes stay absent and just the
            // nickname is sent.
            if (self->viewModel->imageUpdated().value() && self->profileImageView->image &&
                self->profileImageView->image->bitmap())
                if (auto png = ui::ImageCodec::encodePNG(*self->profileImageView->image->bitmap()); png.isSuccess())
                    bytes = png.value();
            self->viewModel->sendUpdates(bytes);
            self->nameTextField->endEditing(true);
        })
        .disposed(disposeBag);
}

void ChatProfileViewController::cameraButtonTapped() {
    auto picker = std::make_shared<ui::ImagePickerController>();
    picker->sourceType = ui::ImagePickerController::SourceType::photoLibrary;
    // The inner cast goes down to this class, which is what makes the conversion to its second
    // base, the delegate, possible. Both casts keep sharing the controller's ownership.
    picker->delegate = std::static_pointer_cast<ui::ImagePickerControllerDelegate>(
        std::static_pointer_cast<ChatProfileViewController>(shared_from_this()));
    present(picker, true);
}

void ChatProfileViewController::imagePickerDidFinishPicking(ui::ImagePickerController& picker, const ui::ImagePickerInfo& info) {
    auto found = info.find(ui::ImagePickerController::originalImageKey);
    // The flag is raised only when the entry exists, holds an image and is not null. Otherwise the
    // old picture stays and the save sends no bytes. Raising it enables the done button even if
    // the name is unchanged.
    if (found != info.end())
        if (const auto* image = std::get_if<ui::ImagePtr>(&found->second); image && *image) {
            profileImageView->image = *image;
            viewModel->imageUpdated().accept(true);
        }
    // Outside the condition, so the picker closes whether or not an image was found.
    picker.dismiss(true);
}

void ChatProfileViewController::imagePickerDidCancel(ui::ImagePickerController& picker) { picker.dismiss(true); }

} // namespace drovo
