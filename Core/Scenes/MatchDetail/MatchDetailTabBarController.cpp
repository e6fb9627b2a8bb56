#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

MatchDetailTabBarController::MatchDetailTabBarController(std::string matchPk, std::optional<std::int64_t> battleRoyaleTeamId,
                                                         bool isLive)
    : BaseViewController(ClassName("MatchDetailTabBarController")),
      matchPk(std::move(matchPk)),
      battleRoyaleTeamId(battleRoyaleTeamId),
      isLive(isLive) {}

void MatchDetailTabBarController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto label = std::make_shared<ui::Label>(ui::Rect{16, 400, 358, 44});
    label->accessibilityIdentifier = "MatchDetailTabBarController.match";
    label->setText(matchPk);
    root->addSubview(label);
    setView(std::move(root));
}

} // namespace drovo
