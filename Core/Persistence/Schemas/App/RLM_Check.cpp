/*
 * Decodes the start-up check, compares it with the stored one and decides which reference data to
 * download again. The new check has to be paired with the stored one before `storeCheck`
 * overwrites it, because the version comparison needs both. `storeCheck` then holds back the
 * versions of failed data sets, so that a difference survives to the next check. The address in
 * force at each save is kept in the user defaults and decides whether `stored` returns the record.
 */
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"

#include <vector>

#include "Core/Helper/InfoPlist.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace drovo {

namespace {

// A required list under `key`, decoded whole (one bad element fails the
// check), then cut to this platform's entries in their order.
template <typename C>
void readEntries(JsonRecordReader& reader, odb::List<C>& field, std::string_view key) {
    reader.custom(key, true, [&](fnd::json::Node value) {
        std::vector<std::shared_ptr<C>> all;
        bool ok = reader.decodeArray(value, [&](fnd::json::Node element) {
            auto entry = C::decodeJson(element, reader.decoder());
            if (!entry) return false;
            all.push_back(std::move(entry));
            return true;
        });
        if (!ok) return false;
        // Platforms "IOS", another code and "ALL" leave the first and third entries, in that
        // order. A list with nothing left for this platform is still a valid one.
        std::vector<std::shared_ptr<C>> kept;
        for (auto& entry : all)
            if (RLM_Check::isOwnPlatform(entry->platform())) kept.push_back(std::move(entry));
        field.set(kept);
        return true;
    });
}

// A separate record with the same four fields, so that its version can be changed without touching
// the entry it was made from.
std::shared_ptr<RLM_Check_Data> copyOf(const RLM_Check_Data& entry) {
    auto copy = std::make_shared<RLM_Check_Data>();
    copy->cod = entry.cod();
    copy->value = entry.value();
    copy->version = entry.version();
    copy->platform = entry.platform();
    return copy;
}

} // namespace

std::shared_ptr<RLM_Check> RLM_Check::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Check>();
    JsonRecordReader reader(json, d);
    readEntries(reader, o->update_version, "update_version");
    readEntries(reader, o->configuration, "configuration");
    readEntries(reader, o->resources, "resources");
    if (!reader.ok() || d.failed()) return nullptr;
    // The fixed key makes a later save replace the stored check instead of adding a second one.
    o->id = 0;
    return o;
}

std::shared_ptr<RLM_Check> RLM_Check::stored(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    // A check another address answered names another back-end's hosts: the
    // configuration file's address is followed, and its check asked anew.
    // One stored before its address was kept counts as the configured one's.
    const auto source = fnd::UserDefaults::standard().string(sourceDefaultsKey);
    if (source && *source != infoPlistString("CHECK_URL").value_or("")) return nullptr;
    return realm->objects<RLM_Check>().first();
}

std::shared_ptr<RLM_Check_Data> RLM_Check::resource(const std::string& code) const {
    for (auto& entry : resources.get())
        if (entry && entry->cod() == code) return entry;
    return nullptr;
}

bool RLM_Check::storedDataIsComplete() {
    auto realm = RealmManager::shared().realm();
    if (!realm) return false;
    // Players that are all delisted leave the players list empty: that is
    // incomplete data too, so the players are downloaded again.
    if (!RLM_Calciatori::hasActivePlayers(realm)) return false;
    // This query is not limited to active players, so the record tested here may be a delisted
    // one.
    auto firstPlayer = realm->objects<RLM_Calciatori>().first();
    if (!firstPlayer || firstPlayer->e() < 1) return false;
    auto statistics = realm->object<RLM_CalciatoriStatisticheClassic>(odb::PropertyValue(std::int64_t{2610}));
    if (!statistics || statistics->v.get().empty()) return false;
    if (realm->objects<RLM_Sponsor>().empty()) return false;
    if (realm->objects<RLM_Squadre>().empty()) return false;
    if (realm->objects<RLM_Campionati>().empty()) return false;
    return true;
}

// Call this before `storeCheck`: the detached copy keeps the old versions readable once the stored
// record is overwritten. The first of the pair is null when `stored` finds no check or turns it
// down for its address.
std::pair<std::shared_ptr<RLM_Check>, std::shared_ptr<RLM_Check>> RLM_Check::pairWithStoredCheck(
    std::shared_ptr<RLM_Check> current) {
    auto previous = stored();
    return {previous ? previous->detachedCopy() : nullptr, std::move(current)};
}

// A code absent from either check does not ask for a download by itself; the answer then depends
// on whether the class holds records. Versions are compared for inequality, not order, so 7 before
// and 5 now also gives true.
bool RLM_Check::resourceNeedsDownload(const RLM_Check* previous, const RLM_Check& current, const std::string& code,
                                      const std::string& storedClassName) {
    if (!previous) return true;
    auto before = previous->resource(code);
    auto now = before ? current.resource(code) : nullptr;
    if (before && now && before->version() != now->version()) return true;
    auto realm = RealmManager::shared().realm();
    if (!realm) return true;
    return realm->objects(storedClassName).empty();
}

void RLM_Check::storeCheck(const RLM_Check& check, const RLM_Check* previous, const std::set<std::string>& failedCodes) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    // The versions are adjusted on a copy, because `check` is the caller's and stays as the server
    // sent it.
    auto copy = check.detachedCopy();
    if (!failedCodes.empty()) {
        std::vector<std::shared_ptr<RLM_Check_Data>> kept;
        for (auto& entry : copy->resources.get()) {
            if (!failedCodes.contains(entry->cod())) {
                kept.push_back(entry);
                continue;
            }
            auto before = previous ? previous->resource(entry->cod()) : nullptr;
            if (!before) continue;
            // With version 3 in the previous check and 4 in the new one, a failed download stores
            // 3, and the next check that brings 4 differs again. The value and platform stored are
            // still the new entry's.
            auto held = copyOf(*entry);
            held->version = before->version();
            kept.push_back(std::move(held));
        }
        copy->resources.set(kept);
    }
    // The address is recorded only once the write has succeeded, so a failed save does not relabel
    // the older check. `stored` compares against this same expression, and the two must stay
    // alike.
    if (RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::save(db, copy); }))
        fnd::UserDefaults::standard().set(sourceDefaultsKey, fnd::Value(infoPlistString("CHECK_URL").value_or("")));
}

} // namespace drovo
