#pragma once
// Small pieces the league entry forms share: a text field's delegate that
// forwards the return key, and the grey placeholder of the forms' fields.
#include <functional>
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/TextField.hpp"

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
CORE_EXPORT std::shared_ptr<ui::TextField> makeLeagueFormField(const std::string& identifier,
                                                               const std::string& placeholderKey, ui::Rect frame);

} // namespace drovo
