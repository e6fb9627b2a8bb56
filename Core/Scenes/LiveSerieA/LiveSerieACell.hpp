/*
 * Declares two views that hold their parts by weak pointer, because the view tree owns them. The
 * pointers are empty after construction and are filled by the builders that registerLayouts
 * stores. From then on configure and prepareForReuse alternate as the table recycles a cell.
 */
#pragma once
// A row of the live list (layout "LiveSerieACell"): both clubs, the score,
// the kick-off, the time bar and each club's fantasy counters; and the
// section header (layout "LiveSerieAHeaderView").
#include <memory>
#include <string>

#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
class StackView;
} // namespace ui

namespace drovo {

// Forward declarations are enough for the weak pointers and the reference parameter below; code
// that uses the objects includes their headers.
class LiveSerieATimeBar;
struct LiveSerieACellViewModel;

class CORE_EXPORT LiveSerieAHeaderView : public XIBUITableViewHeaderFooterView {
public:
    // Serves both as the key of the layout builder and as the class name, so the two can't drift
    // apart.
    static constexpr const char* typeName = "LiveSerieAHeaderView";
    explicit LiveSerieAHeaderView(ui::FromNib nib, ui::Rect frame = {}) : XIBUITableViewHeaderFooterView(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> titleLabel;
};

class CORE_EXPORT LiveSerieACell : public BaseXIBTableCell {
public:
    // Also the identifier by which the controller's data source dequeues the cell.
    static constexpr const char* typeName = "LiveSerieACell";
    explicit LiveSerieACell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<pictoran::DownloadableImageView> homeTeamImage;
    std::weak_ptr<ui::Label> homeTeamNameLabel;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamImage;
    std::weak_ptr<ui::Label> awayTeamNameLabel;
    std::weak_ptr<ui::Label> scoreLabel;
    std::weak_ptr<ui::Label> dateLabel;
    std::weak_ptr<LiveSerieATimeBar> timeSlider;
    // In these names the first side is the real club and the second the fantasy team:
    // homeTeamAwayPlayers counts the second fantasy team's players at the home club.
    std::weak_ptr<ui::Label> homeTeamHomePlayersLabel;
    std::weak_ptr<ui::Label> homeTeamAwayPlayersLabel;
    std::weak_ptr<ui::Label> awayTeamHomePlayersLabel;
    std::weak_ptr<ui::Label> awayTeamAwayPlayersLabel;
    std::weak_ptr<ui::StackView> homeTeamHomePlayersContainer;
    std::weak_ptr<ui::StackView> homeTeamAwayPlayersContainer;
    std::weak_ptr<ui::StackView> awayTeamHomePlayersContainer;
    std::weak_ptr<ui::StackView> awayTeamAwayPlayersContainer;
    // The outer rows, each around one club's two counters; configure hides them apart from the
    // counters inside.
    std::weak_ptr<ui::StackView> homeTeamPlayersContainer;
    std::weak_ptr<ui::StackView> awayTeamPlayersContainer;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamHomePlayersLogo;
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamAwayPlayersLogo;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamHomePlayersLogo;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamAwayPlayersLogo;

    virtual void configure(const LiveSerieACellViewModel& model);
    // The time bar's fill and box shown again, its text cleared, every logo reset.
    void prepareForReuse() override;

    // Has to run before a table loads either layout by its type name.
    static void registerLayouts();
};

} // namespace drovo
