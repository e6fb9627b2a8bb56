#pragma once
// The model of one settings list (the account's or the application's): the
// rows built once, at creation, as cell models (switch positions read then),
// and the dispatch of a tapped row by its action: act at once, ask the list
// to confirm a warning first, push a screen, or act with the list. Switch
// rows act only through their switch.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Settings/SettingModel.hpp"
#include "Core/Scenes/Settings/SettingsListCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class CORE_EXPORT SettingsListViewModelInput {
public:
    using ConfirmRequest = std::pair<std::string, SettingAction::ControllerAction>;
    virtual ~SettingsListViewModelInput();
    virtual rx::PublishRelay<SettingModel> settingSelected() const = 0;
    virtual rx::PublishRelay<std::shared_ptr<ui::ViewController>> navigate() const = 0;
    virtual rx::PublishRelay<ConfirmRequest> confirmPopUp() const = 0;
    virtual rx::PublishRelay<SettingAction::ControllerAction> performController() const = 0;
};

class CORE_EXPORT SettingsListViewModelOutput {
public:
    virtual ~SettingsListViewModelOutput();
    virtual rx::BehaviorRelay<std::vector<SettingsListCellViewModel>> settingsCellModels() const = 0;
};

class CORE_EXPORT SettingsListViewModel : public SettingsListViewModelInput, public SettingsListViewModelOutput {
public:
    explicit SettingsListViewModel(bool isApplicationList);
    // Rows given by the caller (tests, other lists).
    explicit SettingsListViewModel(std::vector<SettingModel> rows);
    ~SettingsListViewModel() override;

    rx::PublishRelay<SettingModel> settingSelected() const override;
    rx::PublishRelay<std::shared_ptr<ui::ViewController>> navigate() const override;
    rx::PublishRelay<ConfirmRequest> confirmPopUp() const override;
    rx::PublishRelay<SettingAction::ControllerAction> performController() const override;
    rx::BehaviorRelay<std::vector<SettingsListCellViewModel>> settingsCellModels() const override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
