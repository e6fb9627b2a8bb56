#include "Core/ViewControllers/Popups/DropDownController.hpp"

#include "Core/View/Components/LatoFont.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

DropDownController::DropDownController(std::string subTitle, std::vector<DropdownItemPtr> items,
                                       std::optional<std::string> selectedItemIdentifier, Completion completion)
    : subTitle(std::move(subTitle)),
      items(std::move(items)),
      selectedItemIdentifier(std::move(selectedItemIdentifier)),
      completion(std::move(completion)) {
    modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

DropDownController::~DropDownController() = default;

void DropDownController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    auto self = std::static_pointer_cast<DropDownController>(shared_from_this());
    if (auto table = tableView.lock()) {
        table->setDataSource(self);
        table->setDelegate(self);
        // A cell made when none waits for reuse: the default style, its label styled once.
        table->registerCellFactory(cellIdentifier, [] {
            auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::defaultStyle, cellIdentifier);
            cell->textLabel()->font = latoFont(LatoFace::bold, 14);
            cell->textLabel()->textColor = ui::Color(118 / 255.0, 126 / 255.0, 145 / 255.0);
            return cell;
        });
        table->reloadData();
    }
    if (auto label = subTitleLabel.lock()) label->setText(subTitle);
}

void DropDownController::closeButton() { dismiss(true); }

int DropDownController::numberOfRows(ui::TableView&, int section) { return section == 0 ? static_cast<int>(items.size()) : 0; }

std::shared_ptr<ui::TableViewCell> DropDownController::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
    auto cell = table.dequeueReusableCell(cellIdentifier, indexPath);
    if (!cell || indexPath.item < 0 || indexPath.item >= static_cast<int>(items.size())) return cell;
    const auto& item = items[static_cast<std::size_t>(indexPath.item)];
    cell->textLabel()->setText(item->title());
    cell->accessoryType = selectedItemIdentifier && *selectedItemIdentifier == item->identifier() ? ui::TableViewCellAccessoryType::checkmark
                                                                                                  : ui::TableViewCellAccessoryType::none;
    return cell;
}

void DropDownController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
    if (indexPath.item < 0 || indexPath.item >= static_cast<int>(items.size())) return;
    auto self = shared_from_this();
    if (completion) completion(items[static_cast<std::size_t>(indexPath.item)]);
    dismiss(true);
}

void DropDownController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<DropDownController>("DropDownController", [](DropDownController& owner) {
        std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color::white());
        auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{342, 54, 32, 32});
        close->accessibilityIdentifier = "DropDown.close";
        close->setImage(ui::Image::named("Chiudi"), ui::controlStateNormal);
        close->accessibilityLabel = "Chiudi";
        close->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto list = std::static_pointer_cast<DropDownController>(weak.lock())) list->closeButton();
        });
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 96, 358, 28});
        title->accessibilityIdentifier = "DropDown.title";
        title->font = latoFont(LatoFace::black, 22);
        title->setText("Seleziona");
        auto subtitle = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 128, 358, 20});
        subtitle->accessibilityIdentifier = "DropDown.subtitle";
        subtitle->font = latoFont(LatoFace::medium, 14);
        subtitle->textColor = ui::Color(118 / 255.0, 126 / 255.0, 145 / 255.0);
        auto table = std::make_shared<ui::TableView>(ui::Rect{0, 164, 390, 680}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "DropDown.table";
        for (ui::ViewPtr v : {ui::ViewPtr(close), ui::ViewPtr(title), ui::ViewPtr(subtitle), ui::ViewPtr(table)}) root->addSubview(v);
        owner.tableView = table;
        owner.titleLabel = title;
        owner.subTitleLabel = subtitle;
        return root;
    });
}

} // namespace drovo
