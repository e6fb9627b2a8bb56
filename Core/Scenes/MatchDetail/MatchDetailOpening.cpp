#include "Core/Scenes/MatchDetail/MatchDetailOpening.hpp"

#include "Core/Persistence/RLM_Calendario.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/RLM_CompetizioniDettaglio.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

MatchDetailController::MatchDetailController(std::string matchPrimaryKey, std::optional<std::int64_t> battleRoyaleTeamId,
                                             bool isLive)
    : BaseViewController(ClassName(typeName)), matchPrimaryKey(std::move(matchPrimaryKey)),
      battleRoyaleTeamId(battleRoyaleTeamId), isLive(isLive) {}

MatchDetailController::~MatchDetailController() = default;

void MatchDetailController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto title = std::make_shared<ui::Label>(ui::Rect{16, 400, 358, 44});
    title->accessibilityIdentifier = std::string(typeName) + ".match";
    title->setText(matchPrimaryKey);
    root->addSubview(title);
    setView(std::move(root));
}

void showMatchDetail(ui::ViewController& from, const RLM_Calendario_Incontri_Incontri& match,
                     std::optional<std::int64_t> battleRoyaleTeamId, bool isLive) {
    auto navigation = from.navigationController();
    if (!navigation) return;
    navigation->pushViewController(std::make_shared<MatchDetailController>(match.pk(), battleRoyaleTeamId, isLive), true);
}

} // namespace drovo
