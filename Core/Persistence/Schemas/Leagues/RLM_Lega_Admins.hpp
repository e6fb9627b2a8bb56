#pragma once
// One administrator of one league. Kept per league and user (pk "<league>_<user>"), so a user's rights in one league never show in another.
#include <memory>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace fnd::json {
class Decoder;
class Encoder;
class Node;
} // namespace fnd::json

namespace drovo {

class CORE_EXPORT RLM_Lega_Admins : public odb::Model<RLM_Lega_Admins> {
public:
    static constexpr const char* className = "RLM_Lega_Admins";
    odb::Text pk{this, "pk", "", odb::primaryKey};
    odb::Int id_lega{this, "id_lega"};
    odb::Int id{this, "id"};
    // 0 super administrator, 1 administrator.
    odb::Int tipo{this, "tipo"};
    odb::Text nome{this, "nome"};

    static std::shared_ptr<RLM_Lega_Admins> decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder);
    // Whether the user is listed among the administrators of the stored profile of any of the leagues.
    static bool isAdministratorOfAnyLeague(const class RLM_Utenti& user,
                                           const std::vector<std::shared_ptr<class RLM_Drovo>>& leagues);
};

} // namespace drovo
