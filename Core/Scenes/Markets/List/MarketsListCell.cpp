/*
 * Turns one market of the list into ready-to-show texts, colours and menu actions, and displays
 * them in a collection cell. The view model's constructor does the formatting and the
 * administrator check, and configure() only copies the results into the views. registerLayout()
 * stores a builder under the cell's type name; the builder creates the view tree and connects the
 * members that configure() later locks. Those members do not own their views, the tree does, and
 * configure() skips a view that is gone.
 */
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsListItem.hpp"
#include "Core/View/Components/ColorHex.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

// The switch has no default, so a compiler can warn when a status is added. The return after it
// covers a value outside the enumerators.
std::string marketsListCellPauseTitle(MarketsListItemStatus status) {
    switch (status) {
    case MarketsListItemStatus::running: return "";
    case MarketsListItemStatus::pausedByMatchDay: return localizedString("markets.list_cell.pause_by_match_day.title");
    case MarketsListItemStatus::pausedByAstaLive: return localizedString("markets.list_cell.pause_by_asta_live.title");
    case MarketsListItemStatus::pausedByAdmin: return localizedString("markets.list_cell.pause_by_admin.title");
    }
    return "";
}

} // namespace

// Read from the key window's traits; without a key window the phone is assumed.
ui::UserInterfaceIdiom MarketsListCellViewModel::currentIdiom() {
    auto window = ui::Application::shared().keyWindow();
    return window ? window->windowTraits().userInterfaceIdiom : ui::UserInterfaceIdiom::phone;
}

// Upper-cases the first character and lower-cases the rest: "MARKET one" becomes "Market one". A
// character can take several bytes, so the rest starts after first.size() bytes, not after one.
std::string MarketsListCellViewModel::capitalizedFirst(const std::string& text) {
    const std::string first = fnd::firstCharacter(text);
    return fnd::uppercased(first) + fnd::lowercased(std::string_view(text).substr(first.size()));
}

// The pause border needs both a paused status and the current list, while pauseTitle follows the
// status alone. A paused market outside the current list thus carries a title that configure()
// keeps hidden.
MarketsListCellViewModel::MarketsListCellViewModel(const MarketsListItem& item, bool isCurrentList,
                                                   std::vector<ui::MenuAction> menuActions, ui::UserInterfaceIdiom idiom)
    : title(item.label.title), type(capitalizedFirst(kindDescription(item.marketsType))),
      color(colorFromHex(item.label.color, 1)), actions(std::move(menuActions)),
      showPauseBorder(isCurrentList && item.status != MarketsListItemStatus::running),
      pauseTitle(marketsListCellPauseTitle(item.status)), typeImage(iconName(item.marketsType)),
      marketType(item.marketsType), id(item.id), division(item.division) {
    // A tablet leaves out the year, as in "05/03 - 18:30". Both dates are shown in the device's
    // current time zone.
    const std::string pattern = idiom == ui::UserInterfaceIdiom::pad ? "dd/MM - HH:mm" : "dd/MM/yyyy - HH:mm";
    startDate = dateString(item.startingDate, pattern, fnd::TimeZone::current());
    endDate = dateString(item.endingDate, pattern, fnd::TimeZone::current());
    const auto& league = LeagueInfo::shared();
    // Only hides the button; the actions stay in the model.
    moreButtonIsHidden = !league.isCurrentUserAdmin() && !league.isCurrentUserSuperAdmin();
}

void MarketsListCell::awakeFromNib() {
    BaseXIBCollectionCell::awakeFromNib();
    // A plain tap opens the menu, with no long press needed.
    if (auto button = moreButton.lock()) button->showsMenuAsPrimaryAction = true;
}

// Writes both states of each property, shown or hidden, because a collection cell is reused and
// would otherwise keep the look of the previous market.
void MarketsListCell::configure(const MarketsListCellViewModel& model) {
    if (auto label = startTitleLabel.lock()) label->setText(localizedString("market.list_cell.start_title"));
    if (auto label = endTitleLabel.lock()) label->setText(localizedString("market.list_cell.end_title"));
    if (auto label = titleLabel.lock()) label->setText(model.title);
    if (auto label = typeLabel.lock()) label->setText(model.type);
    if (auto label = startDateLabel.lock()) label->setText(model.startDate);
    if (auto label = endDateLabel.lock()) label->setText(model.endDate);
    if (auto view = colorView.lock()) view->setBackgroundColor(model.color);
    if (auto button = moreButton.lock()) {
        button->menu = ui::Menu{"", model.actions};
        // Either reason hides the button: an administrator with no actions does not see it, nor
        // does a member whose model has some.
        button->setHidden(model.actions.empty() || model.moreButtonIsHidden);
    }
    if (auto container = pauseLabelContainer.lock()) container->setHidden(!model.showPauseBorder);
    if (auto label = pauseLabel.lock()) label->setText(model.pauseTitle);
    if (auto container = containerView.lock()) {
        // The width stays 2 and the colour's alpha switches the border: 1 when paused in the
        // current list, 0 otherwise.
        container->layer().borderWidth = 2;
        container->layer().borderColor = colorFromHex("F8AB11", model.showPauseBorder ? 1 : 0);
    }
    if (auto icon = marketIconImage.lock()) {
        icon->image = ui::Image::named(model.typeImage);
        icon->accessibilityLabel = model.typeImage;
    }
}

// Must run before a cell is built through the registry under typeName. The builder makes a fresh
// tree at each call.
void MarketsListCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<MarketsListCell>(ui::fromNib, ui::Rect{0, 0, 390, 150});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        // The margins fill the 390 by 150 cell: 16 + 358 + 16 across and 8 + 134 + 8 down.
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 8, 358, 134});
        container->accessibilityIdentifier = "MarketsListCell.containerView";
        auto color = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 6, 134});
        color->accessibilityIdentifier = "MarketsListCell.colorView";
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{16, 12, 32, 32});
        icon->accessibilityIdentifier = "MarketsListCell.marketIconImage";
        auto titleLabel = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{56, 10, 250, 22});
        titleLabel->accessibilityIdentifier = "MarketsListCell.titleLabel";
        auto typeLabel = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{56, 34, 250, 18});
        typeLabel->accessibilityIdentifier = "MarketsListCell.typeLabel";
        auto more = std::make_shared<ui::MenuButton>(ui::fromNib, ui::Rect{314, 8, 36, 36});
        more->accessibilityIdentifier = "MarketsListCell.moreButton";
        more->setImage(ui::Image::named("markets_more_icon"), ui::controlStateNormal);
        auto startTitle = std::make_shared<LabelLarge>(ui::fromNib, ui::Rect{16, 60, 160, 18});
        startTitle->accessibilityIdentifier = "MarketsListCell.startTitleLabel";
        auto startDate = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 80, 160, 18});
        startDate->accessibilityIdentifier = "MarketsListCell.startDateLabel";
        auto endTitle = std::make_shared<LabelLarge>(ui::fromNib, ui::Rect{190, 60, 160, 18});
        endTitle->accessibilityIdentifier = "MarketsListCell.endTitleLabel";
        auto endDate = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{190, 80, 160, 18});
        endDate->accessibilityIdentifier = "MarketsListCell.endDateLabel";
        auto pause = std::make_shared<LabelMedium>(ui::fromNib, ui::Rect{0, 0, 326, 18});
        pause->accessibilityIdentifier = "MarketsListCell.pauseLabel";
        // The label sits in its own stack so that configure() can hide the whole pause row through
        // one view.
        auto pauseContainer = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{pause});
        pauseContainer->setFrame({16, 106, 326, 18});
        pauseContainer->accessibilityIdentifier = "MarketsListCell.pauseLabelContainer";
        // The name above the kind, left of the more button.
        auto info = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{titleLabel, typeLabel});
        info->axis = ui::StackView::Axis::vertical;
        info->spacing = 2;
        // The height is that of the two labels and the gap: 22 + 2 + 18 = 42. The right edge, 56 +
        // 250 = 306, stays clear of the more button at 314.
        info->setFrame({56, 10, 250, 42});
        info->accessibilityIdentifier = "MarketsListCell.infoStackView";
        // Two columns, each a date under its caption.
        auto column = [](ui::ViewPtr caption, ui::ViewPtr date) {
            auto stack = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{std::move(caption), std::move(date)});
            stack->axis = ui::StackView::Axis::vertical;
            // Half of the 326 wide date row; fillEqually keeps the two columns at the same width.
            stack->setFrame({0, 0, 163, 40});
            return stack;
        };
        auto dates = std::make_shared<ui::StackView>(
            std::vector<ui::ViewPtr>{column(startTitle, startDate), column(endTitle, endDate)});
        dates->distribution = ui::StackView::Distribution::fillEqually;
        dates->setFrame({16, 60, 326, 40});
        dates->accessibilityIdentifier = "MarketsListCell.dateStackView";
        // The labels are not listed because they come in through their stacks. A later subview is
        // drawn over an earlier one.
        for (ui::ViewPtr v : {ui::ViewPtr(color), ui::ViewPtr(icon), ui::ViewPtr(info), ui::ViewPtr(more),
                              ui::ViewPtr(dates), ui::ViewPtr(pauseContainer)})
            container->addSubview(v);
        content.addSubview(container);
        // Connect the members once the tree is complete. The local pointers end with this
        // function, so a view left out of the tree would be destroyed and configure() would
        // silently skip it.
        cell->containerView = container;
        cell->colorView = color;
        cell->marketIconImage = icon;
        cell->titleLabel = titleLabel;
        cell->typeLabel = typeLabel;
        cell->moreButton = more;
        cell->startTitleLabel = startTitle;
        cell->startDateLabel = startDate;
        cell->endTitleLabel = endTitle;
        cell->endDateLabel = endDate;
        cell->pauseLabel = pause;
        cell->pauseLabelContainer = pauseContainer;
        cell->infoStackView = info;
        cell->dateStackView = dates;
        return cell;
    });
}

} // namespace drovo
