// The markets lists (current, scheduled, expired) of a division: the phase of
// each market follows the program's clock, the scheduled and expired lists
// come in pages after the "lastId" cursor.
#include "SampleBackend/Markets.hpp"
#include "SampleBackend/SampleBackend.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace markets_list_routes_detail {

constexpr std::size_t pageSize = 10;

// A key the market lacks is left out of the entry, not sent as null.
json listed(const json& market) {
    json out;
    for (const char* key : {"id", "lid", "divis", "mType", "msDat", "meDat", "mLabl", "brks"})
        if (market.contains(key)) out[key] = market[key];
    return out;
}

// The whole list for the phase is built again for each request, in the book's order; a page is a
// window cut from it.
json page(MarketCall& call, const std::string& phase, bool paged) {
    const auto book = call.book();
    const auto division = call.segment(0);
    json list = json::array();
    // A market with no "divis" counts as division A here, though its entry in the reply still goes
    // without that key.
    for (const auto& m : book.markets())
        if (m.value("divis", std::string("A")) == division && MarketBook::phaseOf(m, call.now()) == phase)
            list.push_back(listed(m));
    if (!paged) return {{"mkts", list}};
    std::size_t from = 0;
    if (const auto it = call.query.find("lastId"); it != call.query.end() && !it->second.empty()) {
        // Starting at the end makes an id that is not in the list give an empty page with no
        // "lstid"; a match moves the start to the entry after it.
        from = list.size();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]["id"] == it->second) from = i + 1;
    }
    json out{{"mkts", json::array()}};
    for (std::size_t i = from; i < list.size() && i < from + pageSize; ++i) out["mkts"].push_back(list[i]);
    // The cursor goes out only when more entries follow. With 23 markets the pages start at 0, 10
    // and 20, and the last has no "lstid" since 20 + 10 is not below 23. With exactly 20, the
    // second page already ends the list.
    if (from + pageSize < list.size()) out["lstid"] = out["mkts"].back()["id"];
    return out;
}

} // namespace markets_list_routes_detail

void addMarketListRoutes(MarketRoutes& routes) {
    using namespace markets_list_routes_detail;
    routes["GET v1/currents/*"] = {[](MarketCall& call) { return page(call, "current", false); }};
    routes["GET v1/scheduled/*"] = {[](MarketCall& call) { return page(call, "scheduled", true); }};
    routes["GET v1/expired/*"] = {[](MarketCall& call) { return page(call, "expired", true); }};
    // The administrator's bonus or malus on teams' credits, all or none.
    routes["POST v1/team/credits"] = {[](MarketCall& call) {
        requireMarketAdmin(call);
        if (!call.body.is_array() || call.body.empty()) throw MarketRefusal{400, "MK20", "Nessuna squadra scelta"};
        json out = json::array();
        // Checks and adjustments alternate entry by entry, so a refusal at the third entry comes
        // after two teams were adjusted in this book. Keeping it all or none rests on the
        // exception leaving the callback: don't catch it in here.
        call.change([&](MarketBook& book) {
            for (const auto& entry : call.body) {
                if (!entry.is_object() || !entry.contains("tid") || !entry["tid"].is_number_integer() ||
                    !entry.contains("xbdg") || !entry["xbdg"].is_number_integer() || !entry.contains("divis"))
                    throw MarketRefusal{400, "MK21", "Ogni squadra vuole identificativo, variazione e divisione"};
                const int team = entry["tid"].get<int>(), change = entry["xbdg"].get<int>();
                book.team(team);
                const int credits = book.credits(team) + change;
                if (credits < 0) throw MarketRefusal{409, "MK14", "I crediti della squadra non possono andare sotto zero"};
                book.adjustCredits(team, change);
                out.push_back({{"tid", team}, {"budg", credits}, {"xbdg", change}, {"divis", entry["divis"]}, {"succ", true}});
            }
        });
        return out;
    }};
}

} // namespace drovo::sample
