#include "Core/Scenes/League/LeagueFormFields.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

std::shared_ptr<ui::TextField> makeLeagueFormField(const std::string& identifier, const std::string& placeholderKey,
                                                   ui::Rect frame) {
    auto field = std::make_shared<ui::TextField>(frame);
    field->accessibilityIdentifier = identifier;
    ui::TextAttributes grey;
    grey.foregroundColor = ui::Color(143 / 255.0, 155 / 255.0, 179 / 255.0);
    field->setAttributedPlaceholder(ui::AttributedString(localizedString(placeholderKey), grey));
    return field;
}

} // namespace drovo
