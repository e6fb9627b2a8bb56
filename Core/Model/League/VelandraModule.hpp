#pragma once
// The Velandra modules: eleven slots each (0 the goalkeeper, 1-10 from
// defence to attack, grouped into lines by the module's compact code), every
// slot accepting some roles outright and some with a malus. Built once, on
// first use, and read-only afterwards.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct VelandraInfo {
    // The roles the slot accepts.
    std::vector<PlayerRole> playerRoles;
    // The roles it accepts with a malus (may be empty).
    std::vector<PlayerRole> malus;
    bool operator==(const VelandraInfo&) const = default;
};

struct VelandraModule {
    // Slot index 0 to 10.
    std::map<int, VelandraInfo> info;
    bool operator==(const VelandraModule&) const = default;
};

// The kinds of slot the modules are made of. The raw value names the
// accepted roles joined by "_" ("ALT" marks a kind with another malus list).
enum class VelandraSlotKind {
    Por,
    Ds,
    Dc,
    Dc_B,
    Dd,
    E,
    E_W,
    E_W_ALT,
    M,
    M_C,
    W,
    W_ALT,
    W_A,
    W_T,
    C,
    C_T,
    T,
    T_ALT,
    T_A,
    A,
    A_Pc,
    T_A_Pc,
};

CORE_EXPORT std::string toRaw(VelandraSlotKind kind);
CORE_EXPORT bool fromRaw(const std::string& raw, VelandraSlotKind& out);
CORE_EXPORT std::span<const VelandraSlotKind> allVelandraSlotKinds();
// The parts of the raw value that are role codes, in order.
CORE_EXPORT std::vector<PlayerRole> velandraSlotRoles(VelandraSlotKind kind);
CORE_EXPORT std::vector<PlayerRole> velandraSlotMalus(VelandraSlotKind kind);

// Compact module code ("343", "4231") to its module; safe from any thread.
CORE_EXPORT const std::map<std::string, VelandraModule>& velandraModules();
// None for a code the table lacks (a dashed code, a classic-only one, "").
CORE_EXPORT const VelandraModule* velandraModule(std::string_view code);

} // namespace drovo
