/*
 * Flattens any popup configuration into one model with a left and a right button slot. Each
 * constructor first lets takePopupStyle copy the box and text settings, then puts the primary and
 * secondary actions into the slots and sets the button count. The PopupType constructor picks one
 * of the others by the variant's case.
 */
#include "Core/View/Components/Popups/PopupViewModel.hpp"

#include "Core/View/Components/Popups/PopupType.hpp"

namespace drovo {

namespace {
// Works for every configuration that names its members style, title and description; renaming one
// of them breaks the build here. The button styles are left to the constructors, since their side
// depends on the layout.
template <class C>
void takePopupStyle(PopupViewModel& model, const C& configuration) {
    model.backgroundColor = configuration.style.backgroundColor;
    model.title = configuration.title;
    model.titleStyle = configuration.style.titleStyle;
    model.description = configuration.description;
    model.descriptionStyle = configuration.style.descriptionStyle;
    model.cornerRadiusStyle = configuration.style.cornerRadiusStyle;
}
} // namespace

PopupViewModel::PopupViewModel(const PopupDoubleActionConfiguration& c) {
    takePopupStyle(*this, c);
    leftButtonTitle = c.primaryButtonTitle;
    leftButtonStyle = c.style.primaryButtonStyle;
    leftCompletionBlock = c.primaryCompletionBlock;
    // The right title is optional, so a missing secondary title stays absent here, yet the count
    // is still two.
    rightButtonTitle = c.secondaryButtonTitle;
    rightButtonStyle = c.style.secondaryButtonStyle;
    rightCompletionBlock = c.secondaryCompletionBlock;
    numberOfButtons = PopupButtonsNumber::two;
}

// The empty Configuration tag only selects this overload; both take the same configuration type.
PopupViewModel::PopupViewModel(Configuration, const PopupDoubleActionConfiguration& c) {
    takePopupStyle(*this, c);
    // The left title is a plain string and cannot be absent, hence the fallback to an empty one.
    leftButtonTitle = c.secondaryButtonTitle.value_or("");
    leftButtonStyle = c.style.secondaryButtonStyle;
    leftCompletionBlock = c.secondaryCompletionBlock;
    rightButtonTitle = c.primaryButtonTitle;
    rightButtonStyle = c.style.primaryButtonStyle;
    rightCompletionBlock = c.primaryCompletionBlock;
    numberOfButtons = PopupButtonsNumber::two;
}

PopupViewModel::PopupViewModel(const PopupSingleActionConfiguration& c) {
    takePopupStyle(*this, c);
    leftButtonTitle = c.buttonTitle;
    leftButtonStyle = c.style.primaryButtonStyle;
    leftCompletionBlock = c.completionBlock;
    numberOfButtons = PopupButtonsNumber::one;
}

// Both completions stay empty functions, and calling an empty std::function throws, so test them
// before a call.
PopupViewModel::PopupViewModel(const PopupNoActionConfiguration& c) {
    takePopupStyle(*this, c);
    leftButtonTitle = "";
    leftButtonStyle = c.style.primaryButtonStyle;
    rightButtonTitle = "";
    rightButtonStyle = c.style.secondaryButtonStyle;
    numberOfButtons = PopupButtonsNumber::none;
}

// Each case builds a complete temporary model and assigns it over this one, so anything set on the
// model before the visit would be lost.
PopupViewModel::PopupViewModel(const PopupType& type) {
    struct Visitor {
        PopupViewModel& model;
        void operator()(const PopupType::LeftPrimary& c) const { model = PopupViewModel(c.configuration); }
        void operator()(const PopupType::RightPrimary& c) const { model = PopupViewModel(Configuration{}, c.configuration); }
        void operator()(const PopupType::SingleButton& c) const { model = PopupViewModel(c.configuration); }
        void operator()(const PopupType::NoButton& c) const { model = PopupViewModel(c.configuration); }
    };
    std::visit(Visitor{*this}, type.value);
}

} // namespace drovo
