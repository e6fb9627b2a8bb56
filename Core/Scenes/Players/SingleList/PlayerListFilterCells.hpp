#pragma once
// The expandable rows of the single-list player screen's filter screen,
// built in code: a header (title, summary, chevron) over a data view whose
// height constraint opens and closes the row. Chips (all-items chip first)
// for collections, a two-handle range, and a one-thumb slider whose right
// end means no limit.
#include <memory>
#include <string>

#include "Core/View/Components/Forms/CustomSingleSlider.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/RangeSlider.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

struct PlayerListFilterCellModel;

class CORE_EXPORT PlayerListFilterBaseCellDelegate {
public:
    virtual ~PlayerListFilterBaseCellDelegate() = default;
    // Flips the row's collapsed flag and refreshes the row.
    virtual void headerPressed(const std::shared_ptr<PlayerListFilterCellModel>& model) = 0;
};

class CORE_EXPORT PlayerListFilterCollectionCellDelegate : public virtual PlayerListFilterBaseCellDelegate {
public:
    virtual void selectAll(const std::shared_ptr<PlayerListFilterCellModel>& model) = 0;
    virtual void toggle(const std::shared_ptr<PlayerListFilterCellModel>& model, std::size_t index) = 0;
};

// The range cells only ask whether their delegate adopts these.
class CORE_EXPORT PlayerListFilterRangeCellDelegate : public virtual PlayerListFilterBaseCellDelegate {
public:
    virtual void rangeDidChange(const std::shared_ptr<PlayerListFilterCellModel>&) {}
};
class CORE_EXPORT PlayerListFilterRangeSingleValueCellDelegate : public virtual PlayerListFilterBaseCellDelegate {
public:
    virtual void singleValueDidChange(const std::shared_ptr<PlayerListFilterCellModel>&) {}
};

class CORE_EXPORT PlayerListFilterBaseCell : public BaseXIBTableCell {
public:
    static constexpr double headerHeight = 60;
    explicit PlayerListFilterBaseCell(const std::string& identifier);

    std::shared_ptr<ui::Button> headerButton;
    std::shared_ptr<ui::Label> leftLabel, rightLabel;
    std::shared_ptr<ui::ImageView> chevronImageView;
    std::shared_ptr<ui::View> dataView;
    std::shared_ptr<ui::LayoutConstraint> dataViewHeight;

    std::shared_ptr<PlayerListFilterCellModel> model;
    std::weak_ptr<PlayerListFilterBaseCellDelegate> delegate;

    // Keeps the model, writes the header, turns the chevron (half a turn when open).
    void configure(const std::shared_ptr<PlayerListFilterCellModel>& model);
    // The chevron's turn over 0.3 s.
    virtual void toggleExpanded();
    void headerPressed();
    // The height the row needs now.
    virtual double preferredHeight() const;
    void layoutSubviews() override;

protected:
    void rotateChevron();
};

class CORE_EXPORT PlayerListFilterLabelCollectionCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "PlayerListFilterLabelCollectionCell";
    explicit PlayerListFilterLabelCollectionCell(ui::Rect frame = {});
    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<ui::Label> label;
    ui::Color selectColor;
    void setSelected(bool selected) override;
};

class CORE_EXPORT PlayerListFilterImageCollectionCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "PlayerListFilterImageCollectionCell";
    explicit PlayerListFilterImageCollectionCell(ui::Rect frame = {});
    std::shared_ptr<ui::ImageView> imageView;
    void setSelected(bool selected) override;
};

// Insets 16, spacing 4, estimated chips of 60 by 60.
class CORE_EXPORT PlayerListFilterCellCollectionFlowLayout : public ui::CollectionViewFlowLayout {
public:
    void prepare() override;
};

class CORE_EXPORT PlayerListFilterCollectionCell : public PlayerListFilterBaseCell, public ui::CollectionViewDelegate {
public:
    static constexpr const char* typeName = "PlayerListFilterCollectionCell";
    PlayerListFilterCollectionCell();
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::CollectionView> collectionView;

    // Configures the header, takes the delegate, one chip at a time for availability.
    void configure(const std::shared_ptr<PlayerListFilterCellModel>& model,
                   const std::weak_ptr<PlayerListFilterBaseCellDelegate>& delegate);
    void updateDataViewHeight();
    void toggleExpanded() override;
    double preferredHeight() const override;
    void prepareForReuse() override;

    void didSelectItem(ui::CollectionView&, ui::IndexPath indexPath) override;
    void didDeselectItem(ui::CollectionView&, ui::IndexPath indexPath) override;

private:
    // The chips' positions: the "all" chip, then one per item of the model.
    struct Chips;
    // The chip at a position, from the model's titles and selection as they are now.
    std::shared_ptr<ui::CollectionViewCell> chipCell(ui::CollectionView& view, ui::IndexPath indexPath);
    void chipTapped(int item);
    bool wired_ = false;
    std::shared_ptr<Chips> chips_;
};

class CORE_EXPORT PlayerListFilterRangeCell : public PlayerListFilterBaseCell, public ui::RangeSliderDelegate {
public:
    static constexpr const char* typeName = "PlayerListFilterRangeCell";
    PlayerListFilterRangeCell();
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::RangeSlider> slider;
    std::shared_ptr<ui::Label> leftValueLabel, rightValueLabel;
    double hiddenHeight = 60, notHiddenHeight = 130;

    void configure(const std::shared_ptr<PlayerListFilterCellModel>& model,
                   const std::weak_ptr<PlayerListFilterBaseCellDelegate>& delegate);
    virtual void setupSlider();
    virtual void updateValueLabels();
    void toggleExpanded() override;
    double preferredHeight() const override;

    // Only the moving handle's label follows; the model waits for the lift.
    void didChange(ui::RangeSlider&, double minValue, double maxValue) override;
    void didEndTouches(ui::RangeSlider&) override;
};

class CORE_EXPORT PlayerListFilterRangeSingleValueCell : public PlayerListFilterBaseCell {
public:
    static constexpr const char* typeName = "PlayerListFilterRangeSingleValueCell";
    PlayerListFilterRangeSingleValueCell();
    std::string className() const override { return typeName; }

    std::shared_ptr<CustomSingleSlider> slider;
    std::shared_ptr<ui::Label> leftValueLabel, rightValueLabel;
    double hiddenHeight = 60, notHiddenHeight = 130;

    void configure(const std::shared_ptr<PlayerListFilterCellModel>& model,
                   const std::weak_ptr<PlayerListFilterBaseCellDelegate>& delegate);
    virtual void setupSlider();
    virtual void updateValueLabels();
    // The label follows the thumb; the model (both ends) and the summary change when the touch ends.
    virtual void sliderValueChanged(bool touchEnded);
    void toggleExpanded() override;
    double preferredHeight() const override;
};

} // namespace drovo
