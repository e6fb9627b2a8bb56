/*
 * A plain record, with id 0 and empty texts until filled.
 */
#pragma once
#include <cstdint>
#include <string>

namespace drovo {

struct MarketsChampionship {
    std::int64_t id = 0;
    std::string name;
    std::string logoURL;
};

} // namespace drovo
