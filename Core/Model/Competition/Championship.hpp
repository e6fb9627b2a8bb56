#pragma once
// Real-football championships and clubs, as the player filters know them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drovo {

struct Championship {
    std::int64_t id = 0;
    std::string sigla;
    std::string logo;
    bool operator==(const Championship&) const = default;
};

struct ChampionshipTeam {
    std::int64_t id = 0;
    std::string name;
    std::string lightImage;
    std::string darkImage;
    std::string abbreviation;
    std::string championshipCode;
    std::int64_t championshipId = 0;
    std::string stadium;
    std::string manager;
    bool operator==(const ChampionshipTeam&) const = default;
};

enum class ChampionshipType { italian, german, french, english, spanish };

inline const char* toRaw(ChampionshipType t) {
    switch (t) {
    case ChampionshipType::italian: return "ITA";
    case ChampionshipType::german: return "GER";
    case ChampionshipType::french: return "FRA";
    case ChampionshipType::english: return "ING";
    case ChampionshipType::spanish: return "SPA";
    }
    return "";
}

// Exact match on the five codes; anything else (lower case, longer text) is none.
inline std::optional<ChampionshipType> championshipTypeFromRaw(std::string_view raw) {
    for (auto t : {ChampionshipType::italian, ChampionshipType::german, ChampionshipType::french, ChampionshipType::english,
                   ChampionshipType::spanish})
        if (raw == toRaw(t)) return t;
    return std::nullopt;
}

// The flag image's name: "fullFlag_" and the code.
inline std::string championshipFlagImageName(ChampionshipType t) { return std::string("fullFlag_") + toRaw(t); }

} // namespace drovo
