#pragma once
// The channel information: the action cards (mute; block and report for a
// one-to-one channel), an explanatory label, the members' search bar of a
// league group and the table of members or shared league groups. The
// loading overlay follows the requests; errors show as toasts.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class SearchBar;
class StackView;
class TableView;
} // namespace ui

namespace drovo {

class BodyLarge;
class ChatChannelDetailInfoCardView;
class ChatChannelDetailInfoViewModel;

class CORE_EXPORT ChatChannelDetailInfoController : public BaseViewController {
public:
    explicit ChatChannelDetailInfoController(std::shared_ptr<ChatChannelDetailInfoViewModel> viewModel);
    ~ChatChannelDetailInfoController() override;

    std::optional<std::string> screenName() const override { return "chat_channel_info"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    void setupLayout();
    void pinSearchField();
    void setupLabel();
    void showBlockAlert();

    std::shared_ptr<ui::StackView> stackView;
    std::shared_ptr<ChatChannelDetailInfoCardView> muteCard, blockCard, reportCard;
    std::shared_ptr<BodyLarge> label;
    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ChatChannelDetailInfoViewModel> viewModel;
};

} // namespace drovo
