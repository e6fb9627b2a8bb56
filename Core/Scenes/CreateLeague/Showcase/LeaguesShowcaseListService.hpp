/*
 * Maps the JSON of the public-league list to C++ types and back, and wraps it in a service that
 * can be reused from page to page. The tables returned by get() and fields() pair each JSON key
 * with a member, and a raw-value coder is plugged in where the member is an enumeration. A caller
 * runs update first and then the inherited request, which answers with a ResponseWrapper around
 * the page. The body is normally built from the filter, the query from a page number and a limit.
 */
#pragma once
// The public-league pages: POST "v3_lega/drovopubbliche" with "page" and
// "limit" in the query and the filter as JSON body. One service object is
// updated before each page. Every key of a page is required and the four
// enumerations must name a case, so one bad league fails the whole page.
// Pages vary by body under one URL: they are never stored nor served from
// the response cache.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/CreateLeague/Map/PlacesService.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterDataModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// An integer raw value that must name a case of E.
template <class E, std::optional<E> (*FromRaw)(std::int64_t)>
struct LeaguesShowcaseRawCoder {
    // Decoding has two steps, reading an integer and then finding its case, and either can fail.
    // The output is assigned only after both succeed, so a failed decode leaves the caller's value
    // as it was.
    bool decode(const fnd::Value& v, E& out, fnd::json::Decoder& d) const {
        std::int64_t raw = 0;
        if (!fnd::json::Coder<std::int64_t>::decode(v, raw, d)) return false;
        auto value = FromRaw(raw);
        if (!value) return d.invalidRawValue(v);
        out = *value;
        return true;
    }
    // Writes the same integer form that decode reads. A new enumeration used with this coder needs
    // a toRaw overload as well as the FromRaw function given as template argument.
    void encode(const E& x, fnd::json::Encoder& e) const { e.writeInteger(toRaw(x)); }
};

} // namespace drovo

// This specialisation stands outside namespace drovo because it belongs to fnd::json. It has to be
// declared before anything decodes a LeaguesShowcaseModel, so code that does so should include
// this header and not just the model's.
template <>
struct fnd::json::Fields<drovo::LeaguesShowcaseModel> {
    static constexpr auto get() {
        using namespace fnd::json;
        using M = drovo::LeaguesShowcaseModel;
        using MarketCoder = drovo::LeaguesShowcaseRawCoder<drovo::OpenLeagueMarketType, drovo::openLeagueMarketTypeFromRaw>;
        using GameCoder = drovo::LeaguesShowcaseRawCoder<drovo::LeagueType, drovo::leagueTypeFromRaw>;
        using EqualCoder = drovo::LeaguesShowcaseRawCoder<drovo::LeaguesShowcaseEqualPlayersType, drovo::equalPlayersTypeFromRaw>;
        using SourceCoder =
            drovo::LeaguesShowcaseRawCoder<drovo::OpenLeagueRankingSourceType, drovo::openLeagueRankingSourceFromRaw>;
        // Several keys differ by one letter, such as "eI" and "eF" for the lowest and highest age,
        // or "nI" and "nP" for the current and maximum participants. Each pair shares a type, so
        // swapping two of them still compiles and shows up only as wrong values on screen.
        return std::tuple{required("id", &M::id),
                          required("idL", &M::leagueId),
                          required("n", &M::title),
                          required("d", &M::description),
                          required("coo", &M::coordinate),
                          required("cR", &M::lineupStructure),
                          required("eI", &M::minAge),
                          required("eF", &M::maxAge),
                          required("tM", &M::marketType).with(MarketCoder{}),
                          required("dIM", &M::marketStartDate),
                          required("g", &M::startingDay),
                          required("nI", &M::currentPartecipants),
                          required("nP", &M::maxPartecipants),
                          required("tG", &M::gameType).with(GameCoder{}),
                          required("cU", &M::equalPlayersType).with(EqualCoder{}),
                          required("c", &M::city),
                          required("fV", &M::rankingSourceType).with(SourceCoder{})};
    }
};

namespace drovo {

// Everything but the age is optional, so nullopt can tell "not filtered" apart from a real value
// such as 0.
struct LeaguesShowcaseListBodyRequest {
    std::optional<std::string> title;
    std::optional<std::string> leagueType;
    std::optional<std::vector<std::int64_t>> marketType;
    std::optional<std::string> description;
    std::optional<std::string> city;
    std::optional<std::string> province;
    std::optional<std::string> region;
    std::optional<std::string> nation;
    std::optional<ui::LocationCoordinate2D> mapLocation;
    // Each inner list is one [low, high] pair. Two selected bands give two pairs, which are not
    // merged even when they touch.
    std::optional<std::vector<std::vector<std::int64_t>>> participantsCount;
    // Holds the lowest and then the highest age when built from a filter. A default-constructed
    // body leaves it empty, although its key is a required one.
    std::vector<std::int64_t> age;
    std::optional<std::string> marketStartingDay;
    std::optional<std::int64_t> startingDay;
    std::optional<std::int64_t> gameType;
    std::optional<std::int64_t> equalPlayers;
    std::optional<std::vector<std::int64_t>> rankingSource;

    LeaguesShowcaseListBodyRequest() = default;
    CORE_EXPORT explicit LeaguesShowcaseListBodyRequest(const LeaguesShowcaseFilterDataModel& filter);
    bool operator==(const LeaguesShowcaseListBodyRequest&) const = default;

    static constexpr auto fields() {
        using namespace fnd::json;
        using B = LeaguesShowcaseListBodyRequest;
        // These keys are the server's names and do not follow the member names, so a member can be
        // renamed freely but a key cannot.
        return std::tuple{optional("nome", &B::title),
                          optional("tipoLega", &B::leagueType),
                          optional("tipoMercato", &B::marketType),
                          optional("descrizione", &B::description),
                          optional("comune", &B::city),
                          optional("provincia", &B::province),
                          optional("regione", &B::region),
                          optional("nazione", &B::nation),
                          optional("centroide", &B::mapLocation),
                          optional("numeroPartecipanti", &B::participantsCount),
                          required("eta", &B::age),
                          optional("dataInizioMercato", &B::marketStartingDay),
                          optional("giornata", &B::startingDay),
                          optional("tipoGioco", &B::gameType),
                          optional("calciatoriUguali", &B::equalPlayers),
                          optional("fonteVoti", &B::rankingSource)};
    }
};

struct LeaguesShowcaseListQueryRequest {
    // Pages count from 1, not 0. With a limit of 10, page 3 covers the 21st to the 30th league.
    std::int64_t page = 1;
    std::int64_t limit = 10;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("page", &LeaguesShowcaseListQueryRequest::page),
                          required("limit", &LeaguesShowcaseListQueryRequest::limit)};
    }
};

struct LeaguesShowcaseListResponse {
    // Counts pages, not leagues. The view model compares it with currentPage: 2 of 5 means page 3
    // can be asked, 5 of 5 means the list is complete.
    std::int64_t totalPages = 0;
    std::int64_t currentPage = 0;
    std::vector<LeaguesShowcaseModel> leagues;
    static constexpr auto fields() {
        using namespace fnd::json;
        using R = LeaguesShowcaseListResponse;
        return std::tuple{required("totale", &R::totalPages), required("pagina", &R::currentPage),
                          required("drovo", &R::leagues)};
    }
};

// The class hands itself to its base as a template argument, so the plain members below are
// matched by name at compile time instead of being virtual overrides. Their names and return types
// are part of the contract with DrovoService.
class CORE_EXPORT LeaguesShowcaseListService
    : public DrovoService<LeaguesShowcaseListService, ResponseWrapper<LeaguesShowcaseListResponse>> {
public:
    static constexpr const char* listEndpoint = "v3_lega/drovopubbliche";

    LeaguesShowcaseListService() = default;
    // Replaces the default endpoint and method, which otherwise come from the member initialisers
    // further down.
    LeaguesShowcaseListService(std::string endpoint, http::HTTPMethod method)
        : endpoint(std::move(endpoint)), httpMethod(method) {}

    std::string path() const { return endpoint; }
    http::HTTPMethod method() const { return httpMethod; }
    // Empty until the first update, as is the body.
    std::optional<LeaguesShowcaseListQueryRequest> queryRequest() const { return query; }
    // Declaring request here hides the base's overloads of that name. The using line that follows
    // brings them back, and the view model needs one of them to send the call with its queues and
    // callback.
    std::optional<LeaguesShowcaseListBodyRequest> request() const { return body; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }

    // The next page's query and body; endpoint and method stay.
    void update(std::int64_t page, std::int64_t limit, LeaguesShowcaseListBodyRequest newBody) {
        // Query and body change in one call, so a page number stays matched to the filter it was
        // asked for. The braces fill the members in declaration order: page, then limit.
        query = LeaguesShowcaseListQueryRequest{page, limit};
        body = std::move(newBody);
    }

    std::string endpoint = listEndpoint;
    http::HTTPMethod httpMethod = http::HTTPMethod::post;
    std::optional<LeaguesShowcaseListQueryRequest> query;
    std::optional<LeaguesShowcaseListBodyRequest> body;
};

} // namespace drovo
