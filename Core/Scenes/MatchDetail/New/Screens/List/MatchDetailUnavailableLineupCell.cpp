#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCell.hpp"

#include "Core/View/Components/ViewHelpers.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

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

void MatchDetailUnavailableLineupCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<MatchDetailUnavailableLineupCell>(ui::fromNib, ui::Rect{0, 0, 320, 80});
        auto content = cell->contentView();
        content->setFrame(cell->bounds());
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 16, 288, 48});
        label->autoresizingMask = ui::flexibleSize;
        label->accessibilityIdentifier = std::string(typeName) + ".messageLabel";
        label->numberOfLines = 0;
        content->addSubview(label);
        cell->messageLabel = label;
        return cell;
    });
}

} // namespace drovo
