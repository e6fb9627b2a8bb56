#pragma once
// A button: title, attributed title, title colour, image and background image
// per control state (a missing state falls back to normal), and its insets.
#include <map>

#include "Platform/UI/Control.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace ui {

enum class ButtonType { custom, system, detailDisclosure, infoLight, contactAdd, close };

class UI_EXPORT Button : public Control {
public:
    explicit Button(ButtonType type = ButtonType::custom);
    explicit Button(Rect frame, ButtonType type = ButtonType::custom) : Button(type) { setFrame(frame); }
    explicit Button(FromNib nib, Rect frame = {}, ButtonType type = ButtonType::custom);
    ButtonType buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, unsigned state = controlStateNormal);
    std::optional<std::string> title(unsigned state) const;
    void setAttributedTitle(std::optional<AttributedString> title, unsigned state = controlStateNormal);
    std::optional<AttributedString> attributedTitle(unsigned state) const;
    void setTitleColor(std::optional<Color> color, unsigned state = controlStateNormal);
    std::optional<Color> titleColor(unsigned state) const;
    void setImage(ImagePtr image, unsigned state = controlStateNormal);
    ImagePtr image(unsigned state) const;
    void setBackgroundImage(ImagePtr image, unsigned state = controlStateNormal);
    ImagePtr backgroundImage(unsigned state) const;

    // For the current state.
    std::optional<std::string> currentTitle() const;
    std::optional<Color> currentTitleColor() const;
    ImagePtr currentImage() const;

    // The label showing the current title (kept in step with the state).
    const std::shared_ptr<Label>& titleLabel();
    const std::shared_ptr<ImageView>& imageView();
    // The title label if one was made, for readers that must not make it.
    const std::shared_ptr<Label>& titleLabelIfMade() const { return titleLabel_; }

    SizingValue<EdgeInsets> contentEdgeInsets{this};
    EdgeInsets titleEdgeInsets, imageEdgeInsets;
    bool adjustsImageWhenHighlighted = true;

    void setEnabled(bool e) override;
    void setSelected(bool s) override;
    void setHighlighted(bool h) override;
    std::vector<std::string> visibleTexts() const override;
    // The font the current title draws in: an attributed title's first run's,
    // else the title label's (its effective font), 15 points before it has one.
    // Asking makes no title label.
    Font titleFont() const;
    // The current image and title side by side (in titleFont()), plus
    // contentEdgeInsets; none when empty.
    Size intrinsicContentSize() const override;
    // Frames the image view and the title label (those not placed by
    // constraints) side by side at their natural sizes inside the bounds less
    // contentEdgeInsets, by the content alignments, each moved by its own
    // edge insets; the title is cut to the width the image leaves.
    void layoutSubviews() override;

    // -- Context menu --
    // A person's long press shows the button's context menu (nothing when
    // the button cannot be touched or shows it already); it ends when they
    // pick an entry or dismiss it. Subclasses hear both moments.
    bool showContextMenu();
    void dismissContextMenu();
    bool isContextMenuVisible() const { return contextMenuVisible_; }

protected:
    // Before the menu shows, and before it goes away.
    virtual void contextMenuWillDisplay() {}
    virtual void contextMenuWillEnd() {}

private:
    void refresh();
    template <class M>
    static auto lookup(const M& map, unsigned state) -> typename M::mapped_type;

    ButtonType type_;
    std::map<unsigned, std::optional<std::string>> titles_;
    std::map<unsigned, std::optional<AttributedString>> attributedTitles_;
    std::map<unsigned, std::optional<Color>> titleColors_;
    std::map<unsigned, ImagePtr> images_, backgroundImages_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
    bool contextMenuVisible_ = false;
};

} // namespace ui
