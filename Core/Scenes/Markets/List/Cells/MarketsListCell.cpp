/*
 * Turns a market of the list into display values and draws them as a card. The view model's
 * constructor does the reading: it formats dates, picks the pause text and checks the user's
 * rights, so that configure only copies finished values into views. The views come from the
 * builder stored by registerLayout, which also hands the cell the constraints that updateCardSides
 * later changes. A cell therefore has to be built by that builder before configure or a size
 * change has anything to act on.
 */
#include "Core/Scenes/Markets/List/Cells/MarketsListCell.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

// A running market has no pause text. The switch names each status without a default, and the
// return after it covers a value outside the enum, so that every path gives a string.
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

// Without a key window the answer is phone, which as the constructor's default argument means the
// longer date pattern.
ui::UserInterfaceIdiom MarketsListCellViewModel::currentIdiom() {
    auto window = ui::Application::shared().keyWindow();
    return window ? window->windowTraits().userInterfaceIdiom : ui::UserInterfaceIdiom::phone;
}

// The length of the first character is counted in bytes, so the rest starts after the whole
// character: for "èA", with "è" in two bytes, substr starts at 2 and gives "A", not half a letter.
std::string MarketsListCellViewModel::capitalizedFirst(const std::string& text) {
    const std::string first = fnd::firstCharacter(text);
    return fnd::uppercased(first) + fnd::lowercased(std::string_view(text).substr(first.size()));
}

// Gathers everything the cell shows at one moment; later changes to the item or to the user's
// rights need a new model. The border flag needs both the current list and a status other than
// running, while the pause text depends on the status alone. A paused market in another list thus
// carries a text that the cell keeps hidden.
MarketsListCellViewModel::MarketsListCellViewModel(const MarketsListItem& item, bool isCurrentList,
                                                   std::vector<ui::MenuAction> menuActions, ui::UserInterfaceIdiom idiom)
    : title(item.label.title),
      type(capitalizedFirst(kindDescription(item.marketsType))),
      color(colorFromHex(item.label.color, 1)),
      actions(std::move(menuActions)),
      showPauseBorder(isCurrentList && item.status != MarketsListItemStatus::running),
      pauseTitle(marketsListCellPauseTitle(item.status)),
      typeImage(iconName(item.marketsType)),
      marketType(item.marketsType),
      id(item.id),
      division(item.division) {
    // Both dates share this pattern, which is why they are set here and not in the initialiser
    // list.
    const std::string pattern = idiom == ui::UserInterfaceIdiom::pad ? "dd/MM - HH:mm" : "dd/MM/yyyy - HH:mm";
    startDate = dateString(item.startingDate, pattern, fnd::TimeZone::current());
    endDate = dateString(item.endingDate, pattern, fnd::TimeZone::current());
    const auto& league = LeagueInfo::shared();
    // Either right is enough to show the button: it is hidden only for a user who is neither
    // administrator nor super administrator. The cell also hides it when there are no actions.
    moreButtonIsHidden = !league.isCurrentUserAdmin() && !league.isCurrentUserSuperAdmin();
}

// Needs the moreButton outlet to be set already; with an empty outlet the flag is skipped without
// an error.
void MarketsListCell::awakeFromNib() {
    BaseXIBCollectionCell::awakeFromNib();
    if (auto button = moreButton.lock()) button->showsMenuAsPrimaryAction = true;
}

// Writes every changing view on each call, in both the shown and the hidden case, so that a cell
// used again keeps nothing of its previous market. Each outlet is a weak pointer and is locked
// first; one whose view is gone is passed over and the others are still filled.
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
        // An empty menu hides the button even for an administrator, and a user without rights
        // never sees it, however many actions the model holds.
        button->setHidden(model.actions.empty() || model.moreButtonIsHidden);
    }
    // Hiding the container, not just the label, is what takes the pause row out of the column it
    // stands in.
    if (auto container = pauseLabelContainer.lock()) container->setHidden(!model.showPauseBorder);
    if (auto label = pauseLabel.lock()) label->setText(model.pauseTitle);
    if (auto container = containerView.lock()) {
        // The width stays 2 and only the colour's opacity changes, 1 when paused and 0 otherwise,
        // so a running market's card has a border that can't be seen.
        container->layer().borderWidth = 2;
        container->layer().borderColor = colorFromHex("F8AB11", model.showPauseBorder ? 1 : 0);
    }
    if (auto icon = marketIconImage.lock()) {
        icon->image = ui::Image::named(model.typeImage);
        icon->accessibilityLabel = model.typeImage;
    }
}

namespace {
// Used both for the constraints' first values in registerLayout and for the later ones in
// updateCardSides, so the two agree on the phone layout.
constexpr double marketsListCardSide = 16, marketsListMoreInset = 8;
} // namespace

// The builder starts each cell with the phone's distances, so a cell shown in a regular width and
// height needs this call or a trait change to widen its card.
void MarketsListCell::didMoveToWindow() {
    BaseXIBCollectionCell::didMoveToWindow();
    updateCardSides();
}

void MarketsListCell::traitCollectionDidChange(const ui::TraitCollection& previous) {
    BaseXIBCollectionCell::traitCollectionDidChange(previous);
    updateCardSides();
}

// Sets the card's side distances and the more button's inset from the size class. Normally the
// sides are 16 and -16 and the button's constant is -8; when both directions are regular they are
// 0, 0 and -24. The button ends 24 points in from the row's edge either way: 16 + 8, or 0 + 24.
void MarketsListCell::updateCardSides() {
    const bool column = ui::isRegularInBoth(*this);
    const double side = column ? 0 : marketsListCardSide;
    // The more button keeps its place on the screen: as far in from the
    // card's wider edge as the card grew, clear of the floating button's
    // compact form, which stands over the list's foot once it is scrolled.
    const double more = marketsListMoreInset + (column ? marketsListCardSide : 0);
    // The constraint is missing until the builder has stored it. Comparing first leaves the layout
    // alone when the value already fits, as this runs on every window or trait change.
    if (moreTrailing_ && moreTrailing_->constant() != -more) moreTrailing_->setConstant(-more);
    // The leading edge's constant, then the trailing edge's (inward, so negative).
    if (cardSides_.size() != 2) return;
    // Index 0 must stay the leading edge and index 1 the trailing one, since their signs differ.
    // When side is 0, -side is negative zero, which compares equal to 0 and so causes no second
    // write.
    if (cardSides_[0]->constant() != side) cardSides_[0]->setConstant(side);
    if (cardSides_[1]->constant() != -side) cardSides_[1]->setConstant(-side);
}

// The card fills the row 16 points in from the sides (a phone's) and 8 from its
// neighbours; its height follows the texts (the list's rows size themselves):
// the colour mark along its leading edge, the icon and the name over the kind
// beside the more button, then the two dates under their captions and the
// pause reason when shown.
void MarketsListCell::registerLayout() {
    // The builder captures nothing and makes all its views itself, so each run gives a separate
    // cell that shares no view with another.
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<MarketsListCell>(ui::fromNib, ui::Rect{});
        auto& content = *cell->contentView();
        auto container = marketsPlayNamed<ui::View>("MarketsListCell.containerView", ui::fromNib, ui::Rect{});
        container->setBackgroundColor(assetColor("surface2"));
        container->layer().cornerRadius = 12;
        // Cuts the square ends of the colour mark to the card's rounded corners.
        container->setClipsToBounds(true);
        auto color = marketsPlayNamed<ui::View>("MarketsListCell.colorView", ui::fromNib, ui::Rect{});
        auto icon = marketsPlayNamed<ui::ImageView>("MarketsListCell.marketIconImage", ui::fromNib, ui::Rect{});
        icon->contentMode = ui::ContentMode::scaleAspectFit;
        // A text on as many lines as it needs.
        auto textLabel = [](const char* identifier, ui::Font font, const char* color = "onSurface") {
            auto label = marketsPlayNamed<ui::Label>(identifier, ui::fromNib, ui::Rect{});
            label->font = std::move(font);
            label->textColor = assetColor(color);
            label->numberOfLines = 0;
            return label;
        };
        auto titleLabel = textLabel("MarketsListCell.titleLabel", ui::Font::system(16, ui::FontWeight::semibold));
        auto typeLabel = textLabel("MarketsListCell.typeLabel", ui::Font::system(14), "onSurfaceVariant");
        auto more = marketsPlayNamed<ui::MenuButton>("MarketsListCell.moreButton", ui::fromNib, ui::Rect{});
        more->setImage(ui::Image::named("markets_more_icon"), ui::controlStateNormal);
        more->setTintColor(assetColor("onSurface"));
        auto dateLabel = [&](const char* identifier) { return textLabel(identifier, ui::Font::system(14)); };
        auto startTitle = marketsPlayNamed<LabelLarge>("MarketsListCell.startTitleLabel", ui::fromNib, ui::Rect{});
        auto startDate = dateLabel("MarketsListCell.startDateLabel");
        auto endTitle = marketsPlayNamed<LabelLarge>("MarketsListCell.endTitleLabel", ui::fromNib, ui::Rect{});
        auto endDate = dateLabel("MarketsListCell.endDateLabel");
        for (auto* caption : {startTitle.get(), endTitle.get()}) caption->textColor = assetColor("onSurfaceVariant");
        auto pause = marketsPlayNamed<LabelMedium>("MarketsListCell.pauseLabel", ui::fromNib, ui::Rect{});
        pause->textColor = assetColor("onSurface");
        pause->numberOfLines = 0;
        auto pauseContainer =
            marketsPlayNamed<ui::StackView>("MarketsListCell.pauseLabelContainer", std::vector<ui::ViewPtr>{pause});
        // The name above the kind, left of the more button.
        auto info = layout::column(2, {titleLabel, typeLabel});
        info->accessibilityIdentifier = "MarketsListCell.infoStackView";
        // Two columns, each a date under its caption.
        auto dates = layout::evenRow(12, {layout::column(2, {startTitle, startDate}), layout::column(2, {endTitle, endDate})});
        dates->accessibilityIdentifier = "MarketsListCell.dateStackView";
        // The dates and the pause reason, which collapses out when hidden.
        auto lower = layout::column(8, {dates, pauseContainer});
        // The views join the card, and the card the content view, before any constraint is
        // activated, because a constraint between two views needs them to have a common ancestor.
        for (ui::ViewPtr v : {ui::ViewPtr(color), ui::ViewPtr(icon), ui::ViewPtr(info), ui::ViewPtr(more), ui::ViewPtr(lower)})
            layout::adopt(v, *container);
        layout::adopt(container, content);
        // The card's sides: 16 points in on a phone; in a tablet's content
        // area, whose own edge is already 16 points in from the screen's, the
        // card reaches that edge, where the floating create button's lies too.
        auto sides = layout::edgesTo(*container, content, {0, marketsListCardSide, 0, marketsListCardSide}, layout::edges::sides);
        // Kept so that updateCardSides can change the constants later; the same constraint objects
        // are activated below, so a copy with equal values would not do.
        cell->cardSides_ = sides;
        auto moreTrailing = layout::edgesTo(*more, *container, {0, 0, 0, marketsListMoreInset}, layout::edges::trailing).front();
        cell->moreTrailing_ = moreTrailing;
        // Across the card, the 6 point mark and a gap of 12 put the icon at 18 to 50, and the
        // texts start at 58. From the other side, the button's inset of 8, its width of 36 and a
        // gap of 8 end the texts 52 points in from the card's edge. The insets are given as top,
        // leading, bottom, trailing.
        layout::activate({
            layout::edgesTo(*container, content, {8, 0, 8, 0}, layout::edges::top | layout::edges::bottom),
            sides,
            layout::edgesTo(*color, *container, {}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
            layout::widthOf(*color, 6),
            layout::after(*icon, *color, 12),
            layout::edgesTo(*icon, *container, {12, 0, 0, 0}, layout::edges::top),
            layout::sizeOf(*icon, 32, 32),
            layout::edgesTo(*more, *container, {8, 0, 0, 0}, layout::edges::top),
            moreTrailing,
            layout::sizeOf(*more, 36, 36),
            layout::after(*info, *icon, 8),
            layout::edgesTo(*info, *container, {10, 0, 0, 0}, layout::edges::top),
            layout::after(*more, *info, 8),
            layout::edgesTo(*lower, *icon, {}, layout::edges::leading),
            layout::edgesTo(*lower, *container, {0, 0, 12, 16}, layout::edges::trailing | layout::edges::bottom),
            layout::atLeast(lower->topAnchor(), info->bottomAnchor(), 10),
            layout::atLeast(lower->topAnchor(), icon->bottomAnchor(), 10),
        });
        // As close under the icon as the texts above allow.
        auto snug = layout::below(*lower, *icon, 10);
        // The two minimum distances only say how high the lower part may start; this one pulls it
        // up to them. The icon ends at 12 + 32 = 44, so the wish is 54. Texts 50 high end at 60
        // and force 70, and the low priority lets the wish give way there instead of conflicting.
        snug->priority = ui::LayoutPriority::defaultLow;
        layout::activate({snug});
        // The outlets are weak, so they own nothing: the views outlive this function because the
        // hierarchy built above holds them. A view left out of it would be gone by the time
        // configure locks its outlet.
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
