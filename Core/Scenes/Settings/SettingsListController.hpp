#pragma once
// One settings list: its rows from the view model, a tapped row handed to the
// model, and what the model asks of the screen: push a screen, confirm a
// warning in the confirm popup (proceed runs the row's action with the list),
// or run an action with the list. It is also the feedback mail's delegate.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/MailComposeViewController.hpp"

namespace ui {
class TableView;
}

namespace drovo {

class SettingsListViewModel;

class CORE_EXPORT SettingsListController : public BaseXIBController, public ui::MailComposeViewControllerDelegate {
public:
    explicit SettingsListController(std::shared_ptr<SettingsListViewModel> viewModel);
    ~SettingsListController() override;

    std::optional<std::string> screenName() const override { return "impostazioni_lista"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    void mailComposeControllerDidFinish(ui::MailComposeViewController& controller, ui::MailComposeResult result,
                                        const std::optional<fnd::Error>& error) override;

    std::weak_ptr<ui::TableView> tableView;
    std::shared_ptr<SettingsListViewModel> viewModel;

private:
    class Rows;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
