#include "Core/Scenes/Chat/Images/ChatImagePreviewController.hpp"

#include "Core/Manager/Logger.hpp"

#include <algorithm>

#include "Core/Scenes/Chat/Images/ChatImagePreviewViewModel.hpp"
#include "Core/View/Components/Forms/KeyboardToolbar.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"

namespace drovo {

namespace {

constexpr double chatPreviewLineHeight = 19;

// The text's height as the text view lays it out: its lines and insets.
double chatPreviewContentHeight(const ui::TextView& view) {
    const auto lines = 1 + std::count(view.text().begin(), view.text().end(), '\n');
    return static_cast<double>(lines) * chatPreviewLineHeight + view.textContainerInset.top + view.textContainerInset.bottom;
}

class ChatPreviewTextChanges : public ui::TextViewDelegate {
public:
    void textViewDidChange(ui::TextView& view) override {
        view.setContentSize({view.bounds().size.width, chatPreviewContentHeight(view)});
        if (onChange) onChange(view.text());
    }
    std::function<void(const std::string&)> onChange;
};

} // namespace

ChatImagePreviewController::ChatImagePreviewController(std::shared_ptr<ChatImagePreviewViewModel> model)
    : BaseViewController(ClassName("ChatImagePreviewController")), viewModel(std::move(model)) {}

ChatImagePreviewController::~ChatImagePreviewController() { Logger::log("ChatImagePreviewController deinit"); }

void ChatImagePreviewController::loadView() {
    auto root = std::make_shared<ui::View>();
    std::weak_ptr<ChatImagePreviewController> weak = std::static_pointer_cast<ChatImagePreviewController>(shared_from_this());
    imageView = std::make_shared<ui::ImageView>(viewModel->image());
    imageView->contentMode = ui::ContentMode::scaleAspectFit;
    imageView->accessibilityIdentifier = "ChatImagePreview.image";
    messageInputContainerView = std::make_shared<ui::View>();
    messageInputContainerView->setBackgroundColor(ui::Color::clear());
    messageTextView = std::make_shared<ui::TextView>();
    messageTextView->setBackgroundColor(ui::Color::black());
    messageTextView->layer().borderWidth = 1;
    messageTextView->layer().borderColor = ui::Color::white();
    messageTextView->layer().cornerRadius = 10;
    messageTextView->font = ui::Font::system(16);
    messageTextView->textColor = ui::Color::white();
    messageTextView->accessibilityIdentifier = "ChatImagePreview.caption";
    messageTextView->setContentSize({0, chatPreviewContentHeight(*messageTextView)});
    sendButton = std::make_shared<ui::Button>();
    sendButton->setImage(ui::Image::named("ic-send"));
    sendButton->setBackgroundColor(ui::Color::systemBlue());
    sendButton->setTintColor(ui::Color::white());
    sendButton->layer().cornerRadius = 20;
    sendButton->setClipsToBounds(true);
    sendButton->accessibilityIdentifier = "ChatImagePreview.send";
    cancelButton = std::make_shared<ui::Button>();
    cancelButton->setTitle("X");
    cancelButton->setTintColor(ui::Color::white());
    cancelButton->accessibilityIdentifier = "ChatImagePreview.cancel";
    toolBar = keyboardBar(
        "Done", ui::BarButtonItem::Style::done,
        [weak] {
            if (auto self = weak.lock()) self->doneButtonTapped();
        },
        35);
    setView(root);
}

void ChatImagePreviewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupViews();
    setupConstraints();
    observeKeyboardNotifications();
}

void ChatImagePreviewController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    setupConstraints();
}

void ChatImagePreviewController::setupViews() {
    view()->setBackgroundColor(ui::Color::black());
    messageTextView->inputAccessoryView = toolBar;
    view()->addSubview(imageView);
    view()->addSubview(messageInputContainerView);
    messageInputContainerView->addSubview(messageTextView);
    messageInputContainerView->addSubview(sendButton);
    view()->addSubview(cancelButton);
    std::weak_ptr<ChatImagePreviewController> weak = std::static_pointer_cast<ChatImagePreviewController>(shared_from_this());
    ui::reactive::tap(sendButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->confirmButtonTapped();
        })
        .disposed(disposeBag);
    ui::reactive::tap(cancelButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->cancelButtonTapped();
        })
        .disposed(disposeBag);
}

void ChatImagePreviewController::setupConstraints() {
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    imageView->setFrame(bounds);
    cancelButton->setFrame({20, insets.top + 20, 30, 30});
    layoutCaptionBar();
}

void ChatImagePreviewController::layoutCaptionBar() {
    if (!messageInputContainerView || !view()) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    const double height = messageInputContainerViewHeight;
    const double bottom = bounds.size.height - insets.bottom + messageInputContainerViewBottomConstant;
    messageInputContainerView->setFrame({0, bottom - height, bounds.size.width, height});
    // 5 above and below the text, 10 from the leading edge and before the button; the 40-point button 20 from the end.
    sendButton->setFrame({bounds.size.width - 20 - 40, (height - 40) / 2, 40, 40});
    messageTextView->setFrame({10, 5, bounds.size.width - 20 - 40 - 10 - 10, height - 10});
}

void ChatImagePreviewController::bindInputs() {
    std::weak_ptr<ChatImagePreviewController> weak = std::static_pointer_cast<ChatImagePreviewController>(shared_from_this());
    auto changes = std::make_shared<ChatPreviewTextChanges>();
    auto caption = viewModel->messageTextRelay();
    changes->onChange = [caption](const std::string& text) { caption.accept(text); };
    messageTextView->textDelegate = changes;
    textChanges_ = changes;
    // The relay holds a text from the start: empty until typed.
    caption.accept(messageTextView->text());
    ui::reactive::contentSize(messageTextView)
        .subscribe([weak](const ui::Size& size) {
            auto self = weak.lock();
            if (!self) return;
            self->messageInputContainerViewHeight = std::clamp(size.height, 40.0, 90.0);
            self->layoutCaptionBar();
        })
        .disposed(disposeBag);
}

void ChatImagePreviewController::keyboardWillShow(ui::Rect frame, double duration) {
    (void)duration;
    messageInputContainerViewBottomConstant = 30 - frame.size.height;
    layoutCaptionBar();
}

void ChatImagePreviewController::keyboardWillHide(double duration) {
    (void)duration;
    messageInputContainerViewBottomConstant = 0;
    layoutCaptionBar();
}

void ChatImagePreviewController::doneButtonTapped() { messageTextView->resignFirstResponder(); }

void ChatImagePreviewController::confirmButtonTapped() {
    std::weak_ptr<ChatImagePreviewController> weak = std::static_pointer_cast<ChatImagePreviewController>(shared_from_this());
    // The image and caption go on once the preview is gone.
    dismiss(true, [weak] {
        if (auto self = weak.lock()) self->viewModel->confirm();
    });
}

void ChatImagePreviewController::cancelButtonTapped() {
    messageTextView->endEditing(true);
    viewModel->cancel();
}

} // namespace drovo
