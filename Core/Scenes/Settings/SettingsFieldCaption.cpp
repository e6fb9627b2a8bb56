/*
 * Makes the caption label that settings forms put over a field, with its text looked up by key.
 */
#include "Core/Scenes/Settings/SettingsFieldCaption.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

std::shared_ptr<ui::Label> settingsFieldCaption(ui::Identifier::Set identifier, const std::string& key) {
    auto caption = std::make_shared<ui::Label>();
    caption->accessibilityIdentifier = std::move(identifier);
    caption->font = latoFont(LatoFace::semiBold, 13);
    // Colour components run from 0 to 1, so 102 / 255.0 gives 0.4.
    caption->textColor = ui::Color(102 / 255.0, 112 / 255.0, 128 / 255.0);
    caption->setText(localizedString(key));
    return caption;
}

} // namespace drovo
