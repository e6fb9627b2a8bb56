/*
 * Maps one free agent's line-up record from JSON and holds the path prefix that the token services
 * share. Each field is optional, so an absent key stays distinct from false or 0 until
 * MarketsPlayTokenFreeAgent picks the fallback.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayTokenFreeAgentDTO : MarketsNetworkResponse {
    std::optional<std::int64_t> pid;
    // Absent counts the same as true when MarketsPlayTokenFreeAgent decides whether the player can
    // be bought.
    std::optional<bool> stop;
    std::optional<std::int64_t> stuts;
    std::optional<std::int64_t> perc;
    // The home side of the match; tmcaw is the away side.
    std::optional<std::string> tmchm;
    std::optional<std::string> tmcaw;
    std::optional<bool> home;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenFreeAgentDTO, optional("pid", &Self::pid), optional("stop", &Self::stop),
                         optional("stuts", &Self::stuts), optional("perc", &Self::perc), optional("tmchm", &Self::tmchm),
                         optional("tmcaw", &Self::tmcaw), optional("home", &Self::home))
};

// Serves both as a template argument of the endpoint aliases and, through its text member, in
// paths built at run time.
inline constexpr MarketsCreateKeyText marketsTokenPrefix = "v1/token/";

} // namespace drovo
