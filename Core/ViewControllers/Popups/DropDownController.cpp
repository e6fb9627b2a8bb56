/*
 * Presents a titled list of items, marks the current choice and reports the row picked. The
 * constructor builds the row source with its cell-filling closure and one empty section;
 * viewDidLoad connects it to the table, registers the cell factory and then applies the items. A
 * tap runs didSelectRow, which calls the completion and dismisses, while closeButton dismisses
 * without calling it. registerLayout supplies the views and the outlets that viewDidLoad locks.
 */
#include "Core/ViewControllers/Popups/DropDownController.hpp"

#include <algorithm>
#include "Core/View/Components/Style/LatoFont.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace drop_down_controller {
using Source = ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, DropdownItemPtr>>;
} // namespace drop_down_controller

// The default-style row, laid out as the platform lays one out: the title
// across the row, the check mark of the current choice at its end.
class DropDownCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;

    // Called with false as well as true when a row is filled, because a reused cell may still show
    // the mark of an earlier item. The image view is made at the first true and from then on only
    // hidden or shown.
    void setChecked(bool checked) {
        if (checked && !checkmark_) {
            checkmark_ = std::make_shared<ui::ImageView>(ui::Image::systemNamed("checkmark"));
            checkmark_->accessibilityIdentifier = "DropDown.checkmark";
            checkmark_->contentMode = ui::ContentMode::scaleAspectFit;
            contentView()->addSubview(checkmark_);
        }
        if (checkmark_) checkmark_->setHidden(!checked);
        // The title's width depends on the mark, so a change needs a new layout pass.
        setNeedsLayout();
    }

    // Sets its frames after the base class's layout, so that these are the ones that stay. In a
    // content view 320 wide, right starts at 304; a visible mark takes 284 to 304, right drops to
    // 272 and the title is 256 wide. Without a mark the title is 288 wide.
    void layoutSubviews() override {
        ui::TableViewCell::layoutSubviews();
        const ui::Rect b = contentView()->bounds();
        constexpr double margin = 16, mark = 20;
        double right = b.width() - margin;
        if (checkmark_ && !checkmark_->isHidden()) {
            checkmark_->setFrame({right - mark, (b.height() - mark) / 2, mark, mark});
            right -= mark + 12;
        }
        // A very narrow cell would give a negative width: at 40 with a mark, right is -8 and the
        // difference -24, so 0 is used.
        textLabel()->setFrame({margin, 0, std::max(0.0, right - margin), b.height()});
    }

private:
    std::shared_ptr<ui::ImageView> checkmark_;
};

// The nested type is defined here, which keeps the data source template out of the class's own
// declaration.
struct DropDownController::Rows : drop_down_controller::Source {
    using Source = drop_down_controller::Source;
    using Source::Source;
};

DropDownController::DropDownController(std::string subTitle, std::vector<DropdownItemPtr> items,
                                       std::optional<std::string> selectedItemIdentifier, Completion completion)
    : subTitle(std::move(subTitle)),
      items(std::move(items)),
      selectedItemIdentifier(std::move(selectedItemIdentifier)),
      completion(std::move(completion)) {
    modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    // The list owns its rows, so they never outlive it.
    rows_ = std::make_shared<Rows>(
        [this](drop_down_controller::Source&, ui::TableView& table, ui::IndexPath indexPath, const DropdownItemPtr& item) {
            auto cell = table.dequeueReusableCell(cellIdentifier, indexPath);
            // A row with no cell or a null item is returned unfilled.
            if (!cell || !item) return cell;
            cell->textLabel()->setText(item->title());
            // With no identifier chosen no row is marked; with "b" chosen among "a", "b" and "c"
            // only the second is. Items that share the identifier would all be marked.
            const bool checked = this->selectedItemIdentifier && *this->selectedItemIdentifier == item->identifier();
            cell->accessoryType = checked ? ui::TableViewCellAccessoryType::checkmark : ui::TableViewCellAccessoryType::none;
            if (auto row = std::dynamic_pointer_cast<DropDownCell>(cell)) row->setChecked(checked);
            return cell;
        });
    // One section, still empty: the items come in with the apply call in viewDidLoad.
    rows_->setSections({{0, {}}});
}

DropDownController::~DropDownController() = default;

void DropDownController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    auto self = std::static_pointer_cast<DropDownController>(shared_from_this());
    if (auto table = tableView.lock()) {
        table->setDataSource(rows_);
        table->setDelegate(self);
        // A cell made when none waits for reuse: the default style, its label styled once.
        table->registerCellFactory(cellIdentifier, [] {
            auto cell = std::make_shared<DropDownCell>(ui::TableViewCellStyle::defaultStyle, cellIdentifier);
            cell->textLabel()->font = latoFont(LatoFace::bold, 14);
            cell->textLabel()->textColor = ui::Color(118 / 255.0, 126 / 255.0, 145 / 255.0);
            return cell;
        });
        // Comes after the factory's registration, since filling the rows dequeues cells by that
        // identifier.
        rows_->apply(*table, {{0, items}});
    }
    if (auto label = subTitleLabel.lock()) label->setText(subTitle);
}

void DropDownController::closeButton() { dismiss(true); }

void DropDownController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
    // A path outside the current rows is dropped before it is used as an index.
    if (!rows_->contains(indexPath)) return;
    // Keeps the controller alive to the end of the method even if the completion drops the last
    // other reference to it.
    auto self = shared_from_this();
    if (completion) completion((*rows_)[indexPath]);
    dismiss(true);
}

void DropDownController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<DropDownController>("DropDownController", [](DropDownController& owner) {
        std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
        auto root = std::make_shared<ui::View>(ui::fromNib);
        root->setBackgroundColor(ui::Color::white());
        auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{});
        close->accessibilityIdentifier = "DropDown.close";
        close->setImage(ui::Image::named("Chiudi"), ui::controlStateNormal);
        close->accessibilityLabel = "Chiudi";
        close->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto list = std::static_pointer_cast<DropDownController>(weak.lock())) list->closeButton();
        });
        auto title = std::make_shared<ui::Label>(ui::fromNib);
        title->accessibilityIdentifier = "DropDown.title";
        title->font = latoFont(LatoFace::black, 22);
        title->setText("Seleziona");
        auto subtitle = std::make_shared<ui::Label>(ui::fromNib);
        subtitle->accessibilityIdentifier = "DropDown.subtitle";
        subtitle->font = latoFont(LatoFace::medium, 14);
        subtitle->textColor = ui::Color(118 / 255.0, 126 / 255.0, 145 / 255.0);
        auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "DropDown.table";
        // Automatic constraints from the frames are turned off so they cannot conflict with the
        // set activated below. The views join the root first, because a constraint between two
        // views needs a common ancestor when it is activated.
        for (ui::ViewPtr v : {ui::ViewPtr(close), ui::ViewPtr(title), ui::ViewPtr(subtitle), ui::ViewPtr(table)}) {
            v->translatesAutoresizingMaskIntoConstraints = false;
            root->addSubview(v);
        }
        // The close button at the top end, the title and its subtitle under it, the list below.
        title->textColor = ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0);
        layout::activate({
            layout::safeEdgesTo(*close, *root, {7, 0, 0, 0}, layout::edges::top),
            layout::edgesTo(*root, *close, {0, 0, 0, -16}, layout::edges::trailing),
            layout::sizeOf(*close, 32, 32),
            layout::below(*title, *close, 10),
            layout::edgesTo(*title, *root, {0, 16, 0, 0}, layout::edges::leading),
            layout::edgesTo(*root, *title, {0, 0, 0, -16}, layout::edges::trailing),
            layout::below(*subtitle, *title, 4),
            layout::edgesTo(*subtitle, *title, {}, layout::edges::sides),
            layout::below(*table, *subtitle, 16),
            layout::edgesTo(*table, *root, {}, layout::edges::sides | layout::edges::bottom),
        });
        // viewDidLoad locks tableView and subTitleLabel, which do not own their views; the
        // returned root keeps them alive as its subviews.
        owner.tableView = table;
        owner.titleLabel = title;
        owner.subTitleLabel = subtitle;
        return root;
    });
}

} // namespace drovo
