#pragma once
// The profile screen: birth year, province and heart team, each a drop-down
// whose choice is saved at once (the three facts together, the team by
// name, the province by key) with a toast for the outcome.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/View/Components/Forms/DropdownItem.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace ui {
class TapGestureRecognizer;
class GestureRecognizer;
} // namespace ui

namespace drovo {

class FormDropDown;

class CORE_EXPORT SettingsUserInfoController : public BaseXIBController {
public:
    SettingsUserInfoController();
    ~SettingsUserInfoController() override;

    std::optional<std::string> screenName() const override { return "settings_user_info"; }
    void loadView() override;
    void viewDidLoad() override;

    // The picker of the field whose recogniser fired.
    void formTapped(ui::GestureRecognizer& recognizer);
    // A choice in the picker of a field: shown, kept and sent.
    void choose(const std::shared_ptr<FormDropDown>& field, const DropdownItemPtr& item);

    // The items of the three pickers.
    static std::vector<DropdownItemPtr> provinceItems();
    static std::vector<DropdownItemPtr> teamItems();

    std::weak_ptr<FormDropDown> birthYearForm;
    std::weak_ptr<FormDropDown> provinceForm;
    std::weak_ptr<FormDropDown> teamForm;
    std::shared_ptr<ui::TapGestureRecognizer> birthYearTapRecognizer;
    std::shared_ptr<ui::TapGestureRecognizer> provinceTapRecognizer;
    std::shared_ptr<ui::TapGestureRecognizer> teamTapRecognizer;
    std::string birthYear;
    std::string province;
    std::string provinceIdentifier;
    std::string team;
    std::string teamIdentifier;
    std::vector<DropdownItemPtr> years;
};

} // namespace drovo
