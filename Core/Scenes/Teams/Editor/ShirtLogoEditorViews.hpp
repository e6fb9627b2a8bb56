#pragma once
// The editors' shared views: the thumbnail cell (a frame, "azul" when
// selected, around a remote or asset picture), the colour swatch cell (a
// tick when selected) and the underlined choice button of a group.
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "Platform/UI/Control.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui
namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class RoundedView;
struct ShirtLogoEditorCellViewModel;

class CORE_EXPORT ShirtLogoEditorCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "ShirtLogoEditorCell";
    using BaseXIBCollectionCell::BaseXIBCollectionCell;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<pictoran::DownloadableImageView> containerImageView;

    // The remote thumbnail when it has one, else the asset named.
    void configure(const ShirtLogoEditorCellViewModel& item);
    void setSelected(bool selected) override;
    void prepareForReuse() override;
    // The frame fills the cell; the picture its middle, 4 points inside.
    void layoutSubviews() override;
    static void registerLayout();
};

class CORE_EXPORT ShirtLogoEditorColorCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "ShirtLogoEditorColorCell";
    using BaseXIBCollectionCell::BaseXIBCollectionCell;
    std::weak_ptr<RoundedView> containerView;
    std::weak_ptr<ui::ImageView> selectedImageView;

    void awakeFromNib() override;
    void setSelected(bool selected) override;
    static void registerLayout();
};

class CORE_EXPORT ShirtLogoEditorChoiceButton : public ui::Control {
public:
    explicit ShirtLogoEditorChoiceButton(ui::Rect frame = {});
    ShirtLogoEditorChoiceButton(ui::FromNib nib, ui::Rect frame = {});

    std::shared_ptr<ui::View> bottomBorderView;
    std::shared_ptr<ui::View> selectedBorderView;
    std::shared_ptr<ui::Label> titleLabel;
    // Shown when woken from a layout file (a later change is not).
    std::string title;

    void awakeFromNib() override;
    void setSelected(bool selected) override;

private:
    void build();
};

} // namespace drovo
