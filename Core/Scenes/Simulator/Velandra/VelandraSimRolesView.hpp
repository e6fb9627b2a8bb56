#pragma once
// A player's roles as a row of three small coloured badges with the role's
// code ("<identifier>.badge<i>" / ".label<i>"), from a role list or from a
// prepared `RolesViewModel`. Roles past the third are not shown.
#include <memory>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
}

namespace drovo {

class RoundedView;
struct RolesViewModel;

class CORE_EXPORT VelandraSimRolesView : public ui::View {
public:
    static constexpr const char* typeName = "VelandraSimRolesView";
    static constexpr int badgeCount = 3;
    explicit VelandraSimRolesView(ui::Rect frame = {0, 0, 90, 18});
    std::string className() const override { return typeName; }
    // Names the badges after the view's own identifier.
    void setIdentifier(ui::Identifier::Set identifier);

    void configure(const std::vector<PlayerRole>& roles);
    void configure(const RolesViewModel& model);

    std::vector<std::shared_ptr<RoundedView>> labelContainers;
    std::vector<std::shared_ptr<ui::Label>> labels;
};

} // namespace drovo
