#pragma once
// The entries of a competition's administration menu, on the shell's bottom
// menu: the web pages (edit, calendar pairing, teams, matchdays) and the
// confirmed requests (cancel all calculations, archive, restore).
#include <memory>
#include <string>
#include <vector>

#include "Core/ViewControllers/BottomMenu/BottomMenuItemProtocol.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Competizioni;

class CORE_EXPORT CompetitionsMenuItem : public BottomMenuItemProtocol {
public:
    enum class Case { edit, calendar, addTeams, days, calculus, delete_, restore };

    explicit CompetitionsMenuItem(Case value) : value(value) {}
    const Case value;

    // The case's name ("edit", "calendar", "addTeams", "days", "calculus", "delete", "restore").
    std::string bottomMenuItemIdentifier() const override;
    std::string bottomMenuItemTitle() const override;
    ui::ImagePtr bottomMenuItemImage() const override;
    std::optional<ui::Color> bottomMenuItemColor() const override;
    // The title's localisation key and the confirmation's (none for the pages).
    std::string titleKey() const;
    std::string confirmationKey() const;

    // An archived competition: restore only; otherwise edit, then teams for
    // one-versus-all and formula one, nothing for battle royale and
    // highlander, calendar pairing for every other format; then matchdays,
    // calculations, archive. No competition: no entries.
    static std::vector<Case> items(const RLM_Competizioni* competition);
    static BottomMenuItems entries(const std::vector<Case>& cases);
};

} // namespace drovo
