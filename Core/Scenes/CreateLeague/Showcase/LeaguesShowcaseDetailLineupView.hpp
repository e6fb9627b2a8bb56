#pragma once
// The roster box of a public league's detail: players per role, the four
// classic roles or the two Velandra ones. A structure shorter than four
// numbers reads the missing ones as 0; it is unlimited (the box hides and
// the detail shows its unlimited view) when there is at least one number
// and every number is 0.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailLineupViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT LeaguesShowcaseDetailLineupView : public ui::View {
public:
    static constexpr const char* typeName = "LeaguesShowcaseDetailLineupView";
    explicit LeaguesShowcaseDetailLineupView(ui::Rect frame = {});
    std::string className() const override { return typeName; }

    void bind(const LeaguesShowcaseDetailLineupViewModel& model);

    std::weak_ptr<ui::Label> goalKeeperLabel, defenderLabel, midFielderLabel, strikerLabel;
    std::weak_ptr<ui::Label> velandraGoalKeeperLabel, velandraMovementLabel;
    std::vector<std::weak_ptr<ui::View>> classicLabelViews, velandraLabelViews;
};

} // namespace drovo
