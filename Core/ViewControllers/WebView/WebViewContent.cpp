/*
 * Ties each league page to its page code and its name through one constant table that is scanned
 * in both directions. Turning a page into text falls back to the first row when nothing matches,
 * while turning a code into a page gives no value for an unknown code.
 */
#include "Core/ViewControllers/WebView/WebViewContent.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace drovo {

namespace {

struct WebViewContentEntry {
    WebViewContent content;
    const char* code;
    const char* name;
};

// The codes have gaps (11 is followed by 14, then 17 and 18), so a code can't be worked out from
// the position in the enum. The array size has to change together with the rows: too small doesn't
// compile, too large leaves rows with null text.
constexpr std::array<WebViewContentEntry, 14> webViewContentTable{{
    {WebViewContent::rules, "1", "rules"},
    {WebViewContent::participants, "2", "participants"},
    {WebViewContent::competitions, "3", "competitions"},
    {WebViewContent::markets, "4", "markets"},
    {WebViewContent::editCompetition, "5", "editCompetition"},
    {WebViewContent::competitionCalendar, "6", "competitionCalendar"},
    {WebViewContent::competitionDay, "7", "competitionDay"},
    {WebViewContent::rosters, "8", "rosters"},
    {WebViewContent::lineups, "9", "lineups"},
    {WebViewContent::credits, "10", "credits"},
    {WebViewContent::extraPoints, "11", "extraPoints"},
    {WebViewContent::marketMovements, "14", "marketMovements"},
    {WebViewContent::honourList, "17", "honourList"},
    {WebViewContent::divisions, "18", "divisions"},
}};

const WebViewContentEntry& webViewContentEntry(WebViewContent content) {
    for (const auto& entry : webViewContentTable)
        if (entry.content == content) return entry;
    return webViewContentTable.front();
}

} // namespace

std::string toRaw(WebViewContent content) { return webViewContentEntry(content).code; }

std::optional<WebViewContent> webViewContentFromRaw(const std::string& code) {
    for (const auto& entry : webViewContentTable)
        if (code == entry.code) return entry.content;
    return std::nullopt;
}

std::string caseName(WebViewContent content) { return webViewContentEntry(content).name; }

std::string competitionSuffix(std::int64_t competitionId) { return "&id=" + std::to_string(competitionId); }

} // namespace drovo
