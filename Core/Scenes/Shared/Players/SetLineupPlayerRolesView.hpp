#pragma once
// Up to three role badges in a row: code, role colour and role name for
// accessibility; badges beyond the roles are transparent.
#include <array>
#include <memory>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT SetLineupPlayerRolesView : public ui::View {
public:
    explicit SetLineupPlayerRolesView(ui::Rect frame = {});
    std::string className() const override { return "SetLineupPlayerRolesView"; }

    std::array<std::weak_ptr<ui::Label>, 3> roleLabels;
    void configure(const std::vector<PlayerRole>& roles);
};

} // namespace drovo
