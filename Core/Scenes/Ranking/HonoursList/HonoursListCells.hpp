#pragma once
// The rows of the hall of fame's seasons tab: final-table rows over one base
// (the logo variant with a position column and the podium colours, and the
// plain one), and the final-match row with both teams and the match's
// description read as HTML. Each builds its own outlets and registers under
// its class name.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
class Label;
class LayoutConstraint;
class TableView;
struct AttributedString;
} // namespace ui

namespace drovo {

class RoundedView;
struct HonoursListCompetitionMatch;
struct HonoursListCompetitionTeam;

class CORE_EXPORT HonoursListRankingsBaseCell : public BaseXIBTableCell {
public:
    std::weak_ptr<ui::ImageView> laurelView;
    std::weak_ptr<RoundedView> logoContainerView;
    std::weak_ptr<pictoran::DownloadableImageView> logoImageView;
    std::weak_ptr<ui::Label> teamLabel;
    std::weak_ptr<ui::Label> coachLabel;
    std::weak_ptr<ui::Label> averagePointsLabel;
    std::weak_ptr<ui::Label> pointsTotalLabel;

    virtual void configure(const HonoursListCompetitionTeam* team, bool hidesPosition);
    void prepareForReuse() override;

protected:
    explicit HonoursListRankingsBaseCell(const std::string& prefix);
};

class CORE_EXPORT HonoursListRankingsLogoCell : public HonoursListRankingsBaseCell {
public:
    static constexpr const char* typeName = "HonoursListRankingsLogoCell";
    HonoursListRankingsLogoCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::LayoutConstraint> positionLabelWidthConstraint;
    std::weak_ptr<ui::Label> positionLabel;

    void configure(const HonoursListCompetitionTeam* team, bool hidesPosition) override;
    void layoutSubviews() override;
};

class CORE_EXPORT HonoursListRankingsCell : public HonoursListRankingsBaseCell {
public:
    static constexpr const char* typeName = "HonoursListRankingsCell";
    HonoursListRankingsCell();
    std::string className() const override { return typeName; }
};

class CORE_EXPORT HonoursListCalendarCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "HonoursListCalendarCell";
    HonoursListCalendarCell();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> matchTypeLabel;
    std::weak_ptr<RoundedView> leftContainerView;
    std::weak_ptr<RoundedView> rightContainerView;
    std::weak_ptr<ui::Label> leftTeamLabel;
    std::weak_ptr<ui::Label> rightTeamLabel;
    std::weak_ptr<pictoran::DownloadableImageView> leftLogoImageView;
    std::weak_ptr<pictoran::DownloadableImageView> rightLogoImageView;
    std::weak_ptr<ui::Label> leftGoalsLabel;
    std::weak_ptr<ui::Label> leftPointsSumLabel;
    std::weak_ptr<ui::Label> rightGoalsLabel;
    std::weak_ptr<ui::Label> rightPointsSumLabel;
    std::weak_ptr<ui::View> descriptionView;
    std::weak_ptr<ui::Label> descriptionLabel;

    // "FINALE ANDATA" for index 0, "FINALE RITORNO" after; a final of one
    // match (`legs` 1) is "FINALE" alone, it has no return leg.
    virtual void configure(const HonoursListCompetitionMatch* match, const HonoursListCompetitionTeam* leftTeam,
                           const HonoursListCompetitionTeam* rightTeam, int index, int legs);
    // The row's height for the match: taller with its description shown.
    static double height(const HonoursListCompetitionMatch* match);
    void layoutSubviews() override;
    void prepareForReuse() override;
};

// The text read as an HTML document (parsed only, nothing fetched); none when it cannot be read.
CORE_EXPORT std::optional<ui::AttributedString> htmlAttributedString(const std::string& text);
// The same with one Lato-Medium font of that size over the whole text, in
// place of the markup's fonts (other styling stays).
CORE_EXPORT std::optional<ui::AttributedString> htmlAttributedString(const std::string& text, double fontSize);

// Registers the three row cells with a table.
CORE_EXPORT void registerHonoursListCells(ui::TableView& table);

} // namespace drovo
