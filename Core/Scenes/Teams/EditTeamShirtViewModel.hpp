#pragma once
// The shirt and logo editor's model, as far as other screens open it: the
// team it edits (a frozen copy, or none). The editing itself comes with the
// teams feature.
#include <memory>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Fantasquadre;

class CORE_EXPORT EditTeamShirtViewModel {
public:
    explicit EditTeamShirtViewModel(std::shared_ptr<RLM_Fantasquadre> team);
    ~EditTeamShirtViewModel();

    const std::shared_ptr<RLM_Fantasquadre>& team() const { return team_; }

private:
    std::shared_ptr<RLM_Fantasquadre> team_;
};

} // namespace drovo
