#pragma once
// The full-screen list a person picks one item from: a title, the caller's
// subtitle, the items' titles with a check mark on the current choice, and a
// close button. A choice runs the completion, then the list closes; closing
// never runs it. Presented over the full screen, sliding up.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/View/Components/Forms/DropdownItem.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT DropDownController : public BaseXIBController, public ui::TableViewDelegate {
public:
    using Completion = std::function<void(const DropdownItemPtr&)>;
    static constexpr const char* cellIdentifier = "cell";

    DropDownController(std::string subTitle, std::vector<DropdownItemPtr> items,
                       std::optional<std::string> selectedItemIdentifier, Completion completion);
    ~DropDownController() override;

    // Outlets of the layout.
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> subTitleLabel;

    std::string subTitle;
    std::vector<DropdownItemPtr> items;
    std::optional<std::string> selectedItemIdentifier;
    Completion completion;

    std::optional<std::string> screenName() const override { return "generic_dropdown"; }
    void viewDidLoad() override;
    // The close button's action.
    void closeButton();

    void didSelectRow(ui::TableView&, ui::IndexPath indexPath) override;

    // Its layout file, under "DropDownController".
    static void registerLayout();

private:
    // The items' rows.
    struct Rows;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
