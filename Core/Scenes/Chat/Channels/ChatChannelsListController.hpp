#pragma once
// The chat's home screen: the user's channels, a search bar in the
// navigation bar, the settings button (chat profile), the search button
// (focuses the search field) and the round floating button (new chat).
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class BarButtonItem;
class Button;
class Label;
class SearchController;
class TableView;
} // namespace ui

namespace drovo {

class ChatChannelsListViewModel;

class CORE_EXPORT ChatChannelsListController : public BaseViewController {
public:
    explicit ChatChannelsListController(std::shared_ptr<ChatChannelsListViewModel> viewModel);
    ~ChatChannelsListController() override;

    std::optional<std::string> screenName() const override { return "chat_channels_list"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::BarButtonItem> settingsButton, searchButton;
    std::shared_ptr<ui::SearchController> searchController;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::Button> floatingButton;
    std::shared_ptr<ui::Label> noDataLabel;
    std::shared_ptr<ChatChannelsListViewModel> viewModel;
};

} // namespace drovo
