/*
 * Builds table cells and header/footer views around one content view that holds their labels and
 * images. Both classes attach the content view on construction and resize it from setFrame. The
 * labels and the image view are created on first access, so a cell that never asks for one carries
 * no extra subview. Selection, highlight and editing are plain flags that the setters store and
 * stateFlags reports.
 */
#include "Platform/UI/TableViewCell.hpp"

namespace ui {

TableViewCell::TableViewCell() : TableViewCell(TableViewCellStyle::defaultStyle) {}

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : style_(style), reuseIdentifier_(std::move(reuseIdentifier)), contentView_(std::make_shared<View>()) {
    addSubview(contentView_);
}

// The base constructor cannot dispatch to this class's setFrame, so the content view gets the
// nib's size here.
TableViewCell::TableViewCell(FromNib nib, Rect frame)
    : View(nib, frame), contentView_(std::make_shared<View>(Rect{{0, 0}, frame.size})) {
    addSubview(contentView_);
}

void TableViewCell::setFrame(Rect frame) {
    View::setFrame(frame);
    // The content view follows in local coordinates: a 320 by 44 cell at y 88 gives it origin 0,0
    // and size 320 by 44. One moved to another parent is left alone.
    if (contentView_->superview().get() == this && contentView_->frame() != Rect{{0, 0}, frame.size})
        contentView_->setFrame({{0, 0}, frame.size});
}

// typeid sees the dynamic type, so a subclass reports its own name without overriding this.
std::string TableViewCell::className() const { return shortTypeName(typeid(*this)); }

const std::shared_ptr<Label>& TableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        contentView_->addSubview(textLabel_);
    }
    return textLabel_;
}

const std::shared_ptr<Label>& TableViewCell::detailTextLabel() {
    if (!detailTextLabel_) {
        detailTextLabel_ = std::make_shared<Label>();
        // Set only at creation, so a font the caller assigns later survives further calls.
        detailTextLabel_->font = Font::system(style_ == TableViewCellStyle::subtitle ? 12 : 17);
        contentView_->addSubview(detailTextLabel_);
    }
    return detailTextLabel_;
}

const std::shared_ptr<ImageView>& TableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<ImageView>();
        // Index 0 keeps the image behind the labels, whichever was asked for first.
        contentView_->insertSubview(imageView_, 0);
    }
    return imageView_;
}

void TableViewCell::setSelected(bool selected, bool animated) {
    (void)animated;
    selected_ = selected;
}

void TableViewCell::setHighlighted(bool highlighted, bool animated) {
    (void)animated;
    highlighted_ = highlighted;
}

void TableViewCell::setEditing(bool editing, bool animated) {
    (void)animated;
    editing_ = editing;
}

// Editing, label texts and the image carry over to the next row.
void TableViewCell::prepareForReuse() {
    ++reuseCount_;
    selected_ = false;
    highlighted_ = false;
}

std::vector<std::string> TableViewCell::stateFlags() const {
    std::vector<std::string> flags;
    if (selected_) flags.push_back("selected");
    if (highlighted_) flags.push_back("highlighted");
    if (editing_) flags.push_back("editing");
    return flags;
}

TableViewHeaderFooterView::TableViewHeaderFooterView() : contentView_(std::make_shared<View>()) { addSubview(contentView_); }
TableViewHeaderFooterView::TableViewHeaderFooterView(FromNib nib, Rect frame)
    : View(nib, frame), contentView_(std::make_shared<View>(Rect{{0, 0}, frame.size})) {
    addSubview(contentView_);
}

void TableViewHeaderFooterView::setFrame(Rect frame) {
    View::setFrame(frame);
    if (contentView_->superview().get() == this && contentView_->frame() != Rect{{0, 0}, frame.size})
        contentView_->setFrame({{0, 0}, frame.size});
}

std::string TableViewHeaderFooterView::className() const { return shortTypeName(typeid(*this)); }

const std::shared_ptr<Label>& TableViewHeaderFooterView::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        contentView_->addSubview(textLabel_);
    }
    return textLabel_;
}

} // namespace ui
