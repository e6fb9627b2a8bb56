#pragma once
// The free-agent filter pieces the players list's filter bar shares: the
// sort and filter buttons (a dot while active), the sorting row, the badge
// and role chips and the age view. Built in code (accessibility identifiers
// "<View>.<outlet>"); the market screens' own lists complete them.
#include <functional>
#include <memory>
#include <string>

#include "Core/Scenes/Players/Filter/PlayersListFilterRecords.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
class Label;
class Slider;
} // namespace ui

namespace drovo {

struct MarketsPlayFreeAgentsFilterRoleCellViewModel;
struct MarketsPlayFreeAgentsFilterSortingCellViewModel;

class CORE_EXPORT DefaultMarketsPlayFreeAgentsFilterButton : public ui::Button {
public:
    using State = DefaultMarketsPlayFreeAgentsFilterButtonState;
    explicit DefaultMarketsPlayFreeAgentsFilterButton(ui::Rect frame = {});
    // Every touch up inside (a tap, or one sent for it) toggles the selected flag.
    State currentState() const { return state_; }
    // Stores the state; the indicator shows only while active.
    void setState(State state);
    // Every change of the selection repaints the look.
    void setSelected(bool selected) override;

    // The icon, drawn as a template; setting it or a colour repaints.
    const ui::ImagePtr& iconImage() const { return iconImage_; }
    void setIconImage(ui::ImagePtr image);
    void setColors(ui::Color selected, ui::Color unSelected, ui::Color selectedImage, ui::Color unSelectedImage);
    const ui::Color& selectedColor() const { return selectedColor_; }
    const ui::Color& unSelectedColor() const { return unSelectedColor_; }
    // Selected: the selected tint on the selected container colour; otherwise the unselected pair.
    virtual void updateAppearance();

    std::shared_ptr<ui::View> container;
    std::shared_ptr<ui::ImageView> customImageView;
    std::shared_ptr<ui::View> indicator;

private:
    State state_ = State::inactive;
    ui::ImagePtr iconImage_;
    // "primaryContainer", "surface2", "primary", "onSurface", resolved for light.
    ui::Color selectedColor_, unSelectedColor_, selectedImageColor_, unSelectedImageColor_;
};

class CORE_EXPORT MarketsPlayFreeAgentsFilterSortingCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayFreeAgentsFilterSortingCell";
    MarketsPlayFreeAgentsFilterSortingCell();
    std::string className() const override { return typeName; }
    // Either list's row: the mark, the text, and a tap sending the row's criterion into its relay.
    void configure(const PlayersListFilterSortingCellViewModel& model);
    void configure(const MarketsPlayFreeAgentsFilterSortingCellViewModel& model);

    std::shared_ptr<ui::Label> label;
    std::shared_ptr<ui::View> checkView;
    std::shared_ptr<ui::Button> button;

private:
    std::function<void()> sendCriterion_;
};

class CORE_EXPORT MarketsPlayFreeAgentsFilterTeamCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayFreeAgentsFilterTeamCell";
    MarketsPlayFreeAgentsFilterTeamCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayFreeAgentsFilterTeamCellViewModel& model);
    void prepareForReuse() override;

    std::shared_ptr<ui::View> container;
    std::shared_ptr<pictoran::DownloadableImageView> imageView;
};

class CORE_EXPORT MarketsPlayFreeAgentsFilterRoleCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayFreeAgentsFilterRoleCell";
    MarketsPlayFreeAgentsFilterRoleCell();
    std::string className() const override { return typeName; }
    void configure(const PlayersListFilterRoleCellViewModel& model);
    void configure(const MarketsPlayFreeAgentsFilterRoleCellViewModel& model);

    std::shared_ptr<ui::View> container;
    std::shared_ptr<ui::Label> label;
};

class CORE_EXPORT MarketsPlayFreeAgentsFilterAgeView : public ui::View {
public:
    explicit MarketsPlayFreeAgentsFilterAgeView(ui::Rect frame = {});
    // "Tutti" from 24 up, else the whole value.
    void updateAgeLabel();

    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::Slider> slider;
    std::shared_ptr<ui::Label> ageLabel;
};

} // namespace drovo
