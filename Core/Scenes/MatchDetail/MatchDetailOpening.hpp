#pragma once
// Opening the match detail of a stored match from a screen, on the screen's
// navigation stack. Until the match-detail feature builds its screen, what
// opens is a least screen that holds what it was opened for.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace drovo {

class RLM_Calendario_Incontri_Incontri;

class CORE_EXPORT MatchDetailController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchDetailController";
    MatchDetailController(std::string matchPrimaryKey, std::optional<std::int64_t> battleRoyaleTeamId, bool isLive);
    ~MatchDetailController() override;

    const std::string matchPrimaryKey;
    const std::optional<std::int64_t> battleRoyaleTeamId;
    const bool isLive;

    void loadView() override;
};

// Pushes the match detail of the match (by its `pk`), animated; nothing
// without a navigation stack around `from`.
CORE_EXPORT void showMatchDetail(ui::ViewController& from, const RLM_Calendario_Incontri_Incontri& match,
                                 std::optional<std::int64_t> battleRoyaleTeamId, bool isLive);

} // namespace drovo
