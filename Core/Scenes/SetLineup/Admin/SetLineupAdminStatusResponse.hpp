#pragma once
// One team of the administrator's line-up status list: the team ("id") and
// whether its line-up is set (the status "a" is 0 or more). Both required.
#include <cstdint>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A status number read as "set" when it is not negative.
struct SetLineupAdminStatusCoder {
    bool decode(const fnd::Value& v, bool& out, fnd::json::Decoder& d) const {
        std::int64_t status = 0;
        if (!fnd::json::Coder<std::int64_t>::decode(v, status, d)) return false;
        out = status >= 0;
        return true;
    }
    void encode(bool isSet, fnd::json::Encoder& e) const { e.writeInteger(isSet ? 0 : -1); }
};

struct SetLineupAdminStatusResponse {
    std::int64_t teamId = 0;
    bool isSet = false;

    static constexpr auto fields() {
        using namespace fnd::json;
        using R = SetLineupAdminStatusResponse;
        return std::tuple{required("id", &R::teamId), required("a", &R::isSet).with(SetLineupAdminStatusCoder{})};
    }
    bool operator==(const SetLineupAdminStatusResponse&) const = default;
};

} // namespace drovo
