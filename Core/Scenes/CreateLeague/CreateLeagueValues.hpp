#pragma once
// The small values of league creation and of the public leagues: the facts
// an open league shows to strangers (sent as "lega_open"), the source of its
// grades, its market kind, the equal-players rule, the roster kind, the
// choices of the two forms' pick lists, and the matchday bounds of the
// open-league form (read once per process).
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonCoder.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// Where an open league's grades come from. Decoding is lenient: 2 and 3
// name their source, any other integer is the staff's.
enum class OpenLeagueRankingSourceType { staff = 1, statistic = 2, italy = 3 };
CORE_EXPORT std::optional<OpenLeagueRankingSourceType> openLeagueRankingSourceFromRaw(std::int64_t raw);
CORE_EXPORT OpenLeagueRankingSourceType openLeagueRankingSourceDecoded(std::int64_t raw);
CORE_EXPORT const std::vector<OpenLeagueRankingSourceType>& allOpenLeagueRankingSources();
CORE_EXPORT std::string caseName(OpenLeagueRankingSourceType type);
CORE_EXPORT std::string localizedTitle(OpenLeagueRankingSourceType type);
inline std::int64_t toRaw(OpenLeagueRankingSourceType type) { return static_cast<std::int64_t>(type); }

enum class LeaguesShowcaseEqualPlayersType { disabled = 0, enabled = 1 };
CORE_EXPORT std::optional<LeaguesShowcaseEqualPlayersType> equalPlayersTypeFromRaw(std::int64_t raw);
CORE_EXPORT const std::vector<LeaguesShowcaseEqualPlayersType>& allEqualPlayersTypes();
CORE_EXPORT std::string caseName(LeaguesShowcaseEqualPlayersType type);
inline std::int64_t toRaw(LeaguesShowcaseEqualPlayersType type) { return static_cast<std::int64_t>(type); }
// JSON coding as the raw integer; other values fail.
CORE_EXPORT bool fromRaw(std::int64_t raw, LeaguesShowcaseEqualPlayersType& out);

// The market kind of an open league; `liveAuction` decodes and shows but the
// open-league form never offers it.
enum class OpenLeagueMarketType { defaultMarket = 1, ebayAuction = 2, envelopes = 3, liveAuction = 6, phisically = 7 };
CORE_EXPORT std::optional<OpenLeagueMarketType> openLeagueMarketTypeFromRaw(std::int64_t raw);
CORE_EXPORT const std::vector<OpenLeagueMarketType>& allOpenLeagueMarketTypes();
// The four kinds the open-league form offers, in its order (built once).
CORE_EXPORT const std::vector<OpenLeagueMarketType>& offeredOpenLeagueMarketTypes();
CORE_EXPORT std::string caseName(OpenLeagueMarketType type);
CORE_EXPORT std::string localizedName(OpenLeagueMarketType type);
inline std::int64_t toRaw(OpenLeagueMarketType type) { return static_cast<std::int64_t>(type); }
CORE_EXPORT bool fromRaw(std::int64_t raw, OpenLeagueMarketType& out);

// Whether rosters have a fixed size per role.
enum class LeaguePlayerAvailability { defined, undefined };
CORE_EXPORT const std::vector<LeaguePlayerAvailability>& allLeaguePlayerAvailabilities();
// The localisation key of its title.
CORE_EXPORT std::string titleKey(LeaguePlayerAvailability availability);

struct OpenLeagueAttributes {
    std::string description;
    std::int64_t startingDay = 0;
    std::int64_t marketType = 0;
    std::int64_t minAge = 0;
    std::int64_t maxAge = 0;
    std::string marketDate;
    std::int64_t numberOfPlayers = 0;
    std::int64_t gradesSource = 0;
    double latitude = 0;
    double longitude = 0;
    std::string city;
    std::string province;
    std::string region;
    std::string nation;
    bool operator==(const OpenLeagueAttributes&) const = default;

    static constexpr auto fields() {
        using namespace fnd::json;
        using A = OpenLeagueAttributes;
        return std::tuple{required("descrizione", &A::description),
                          required("giornata_inizio", &A::startingDay),
                          required("tipo_mercato", &A::marketType),
                          required("eta_min", &A::minAge),
                          required("eta_max", &A::maxAge),
                          required("data_mercato", &A::marketDate),
                          required("partecipanti", &A::numberOfPlayers),
                          required("fonte_voti", &A::gradesSource),
                          required("latitudine", &A::latitude),
                          required("longitudine", &A::longitude),
                          required("citta", &A::city),
                          required("provincia", &A::province),
                          required("regione", &A::region),
                          required("nazione", &A::nation)};
    }
};

// The open-league form's pick-list choices.
class CORE_EXPORT CreateOpenLeagueFormDataSource {
public:
    OpenLeagueRankingSourceType selectedGradesType = OpenLeagueRankingSourceType::staff;
    OpenLeagueMarketType selectedMarketType = OpenLeagueMarketType::defaultMarket;
};

// The create-league form's pick-list choices.
class CORE_EXPORT CreateLeagueFormDataSource {
public:
    LeagueType selectedGameType = LeagueType::classic;
    LeaguesShowcaseEqualPlayersType selectedEqualPlayersType = LeaguesShowcaseEqualPlayersType::disabled;
    LeaguePlayerAvailability selectedPlayerAvailabilityType = LeaguePlayerAvailability::defined;
};

// The season's number of matchdays: the stored update record's `matchDays`
// as a whole number, 2 without one; read once per process.
CORE_EXPORT std::int64_t seasonMatchDays();
// The first matchday an open league starts from: the server clock's current
// matchday, at most `seasonMatchDays()`; read once per process.
CORE_EXPORT std::int64_t defaultStartingDay();

} // namespace drovo

namespace fnd::json {

template <>
struct CORE_EXPORT Coder<drovo::OpenLeagueRankingSourceType> {
    static bool decode(Node v, drovo::OpenLeagueRankingSourceType& out, Decoder& d);
    static void encode(drovo::OpenLeagueRankingSourceType x, Encoder& e);
};

} // namespace fnd::json
