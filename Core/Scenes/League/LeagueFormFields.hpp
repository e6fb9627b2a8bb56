#pragma once
// Small pieces the league entry forms share: a text field's delegate that
// forwards the return key, and the grey placeholder of the forms' fields.
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {
class Button;
} // namespace ui

namespace drovo {

class CORE_EXPORT LeagueFieldReturnLink : public ui::TextFieldDelegate {
public:
    std::function<void(ui::TextField&)> onReturn;
    bool textFieldShouldReturn(ui::TextField& field) override {
        if (onReturn) onReturn(field);
        return true;
    }
};

// A field with its accessibility identifier and the localised placeholder in #8F9BB3.
CORE_EXPORT std::shared_ptr<ui::TextField> makeLeagueFormField(ui::Identifier::Set identifier, const std::string& placeholderKey,
                                                               ui::Rect frame);

// Gives an entry form's field the outline, the inset and the ink of a box a
// person sees to type into.
CORE_EXPORT void boxLeagueFormField(ui::TextField& field);

// Stacks the views in a readable column centred in `holder`, 16 points in
// from its edges: from the top of its safe area, or, for a scroll view, as
// its whole content. `heights`: a fixed height per view, 0 for its own.
CORE_EXPORT void placeLeagueColumn(ui::View& holder, const std::vector<std::shared_ptr<ui::View>>& views,
                                   const std::vector<double>& heights, double spacing = 16,
                                   std::source_location where = std::source_location::current());

// The forms' ink, and their main button: the application's blue with a white title.
CORE_EXPORT ui::Color leagueFormInk();
CORE_EXPORT std::shared_ptr<ui::Button> makeLeagueMainButton(ui::Identifier::Set identifier, const std::string& title);

} // namespace drovo
