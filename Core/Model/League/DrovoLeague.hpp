#pragma once
// One entry of the user's league list as the competition-order reply carries
// it ("drovo"). Every key is required and of its exact JSON type: the
// visibility is a boolean, the competition order a text even when it holds digits.
#include <cstdint>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct DrovoLeague {
    std::int64_t identifier = 0;
    std::string name;
    std::string alias;
    std::int64_t order = 0;
    std::string competitionOrder;
    bool visible = false;
    std::string link;
    std::string token;
    std::int64_t teamIdentifier = 0;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &DrovoLeague::identifier),
                          required("nome", &DrovoLeague::name),
                          required("alias", &DrovoLeague::alias),
                          required("ordine", &DrovoLeague::order),
                          required("ordine_comp", &DrovoLeague::competitionOrder),
                          required("visibile", &DrovoLeague::visible),
                          required("link", &DrovoLeague::link),
                          required("token", &DrovoLeague::token),
                          required("id_squadra", &DrovoLeague::teamIdentifier)};
    }
    bool operator==(const DrovoLeague&) const = default;
};

} // namespace drovo
