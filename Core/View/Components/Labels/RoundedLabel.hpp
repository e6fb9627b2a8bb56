#pragma once
// A label with fully rounded ends: at every layout pass its corner radius
// becomes half its height and it clips to its bounds.
#include "CoreExport.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

class CORE_EXPORT RoundedLabel : public ui::Label {
public:
    using ui::Label::Label;
    void layoutSubviews() override;
};

} // namespace drovo
