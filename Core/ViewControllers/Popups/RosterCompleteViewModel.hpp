#pragma once
// How far a fantasy team's roster is from the league's roster rules, worked
// out once from the stored team, league options and players when it is made:
// the dot grid, the total limits text, the complete or incomplete icon and
// sentence, and whether the limits show.
#include <memory>
#include <string>
#include <vector>

#include "Core/ViewControllers/Popups/RosterCompleteSectionModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

class RLM_Fantasquadre;

class CORE_EXPORT RosterCompleteViewModelInput {
public:
    virtual ~RosterCompleteViewModelInput() = default;
};

class CORE_EXPORT RosterCompleteViewModelOutput {
public:
    virtual ~RosterCompleteViewModelOutput() = default;
    virtual rx::Observable<std::vector<RosterCompleteSection>> players() const = 0;
    virtual rx::Observable<std::string> rosterConstraints() const = 0;
    virtual rx::Observable<ui::ImagePtr> completeIcon() const = 0;
    virtual rx::Observable<std::string> completeDescription() const = 0;
    virtual rx::Observable<bool> rosterConstraintsVisible() const = 0;
};

class CORE_EXPORT RosterCompleteViewModel : public RosterCompleteViewModelOutput, public RosterCompleteViewModelInput {
public:
    // Reads the database on the calling (main) thread; a missing team counts as an empty one.
    explicit RosterCompleteViewModel(const std::shared_ptr<RLM_Fantasquadre>& team);

    rx::Observable<std::vector<RosterCompleteSection>> players() const override;
    rx::Observable<std::string> rosterConstraints() const override;
    rx::Observable<ui::ImagePtr> completeIcon() const override;
    rx::Observable<std::string> completeDescription() const override;
    rx::Observable<bool> rosterConstraintsVisible() const override;

private:
    std::vector<RosterCompleteSection> players_;
    std::string rosterConstraints_;
    ui::ImagePtr completeIcon_;
    std::string completeDescription_;
    bool rosterConstraintsVisible_ = false;
};

} // namespace drovo
