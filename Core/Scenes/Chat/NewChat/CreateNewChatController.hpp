#pragma once
// The new chat: a title, a back button and one full-screen table of the
// people the user may write to; a tap opens the one-to-one conversation.
// Errors show as toasts.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class BarButtonItem;
class TableView;
} // namespace ui

namespace drovo {

class CreateNewChatViewModel;

class CORE_EXPORT CreateNewChatController : public BaseViewController {
public:
    explicit CreateNewChatController(std::shared_ptr<CreateNewChatViewModel> viewModel);
    ~CreateNewChatController() override;

    std::optional<std::string> screenName() const override { return "chat_contacts"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    virtual void setupNavigationTitle();
    virtual void setupTableView();

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::BarButtonItem> backButton;
    std::shared_ptr<CreateNewChatViewModel> viewModel;
};

} // namespace drovo
