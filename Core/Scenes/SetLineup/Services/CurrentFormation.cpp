/*
 * Converts a roster and its optional saved line-up to and from JSON through a private wire struct.
 * Decoding fills the wire struct first and builds the public object only if that succeeds.
 * Encoding copies the object into the same struct, so one field table serves both directions.
 */
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"

#include <optional>
#include <tuple>

#include "Core/Scenes/SetLineup/Services/FormationInfo.hpp"
#include "Core/Scenes/SetLineup/Services/FormationPlayerCoding.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace drovo {

namespace {
// Holds the line-up by value in an optional, whereas CurrentFormation holds a shared pointer to
// const; the two methods below convert between them.
struct CurrentFormationWire {
    std::vector<FormationPlayer> players;
    std::optional<FormationInfo> info;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("calciatori", &CurrentFormationWire::players),
                          optional("formazione", &CurrentFormationWire::info)};
    }
};
} // namespace

std::shared_ptr<CurrentFormation> CurrentFormation::decodeJson(fnd::json::Node json, fnd::json::Decoder& decoder) {
    CurrentFormationWire wire;
    if (!fnd::json::Coder<CurrentFormationWire>::decode(json, wire, decoder)) return nullptr;
    std::shared_ptr<const FormationInfo> info;
    // An absent line-up leaves the pointer null, so callers must test info before reading it.
    if (wire.info) info = std::make_shared<const FormationInfo>(std::move(*wire.info));
    return std::make_shared<CurrentFormation>(std::move(wire.players), std::move(info));
}

void CurrentFormation::encodeJson(const CurrentFormation& formation, fnd::json::Encoder& encoder) {
    CurrentFormationWire wire{formation.players, std::nullopt};
    if (formation.info) wire.info = *formation.info;
    fnd::json::Coder<CurrentFormationWire>::encode(wire, encoder);
}

} // namespace drovo
