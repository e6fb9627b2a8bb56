/*
 * Shows a message in place of players, with an optional retry button under it. The builder passed
 * to the registry makes the views and connects the outlets, configure fills them, and
 * prepareForReuse empties them again. The button's action is attached once and reads the stored
 * callback at the moment of the tap, so configuring the cell again never adds a second action.
 */
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCell.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {
constexpr unsigned unavailableLineupCellAllCorners =
    ui::minXMinYCorner | ui::maxXMinYCorner | ui::minXMaxYCorner | ui::maxXMaxYCorner;
}

MatchDetailUnavailableLineupCell::MatchDetailUnavailableLineupCell(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionViewCell(nib, frame) {}

void MatchDetailUnavailableLineupCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    roundCorners(*this, unavailableLineupCellAllCorners, cornerRadius);
}

void MatchDetailUnavailableLineupCell::configure(const std::string& message, std::function<void()> retry) {
    if (auto label = messageLabel.lock()) label->setText(message);
    retry_ = std::move(retry);
    // Tests the stored callback after the move, since the parameter can no longer be relied on. An
    // empty function hides the button.
    if (auto button = retryButton.lock()) button->setHidden(!retry_);
}

void MatchDetailUnavailableLineupCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Also drops the old callback and whatever it captured, so a recycled row cannot run the retry
    // of the row it showed before.
    configure("", {});
}

void MatchDetailUnavailableLineupCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        auto cell = std::make_shared<MatchDetailUnavailableLineupCell>(ui::fromNib, ui::Rect{0, 0, 320, 80});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        // The message and, under it, the retry: in the row's middle.
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{});
        label->accessibilityIdentifier = name + ".messageLabel";
        // Zero means no line limit, so a long message wraps and makes the row taller.
        label->numberOfLines = 0;
        label->textAlignment = ui::TextAlignment::center;
        auto retry = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{});
        retry->accessibilityIdentifier = name + ".retry";
        retry->setTitle(localizedString("general.retry"));
        retry->setTitleColor(ui::Color::white());
        retry->setBackgroundColor(assetColor("azul"));
        retry->layer().cornerRadius = 20;
        // Hidden until configure receives a callback; a cell that was never configured offers no
        // retry.
        retry->setHidden(true);
        // The cell holds the button through its view tree and the button holds this action, so a
        // strong capture would be a cycle that keeps the cell alive.
        std::weak_ptr<MatchDetailUnavailableLineupCell> weak = cell;
        retry->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
            auto self = weak.lock();
            if (self && self->retry_) self->retry_();
        });
        auto column = layout::column(12, {label, retry}, layout::Align::center);
        column->translatesAutoresizingMaskIntoConstraints = false;
        content->addSubview(column);
        // Centred vertically with at least 16 points above, the column has the same room below.
        // With the retry shown, a 20-point message makes 20 + 12 + 40 = 72 points and needs a
        // content height of at least 104.
        layout::activate({
            layout::edgesTo(*column, *content, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
            layout::atLeast(column->topAnchor(), content->topAnchor(), 16),
            layout::edgesTo(*column, *content, {0, 0, 0, 16}, layout::edges::trailing),
            layout::widthAs(*label, *column),
            layout::sizeOf(*retry, 160, 40),
        });
        // The outlets are weak: the view tree owns the label and button, so they must already be
        // in the column by the time the local pointers go.
        cell->messageLabel = label;
        cell->retryButton = retry;
        return cell;
    });
}

} // namespace drovo
