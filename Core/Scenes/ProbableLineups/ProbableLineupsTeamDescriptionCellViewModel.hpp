/*
 * Pairs a club's name, empty when the club isn't stored, with the styled comment on its line-up.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

struct ProbableLineupsTeamDescriptionCellViewModel {
    std::string teamName;
    std::optional<ui::AttributedString> attributedDescription;
};

} // namespace drovo
