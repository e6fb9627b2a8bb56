#pragma once
// The place searches of the main back-end, one object a screen shares: by
// text ("v3_lega/coordinate", {"search": text}) or by position
// ("v3_lega/luogo", {"lat", "lon"}), both POST, answering a list of places.
// Each search sets `searchType` and `request`, then runs at once. Replies are
// never kept: two searches share a URL.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/CreateLeague/Map/Place.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Value.hpp"

// Coordinates travel as {"lat": number, "lon": number}, both required.
template <>
struct fnd::json::Fields<ui::LocationCoordinate2D> {
    static constexpr auto get() {
        using namespace fnd::json;
        return std::tuple{required("lat", &ui::LocationCoordinate2D::latitude),
                          required("lon", &ui::LocationCoordinate2D::longitude)};
    }
};

template <>
struct fnd::json::Fields<drovo::Place> {
    static constexpr auto get() {
        using namespace fnd::json;
        using drovo::Place;
        return std::tuple{optional("a", &Place::completeAddress), optional("c", &Place::city),
                          optional("p", &Place::province),        optional("r", &Place::region),
                          optional("naz", &Place::nation),        required("coo", &Place::coordinates)};
    }
};

namespace drovo {

struct PlacesByTermRequest {
    std::string term;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("search", &PlacesByTermRequest::term)};
    }
};

class CORE_EXPORT PlacesService : public DrovoService<PlacesService, ResponseWrapper<std::vector<Place>>> {
public:
    enum class SearchType { term, location };
    // The body of the next search: a text or a position.
    using Body = std::variant<PlacesByTermRequest, ui::LocationCoordinate2D>;

    SearchType searchType = SearchType::term;
    std::optional<Body> body;
    http::HTTPMethod httpMethod = http::HTTPMethod::post;

    std::string path() const { return searchType == SearchType::term ? "v3_lega/coordinate" : "v3_lega/luogo"; }
    http::HTTPMethod method() const { return httpMethod; }
    // The body as JSON: {"search": text} or {"lat": number, "lon": number}.
    std::optional<fnd::Value> request() const {
        if (!body) return std::nullopt;
        return std::visit([](const auto& value) { return fnd::Value(fnd::json::asDictionary(value)); }, *body);
    }
    using DrovoService::request;
    // Answers vary by body under one URL: never stored, never served from a stored reply.
    bool usesStoredReplies() const { return false; }
};

} // namespace drovo
