#pragma once
// The shirt save: POST "v4_legaSquadra/maglia" with the shirt's description
// in the stored form of a team's shirt. A change on the server: no "state"
// is sent, the reply is neither kept nor answered from a stored body.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct CORE_EXPORT EditShirtRequest {
    std::shared_ptr<RLM_Fantasquadre_Meta> meta;

    // The description from the editor's choices: "forma" two digits at
    // least, "motivo" and "simbolo" "00", "#" before each colour, the
    // non-empty patches then the other badge (unless empty or "00"), and the
    // sponsor key split into number and resource name.
    static std::shared_ptr<RLM_Fantasquadre_Meta> makeMeta(const std::string& templateNumber,
                                                           const std::vector<std::string>& colors, const std::string& sponsor,
                                                           const std::set<std::string>& patches, const std::string& other);
    static constexpr auto fields() { return std::tuple{fnd::json::required("meta", &EditShirtRequest::meta)}; }
};

class CORE_EXPORT EditShirtService : public DrovoService<EditShirtService, ResponseWrapper<fnd::Value>> {
public:
    explicit EditShirtService(std::optional<EditShirtRequest> body = std::nullopt) : body_(std::move(body)) {}
    std::string path() const { return "v4_legaSquadra/maglia"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<EditShirtRequest> request() const { return body_; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<EditShirtRequest> body_;
};

} // namespace drovo
