#pragma once
// A table cell: a content view (its first subview) with the standard labels and image, selection
// and highlight state, accessory and editing state. Reused cells are told
// through prepareForReuse before they come back from dequeue.
#include <memory>
#include <string>

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

enum class TableViewCellStyle { defaultStyle, value1, value2, subtitle };
enum class TableViewCellAccessoryType { none, disclosureIndicator, detailDisclosureButton, checkmark, detailButton };
enum class TableViewCellSelectionStyle { none, blue, gray, defaultStyle };

class UI_EXPORT TableViewCell : public View {
public:
    TableViewCell();
    explicit TableViewCell(TableViewCellStyle style, std::string reuseIdentifier = {});
    explicit TableViewCell(FromNib, Rect frame = {});

    std::string className() const override;
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    TableViewCellStyle style() const { return style_; }
    // The content view follows the cell's size.
    void setFrame(Rect frame) override;

    const std::shared_ptr<View>& contentView() const { return contentView_; }
    // Made on first use and placed in the content view.
    const std::shared_ptr<Label>& textLabel();
    const std::shared_ptr<Label>& detailTextLabel();
    const std::shared_ptr<ImageView>& imageView();

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);
    bool isEditing() const { return editing_; }
    virtual void setEditing(bool editing, bool animated = false);

    TableViewCellAccessoryType accessoryType = TableViewCellAccessoryType::none;
    std::shared_ptr<View> accessoryView;
    TableViewCellSelectionStyle selectionStyle = TableViewCellSelectionStyle::defaultStyle;
    std::shared_ptr<View> selectedBackgroundView;
    std::shared_ptr<View> backgroundView;
    EdgeInsets separatorInset{0, 15, 0, 0};
    bool showsReorderControl = false;

    // Called on a reused cell before dequeue hands it out again. Subclasses
    // call the base (it clears selection and highlight).
    virtual void prepareForReuse();
    int reuseCount() const { return reuseCount_; }

    std::vector<std::string> stateFlags() const override;

private:
    friend class TableView;
    TableViewCellStyle style_ = TableViewCellStyle::defaultStyle;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_, detailTextLabel_;
    std::shared_ptr<ImageView> imageView_;
    bool selected_ = false, highlighted_ = false, editing_ = false;
    int reuseCount_ = 0;
};

// The reusable header or footer of a table section.
class UI_EXPORT TableViewHeaderFooterView : public View {
public:
    TableViewHeaderFooterView();
    explicit TableViewHeaderFooterView(FromNib, Rect frame = {});
    std::string className() const override;
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    const std::shared_ptr<View>& contentView() const { return contentView_; }
    // The content view follows the view's size.
    void setFrame(Rect frame) override;
    const std::shared_ptr<Label>& textLabel();
    virtual void prepareForReuse() { ++reuseCount_; }
    int reuseCount() const { return reuseCount_; }

private:
    friend class TableView;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    int reuseCount_ = 0;
};

} // namespace ui
