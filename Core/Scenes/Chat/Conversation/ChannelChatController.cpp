/*
 * Shows one conversation: the message list, the input bar with its keyboard, recorder and
 * read-only states, and the navigation bar. Sections arrive through bindOutputs and reload, which
 * applies them and scrolls to the message in lastId or to the end. User actions leave through
 * bindInputs and the list's delegate methods, as calls on the view model or values on its relays.
 * The bar moves by its state: setChatInputViewState stores it and updateInputView changes the
 * views. loadView creates the views, viewDidLoad places them and setupLayout ties them together,
 * in that order. Subscriptions refer to the screen weakly.
 */
#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposer.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageComposerViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessageInformation.hpp"
#include "Core/Scenes/Chat/Conversation/ChatConversationCells.hpp"
#include "Core/Scenes/Chat/Conversation/ChatInputView.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImagePickerController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace drovo {

namespace {

// Logs under this screen's own tag; updateInputView uses it for state changes it doesn't act on.
void channelChatControllerLog(const std::string& line) {
    Logger::log(line, "Core/Scenes/Chat/Conversation/ChannelChatController");
}

// The photo library's answers, handed to the screen while it lives.
class ChannelChatPickerDelegate : public ui::ImagePickerControllerDelegate {
public:
    explicit ChannelChatPickerDelegate(std::function<void(ui::ImagePtr)> picked) : picked_(std::move(picked)) {}
    void imagePickerDidFinishPicking(ui::ImagePickerController& picker, const ui::ImagePickerInfo& info) override {
        // Stays null if the key is missing or its value holds another type than an image; get_if
        // then gives a null pointer instead of throwing.
        ui::ImagePtr image;
        if (auto found = info.find(ui::ImagePickerController::originalImageKey); found != info.end())
            if (const auto* value = std::get_if<ui::ImagePtr>(&found->second)) image = *value;
        // Without an image the picker just closes and the screen hears nothing. A picked video
        // ends here as well, with a log line.
        if (!image) {
            if (info.count("UIImagePickerControllerMediaURL")) Logger::log("Decoded a file as video, it is not implemented yet");
            picker.dismiss(true);
            return;
        }
        Logger::log("imagePickerController delegate received an image");
        // The callback is copied because the completion runs when the picker has closed, and this
        // delegate may be gone by then. Capturing `this` would tie the completion to the
        // delegate's life.
        auto picked = picked_;
        // The image is handed over only after the picker has closed, so the screen can open the
        // preview without the picker still in front of it.
        picker.dismiss(true, [picked, image] { picked(image); });
    }

private:
    std::function<void(ui::ImagePtr)> picked_;
};

// Whether the list shows its end, passed on only when it changes: the
// scroll-to-bottom button hides exactly while it does.
void channelChatFollowBottom(ChannelChatController& self, ui::Point offset) {
    const auto& cv = *self.collectionView;
    // The end counts as shown from 10 points before it. With a content height of 1000 and bounds
    // of 600, offset 392 leaves 608, which is at most 610, so the answer is yes; offset 380 leaves
    // 620, so it is no.
    const bool atBottom = cv.contentSize().height - offset.y <= cv.bounds().height() + 10;
    if (atBottom != self.isAtBottomSubject.value()) self.isAtBottomSubject.accept(atBottom);
}

} // namespace

ChannelChatController::ChannelChatController(std::shared_ptr<ViewModel> model)
    : BaseViewController(ClassName("ChannelChatController")), viewModel(std::move(model)) {
    // Made in the constructor so that sections() works before the view is loaded. Both closures
    // capture nothing and get what they need as arguments, so the data source doesn't hold the
    // screen.
    dataSource_ = std::make_shared<DataSource>(
        [](DataSource&, ui::CollectionView& cv, ui::IndexPath path,
           const ChatItem& item) -> std::shared_ptr<ui::CollectionViewCell> {
            // The kind tells which of the item's contents is set, and only that one is
            // dereferenced. A new kind needs a case here, its cell registered in loadView and a
            // height from ChatBaseMessageCell::height.
            switch (item.kind) {
            case ChatItem::Kind::textMessage: {
                auto cell = cv.dequeue<ChatTextMessageCell>(ChatTextMessageCell::typeName, path);
                cell->configure(item.textMessage->baseViewModel);
                cell->setMessageText(item.textMessage->messageText);
                return cell;
            }
            case ChatItem::Kind::imageMessage: {
                auto cell = cv.dequeue<ChatImageMessageCell>(ChatImageMessageCell::typeName, path);
                cell->configure(*item.imageMessage);
                return cell;
            }
            case ChatItem::Kind::audioMessage: {
                auto cell = cv.dequeue<ChatAudioMessageCell>(ChatAudioMessageCell::typeName, path);
                cell->configure(item.audioMessage->baseViewModel);
                cell->playerView->configure(item.audioMessage->audioPlayerViewModel);
                return cell;
            }
            case ChatItem::Kind::numberOfMessagesUnread: {
                auto cell = cv.dequeue<ChatUnreadMessagesCell>(ChatUnreadMessagesCell::typeName, path);
                cell->configure(item.numberOfMessages);
                return cell;
            }
            // Leaves the switch for the plain base cell below, so a cell is returned on this path
            // too.
            case ChatItem::Kind::emptyCell: break;
            }
            auto cell = cv.dequeue<ChatBaseMessageCell>(ChatBaseMessageCell::typeName, path);
            cell->configure(item.emptyCell);
            return cell;
        },
        [](DataSource& ds, ui::CollectionView& cv, const std::string& kind,
           ui::IndexPath path) -> std::shared_ptr<ui::CollectionReusableView> {
            auto header = std::dynamic_pointer_cast<ChannelChatHeaderCollectionReusableView>(
                cv.dequeueReusableSupplementaryView(kind, ChannelChatHeaderCollectionReusableView::typeName, path));
            // The list may ask for a header whose section the data doesn't have. The range check
            // then leaves the header as it was dequeued instead of reading past the sections.
            if (header && path.section >= 0 && path.section < static_cast<int>(ds.sectionModels().size()))
                header->configure(ds.sectionModels()[static_cast<std::size_t>(path.section)].header);
            return header;
        });
}

ChannelChatController::~ChannelChatController() {
    // The list exists only once loadView has run. The two observers are held by tokens and not by
    // disposeBag, so they have to be removed by hand.
    if (collectionView) {
        collectionView->removeContentSizeObserver(contentSizeToken_);
        collectionView->removeContentOffsetObserver(contentOffsetToken_);
    }
}

const std::vector<ChannelChatSectionType>& ChannelChatController::sections() const { return dataSource_->sectionModels(); }

void ChannelChatController::loadView() {
    auto root = std::make_shared<ui::View>();
    // A white backdrop of its own, laid out behind the list and down to the bar's lower edge,
    // because the list is given the default colour and the root a grey one.
    customBackground = std::make_shared<ui::View>();
    customBackground->setBackgroundColor(ui::Color::white());
    customBackground->setClipsToBounds(true);
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    collectionView = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collectionView->setBackgroundColor(ui::Color());
    collectionView->accessibilityIdentifier = "ChannelChat.list";
    collectionView->registerClass<ChatBaseMessageCell>(ChatBaseMessageCell::typeName);
    collectionView->registerClass<ChatTextMessageCell>(ChatTextMessageCell::typeName);
    collectionView->registerClass<ChatImageMessageCell>(ChatImageMessageCell::typeName);
    collectionView->registerClass<ChatAudioMessageCell>(ChatAudioMessageCell::typeName);
    collectionView->registerClass<ChatUnreadMessagesCell>(ChatUnreadMessagesCell::typeName);
    // The toolkit's list layout places its day headers as section headers.
    collectionView->registerSupplementaryClass<ChannelChatHeaderCollectionReusableView>(
        ui::elementKindSectionHeader, ChannelChatHeaderCollectionReusableView::typeName);
    chatInputView = std::make_shared<ChatInputView>();
    floatingButton = std::make_shared<ui::Button>();
    floatingButton->setBackgroundColor(assetColor("primary"));
    // The symbol may be unknown to the system's set; the button then has its background but no
    // arrow.
    if (auto arrow = ui::Image::systemNamed("arrowshape.down.circle.fill"))
        floatingButton->setImage(arrow->withTintColor(ui::Color::white()));
    floatingButton->layer().cornerRadius = 15;
    floatingButton->accessibilityIdentifier = "ChannelChat.scrollToBottom";
    // shared_from_this works only once a shared_ptr owns the screen, so this can't move to the
    // constructor. The weak reference avoids a cycle: the screen owns the buttons and the
    // composer, whose closures would otherwise own the screen.
    std::weak_ptr<ChannelChatController> weak = std::static_pointer_cast<ChannelChatController>(shared_from_this());
    infoButton = std::make_shared<ui::BarButtonItem>(ui::Image::named("dashboard_info_icon"), ui::BarButtonItem::Style::plain,
                                                     [weak](ui::BarButtonItem&) {
                                                         if (auto self = weak.lock())
                                                             self->viewModel->goToChannelInfoRelay().accept(rx::Void{});
                                                     });
    infoButton->accessibilityIdentifier = "ChannelChat.info";
    // A finished recording comes back through this closure with its data and duration, and goes
    // straight to the view model.
    auto composer = ChatAudioMessageComposerViewModel::make([weak](const ChatAudioMessageInformation& information) {
        if (auto self = weak.lock()) self->viewModel->sendAudio(information.data, information.mediaDuration);
    });
    audioMessageComposerView = ChatAudioMessageComposerView::make(composer);
    audioMessageComposerView->setBackgroundColor(ui::Color(240 / 255.0, 240 / 255.0, 240 / 255.0));
    // The recorder is part of the layout from the start but hidden; updateInputView shows it on
    // the change to audioRec.
    audioMessageComposerView->setHidden(true);
    audioMessageComposerView->accessibilityIdentifier = "ChannelChat.composer";
    setView(root);
}

void ChannelChatController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color(240 / 255.0, 240 / 255.0, 240 / 255.0));
    // Later subviews lie over earlier ones: the backdrop is at the bottom, and the scroll button
    // comes last so that it floats above the list.
    view()->addSubview(customBackground);
    view()->addSubview(collectionView);
    view()->addSubview(chatInputView);
    view()->addSubview(audioMessageComposerView);
    view()->addSubview(floatingButton);
    // The views must already be in the tree, since constraints between two views need a common
    // ancestor.
    setupLayout();
    std::weak_ptr<ChannelChatController> weak = std::static_pointer_cast<ChannelChatController>(shared_from_this());
    auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tappedOnCollectionView();
    });
    // Lets a tap both close the keyboard and reach the cell beneath; otherwise the recognizer
    // would swallow the touch and didSelectItem wouldn't run for it.
    tap->cancelsTouchesInView = false;
    collectionView->addGestureRecognizer(tap);
}

void ChannelChatController::setupLayout() {
    auto root = view();
    // The bar rests on the safe area's bottom; the input states move it by this constraint's constant.
    chatInputViewBottomConstraint = layout::equal(chatInputView->bottomAnchor(), root->safeAreaBottomAnchor());
    // The bar's height follows the text's content height within its bounds (see bindInputs).
    chatInputViewHeightConstraints_ = {layout::atLeast(chatInputView->heightAnchor(), ChatInputView::minimumHeight),
                                       layout::atMost(chatInputView->heightAnchor(), ChatInputView::maximumHeight)};
    // The exact height, in addition to the two bounds above. It is kept as a member because
    // fitInputBarToText changes its constant later.
    chatInputViewHeightConstraint_ = layout::heightOf(*chatInputView, ChatInputView::minimumHeight);
    // Runs before activation, so the first layout already uses the height of whatever text the bar
    // holds.
    fitInputBarToText(chatInputView->messageTextView->contentSize().height);
    // The list, the backdrop, the scroll button and the recorder all hang on the input bar. Moving
    // or growing the bar therefore moves or resizes them without further constraints.
    layout::activate({
        chatInputViewBottomConstraint,
        chatInputViewHeightConstraints_[0],
        chatInputViewHeightConstraints_[1],
        chatInputViewHeightConstraint_,
        layout::edgesTo(*chatInputView, *root, {}, layout::edges::sides),
        layout::edgesTo(*customBackground, *root, {}, layout::edges::top | layout::edges::sides),
        layout::edgesTo(*customBackground, *chatInputView, {}, layout::edges::bottom),
        layout::edgesTo(*collectionView, *root, {}, layout::edges::top | layout::edges::sides),
        layout::above(*collectionView, *chatInputView),
        layout::below(*audioMessageComposerView, *chatInputView, 5),
        layout::edgesTo(*audioMessageComposerView, *root, {}, layout::edges::sides),
        layout::heightOf(*audioMessageComposerView, 216),
        layout::sizeOf(*floatingButton, 30, 30),
        layout::edgesTo(*floatingButton, *root, {0, 0, 0, 16}, layout::edges::trailing),
        layout::above(*floatingButton, *chatInputView, 16),
    });
}

// Returns true only if the height really changed, so the caller knows whether a layout is due.
// With bounds of 40 and 90, a text height of 25 gives 40 and 120 gives 90; a following 130 gives
// 90 again and returns false. Before setupLayout has made the constraint it returns false as well.
bool ChannelChatController::fitInputBarToText(double textHeight) {
    const double height = std::clamp(textHeight, ChatInputView::minimumHeight, ChatInputView::maximumHeight);
    if (!chatInputViewHeightConstraint_ || chatInputViewHeightConstraint_->constant() == height) return false;
    chatInputViewHeightConstraint_->setConstant(height);
    return true;
}

// The offset is measured from the bottom of the safe area: 0 rests the bar there and a negative
// value raises it.
void ChannelChatController::setInputBarOffset(double offset) {
    chatInputViewBottomConstraint->setConstant(offset);
    // Changing a constant only marks the layout as outdated. Doing the layout inside the animation
    // block is what makes the bar glide instead of jump.
    ui::View::animate(0.3, [this] { view()->layoutIfNeeded(); });
}

void ChannelChatController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The stack has given the screen its size by now.
    view()->layoutIfNeeded();
    // The keyboard moves the bar only while the conversation is shown: a screen over it types on its own.
    if (shownKeyboardObservers_.empty()) {
        // The screen can appear many times, so observers are added only if none are held;
        // otherwise one keyboard notification would be handled several times.
        std::weak_ptr<ChannelChatController> weak = std::static_pointer_cast<ChannelChatController>(shared_from_this());
        auto& center = fnd::NotificationCenter::defaultCenter();
        shownKeyboardObservers_.push_back(
            center.addObserver(ui::Notifications::keyboardWillShow, nullptr, [weak](const fnd::Notification& n) {
                if (auto self = weak.lock()) self->keyboardWillShowObserver(n);
            }));
        shownKeyboardObservers_.push_back(
            center.addObserver(ui::Notifications::keyboardWillHide, nullptr, [weak](const fnd::Notification& n) {
                if (auto self = weak.lock()) self->keyboardWillHideObserver(n);
            }));
    }
    // A verified channel can't be written to, so its bar turns read-only. This waits until here
    // because the state change works on views that loadView and setupLayout must have prepared.
    if (viewModel->channelType() == ChatChannelType::verified) setChatInputViewState({ChatInputViewState::Kind::onlyRead, 0, 0});
}

void ChannelChatController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Pairs with viewWillAppear, which adds the observers again because it finds the list empty.
    shownKeyboardObservers_.clear();
}

void ChannelChatController::keyboardWillShowObserver(const fnd::Notification& notification) {
    // Without an end frame or a duration the notification says nothing to act on.
    const auto& info = notification.userInfo;
    for (const char* key :
         {ui::Notifications::keyboardFrameEndX, ui::Notifications::keyboardFrameEndY, ui::Notifications::keyboardFrameEndWidth,
          ui::Notifications::keyboardFrameEndHeight, ui::Notifications::keyboardAnimationDuration}) {
        // One missing or non-numeric value is enough to drop the whole notification, so the bar
        // isn't moved by half a frame.
        auto found = info.find(key);
        if (found == info.end() || !found->second.isNumber()) return;
    }
    BaseViewController::keyboardWillShowObserver(notification);
}

void ChannelChatController::bindOutputs() {
    std::weak_ptr<ChannelChatController> weak = std::static_pointer_cast<ChannelChatController>(shared_from_this());
    // Subscribed before the sections, so that an id delivered at once is already in lastId when
    // the first reload chooses where to scroll.
    viewModel->unreadMessageId()
        .drive([weak](const std::int64_t& id) {
            // An id of -1 means there is no such message; it is skipped, so a position remembered
            // earlier stays.
            if (auto self = weak.lock(); self && id != -1) self->lastId = id;
        })
        .disposed(disposeBag);
    // Delegate and data source are set before the sections are subscribed, because the first
    // sections may arrive during the subscription and reload then asks for cells and sizes.
    collectionView->setDelegate(std::static_pointer_cast<ChannelChatController>(shared_from_this()));
    collectionView->setDataSource(dataSource_);
    viewModel->dataSource()
        .drive([weak](const std::vector<ChannelChatSectionType>& sections) {
            if (auto self = weak.lock()) self->reload(sections);
        })
        .disposed(disposeBag);
    contentSizeToken_ = collectionView->observeContentSize([weak](ui::Size size) {
        auto self = weak.lock();
        if (!self) return;
        // Only growth leads to a scroll. Heights of 500, 900, 700 and 800 try to scroll at 900 and
        // again at 800; the 700 is just recorded. Once scrollToLastId has used up its id, these
        // calls do nothing.
        const bool grew = size.height > self->lastContentHeight_;
        self->lastContentHeight_ = size.height;
        if (grew) self->scrollToLastId();
    });
    auto properties = [weak](const ChatGroupProperties& p) {
        if (auto self = weak.lock()) self->setupNavigationBar(p);
    };
    // Updates may come from another queue, so they move to the main one before they touch the
    // navigation bar. Equal values in a row are dropped, which avoids rebuilding the bar and its
    // avatar for nothing.
    viewModel->groupPropertiesUpdates()
        .observeOn(rx::MainScheduler::instance())
        .distinctUntilChanged()
        .subscribe(properties)
        .disposed(disposeBag);
    // The current properties feed the same closure as the later updates. The default-constructed
    // value stands in if the stream fails, since a driver can't pass an error on.
    viewModel->channelProperties().asObservable().asDriver(ChatGroupProperties{}).drive(properties).disposed(disposeBag);
    // The indicator is shared by the application, so this closure needs no reference to the
    // screen.
    viewModel->isLoading()
        .drive([](const bool& loading) {
            if (loading) ActivityIndicatorView::shared()->show();
            else ActivityIndicatorView::shared()->hide();
        })
        .disposed(disposeBag);
    viewModel->error()
        .subscribe([screen = weak_from_this()](const fnd::Error& error) { showChatErrorToast(error, screen); })
        .disposed(disposeBag);
    // Unless something new was typed meanwhile.
    std::weak_ptr<ChannelChatController> weakSelf = std::static_pointer_cast<ChannelChatController>(shared_from_this());
    viewModel->refusedText()
        .subscribe([weakSelf](const std::string& text) {
            // sendButtonTapped empties the field before the outcome is known; a text that was
            // refused comes back here so the user needn't type it again.
            auto self = weakSelf.lock();
            if (self && self->chatInputView && self->chatInputView->messageTextView->text().empty())
                self->chatInputView->messageTextView->setMessageText(text);
        })
        .disposed(disposeBag);
}

void ChannelChatController::bindInputs() {
    std::weak_ptr<ChannelChatController> weak = std::static_pointer_cast<ChannelChatController>(shared_from_this());
    chatInputView->messageTextView->textRelay.asObservable()
        .subscribe([weak](const std::string& text) {
            auto self = weak.lock();
            if (!self) return;
            // The microphone and the send button swap places: an empty text shows the microphone,
            // any character shows send.
            self->chatInputView->microphoneButton->setHidden(!text.empty());
            self->chatInputView->sendButton->setHidden(text.empty());
        })
        .disposed(disposeBag);
    // The bar grows with the text from 40 to 90 points, then the text scrolls inside it.
    ui::reactive::contentSize(chatInputView->messageTextView)
        .subscribe([weak](const ui::Size& size) {
            auto self = weak.lock();
            if (!self) return;
            // Laying the bar out measures its text again: only a new height lays it out.
            if (self->fitInputBarToText(size.height)) self->view()->layoutIfNeeded();
            // Runs on each change of the text's size, even when the bar's height stays put, so the
            // newest message remains in view while typing.
            self->scrollToBottom(true);
        })
        .disposed(disposeBag);
    ui::reactive::tap(chatInputView->sendButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->sendButtonTapped();
        })
        .disposed(disposeBag);
    ui::reactive::tap(chatInputView->microphoneButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->microphoneButtonTapped();
        })
        .disposed(disposeBag);
    ui::reactive::tap(chatInputView->addButton)
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            // Goes idle first, so a keyboard or recorder in use is closed before the sheet comes
            // up.
            self->setChatInputViewState({ChatInputViewState::Kind::idle, 0, 0});
            self->showPhotoOptions();
        })
        .disposed(disposeBag);
    ui::reactive::tap(floatingButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->scrollToBottom(true);
        })
        .disposed(disposeBag);
    // Each movement of the list goes through channelChatFollowBottom into isAtBottomSubject, and
    // the subscription below shows or hides the scroll button from there. The token is kept for
    // the destructor.
    contentOffsetToken_ = collectionView->observeContentOffset([weak](ui::Point offset) {
        if (auto self = weak.lock()) channelChatFollowBottom(*self, offset);
    });
    isAtBottomSubject.asObservable()
        .subscribe([weak](const bool& atBottom) {
            if (auto self = weak.lock()) self->floatingButton->setHidden(atBottom);
        })
        .disposed(disposeBag);
}

void ChannelChatController::reload(const std::vector<ChannelChatSectionType>& sections) {
    dataSource_->apply(*collectionView, sections);
    // Scrolling needs the new cells' positions, so the layout is done before either scroll below.
    collectionView->layoutIfNeeded();
    // Verified channels open at the newest message, as do others with no message to return to.
    // Elsewhere lastId leads, holding the unread message or the one that was on top before older
    // ones were loaded.
    if (viewModel->channelType() == ChatChannelType::verified || !lastId || *lastId == -1) scrollToBottom(false);
    else scrollToLastId();
    // A list that fits (or is empty) never moves: it stands at its end all the same.
    channelChatFollowBottom(*this, collectionView->contentOffset());
}

void ChannelChatController::setChatInputViewState(ChatInputViewState state) {
    // The old state is saved first because updateInputView decides by the pair: the same target
    // can need different steps depending on where it comes from.
    const auto previous = chatInputViewState_;
    chatInputViewState_ = state;
    updateInputView(previous, state);
}

void ChannelChatController::updateInputView(const ChatInputViewState& from, const ChatInputViewState& to) {
    using Kind = ChatInputViewState::Kind;
    // Checks for the recorder because a state can be set before loadView has made it.
    auto hideComposer = [this] {
        if (audioMessageComposerView) audioMessageComposerView->setHidden(true);
    };
    // Leaving read-only, or going from idle to idle, changes no view. The second case is common: a
    // tap on the list with no keyboard open ends here.
    if (from.kind == Kind::onlyRead || (from.kind == Kind::idle && to.kind == Kind::idle)) {
        channelChatControllerLog("**** ChatInputView transaction not managed");
        return;
    }
    switch (to.kind) {
    case Kind::writing:
        hideComposer();
        // A keyboard 300 points high gives 20 - 300 = -280, so the bar's lower edge ends 280
        // points above the bottom of the safe area.
        setInputBarOffset(20 - to.keyboardHeight);
        scrollToBottom(true);
        return;
    case Kind::idle:
        // Only writing has a keyboard to close. The recorder is hidden in any case, since idle can
        // also follow recording.
        if (from.kind == Kind::writing) chatInputView->messageTextView->resignFirstResponder();
        hideComposer();
        setInputBarOffset(0);
        return;
    case Kind::audioRec:
        if (from.kind == Kind::audioRec) {
            hideComposer();
            setInputBarOffset(0);
            return;
        }
        // Keyboard and recorder use the same space under the bar, so editing ends before the
        // recorder is shown.
        view()->endEditing(true);
        audioMessageComposerView->setHidden(false);
        // Matches the recorder's height of 216 in setupLayout; change both together. The recorder
        // starts 5 points under the bar, so it spans from 211 points above the safe area's bottom
        // to 5 points below it.
        setInputBarOffset(-216);
        return;
    case Kind::onlyRead:
        // The label takes the place of the text field and the buttons. No branch of this switch
        // brings them back.
        chatInputView->onlyReadLabelMessage->setHidden(false);
        chatInputView->messageTextView->setHidden(true);
        chatInputView->addButton->setHidden(true);
        chatInputView->buttonStackView->setHidden(true);
        chatInputView->setNeedsLayout();
        return;
    }
}

void ChannelChatController::keyboardWillShow(ui::Rect frame, double duration) {
    // Only the frame's height is used; updateInputView turns it into the bar's offset.
    setChatInputViewState({ChatInputViewState::Kind::writing, frame.height(), duration});
}

void ChannelChatController::tappedOnCollectionView() {
    setChatInputViewState({ChatInputViewState::Kind::idle, 0, 0});
    // The idle state closes the keyboard only when it follows writing; this ends editing whatever
    // the state was.
    view()->endEditing(true);
}

void ChannelChatController::sendButtonTapped() {
    // Read before the next line clears the field. The text is sent as typed, without trimming or a
    // check for emptiness here.
    const auto text = chatInputView->messageTextView->text();
    chatInputView->messageTextView->setMessageText(std::string());
    viewModel->sendMessage(text);
}

void ChannelChatController::microphoneButtonTapped() {
    auto& session = services::ChatAudioSession::shared();
    std::weak_ptr<ChannelChatController> weak = std::static_pointer_cast<ChannelChatController>(shared_from_this());
    // Shared by the two paths that lead to recording. It looks the screen up again because the
    // permission's answer can come after the screen has closed, and then nothing happens.
    auto granted = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->setChatInputViewState({ChatInputViewState::Kind::audioRec, 0, 0});
        self->scrollToBottom(true);
    };
    switch (session.recordPermission()) {
    case services::ChatRecordPermission::granted: granted(); return;
    case services::ChatRecordPermission::undetermined:
        session.requestRecordPermission([weak, granted](bool allowed) {
            // The answer may arrive on any queue, while the code it leads to changes views, so it
            // continues on the main queue.
            dispatch::Queue::main()->async([weak, granted, allowed] {
                if (allowed) granted();
                else if (auto self = weak.lock()) self->showMicrophoneAccessAlert();
            });
        });
        return;
    case services::ChatRecordPermission::denied: showMicrophoneAccessAlert(); return;
    }
}

void ChannelChatController::showMicrophoneAccessAlert() {
    auto alert = std::make_shared<ui::AlertController>(localizedString("chat_channel_chat.microphone_access_alert.title"),
                                                       localizedString("chat_channel_chat.microphone_access_alert.subtitle"),
                                                       ui::AlertController::Style::alert);
    // Has no handler: choosing it just closes the alert.
    alert->addAction(localizedString("chat_channel_chat.microphone_access_alert.first_action.title"),
                     ui::AlertAction::Style::defaultStyle);
    alert->addAction(localizedString("chat_channel_chat.microphone_access_alert.second_action.title"),
                     ui::AlertAction::Style::defaultStyle, [](ui::AlertAction&) {
                         // fromString gives an optional, so the settings are opened only if the
                         // address could be parsed.
                         if (auto settings = fnd::URL::fromString("app-settings:")) ui::Application::shared().open(*settings);
                     });
    present(alert, true);
}

void ChannelChatController::showPhotoOptions() {
    std::weak_ptr<ChannelChatController> weak = std::static_pointer_cast<ChannelChatController>(shared_from_this());
    // On a tablet UIKit shows an action sheet as a popover that needs an anchor; an alert needs
    // none, so it is used there.
    const bool pad = view()->traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad;
    auto sheet = std::make_shared<ui::AlertController>(
        std::nullopt, std::nullopt, pad ? ui::AlertController::Style::alert : ui::AlertController::Style::actionSheet);
    // The preview's confirmation sends the image once whatever the screen still presents has closed.
    auto confirm = [weak](const ui::ImagePtr& image, const std::optional<std::string>& caption) {
        auto self = weak.lock();
        if (!self) return;
        auto send = [weak, image, caption] {
            if (auto screen = weak.lock()) screen->viewModel->sendImage(image, caption);
        };
        // If nothing is presented there is no dismissal whose completion could send, so the image
        // is sent directly.
        if (self->presentedViewController()) self->dismiss(true, send);
        else send();
    };
    // The camera's way to a message: the camera calls this with its photo, the preview opens with
    // it and with confirm, and confirm sends it. The library's picker ends in the same preview but
    // builds its own closures.
    auto toPreview = [weak, confirm](const ui::ImagePtr& image) {
        if (auto self = weak.lock()) self->viewModel->goToPreviewRelay().accept({image, confirm});
    };
    sheet->addAction(localizedString("chat_channel_chat.photo_option_alert.camera_action.title"),
                     ui::AlertAction::Style::defaultStyle, [weak, toPreview](ui::AlertAction&) {
                         if (auto self = weak.lock()) self->viewModel->goToCameraRelay().accept(toPreview);
                     });
    sheet->addAction(localizedString("chat_channel_chat.photo_option_alert.photo_library_action.title"),
                     ui::AlertAction::Style::defaultStyle, [weak](ui::AlertAction&) {
                         if (auto self = weak.lock()) self->openPhotoLibrary();
                     });
    sheet->addAction(localizedString("chat_channel_chat.photo_option_alert.cancel_action.title"), ui::AlertAction::Style::cancel);
    present(sheet, true);
}

void ChannelChatController::openPhotoLibrary() {
    std::weak_ptr<ChannelChatController> weak = std::static_pointer_cast<ChannelChatController>(shared_from_this());
    auto picker = std::make_shared<ui::ImagePickerController>();
    picker->sourceType = ui::ImagePickerController::SourceType::photoLibrary;
    auto delegate = std::make_shared<ChannelChatPickerDelegate>([weak](ui::ImagePtr image) {
        // Runs after the picker has closed. If the screen has gone meanwhile, the picked image is
        // dropped.
        auto self = weak.lock();
        if (!self) return;
        self->viewModel->goToPreviewRelay().accept(
            {image, [weak](const ui::ImagePtr& confirmed, const std::optional<std::string>& caption) {
                 auto screen = weak.lock();
                 if (!screen) return;
                 auto send = [weak, confirmed, caption] {
                     if (auto s = weak.lock()) s->viewModel->sendImage(confirmed, caption);
                 };
                 if (screen->presentedViewController()) screen->dismiss(true, send);
                 else send();
             }});
    });
    // The picker holds its delegate weakly: the picker's own lifetime keeps it.
    picker->delegate = delegate;
    // The local pointer ends with this method, so the member is what keeps the delegate alive
    // until the user has picked. Opening the library again replaces it.
    pickerDelegate_ = delegate;
    picker->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    present(picker, true);
}

void ChannelChatController::scrollToBottom(bool animated) {
    const int count = collectionView->numberOfSections();
    // Guards the index below: with no sections, count - 1 would be -1. The same holds for an empty
    // last section, where nothing scrolls.
    if (count == 0) return;
    const int items = collectionView->numberOfItems(count - 1);
    if (items == 0) return;
    collectionView->layoutIfNeeded();
    // The target is the last item of the last section: with three sections and five items in the
    // last, section 2 and item 4.
    collectionView->scrollToItem({count - 1, items - 1}, animated);
}

// Searches the sections for the remembered message and scrolls to it once. If the message isn't
// loaded yet, lastId stays set, so a later reload or growth of the content tries again.
void ChannelChatController::scrollToLastId() {
    if (!lastId) return;
    const auto& all = dataSource_->sectionModels();
    for (std::size_t s = 0; s < all.size(); ++s)
        for (std::size_t i = 0; i < all[s].items.size(); ++i)
            if (all[s].items[i].identity() == *lastId) {
                std::weak_ptr<ChannelChatController> weak = std::static_pointer_cast<ChannelChatController>(shared_from_this());
                const ui::IndexPath path{static_cast<int>(s), static_cast<int>(i)};
                // After the current layout pass.
                dispatch::Queue::main()->async([weak, path] {
                    auto self = weak.lock();
                    if (!self) return;
                    self->collectionView->layoutIfNeeded();
                    self->collectionView->scrollToItem(path, false);
                });
                // Cleared now and not in the queued block: the content may grow before that block
                // runs, and its observer would then queue a second scroll.
                lastId.reset();
                return;
            }
}

void ChannelChatController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
    const auto offset = scrollView.contentOffset().y;
    // Near the top, older messages are wanted. They are inserted above the current ones, which
    // would push the text being read away, so the first item is remembered if it is visible and
    // reload returns to it.
    if (offset <= pagingMargin) {
        const auto& all = dataSource_->sectionModels();
        if (!all.empty() && !all.front().items.empty()) {
            const auto visible = collectionView->indexPathsForVisibleItems();
            if (std::find(visible.begin(), visible.end(), ui::IndexPath{0, 0}) != visible.end())
                lastId = all.front().items.front().identity();
        }
        viewModel->loadPreviousMessages();
    }
    // With a content height of 2000 and bounds of 600 the last offset is 1400, and loading starts
    // pagingMargin before it. This isn't an else of the case above: a short list can be near both
    // ends and then loads in both directions.
    if (offset + pagingMargin >= scrollView.contentSize().height - scrollView.bounds().height()) viewModel->loadNextMessages();
}

void ChannelChatController::didSelectItem(ui::CollectionView&, ui::IndexPath indexPath) {
    if (!dataSource_->contains(indexPath)) return;
    // The item is passed on whatever its kind; what a selection means is left to the view model.
    viewModel->selectedItemImage().accept((*dataSource_)[indexPath]);
}

std::optional<ui::Size> ChannelChatController::sizeForItem(ui::CollectionView& cv, ui::IndexPath indexPath) {
    const double width = cv.bounds().width();
    // Covers a path the data doesn't contain: any height will do there, while reading the item
    // would go out of range.
    if (!dataSource_->contains(indexPath)) return ui::Size{width, 100};
    // Each item takes the full width, so there is one per row. The height is worked out for that
    // same width, and the cell's layout has to agree with it.
    return ui::Size{width, ChatBaseMessageCell::height((*dataSource_)[indexPath], width)};
}

std::optional<ui::Size> ChannelChatController::referenceSizeForHeader(ui::CollectionView& cv, int) {
    return ui::Size{cv.bounds().width(), 44};
}

std::optional<std::vector<ChannelChatController::ContextMenuAction>> ChannelChatController::contextMenuConfiguration(
    ui::IndexPath indexPath) {
    if (!dataSource_->contains(indexPath)) return std::nullopt;
    const auto& item = (*dataSource_)[indexPath];
    if (item.kind == ChatItem::Kind::emptyCell || item.kind == ChatItem::Kind::numberOfMessagesUnread) return std::nullopt;
    const auto* base = item.base();
    // Deleting is offered for the user's own messages and for those still pending. An item without
    // base fields has no id to delete by, so it gets no menu.
    if (!base || !(base->isFromUser || base->messageStatus == ChatMessageStatus::pending)) return std::nullopt;
    std::weak_ptr<ChannelChatController> weak = std::static_pointer_cast<ChannelChatController>(shared_from_this());
    // Copied because the handler runs later, when a reload may already have replaced the item that
    // base points into.
    const auto id = base->id;
    return std::vector<ContextMenuAction>{
        {localizedString("chat_channel_chat.delete_message_option_alert.delete_action.title"), std::string("trash.fill"), true,
         [weak, id] {
             if (auto self = weak.lock()) self->viewModel->deleteMessage(id);
         }},
        {localizedString("chat_channel_chat.delete_message_option_alert.cancel_action.title"), std::nullopt, false, [] {}}};
}

std::optional<ui::Menu> ChannelChatController::contextMenuConfigurationForItem(ui::CollectionView&, ui::IndexPath indexPath) {
    auto actions = contextMenuConfiguration(indexPath);
    if (!actions) return std::nullopt;
    ui::Menu menu;
    // Taken by non-const reference so the handlers can be moved out of the local vector. A missing
    // symbol becomes an empty name, as for the cancel action.
    for (auto& action : *actions)
        menu.children.push_back(
            {action.title, nullptr, action.systemImage.value_or(""), action.destructive, std::move(action.handler)});
    return menu;
}

ui::Color ChannelChatController::avatarColor(const std::string& channelId) {
    static const char* const palette[] = {"3498DB", "27AE60", "C0392B", "E74C3C", "9B59B6", "8E44AD", "2980B9",
                                          "1ABC9C", "16A085", "2ECC71", "F1C40F", "F39C12", "E67E22", "D35400",
                                          "ECF0F1", "BDC3C7", "A6ACAF", "839192", "7F8C8D", "2E4053", "273746"};
    // Maps the id to one of the 21 colours: a hash of 45 gives 45 % 21 = 3, which is "E74C3C". A
    // channel keeps its colour while the program runs, but std::hash doesn't promise the same
    // value in another run. Adding or reordering colours reassigns them.
    const auto index = std::hash<std::string>{}(channelId) % (sizeof palette / sizeof palette[0]);
    return colorFromHex(palette[index]);
}

void ChannelChatController::setupNavigationBar(const ChatGroupProperties& properties) {
    const bool verified = viewModel->channelType() == ChatChannelType::verified;
    std::optional<std::vector<ui::BarButtonItemPtr>> right;
    // Verified channels get no info button; right stays empty for them.
    if (!verified) right = std::vector<ui::BarButtonItemPtr>{infoButton};
    setNavigationTitle(*this, properties.title, "", std::nullopt, right, false);
    // The avatar goes between the back arrow and the title.
    std::shared_ptr<ui::View> avatar;
    // With neither a picture nor a title there is nothing to draw, so avatar stays null and the
    // left items are left alone.
    if (!properties.profileImageURL.empty() || !properties.title.empty()) {
        avatar = std::make_shared<ui::View>(ui::Rect{0, 0, 25, 25});
        avatar->setBackgroundColor(verified ? ui::Color() : avatarColor(properties.channelId));
        // Half of the 25-point side, which makes the square a circle; clipping then cuts the
        // picture to it.
        avatar->layer().cornerRadius = 12.5;
        avatar->layer().borderWidth = 0.5;
        avatar->layer().borderColor = ui::Color::black();
        avatar->setClipsToBounds(true);
        avatar->accessibilityIdentifier = "ChannelChat.avatar";
        // A picture wins over the initial. The else branch can rely on a title, since the outer
        // condition requires one of the two.
        if (!properties.profileImageURL.empty()) {
            auto image = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, 25, 25});
            image->fetchImage(properties.profileImageURL, pictoran::ImageDownloader::shared());
            avatar->addSubview(image);
        } else {
            auto initial = std::make_shared<ui::Label>(ui::Rect{0, 0, 25, 25});
            // The first character as a person reads it, an accented letter or an emoji whole.
            initial->setText(fnd::uppercased(fnd::firstCharacter(properties.title)));
            initial->accessibilityIdentifier = "ChannelChat.avatarInitial";
            initial->textColor = ui::Color::white();
            initial->textAlignment = ui::TextAlignment::center;
            initial->font = latoFont(LatoFace::bold, 15);
            avatar->addSubview(initial);
        }
    }
    if (avatar) {
        auto& items = navigationItem().leftBarButtonItems;
        // Inserts before the last item: a back arrow and a title become arrow, avatar, title. With
        // an empty list the offset is 0, since stepping back from the end would leave the range,
        // and the avatar becomes the only item.
        items.insert(items.end() - (items.empty() ? 0 : 1), std::make_shared<ui::BarButtonItem>(avatar));
    }
}

} // namespace drovo
