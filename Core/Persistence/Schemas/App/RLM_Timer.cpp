/*
 * Decodes a season's timer and finds the current one in the database. The three times are kept out
 * of the general field reading and converted on their own.
 */
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"

#include <cmath>

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"

namespace drovo {

namespace {

// Milliseconds (any JSON number) to whole seconds, toward zero.
bool readMilliseconds(JsonRecordReader& reader, odb::Int& field, std::string_view key) {
    reader.custom(key, true, [&](fnd::json::Node v) {
        auto& d = reader.decoder();
        if (v.kind() == fnd::json::Node::Kind::integer) {
            // Integers are divided without passing through a double, which could not hold large
            // values exactly. Division drops the fraction: 1999 gives 1 and -1999 gives -1.
            field = v.integer() / 1000;
            return true;
        }
        if (v.kind() != fnd::json::Node::Kind::real) return d.typeMismatch("a number", v);
        double seconds = std::trunc(v.real() / 1000.0);
        // 2 to the power 63 is exact as a double, while the largest 64-bit integer is not. So the
        // upper bound is excluded and the lower one allowed, and the test must come before the
        // cast, which is undefined for values out of range.
        const double limit = std::ldexp(1.0, 63);
        if (!std::isfinite(seconds) || seconds < -limit || seconds >= limit)
            return d.numberDoesNotFit("a 64-bit integer of seconds", v);
        field = static_cast<std::int64_t>(seconds);
        return true;
    });
    return reader.ok();
}

} // namespace

std::shared_ptr<RLM_Timer> RLM_Timer::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Timer>();
    JsonRecordReader reader(json, d);
    // The names listed are left to `readMilliseconds`; read as plain fields they would be stored
    // undivided.
    reader.plainFields(*o, {"t_data_turno_fine_live", "t_data_turno", "t_data"});
    readMilliseconds(reader, o->t_data_turno_fine_live, "t_data_turno_fine_live");
    readMilliseconds(reader, o->t_data_turno, "t_data_turno");
    readMilliseconds(reader, o->t_data, "t_data");
    return reader.ok() && !d.failed() ? o : nullptr;
}

std::shared_ptr<RLM_Timer> RLM_Timer::latest(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    // Sorting in descending order puts the highest season first; a failed sort gives no timer.
    auto sorted = realm->objects<RLM_Timer>().sorted("id_stagione", false);
    return sorted.isSuccess() ? sorted.value().first() : nullptr;
}

} // namespace drovo
