#pragma once
// Everything a styleable popup shows: the box's colour and corners, title and
// description with their text styles, up to two buttons with titles, styles
// and completions. Built once from a configuration and shared (the feature,
// the route that carries it and the popup hold the same instance); nothing
// changes it afterwards.
#include <functional>
#include <optional>
#include <string>

#include "Core/View/Components/Buttons/ButtonStyle.hpp"
#include "Core/View/Components/Style/CornerRadiusStyle.hpp"
#include "Core/View/Components/Style/TextStyle.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct PopupDoubleActionConfiguration;
struct PopupSingleActionConfiguration;
struct PopupNoActionConfiguration;
struct PopupType;

class CORE_EXPORT PopupViewModel {
public:
    // With one or two the left button shows; the right one only with two and a right style.
    enum class PopupButtonsNumber { none, one, two };
    // The label of the initialiser that puts the primary button on the right.
    struct Configuration {
        explicit Configuration() = default;
    };

    // Primary on the left, secondary (its title possibly absent) on the right.
    explicit PopupViewModel(const PopupDoubleActionConfiguration& configuration);
    // Primary on the right; the left button is the secondary one ("" without a title).
    PopupViewModel(Configuration, const PopupDoubleActionConfiguration& configuration);
    // One button: the primary style; no right button.
    explicit PopupViewModel(const PopupSingleActionConfiguration& singleAction);
    // No buttons: empty titles, both styles, no completions.
    explicit PopupViewModel(const PopupNoActionConfiguration& noAction);
    // By case, to the initialisers above.
    explicit PopupViewModel(const PopupType& type);

    ui::Color backgroundColor;
    ui::AttributedString title;
    TextStyle titleStyle;
    ui::AttributedString description;
    TextStyle descriptionStyle;
    std::string leftButtonTitle;
    ButtonStyle leftButtonStyle;
    std::optional<std::string> rightButtonTitle;
    std::optional<ButtonStyle> rightButtonStyle;
    CornerRadiusStyle cornerRadiusStyle = CornerRadiusStyle::none();
    std::function<void()> rightCompletionBlock;
    std::function<void()> leftCompletionBlock;
    PopupButtonsNumber numberOfButtons = PopupButtonsNumber::none;
};

} // namespace drovo
