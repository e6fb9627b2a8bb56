#pragma once
// A bordered form field with a leading icon and a trailing status mark or
// spinner, driven by its screen's view model. Its content is its layout file;
// the field forwards the inner field's questions to its delegate.
#include <memory>
#include <optional>
#include <string>

#include "Core/View/Components/Forms/FormIconTextFieldDelegate.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

class CORE_EXPORT FormIconTextField : public ui::View {
public:
    enum class Status { none, success, error, loading };

    explicit FormIconTextField(ui::Rect frame = {});
    explicit FormIconTextField(ui::FromNib nib, ui::Rect frame = {});

    // Outlets of the layout.
    std::weak_ptr<ui::View> iconContainer;
    std::weak_ptr<ui::ImageView> iconImageView;
    std::weak_ptr<ui::TextField> textField;
    std::weak_ptr<ui::View> statusImageContainer;
    std::weak_ptr<ui::ImageView> statusImageView;
    std::weak_ptr<ui::ActivityIndicatorView> loadingIndicator;

    std::weak_ptr<FormIconTextFieldDelegate> delegate;

    // Settable from layout files.
    const ui::ImagePtr& iconImage() const { return iconImage_; }
    void setIconImage(ui::ImagePtr image); // applied at once
    const ui::Color& borderColor() const { return borderColor_; }
    void setBorderColor(ui::Color color); // the layer at once
    double borderRadius() const { return borderRadius_; }
    void setBorderRadius(double radius);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    // Taken at the next restyling of the placeholder.
    ui::Color placeHoldertextColor{163 / 255.0, 172 / 255.0, 195 / 255.0};
    // "Lato-Bold" 16 after set-up; none falls back to "Lato-Black" 14.
    std::optional<ui::Font> placeholderFont;

    // The inner field's.
    std::optional<ui::Color> textColor() const;
    void setTextColor(std::optional<ui::Color> color);
    std::string text() const;
    void setText(const std::string& text);
    // The string of the inner field's placeholder (none without one);
    // writing restyles it.
    std::optional<std::string> placeHolderText() const;
    void setPlaceHolderText(const std::string& text);

    Status status() const { return status_; }
    // A different status is shown (spinner, mark, container) and the control
    // lays itself out at once; the same one does nothing.
    void setStatus(Status status);

    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    ui::Size intrinsicContentSize() const override { return {-1, 44}; }

    // Its layout file, under "FormIconTextField".
    static void registerLayout();

private:
    struct FieldLink;
    void setUpField();
    void restylePlaceholder(const std::string& text);
    void applyIcon();
    void applyStatus();
    ui::ImagePtr iconImage_;
    ui::Color borderColor_;
    double borderRadius_ = 10;
    double borderWidth_ = 1;
    Status status_ = Status::none;
    std::shared_ptr<FieldLink> link_;
};

} // namespace drovo
