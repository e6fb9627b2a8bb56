/*
 * Views that a collection view takes from a pool, places from layout attributes and puts back when
 * they leave the screen. Each one carries its pool key as its reuse identifier, so the owner can
 * return it to where it came from. A cell adds a content view, attached on first access, and
 * selected and highlighted flags that reuse clears. Overrides of prepareForReuse() need to call
 * the base, or the count and flags go stale.
 */
#pragma once
// Reusable collection elements: supplementary and decoration views, and
// cells (with a content view and selection state).
#include <string>

#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT CollectionReusableView : public View {
public:
    using View::View;
    std::string className() const override { return shortTypeName(typeid(*this)); }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // Called on a reused view before dequeue hands it out again.
    virtual void prepareForReuse() { ++reuseCount_; }
    int reuseCount() const { return reuseCount_; }
    // setFrame() is virtual, so on a cell this also resizes an attached content view.
    virtual void applyLayoutAttributes(const CollectionViewLayoutAttributes& a) {
        setFrame(a.frame);
        setAlpha(a.alpha);
        setHidden(a.isHidden);
    }

private:
    friend class CollectionView;
    std::string reuseIdentifier_;
    int reuseCount_ = 0;
};

class UI_EXPORT CollectionViewCell : public CollectionReusableView {
public:
    CollectionViewCell() : contentView_(std::make_shared<View>()) {}
    explicit CollectionViewCell(FromNib nib, Rect frame = {})
        : CollectionReusableView(nib, frame), contentView_(std::make_shared<View>()) {}
    explicit CollectionViewCell(Rect frame) : CollectionReusableView(frame), contentView_(std::make_shared<View>()) {}
    const std::shared_ptr<View>& contentView() {
        // Attaching waits for the first access, and until then setFrame() leaves the content view
        // alone. This branch therefore gives it the cell's current size as well.
        if (!contentView_->superview()) {
            addSubview(contentView_);
            contentView_->setFrame({{0, 0}, frame().size});
        }
        return contentView_;
    }
    // The content view follows the cell's size.
    void setFrame(Rect frame) override {
        CollectionReusableView::setFrame(frame);
        if (contentView_->superview().get() == this) contentView_->setFrame({{0, 0}, frame.size});
    }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool s) { selected_ = s; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool h) { highlighted_ = h; }
    void prepareForReuse() override {
        CollectionReusableView::prepareForReuse();
        selected_ = highlighted_ = false;
    }
    std::vector<std::string> stateFlags() const override {
        if (selected_) return {"selected"};
        return {};
    }

private:
    std::shared_ptr<View> contentView_;
    bool selected_ = false, highlighted_ = false;
};

} // namespace ui
