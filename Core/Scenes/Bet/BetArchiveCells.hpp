#pragma once
// The rows and the section header of an archived matchday: a winner with
// what it won, a match of the user's coupon with the played sign beside the
// match's result sign, and the header naming the section. Each gives its
// container a grey border when loaded from its layout file (named after the class).
#include <cstdint>
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {
class Label;
}

namespace drovo {

class RLM_Calendario_Incontri_Incontri;
class RoundedView;
struct BetArchiveElement;

class CORE_EXPORT BetWinnerTeamCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "BetWinnerTeamCell";
    explicit BetWinnerTeamCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> teamLabel;
    std::weak_ptr<ui::Label> winnedLabel;
    std::weak_ptr<ui::View> containerView;

    // The stored team's name (none when not stored) and the winnings.
    void configure(std::int64_t teamId, std::int64_t winningValue);
    void awakeFromNib() override;
    static void registerLayout();
};

class CORE_EXPORT BetPlayedTeamCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "BetPlayedTeamCell";
    explicit BetPlayedTeamCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::Label> leftTeamLabel;
    std::weak_ptr<ui::Label> rightTeamLabel;
    std::weak_ptr<ui::Label> finalValueLabel;
    std::weak_ptr<RoundedView> playedValueContainerView;
    std::weak_ptr<ui::Label> playedValueLabel;

    // The match's teams, the coupon's sign at the row (read as a column: a
    // character that is no sign, or none at all, shows "-" in grey) and,
    // once calculated, the match's result sign: green when equal, red when not.
    void configure(const BetArchiveElement& bet, const RLM_Calendario_Incontri_Incontri& match, ui::IndexPath indexPath);
    void awakeFromNib() override;
    static void registerLayout();
};

class CORE_EXPORT BetHeaderView : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "BetHeaderView";
    explicit BetHeaderView(ui::FromNib nib, ui::Rect frame = {}) : ui::TableViewHeaderFooterView(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::Label> headerLabel;

    void awakeFromNib() override;
    static void registerLayout();
};

} // namespace drovo
