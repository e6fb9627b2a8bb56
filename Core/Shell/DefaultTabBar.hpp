#pragma once
// A plain white tab bar with a soft shadow, set up when loaded from a layout file.
#include "CoreExport.hpp"
#include "Platform/UI/TabBar.hpp"

namespace drovo {

class CORE_EXPORT DefaultTabBar : public ui::TabBar {
public:
    static constexpr const char* typeName = "DefaultTabBar";
    using ui::TabBar::TabBar;
    std::string className() const override { return typeName; }
    void awakeFromNib() override;
};

} // namespace drovo
