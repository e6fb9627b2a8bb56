#pragma once
// A real club as the clubs download delivers it.
#include <cstdint>
#include <string>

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
};

} // namespace drovo
