/*
 * Holds one club record and, through a table of key and member pairs, describes how its JSON maps
 * to the members.
 */
#pragma once
// A real club as the clubs download delivers it.
#include <cstdint>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct TeamDTO {
    std::int64_t id = 0;
    std::int64_t optaId = 0;
    std::int64_t championshipId = 0;
    std::string name;
    std::string championshipCode;
    std::string logo;
    std::string logoDark;
    std::string stadium;
    std::string code;
    std::string manager;

    // Every key is required and equals the field's name.
    static constexpr auto fields() {
        using namespace fnd::json;
        // Each pair binds a key to a member pointer, which carries the value's type: 64-bit
        // integers for the three ids, text for the rest. A new member needs its own pair here, as
        // nothing else in the struct links it to a key. The using-directive stays inside the
        // function so that its names do not leak to includers.
        return std::tuple{required("id", &TeamDTO::id),
                          required("optaId", &TeamDTO::optaId),
                          required("championshipId", &TeamDTO::championshipId),
                          required("name", &TeamDTO::name),
                          required("championshipCode", &TeamDTO::championshipCode),
                          required("logo", &TeamDTO::logo),
                          required("logoDark", &TeamDTO::logoDark),
                          required("stadium", &TeamDTO::stadium),
                          required("code", &TeamDTO::code),
                          required("manager", &TeamDTO::manager)};
    }
};

} // namespace drovo
