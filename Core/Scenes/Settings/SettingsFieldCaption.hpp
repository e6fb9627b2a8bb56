#pragma once
// The caption over a settings form's field (the account's, the profile's):
// what the field holds, in the forms' small grey. It is named at the caller's
// line, so a look-check fault leads to the form that asked for it.
#include <memory>
#include <string>

#include "Platform/UI/Identifier.hpp"

namespace ui {
class Label;
}

namespace drovo {

std::shared_ptr<ui::Label> settingsFieldCaption(ui::Identifier::Set identifier, const std::string& key);

} // namespace drovo
