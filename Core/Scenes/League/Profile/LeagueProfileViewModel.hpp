#pragma once
// The current league's identity card as stored: name, foundation year, counts
// of teams and live competitions, the main administrator and the logo, whose
// address follows the stored record while the screen is open. An
// administrator's edit tap offers composing a logo or picking a photo, which
// is cropped to a circle and confirmed (the upload step).
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Forward.hpp"

namespace rx {
struct Void;
}

namespace ui {
class ViewController;
}

namespace drovo {

class RLM_Lega;
class LeagueProfileController;

class CORE_EXPORT LeagueProfileViewModel {
public:
    explicit LeagueProfileViewModel(std::shared_ptr<RLM_Lega> league);
    ~LeagueProfileViewModel();

    // input
    rx::PublishRelay<rx::Void> editButtonTapped() const;
    // outputs
    bool editButtonHidden() const;
    rx::Observable<std::optional<fnd::URL>> leagueImageURL() const;
    std::string leagueName() const;
    std::string yearFoundation() const;
    std::string superAdmin() const;
    std::string teams() const;
    std::string competitions() const;

    void setReferenceController(const std::shared_ptr<LeagueProfileController>& controller);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
