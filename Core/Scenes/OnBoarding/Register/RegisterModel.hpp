#pragma once
// The registration form as it is sent: the texts as typed, the pickers'
// choices or the server's "not given" values ("1940", "yy", "xx").
#include <string>

namespace drovo {

struct RegisterModel {
    std::string username;
    std::string password;
    std::string email;
    std::string selectedYear = "1940";
    std::string selectedCity = "yy";
    std::string selectedTeamIdentifier = "xx";
    std::string selectedTeam = "xx";
    bool isAdult = false;
    bool sponsorComunications = false;
};

} // namespace drovo
