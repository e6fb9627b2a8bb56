#pragma once
// The user's profile as the competition-order reply carries it ("utente").
// Every key is required and of its exact JSON type: the flags are numbers,
// dates and the birth year are texts as the server writes them.
#include <cstdint>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct DrovoUser {
    std::int64_t identifier = 0;
    std::string username;
    std::string email;
    std::int64_t confirmed = 0;
    std::int64_t marketing = 0;
    std::string token;
    std::string heartTeam;
    std::string province;
    std::string birthYear;
    std::string creationDate;
    std::string modificationDate;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &DrovoUser::identifier),
                          required("username", &DrovoUser::username),
                          required("email", &DrovoUser::email),
                          required("confermato", &DrovoUser::confirmed),
                          required("marketing", &DrovoUser::marketing),
                          required("utente_token", &DrovoUser::token),
                          required("squadra", &DrovoUser::heartTeam),
                          required("provincia", &DrovoUser::province),
                          required("nascita", &DrovoUser::birthYear),
                          required("data_c", &DrovoUser::creationDate),
                          required("data_m", &DrovoUser::modificationDate)};
    }
    bool operator==(const DrovoUser&) const = default;
};

} // namespace drovo
