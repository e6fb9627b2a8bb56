/*
 * Connects a table of settings rows to its view model in both directions. Rows come from the
 * model's relay and are shown through a data source that is also the table's delegate; a tap goes
 * back into the model, which answers through three streams that push a screen, ask for
 * confirmation or run an action with this controller. loadView has to make the table, and
 * viewDidLoad the row source, before bindOutputs captures them. The subscriptions hold controller,
 * table and rows weakly.
 */
#include "Core/Scenes/Settings/SettingsListController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Settings/SettingsListCell.hpp"
#include "Core/Scenes/Settings/SettingsListCellViewModel.hpp"
#include "Core/Scenes/Settings/SettingsListViewModel.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

class SettingsListController::Rows : public RowsDataSource<SettingsListCell, SettingsListCellViewModel>,
                                     public ui::TableViewDelegate {
public:
    explicit Rows(SettingsListController& owner) : owner_(owner) {}
    // The height comes from the cell's own constraints, so a row with wrapped texts grows; the 60
    // set in loadView is only the estimate used before a row is measured.
    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return ui::TableView::automaticDimension; }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        // Clears the highlight first, so a row that leads nowhere does not stay selected; a path
        // without a row then sends nothing.
        table.deselectRow(path, true);
        if (const auto* picked = row(path)) owner_.viewModel->settingSelected().accept(picked->setting);
    }

private:
    // The list screen owns this source.
    SettingsListController& owner_;
};

SettingsListController::SettingsListController(std::shared_ptr<SettingsListViewModel> model)
    : BaseXIBController(ClassName("SettingsListController")), viewModel(std::move(model)) {}

SettingsListController::~SettingsListController() = default;

void SettingsListController::loadView() {
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "SettingsList.table";
    table->setBackgroundColor(ui::Color::white());
    table->estimatedRowHeight = 60;
    tableView = table;
    setView(table);
}

void SettingsListController::viewDidLoad() {
    auto table = tableView.lock();
    if (table) {
        table->registerClass<SettingsListCell>(SettingsListCell::typeName);
        // Must be set before bindOutputs runs: that method copies rows_ into a weak pointer, and
        // an empty one would make it drop each list of models.
        rows_ = std::make_shared<Rows>(*this);
        table->setDataSource(rows_);
        table->setDelegate(rows_);
    }
    BaseXIBController::viewDidLoad();
}

void SettingsListController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    // No separators under the last row.
    if (auto table = tableView.lock()) table->setTableFooterView(std::make_shared<ui::View>(ui::Rect{}));
}

void SettingsListController::bindOutputs() {
    std::weak_ptr<ui::TableView> weakTable = tableView;
    std::weak_ptr<Rows> weakRows = rows_;
    // A behavior relay replays its current value on subscription, so rows built before this call
    // are shown too.
    viewModel->settingsCellModels()
        .asObservable()
        .subscribe([weakTable, weakRows](const std::vector<SettingsListCellViewModel>& models) {
            auto rows = weakRows.lock();
            auto table = weakTable.lock();
            if (!rows || !table) return;
            rows->show(*table, models);
        })
        .disposed(disposeBag);
}

void SettingsListController::bindInputs() {
    // shared_from_this needs a shared_ptr that already owns the controller, so this method cannot
    // be run from the constructor.
    std::weak_ptr<SettingsListController> weak = std::static_pointer_cast<SettingsListController>(shared_from_this());
    viewModel->navigate()
        .asObservable()
        .subscribe([weak](const std::shared_ptr<ui::ViewController>& screen) {
            auto list = weak.lock();
            auto navigation = list ? list->navigationController() : nullptr;
            if (navigation && screen) navigation->pushViewController(screen, true);
        })
        .disposed(disposeBag);
    viewModel->confirmPopUp()
        .asObservable()
        .subscribe([weak](const SettingsListViewModel::ConfirmRequest& request) {
            auto list = weak.lock();
            if (!list) return;
            auto popup = GenericConfirmPopupController::instantiate();
            if (!popup) return;
            popup->configuration = ConfirmPopupConfiguration{
                std::nullopt, ui::AttributedString(request.first), ConfirmPopupConfiguration::DefaultButton::right,
                ConfirmPopupConfiguration::ButtonTitles{localizedString("general.proceed"), localizedString("cancel")}};
            // Copied out because the request reference lasts only for this call, while the popup
            // finishes later. The action may be empty: the popup is still shown and then runs
            // nothing.
            auto action = request.second;
            popup->completionBlock = [weak, action] {
                auto shown = weak.lock();
                if (shown && action) action(*shown);
            };
            list->present(popup, true);
        })
        .disposed(disposeBag);
    viewModel->performController()
        .asObservable()
        .subscribe([weak](const SettingAction::ControllerAction& action) {
            auto list = weak.lock();
            if (list && action) action(*list);
        })
        .disposed(disposeBag);
}

void SettingsListController::mailComposeControllerDidFinish(ui::MailComposeViewController& controller, ui::MailComposeResult,
                                                            const std::optional<fnd::Error>& error) {
    // Only an error gives a toast; the result value is ignored and the mail screen is dismissed
    // either way.
    if (error) ToastPresenter::shared()->show(errorToastText(*error), ToastStyle::legacyError);
    controller.dismiss(true);
}

} // namespace drovo
