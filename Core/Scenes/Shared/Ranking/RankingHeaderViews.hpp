#pragma once
// The section headers of the standings table beyond the base one: the
// extended header, the two headers of group formats (the group's name, the
// column titles only in the first section) and the battle-royale header,
// each the layout file of its name over the base header's sort buttons; and
// the choice of a section's header by its kind.
#include <memory>
#include <string>

#include "Core/Scenes/Shared/Ranking/BaseRankingHeaderView.hpp"
#include "Core/Scenes/Shared/Ranking/RankingHeaderType.hpp"

namespace ui {
class Label;
class TableView;
} // namespace ui

namespace drovo {

class CORE_EXPORT ExtendedRankingHeaderView : public BaseRankingHeaderView {
public:
    static constexpr const char* typeName = "ExtendedRankingHeaderView";
    explicit ExtendedRankingHeaderView(ui::FromNib nib, ui::Rect frame = {}) : BaseRankingHeaderView(nib, frame) {}
    std::string className() const override { return typeName; }
    bool showsColumn(RankingSortButtonType) const override { return true; }
};

class CORE_EXPORT GroupBaseRankingHeaderView : public BaseRankingHeaderView {
public:
    static constexpr const char* typeName = "GroupBaseRankingHeaderView";
    explicit GroupBaseRankingHeaderView(ui::FromNib nib, ui::Rect frame = {}) : BaseRankingHeaderView(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> groupLabel;
    std::weak_ptr<ui::View> labelsView;
    std::weak_ptr<ui::View> titleView;
};

class CORE_EXPORT GroupExtendedRankingHeaderView : public BaseRankingHeaderView {
public:
    static constexpr const char* typeName = "GroupExtendedRankingHeaderView";
    explicit GroupExtendedRankingHeaderView(ui::FromNib nib, ui::Rect frame = {}) : BaseRankingHeaderView(nib, frame) {}
    std::string className() const override { return typeName; }
    bool showsColumn(RankingSortButtonType) const override { return true; }

    std::weak_ptr<ui::Label> groupLabel;
    std::weak_ptr<ui::View> labelsView;
    std::weak_ptr<ui::View> titleView;
};

class CORE_EXPORT BattleRoyaleRankingHeaderView : public BaseRankingHeaderView {
public:
    static constexpr const char* typeName = "BattleRoyaleRankingHeaderView";
    explicit BattleRoyaleRankingHeaderView(ui::FromNib nib, ui::Rect frame = {}) : BaseRankingHeaderView(nib, frame) {}
    std::string className() const override { return typeName; }
    // Its rows tell wins, draws and losses, not goals.
    bool showsColumn(RankingSortButtonType type) const override {
        return type != RankingSortButtonType::goalScored && type != RankingSortButtonType::goalConceded;
    }
};

// Registers the layouts of the five headers with the table (the base one included).
CORE_EXPORT void registerRankingHeaderViews(ui::TableView& table);

// The header of a standings section by its kind: none for `none`; group
// headers show "Gruppo " and the group in upper case, their column titles
// only in section 0. Then the base configuration with the section.
CORE_EXPORT std::shared_ptr<BaseRankingHeaderView> rankingSectionHeader(ui::TableView& table, RankingHeaderType type,
                                                                        const std::string& group, int section,
                                                                        const std::shared_ptr<RankingSectionViewModel>& model);

} // namespace drovo
