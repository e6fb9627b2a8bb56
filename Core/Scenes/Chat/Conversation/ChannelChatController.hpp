#pragma once
// The conversation screen: the messages by day (oldest at the top), the
// unread-count row, the input bar with its keyboard, read-only and voice
// composer states, the scroll-to-bottom button and the channel's avatar and
// name in the navigation bar. After every reload the list shows its end, or
// the anchored item (the first unread message on opening, the former first
// item after an older page); a deceleration that ends within 100 points of
// the top asks for the older page, within 100 points of the end for the
// newer one. A long press on one's own or a pending message offers its
// deletion.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/Conversation/ChannelChatViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace ui {
class LayoutConstraint;
class BarButtonItem;
class Button;
class AlertController;
template <class Section>
class CollectionViewSectionedReloadDataSource;
} // namespace ui

namespace drovo {

class ChatInputView;

class CORE_EXPORT ChannelChatController : public BaseViewController,
                                          public ui::CollectionViewDelegate,
                                          public ui::CollectionViewDelegateFlowLayout {
public:
    struct ChatInputViewState {
        enum class Kind { writing, idle, audioRec, onlyRead };
        Kind kind = Kind::idle;
        double keyboardHeight = 0;    // writing
        double animationDuration = 0; // writing
    };
    // A long press's menu: its actions in order.
    struct ContextMenuAction {
        std::string title;
        std::optional<std::string> systemImage;
        bool destructive = false;
        std::function<void()> handler;
    };
    using ViewModel = ChannelChatViewModel;
    static constexpr double pagingMargin = 100;

    explicit ChannelChatController(std::shared_ptr<ViewModel> viewModel);
    ~ChannelChatController() override;

    std::optional<std::string> screenName() const override { return "chat_conversation"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillShowObserver(const fnd::Notification& notification) override;

    const ChatInputViewState& chatInputViewState() const { return chatInputViewState_; }
    void setChatInputViewState(ChatInputViewState state);
    virtual void updateInputView(const ChatInputViewState& from, const ChatInputViewState& to);
    virtual void setupNavigationBar(const ChatGroupProperties& properties);
    virtual void sendButtonTapped();
    virtual void microphoneButtonTapped();
    virtual void showMicrophoneAccessAlert();
    virtual void showPhotoOptions();
    virtual void openPhotoLibrary();
    void tappedOnCollectionView();
    void scrollToBottom(bool animated);
    void scrollToLastId();
    // The long-press menu of an item; none where there is none.
    std::optional<std::vector<ContextMenuAction>> contextMenuConfiguration(ui::IndexPath indexPath);
    // The same menu, shown beside the item a person holds down.
    std::optional<ui::Menu> contextMenuConfigurationForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    // The avatar colour of a channel identifier.
    static ui::Color avatarColor(const std::string& channelId);

    void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;
    void didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    std::optional<ui::Size> sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    std::optional<ui::Size> referenceSizeForHeader(ui::CollectionView& collectionView, int section) override;

    const std::vector<ChannelChatSectionType>& sections() const;
    // Shows a new list (the whole list reloads), then its end or the anchored item.
    void reload(const std::vector<ChannelChatSectionType>& sections);

    std::shared_ptr<ui::View> customBackground;
    std::shared_ptr<ui::BarButtonItem> infoButton;
    std::shared_ptr<ui::CollectionView> collectionView;
    std::shared_ptr<ui::Button> floatingButton;
    rx::BehaviorRelay<bool> isAtBottomSubject{false};
    std::shared_ptr<ChatInputView> chatInputView;
    // The voice composer's panel, under the input bar.
    std::shared_ptr<ui::View> audioMessageComposerView;
    // The input bar's bottom on the safe area's bottom; its constant moves the bar (0 at rest).
    std::shared_ptr<ui::LayoutConstraint> chatInputViewBottomConstraint;
    std::optional<std::int64_t> lastId;
    std::shared_ptr<ViewModel> viewModel;

private:
    void setupLayout();
    // Moves the bar by the bottom constraint's constant, animated.
    void setInputBarOffset(double offset);
    // The bar takes the text's content height, kept within 40 to 90; true when that changed it.
    bool fitInputBarToText(double textHeight);
    // The bar's bounds (40 and 90) and its height between them.
    std::vector<std::shared_ptr<ui::LayoutConstraint>> chatInputViewHeightConstraints_;
    std::shared_ptr<ui::LayoutConstraint> chatInputViewHeightConstraint_;
    void applyNavigationBar(const ChatGroupProperties& properties);
    using DataSource = ui::CollectionViewSectionedReloadDataSource<ChannelChatSectionType>;
    std::shared_ptr<DataSource> dataSource_;
    ChatInputViewState chatInputViewState_;
    double lastContentHeight_ = 0;
    std::optional<ChatGroupProperties> shownProperties_;
    std::size_t contentSizeToken_ = 0, contentOffsetToken_ = 0;
    std::shared_ptr<void> pickerDelegate_;
    // The keyboard's observers, between appearing and disappearing.
    std::vector<std::shared_ptr<void>> shownKeyboardObservers_;
};

} // namespace drovo
