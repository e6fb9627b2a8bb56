#pragma once
// A kind's typed movement records as the shared list's JSON object records
// (an unencodable record becomes an empty object). Included by .cpp files
// only: it brings the JSON coding in.
#include <vector>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDTO.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo {

template <class Record>
std::vector<MarketsPlayMovementDTO> marketsPlayMovementRecordsOf(const std::vector<Record>& records) {
    std::vector<MarketsPlayMovementDTO> out;
    out.reserve(records.size());
    for (const auto& record : records) {
        auto value = fnd::json::encodeValue(record);
        out.push_back(MarketsPlayMovementDTO{value ? value.value() : fnd::Value(fnd::Value::Object{})});
    }
    return out;
}

} // namespace drovo
