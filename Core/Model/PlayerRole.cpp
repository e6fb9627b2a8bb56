/*
 * Converts role codes to and from text with linear scans of one shared table, so both directions
 * agree. The list parser cuts the text at each ";" and passes every piece to the single-code
 * lookup, which drops unknown pieces.
 */
#include "Core/Model/PlayerRole.hpp"

#include <array>
#include <utility>

namespace drovo {

namespace {
// The size must equal the number of rows: a missing row would be filled with P and an empty text,
// and an empty text would then read as P.
constexpr std::array<std::pair<PlayerRole, std::string_view>, 17> table{{
    {PlayerRole::P, "P"},   {PlayerRole::Por, "Por"}, {PlayerRole::D, "D"},   {PlayerRole::Ds, "Ds"},
    {PlayerRole::Dc, "Dc"}, {PlayerRole::Dd, "Dd"},   {PlayerRole::B, "B"},   {PlayerRole::C, "C"},
    {PlayerRole::Cs, "Cs"}, {PlayerRole::Cc, "Cc"},   {PlayerRole::Cd, "Cd"}, {PlayerRole::M, "M"},
    {PlayerRole::E, "E"},   {PlayerRole::A, "A"},     {PlayerRole::W, "W"},   {PlayerRole::Pc, "Pc"},
    {PlayerRole::T, "T"},
}};
} // namespace

std::string_view toRaw(PlayerRole role) {
    for (const auto& [r, raw] : table)
        if (r == role) return raw;
    return {};
}

std::optional<PlayerRole> playerRoleFromRaw(std::string_view raw) {
    for (const auto& [r, code] : table)
        if (code == raw) return r;
    return std::nullopt;
}

std::vector<PlayerRole> playerRoleList(std::string_view text) {
    std::vector<PlayerRole> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        auto end = text.find(';', start);
        auto piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // "Dc;;x;E" gives the pieces "Dc", "", "x" and "E", so Dc and E are kept.
        if (auto role = playerRoleFromRaw(piece)) out.push_back(*role);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

} // namespace drovo
