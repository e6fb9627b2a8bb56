#pragma once
// The categories of a report, in the picker's order, with their raw
// values, titles and the numbers the chat service takes (not the positions:
// inappropriate is 3, spam 2).
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

enum class ChatReportCase { suspicious, harassing, inappropriate, spam };

CORE_EXPORT const std::vector<ChatReportCase>& allChatReportCases();
// "suspicious", "harassing", "inappropriate", "spam".
CORE_EXPORT const char* rawValue(ChatReportCase reportCase);
CORE_EXPORT std::optional<ChatReportCase> chatReportCase(const std::string& rawValue);
// "Sospetto", "Molesto", "Inappropriato", "Spam".
CORE_EXPORT const char* title(ChatReportCase reportCase);
inline const char* displayName(ChatReportCase reportCase) { return title(reportCase); }
// 0, 1, 3, 2.
CORE_EXPORT int categoryNumber(ChatReportCase reportCase);

} // namespace drovo
