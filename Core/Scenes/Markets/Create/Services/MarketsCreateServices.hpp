#pragma once
// The markets back-end's creation endpoints: create (POST) and modify (PUT) a
// market of the item's kind, answered with the kind's record, and the start
// date overlap check (GET "v1/overlaps/<division>/<kind number>", answered
// true or false). Included by .cpp files only.
#include <optional>
#include <string>
#include <string_view>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateRequests.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"

namespace drovo {

// A create (POST) or modify (PUT) body sent to the kind's endpoint.
template <class Item, class Body, MarketsServiceEndpoints Endpoint, http::HTTPMethod Method>
class MarketsCreateBodyService
    : public MarketsService<MarketsCreateBodyService<Item, Body, Endpoint, Method>, typename Item::DTO> {
    static_assert(Method == http::HTTPMethod::post ? MarketsCreateNewRequest<Body> : MarketsCreateModifyRequest<Body>);

public:
    using Request = Body;
    MarketsCreateBodyService() = default;
    explicit MarketsCreateBodyService(Body body) : body(std::move(body)) {}

    std::string path() const { return marketsServicePath(Item::marketType, "", "", Endpoint); }
    http::HTTPMethod method() const { return Method; }
    std::optional<Body> request() const { return body; }
    using MarketsService<MarketsCreateBodyService, typename Item::DTO>::request;
    // The wizard reads nothing of the answer: a mistyped member must not
    // report a created market as failed. Anything but an object still fails.
    fnd::Result<typename Item::DTO> decodeResponse(std::string_view text) const {
        return fnd::json::decode<typename Item::DTO>(text, fnd::json::ReaderOptions::lenient());
    }

    std::optional<Body> body;
};

template <class Item>
using MarketsCreateGenericNewService =
    MarketsCreateBodyService<Item, typename Item::NewRequest, MarketsServiceEndpoints::new_, http::HTTPMethod::post>;
template <class Item>
using MarketsCreateGenericModifyService =
    MarketsCreateBodyService<Item, typename Item::ModifyRequest, MarketsServiceEndpoints::modify, http::HTTPMethod::put>;

struct MarketsCreateStartDateValidationQueryRequest {
    std::string startDate;
    DROVO_MARKETS_FIELDS(MarketsCreateStartDateValidationQueryRequest, required("startDate", &Self::startDate))
};

// One object per wizard (and per roster check): `update` changes it in
// place, and a check reads its values when it is sent.
class MarketsCreateStartDateValidationService : public MarketsService<MarketsCreateStartDateValidationService, bool> {
public:
    explicit MarketsCreateStartDateValidationService(MarketsType type) : type(type) {}

    // The division is one path segment, whatever it holds.
    std::string path() const { return "v1/overlaps/" + marketsPathSegment(division) + "/" + std::to_string(toRaw(type)); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<MarketsCreateStartDateValidationQueryRequest> queryRequest() const { return queryRequestValue; }

    void update(const std::string& startDate, const std::string& newDivision) {
        division = newDivision;
        queryRequestValue = MarketsCreateStartDateValidationQueryRequest{startDate};
    }

    std::string division;
    MarketsType type;
    std::optional<MarketsCreateStartDateValidationQueryRequest> queryRequestValue;
};

} // namespace drovo
