#pragma once
// The last-match news of a probable line-up as its screen shows it: the text
// converted from HTML (black, scaled for the body style) and its publication
// time.
#include <optional>
#include <string>

#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

struct CORE_EXPORT ProbableLineupsNewsViewModel {
    std::optional<ui::AttributedString> content;
    std::string date; // "dd MMM yyyy - HH:mm", device time zone
    explicit ProbableLineupsNewsViewModel(const ProbableLineupsNews& news);
};

} // namespace drovo
