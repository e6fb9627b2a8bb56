#pragma once
// The cells of a calendar table, one per row kind: the block's header strip,
// a one-team row, a two-team row, the block's footer, and the rows of a day
// not stored yet and of a day a team no longer plays. Each is the layout file
// named after its class; the cells only copy their view model onto the outlets.
#include <memory>

#include <optional>
#include <string>

#include "Core/Scenes/Calendar/Model/CalendarTeamCellViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
class Label;
class LayoutConstraint;
class StackView;
} // namespace ui

namespace drovo {

// The heights of the calendar rows, as their layouts make them.
inline constexpr double calendarHeaderRowHeight = 36;
inline constexpr double calendarTeamRowHeight = 72;
inline constexpr double calendarFooterRowHeight = 16;
inline constexpr double calendarMessageRowHeight = 56;

struct CalendarTeamHeaderCellViewModel;

class CORE_EXPORT CalendarHeaderCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "CalendarHeaderCell";
    explicit CalendarHeaderCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> innerView;
    std::weak_ptr<ui::Label> headerTitle;
    std::weak_ptr<ui::LayoutConstraint> headerHeight;
    rx::DisposeBag disposeBag;

    // Strip colour and title; `titleHidden` is not read.
    void configure(const CalendarTeamHeaderCellViewModel& viewModel);
    // The strip's two top corners follow its bounds.
    void awakeFromNib() override;
};

class CORE_EXPORT CalendarSingleTeamCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "CalendarSingleTeamCell";
    explicit CalendarSingleTeamCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> bottomBorder;
    std::weak_ptr<ui::Label> bottomResultLabel;
    std::weak_ptr<ui::ImageView> calculatorImageView;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<pictoran::DownloadableImageView> logoImageView;
    std::weak_ptr<ui::Label> playerLabel;
    std::weak_ptr<ui::StackView> pointsView;
    std::weak_ptr<ui::Label> teamLabel;
    std::weak_ptr<ui::Label> topResultLabel;
    std::weak_ptr<ui::View> topResultsContainer;

    // `rounded` gives the container corner radius 10, else 0.
    virtual void configure(const CalendarTeamCellViewModel& viewModel, bool rounded);
    void awakeFromNib() override;
    void layoutSubviews() override;
    void prepareForReuse() override;
};

class CORE_EXPORT CalendarDoubleTeamCell : public CalendarSingleTeamCell {
public:
    static constexpr const char* typeName = "CalendarDoubleTeamCell";
    explicit CalendarDoubleTeamCell(ui::FromNib nib, ui::Rect frame = {}) : CalendarSingleTeamCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> bottomRightPointsLabel;
    std::weak_ptr<ui::Label> postResultLabel;
    std::weak_ptr<ui::Label> vsLabel;
    std::weak_ptr<ui::View> restView;
    std::weak_ptr<ui::View> rightTeamView;
    std::weak_ptr<ui::Label> rightTeamName;
    std::weak_ptr<pictoran::DownloadableImageView> rightTeamLogoImageView;

    void configure(const CalendarTeamCellViewModel& viewModel, bool rounded) override;
    void awakeFromNib() override;
    void layoutSubviews() override;
    void prepareForReuse() override;
};

class CORE_EXPORT CalendarFooterCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "CalendarFooterCell";
    explicit CalendarFooterCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> innerView;
    rx::DisposeBag disposeBag;

    // The two bottom corners follow the bounds.
    void awakeFromNib() override;
};

class CORE_EXPORT CalendarNotAvailableCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "CalendarNotAvailableCell";
    explicit CalendarNotAvailableCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }
};

class CORE_EXPORT CalendarEliminatedCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "CalendarEliminatedCell";
    explicit CalendarEliminatedCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }
};

// The address of a side's picture: the logo's, or for a ghost team the
// configured team-logo base followed by "ghost-img.png"; none without a logo.
CORE_EXPORT std::optional<std::string> calendarTeamImageAddress(const CalendarTeamCellViewModel::TeamImage& image);

// Registers the layout files of the cells and of the day header.
CORE_EXPORT void registerCalendarCellLayouts();

} // namespace drovo
