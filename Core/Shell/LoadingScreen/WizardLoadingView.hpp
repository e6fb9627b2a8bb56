#pragma once
// The default loading card, shown when the team has no sponsor to show.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT WizardLoadingView : public ui::View {
public:
    WizardLoadingView();
    std::string className() const override { return "WizardLoadingView"; }

    std::weak_ptr<ui::Label> titleLabel;
};

} // namespace drovo
