/*
 * Describes the three page items of a trades market: the maximum number of trades, the release
 * promise and the pause during a game turn. Their order in Own is the order of their rows, and no
 * common title is overridden.
 */
#pragma once
#include <array>
#include <concepts>
#include <cstdint>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateStandardPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPageItemType.hpp"

namespace drovo {

struct MarketsCreateTradesPageItemTag : MarketsCreateNoOwnTitles {
    enum class Own : std::uint8_t { maxTradesNumber = 9, promiseOfReleaseBasic, pauseDuringGameTurn };
    // pauseDuringGameTurn is 9 + 2 = 11, so its row is rows[2]; it shares boolSelection with
    // rows[1], which only the place and title tell apart.
    static constexpr std::array<MarketsCreateWizardOwnPageItemRow, 3> rows{{
        {MarketsCreateWizardPageItemType::maxExchangeNumber, "markets_wizard.trades.max_trades_number.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::boolSelection, "markets_wizard.trades.promise_of_releaseBasic.title",
         "markets_wizard.trades.promise_of_releaseBasic.description", MarketsCreateWizardCellErrorDisplay::never},
        {MarketsCreateWizardPageItemType::boolSelection, "markets_wizard.trades.pause.during_game_turn.title", nullptr,
         MarketsCreateWizardCellErrorDisplay::never},
    }};
};

} // namespace drovo
