#pragma once
// JSON texts of reference-list replies, shared by the tests of the services
// that replace stored lists and of the start-up synchronisation.
#include <cstdint>
#include <string>
#include <vector>

namespace drovo::test {

// A statistics record (either game mode) with every per-matchday list set.
inline std::string statisticsRecord(std::int64_t id) {
    std::string record = "{\"id\":" + std::to_string(id);
    for (const char* key :
         {"p", "g", "q", "v", "f", "b", "m", "amm", "esp", "gols", "golf", "rigp", "rigs", "rigf", "ass", "assi"})
        record += std::string(",\"") + key + "\":[1]";
    return record + "}";
}

// A Serie A club as the clubs file lists it.
inline std::string clubRecord(std::int64_t id, const std::string& code) {
    return "{\"id\":" + std::to_string(id) + ",\"optaId\":" + std::to_string(id * 10) + ",\"championshipId\":1,\"name\":\"Club " +
           code + "\",\"championshipCode\":\"A\",\"logo\":\"l.png\"," + "\"logoDark\":\"d.png\",\"stadium\":\"S\",\"code\":\"" +
           code + "\",\"manager\":\"M\"}";
}

inline std::string listOf(const std::vector<std::string>& records) {
    std::string text = "[";
    for (std::size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i];
    return text + "]";
}

// A main back-end envelope around `data`.
inline std::string inEnvelope(const std::string& data, bool update = true) {
    return std::string("{\"success\":true,\"update\":") + (update ? "true" : "false") + ",\"state\":5,\"data\":" + data + "}";
}

} // namespace drovo::test
