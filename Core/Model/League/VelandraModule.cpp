/*
 * Defines the Velandra modules and the slot kinds they are made of, and answers lookups on both.
 * One table gives each slot kind its text and malus roles; a second lists the eleven slot kinds of
 * each module. The accepted roles are not stored but parsed from the kind's text. On first use the
 * two tables are joined into a map from module code to slot details, which later lookups share.
 */
#include "Core/Model/League/VelandraModule.hpp"

#include <array>

namespace drovo {

namespace {

using ModuleSlot = VelandraSlotKind;
using ModuleRole = PlayerRole;

// `raw` serves twice: as the text form of the kind and, split at the underscores, as the source of
// its roles. Renaming one therefore changes both.
struct VelandraSlotKindRow {
    ModuleSlot kind;
    std::string_view raw;
    std::vector<PlayerRole> malus;
};

// Rows must stand in the order of the enum's values, from 0 without gaps, because
// velandraSlotKindRow indexes by value. The size 22 is repeated in allVelandraSlotKinds and must
// change with it. A surplus row does not compile, but a missing one leaves a default row with
// empty text at the end.
const std::array<VelandraSlotKindRow, 22>& velandraSlotKindTable() {
    // Built once, on the first call. The rows hold vectors, so unlike the module table this one
    // cannot be a constexpr variable.
    static const std::array<VelandraSlotKindRow, 22> table{{
        {ModuleSlot::Por, "Por", {}},
        {ModuleSlot::Ds, "Ds", {ModuleRole::Dc, ModuleRole::B}},
        {ModuleSlot::Dc, "Dc", {}},
        {ModuleSlot::Dc_B, "Dc_B", {}},
        {ModuleSlot::Dd, "Dd", {ModuleRole::Dc, ModuleRole::B}},
        {ModuleSlot::E, "E", {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds}},
        {ModuleSlot::E_W, "E_W", {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::M, ModuleRole::C, ModuleRole::T}},
        {ModuleSlot::E_W_ALT, "E_W_ALT", {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::M, ModuleRole::C}},
        {ModuleSlot::M, "M", {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds}},
        {ModuleSlot::M_C, "M_C", {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E}},
        {ModuleSlot::W,
         "W",
         {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M, ModuleRole::C, ModuleRole::T}},
        {ModuleSlot::W_ALT,
         "W_ALT",
         {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M, ModuleRole::C}},
        {ModuleSlot::W_A,
         "W_A",
         {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M, ModuleRole::C, ModuleRole::T}},
        {ModuleSlot::W_T, "W_T", {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M, ModuleRole::C}},
        {ModuleSlot::C, "C", {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M}},
        {ModuleSlot::C_T, "C_T", {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M}},
        {ModuleSlot::T, "T", {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M, ModuleRole::C}},
        {ModuleSlot::T_ALT,
         "T_ALT",
         {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M, ModuleRole::C}},
        {ModuleSlot::T_A,
         "T_A",
         {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M, ModuleRole::C, ModuleRole::W}},
        {ModuleSlot::A,
         "A",
         {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M, ModuleRole::C, ModuleRole::W,
          ModuleRole::T}},
        {ModuleSlot::A_Pc,
         "A_Pc",
         {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M, ModuleRole::C, ModuleRole::W,
          ModuleRole::T}},
        {ModuleSlot::T_A_Pc,
         "T_A_Pc",
         {ModuleRole::Dd, ModuleRole::Dc, ModuleRole::Ds, ModuleRole::E, ModuleRole::M, ModuleRole::C, ModuleRole::W}},
    }};
    return table;
}

const VelandraSlotKindRow& velandraSlotKindRow(ModuleSlot kind) {
    // The index is unchecked, so `kind` must be a real enum value, not an integer cast without a
    // test.
    return velandraSlotKindTable()[static_cast<std::size_t>(kind)];
}

// The code is only a lookup key; its digits are never parsed. The slots are written out in full
// and their order is the slot number.
struct VelandraModuleRow {
    std::string_view code;
    std::array<ModuleSlot, 11> slots;
};

// Slot by slot, 0 to 10.
constexpr std::array<VelandraModuleRow, 11> velandraModuleTable{{
    {"343",
     {ModuleSlot::Por, ModuleSlot::Dc_B, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::E, ModuleSlot::C, ModuleSlot::M_C,
      ModuleSlot::E, ModuleSlot::W_A, ModuleSlot::A_Pc, ModuleSlot::W_A}},
    {"3412",
     {ModuleSlot::Por, ModuleSlot::Dc_B, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::E, ModuleSlot::C, ModuleSlot::M_C,
      ModuleSlot::E, ModuleSlot::T, ModuleSlot::A_Pc, ModuleSlot::A_Pc}},
    {"3421",
     {ModuleSlot::Por, ModuleSlot::Dc_B, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::E, ModuleSlot::M_C, ModuleSlot::M,
      ModuleSlot::E_W, ModuleSlot::T_A, ModuleSlot::T, ModuleSlot::A_Pc}},
    {"352",
     {ModuleSlot::Por, ModuleSlot::Dc_B, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::E, ModuleSlot::C, ModuleSlot::M,
      ModuleSlot::M_C, ModuleSlot::E_W, ModuleSlot::A_Pc, ModuleSlot::A_Pc}},
    {"3511",
     {ModuleSlot::Por, ModuleSlot::Dc_B, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::E_W, ModuleSlot::M, ModuleSlot::C,
      ModuleSlot::M, ModuleSlot::E_W, ModuleSlot::T_A, ModuleSlot::A_Pc}},
    {"433",
     {ModuleSlot::Por, ModuleSlot::Ds, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::Dd, ModuleSlot::C, ModuleSlot::M,
      ModuleSlot::M_C, ModuleSlot::W_A, ModuleSlot::A_Pc, ModuleSlot::W_A}},
    {"4312",
     {ModuleSlot::Por, ModuleSlot::Ds, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::Dd, ModuleSlot::C, ModuleSlot::M,
      ModuleSlot::M_C, ModuleSlot::T, ModuleSlot::A_Pc, ModuleSlot::T_A_Pc}},
    {"442",
     {ModuleSlot::Por, ModuleSlot::Ds, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::Dd, ModuleSlot::E, ModuleSlot::C,
      ModuleSlot::M_C, ModuleSlot::E_W, ModuleSlot::A_Pc, ModuleSlot::A_Pc}},
    {"4141",
     {ModuleSlot::Por, ModuleSlot::Ds, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::Dd, ModuleSlot::M, ModuleSlot::W_ALT,
      ModuleSlot::T_ALT, ModuleSlot::C_T, ModuleSlot::E_W_ALT, ModuleSlot::A_Pc}},
    {"4411",
     {ModuleSlot::Por, ModuleSlot::Ds, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::Dd, ModuleSlot::E_W, ModuleSlot::C,
      ModuleSlot::M, ModuleSlot::E_W, ModuleSlot::T_A, ModuleSlot::A_Pc}},
    {"4231",
     {ModuleSlot::Por, ModuleSlot::Ds, ModuleSlot::Dc, ModuleSlot::Dc, ModuleSlot::Dd, ModuleSlot::M_C, ModuleSlot::M,
      ModuleSlot::W_A, ModuleSlot::T, ModuleSlot::W_T, ModuleSlot::A_Pc}},
}};

} // namespace

std::string toRaw(VelandraSlotKind kind) { return std::string(velandraSlotKindRow(kind).raw); }

// Matches the whole text, case included, and leaves `out` untouched when nothing matches.
bool fromRaw(const std::string& raw, VelandraSlotKind& out) {
    for (const auto& row : velandraSlotKindTable()) {
        if (row.raw == raw) {
            out = row.kind;
            return true;
        }
    }
    return false;
}

std::span<const VelandraSlotKind> allVelandraSlotKinds() {
    // The span only points at this array, so the array must be static; a local one would be gone
    // when the caller reads it. Kinds come in table order.
    static const auto kinds = [] {
        std::array<ModuleSlot, 22> all{};
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = velandraSlotKindTable()[i].kind;
        return all;
    }();
    return kinds;
}

// Splits the kind's text at each underscore and keeps the pieces that playerRoleFromRaw
// recognises, in the order written; other pieces are dropped without an error. "T_A_Pc" is tried
// as "T", then "A", then "Pc".
std::vector<PlayerRole> velandraSlotRoles(VelandraSlotKind kind) {
    std::vector<PlayerRole> roles;
    std::string_view raw = velandraSlotKindRow(kind).raw;
    while (true) {
        const auto end = raw.find('_');
        // On the last piece `end` is npos and substr takes all that is left, so a text without an
        // underscore is handled as one piece.
        if (auto role = playerRoleFromRaw(raw.substr(0, end))) roles.push_back(*role);
        // Must come after the piece is handled and before the prefix is removed: npos + 1 wraps to
        // 0, which would remove nothing and repeat the last piece forever.
        if (end == std::string_view::npos) break;
        raw.remove_prefix(end + 1);
    }
    return roles;
}

// Returns a copy, so a caller may change the list without touching the shared table.
std::vector<PlayerRole> velandraSlotMalus(VelandraSlotKind kind) { return velandraSlotKindRow(kind).malus; }

// Being a std::map, it iterates in text order of the codes, not in table order: "3412" and "3421"
// come before "343".
const std::map<std::string, VelandraModule>& velandraModules() {
    // A function-local static: built by the first caller, other threads wait.
    static const std::map<std::string, VelandraModule> modules = [] {
        std::map<std::string, VelandraModule> table;
        for (const auto& row : velandraModuleTable) {
            VelandraModule module;
            // Expands each slot kind into its roles and malus under the slot's number. In "343"
            // slot 1 is Dc_B, so its roles are parsed from "Dc" and "B" and its malus list is
            // empty.
            for (std::size_t slot = 0; slot < row.slots.size(); ++slot)
                module.info[static_cast<int>(slot)] = {velandraSlotRoles(row.slots[slot]), velandraSlotMalus(row.slots[slot])};
            // emplace keeps the first entry for a key, so a repeated code in the table would be
            // ignored without notice.
            table.emplace(std::string(row.code), std::move(module));
        }
        return table;
    }();
    return modules;
}

const VelandraModule* velandraModule(std::string_view code) {
    const auto& modules = velandraModules();
    // The map's default comparison needs a std::string key, hence the temporary made from the
    // view.
    auto found = modules.find(std::string(code));
    // The pointer leads into the static map, so it stays valid after the call and the caller must
    // not delete it. A code that is not an exact key, such as "3-4-3", gives null.
    return found == modules.end() ? nullptr : &found->second;
}

} // namespace drovo
