#pragma once
// The invisible button over a call-to-action area of a clip.
#include <memory>
#include <string>

#include "Platform/UI/Button.hpp"
#include "Sellovrin/SellovrinCallToAction.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinCallToActionButton : public ui::Button {
public:
    SellovrinCallToActionButton() : ui::Button(ui::ButtonType::custom) {}
    std::string className() const override { return "SellovrinCallToActionButton"; }
    std::weak_ptr<SellovrinCallToAction> action;
    bool hasBeenTapped = false;
};

} // namespace sellovrin
