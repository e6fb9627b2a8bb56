/*
 * Turns settings into cell models once, in the constructor, then routes each selected setting to
 * the stream or callback its action kind calls for. The relays sit in a shared State together with
 * the bag that holds the routing subscription, so dropping State ends the routing. The publish
 * relays replay nothing: a request sent before the list subscribes is lost, while the cell models
 * wait in a behavior relay.
 */
#include "Core/Scenes/Settings/SettingsListViewModel.hpp"

#include "Core/Scenes/Settings/SettingCreator.hpp"
#include "Core/Scenes/Settings/SettingsListCellViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

SettingsListViewModelInput::~SettingsListViewModelInput() = default;
SettingsListViewModelOutput::~SettingsListViewModelOutput() = default;

struct SettingsListViewModel::State {
    rx::PublishRelay<SettingModel> settingSelected;
    rx::PublishRelay<std::shared_ptr<ui::ViewController>> navigate;
    rx::PublishRelay<ConfirmRequest> confirmPopUp;
    rx::PublishRelay<SettingAction::ControllerAction> performController;
    rx::BehaviorRelay<std::vector<SettingsListCellViewModel>> cellModels{std::vector<SettingsListCellViewModel>()};
    // Declared last so that it is destroyed first, which ends the subscription before the relays
    // go.
    rx::DisposeBag bag;
};

SettingsListViewModel::SettingsListViewModel(bool isApplicationList)
    : SettingsListViewModel(SettingCreator::settings(isApplicationList)) {}

SettingsListViewModel::SettingsListViewModel(std::vector<SettingModel> rows) : state_(std::make_shared<State>()) {
    std::vector<SettingsListCellViewModel> cells;
    cells.reserve(rows.size());
    for (auto& row : rows) {
        // A row without a switch, or with a switch but no check function, counts as off; check is
        // called just once here, so later changes do not reach this value.
        const bool on = row.type.kind == SettingType::Kind::hasSwitch && row.type.check && row.type.check();
        // Braced initializers run left to right, so title and subtitle are copied before the row
        // is moved from. Putting the move first would leave them reading a moved-from row.
        cells.push_back({row.title, row.subtitle, on, std::move(row)});
    }
    state_->cellModels.accept(std::move(cells));
    // Held by the list controller; the model only acts while it exists.
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    // The subscription is stored in State's own bag, so capturing State strongly would form a
    // cycle that never frees it.
    state_->settingSelected.asObservable()
        .subscribe([weak, self](const SettingModel& setting) {
            auto state = weak.lock();
            if (!state) return;
            const auto& action = setting.settingAction;
            switch (action.kind) {
            case SettingAction::Kind::perform:
                if (action.perform) action.perform(*self);
                break;
            case SettingAction::Kind::performWithWarning:
                // Sent even when controllerAction is empty, unlike performController below, so the
                // warning is still shown.
                state->confirmPopUp.accept({action.warning, action.controllerAction});
                break;
            case SettingAction::Kind::navigate:
                if (action.navigate)
                    if (auto screen = action.navigate()) state->navigate.accept(screen);
                break;
            case SettingAction::Kind::performController:
                if (action.controllerAction) state->performController.accept(action.controllerAction);
                break;
            case SettingAction::Kind::performSwitch:
            case SettingAction::Kind::none: break;
            }
        })
        .disposed(state_->bag);
}

SettingsListViewModel::~SettingsListViewModel() = default;

// Relays are handed out by value; the list accepts into and subscribes to these copies, which
// works because copies share one stream.
rx::PublishRelay<SettingModel> SettingsListViewModel::settingSelected() const { return state_->settingSelected; }
rx::PublishRelay<std::shared_ptr<ui::ViewController>> SettingsListViewModel::navigate() const { return state_->navigate; }
rx::PublishRelay<SettingsListViewModel::ConfirmRequest> SettingsListViewModel::confirmPopUp() const {
    return state_->confirmPopUp;
}
rx::PublishRelay<SettingAction::ControllerAction> SettingsListViewModel::performController() const {
    return state_->performController;
}
rx::BehaviorRelay<std::vector<SettingsListCellViewModel>> SettingsListViewModel::settingsCellModels() const {
    return state_->cellModels;
}

} // namespace drovo
