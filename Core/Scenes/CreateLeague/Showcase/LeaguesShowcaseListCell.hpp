#pragma once
// A row of the public-league list: title, game-type and participants badges,
// place, market kind and first matchday (the sponsorship picture stays hidden).
// The detail's header shows the same outlets (LeaguesShowcaseDetailHeaderView).
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
}

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class RoundedView;
struct LeaguesShowcaseDetailHeaderViewModel;
struct LeaguesShowcaseListCellViewModel;

// The outlets the row and the detail's header share, and how a look is applied to them.
struct CORE_EXPORT LeaguesShowcaseBadgeOutlets {
    std::weak_ptr<ui::Label> gameTypeLabel;
    std::weak_ptr<RoundedView> gameTypeView;
    std::weak_ptr<ui::Label> locationLabel;
    std::weak_ptr<ui::View> locationView;
    std::weak_ptr<ui::Label> marketTypeLabel;
    std::weak_ptr<ui::Label> participantsCountLabel;
    std::weak_ptr<RoundedView> participantsCountView;
    std::weak_ptr<ui::Label> startingDayLabel;
    std::weak_ptr<ui::Label> titleLabel;

    // Builds the outlets into `content`, identified "<prefix>.<outlet>"; a
    // content sized by them (the detail's header) ends 8 below the last row,
    // a row of fixed height (the list's) leaves the rest empty.
    void build(ui::View& content, const std::string& prefix, bool sizedByContent = false);
    void apply(const LeaguesShowcaseDetailHeaderViewModel& model) const;
};

class CORE_EXPORT LeaguesShowcaseListCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "LeaguesShowcaseListCell";
    explicit LeaguesShowcaseListCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::defaultStyle,
                                     std::string reuseIdentifier = {});
    ~LeaguesShowcaseListCell() override;
    std::string className() const override { return typeName; }

    void configure(const LeaguesShowcaseListCellViewModel& model);
    void prepareForReuse() override;

    LeaguesShowcaseBadgeOutlets outlets;
    std::weak_ptr<pictoran::DownloadableImageView> sponsorshipImageView;
};

// The list's header: its content only, no behaviour.
class CORE_EXPORT LeaguesShowcaseListHeaderView : public ui::View {
public:
    static constexpr const char* typeName = "LeaguesShowcaseListHeaderView";
    explicit LeaguesShowcaseListHeaderView(ui::Rect frame = {});
    std::string className() const override { return typeName; }
};

} // namespace drovo
