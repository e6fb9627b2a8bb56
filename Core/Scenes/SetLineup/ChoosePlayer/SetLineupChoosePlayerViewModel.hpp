#pragma once
// The player chooser of the line-up editor: which candidates go into which of
// its three sections, who may be picked, who would play with a malus, and in
// which order. It keeps nothing beyond what it is given; the editor applies
// the pick it reports on `playerSelected`.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class SetLineupChoosePlayerCellViewModel;
using SetLineupChoosePlayerCellPtr = std::shared_ptr<SetLineupChoosePlayerCellViewModel>;

struct ChoosePlayerSectionModel {
    enum class Kind { selectable, notSelectable, notSelected };
    Kind kind = Kind::notSelected;
    // Only for selectable and notSelectable: the chooser fills a bench position.
    bool isBench = false;
    bool operator==(const ChoosePlayerSectionModel&) const = default;
};

using ChoosePlayerSection = ui::SectionModel<ChoosePlayerSectionModel, SetLineupChoosePlayerCellPtr>;

// The order of every player list of the editor: in a Velandra league players
// without malus first; then by the rank of the first role (P D C A, or the
// Velandra table), then by name in character-code order. Pairs the rule does
// not decide (a role without rank, one player without roles) keep their
// order: the rule is no strict weak order, so the sort is a stable insertion.
CORE_EXPORT void orderChoosePlayerRows(std::vector<SetLineupChoosePlayerCellPtr>& rows);
// The rule itself, for the lists of other rows (the roster's).
CORE_EXPORT bool setLineupPlayerComesFirst(const FormationPlayer& a, bool aMalus, const FormationPlayer& b, bool bMalus,
                                           bool velandra);

class SetLineupChoosePlayerViewModelInput {
public:
    virtual ~SetLineupChoosePlayerViewModelInput() = default;
    virtual rx::PublishRelay<FormationPlayer> playerSelected() const = 0;
};

class SetLineupChoosePlayerViewModelOutput {
public:
    virtual ~SetLineupChoosePlayerViewModelOutput() = default;
    // Always three sections: notSelected, selectable, notSelectable. Built
    // off the main thread for each observer, delivered on the main thread.
    virtual rx::Observable<std::vector<ChoosePlayerSection>> players() const = 0;
};

class CORE_EXPORT SetLineupChoosePlayerViewModel : public SetLineupChoosePlayerViewModelInput,
                                                   public SetLineupChoosePlayerViewModelOutput {
public:
    // `isBench`: true for a bench position, false for a pitch slot, none for
    // the captain choice (then `placedPlayerIds` are the current captains).
    SetLineupChoosePlayerViewModel(std::vector<FormationPlayer> players, std::vector<FormationPlayer> otherPlayers,
                                   std::set<std::int64_t> placedPlayerIds, std::set<std::int64_t> malusPlayerIds,
                                   std::optional<bool> isBench, bool isAdmin);
    ~SetLineupChoosePlayerViewModel() override;
    SetLineupChoosePlayerViewModel(const SetLineupChoosePlayerViewModel&) = delete;
    SetLineupChoosePlayerViewModel& operator=(const SetLineupChoosePlayerViewModel&) = delete;

    rx::PublishRelay<FormationPlayer> playerSelected() const override;
    rx::Observable<std::vector<ChoosePlayerSection>> players() const override;

    // The sections as `players` emits them, built on the calling thread.
    std::vector<ChoosePlayerSection> makeSections() const;

    bool isAdmin() const;
    void setIsAdmin(bool isAdmin);
    // The chooser's title: what it picks for (a pitch slot, a bench position, the captains).
    std::string title() const;
    // The chooser screen: dismissed on a pick, pushes the player detail.
    std::shared_ptr<ui::ViewController> referenceController() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
