/*
 * Declares the contract between the comparator screen, its model and the chooser. Taps enter
 * through relays, ready-to-show values leave through observables, and a picked player comes back
 * through a delegate call. One class implements all three interfaces, so each collaborator can
 * depend on just the part it uses. The streams are wired by make, the only public way to create
 * the model.
 */
#pragma once
// The comparator of two roster players: each side picked from the roster in
// a chooser, the better one named (equal values favour the right), a bar of
// 1 to 12 leaning to him, the goalkeeper warning when a goalkeeper meets an
// outfield player, else the season statistics of both side by side.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorPlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorStatsCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace rx {
struct Void;
}
namespace ui {
class ViewController;
}

namespace drovo {

// The way back from a chooser to whoever opened it. The chooser's model holds it weakly, so an
// implementer that has gone simply receives no pick.
class DeployFormationComparatorChoosePlayerViewModelDelegate {
public:
    virtual ~DeployFormationComparatorChoosePlayerViewModelDelegate() = default;
    // isRight names the side being filled. chooser may be null, so an implementer must test it
    // before dismissing.
    virtual void didSelectPlayer(const FormationPlayer& player, bool isRight,
                                 const std::shared_ptr<ui::ViewController>& chooser) = 0;
};

// These relays carry rx::Void: the event itself is the message, and the side is told by which
// relay fires.
class DeployFormationComparatorViewModelInput {
public:
    virtual ~DeployFormationComparatorViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> leftPlayerViewSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> rightPlayerViewSelected() const = 0;
};

// Apart from statsDescription, which follows the stored timer, these streams change only when a
// player is picked.
class DeployFormationComparatorViewModelOutput {
public:
    virtual ~DeployFormationComparatorViewModelOutput() = default;
    virtual rx::Observable<ui::Color> bestPlayerColor() const = 0;
    virtual rx::Observable<std::string> bestPlayerName() const = 0;
    // hideAlert and hideStats are never both false: both are true while a side is empty, and
    // afterwards exactly one is.
    virtual rx::Observable<bool> hideAlert() const = 0;
    virtual rx::Observable<bool> hideStats() const = 0;
    virtual rx::Observable<DeployFormationComparatorPlayerViewModel> leftPlayerViewModel() const = 0;
    virtual rx::Observable<int> rangeValue() const = 0;
    virtual rx::Observable<DeployFormationComparatorPlayerViewModel> rightPlayerViewModel() const = 0;
    virtual rx::Observable<std::string> statsDescription() const = 0;
    virtual rx::Observable<std::vector<DeployFormationComparatorStatsCellViewModel>> statsElements() const = 0;
};

// Being its own delegate lets the model pass itself to the choosers it opens.
class CORE_EXPORT DeployFormationComparatorViewModel : public DeployFormationComparatorViewModelInput,
                                                       public DeployFormationComparatorViewModelOutput,
                                                       public DeployFormationComparatorChoosePlayerViewModelDelegate {
public:
    // Takes the roster by value and keeps it for the model's lifetime; each chooser is opened with
    // that same list.
    static std::shared_ptr<DeployFormationComparatorViewModel> make(std::vector<FormationPlayer> players);
    ~DeployFormationComparatorViewModel() override;

    rx::PublishRelay<rx::Void> leftPlayerViewSelected() const override;
    rx::PublishRelay<rx::Void> rightPlayerViewSelected() const override;
    rx::Observable<ui::Color> bestPlayerColor() const override;
    rx::Observable<std::string> bestPlayerName() const override;
    rx::Observable<bool> hideAlert() const override;
    rx::Observable<bool> hideStats() const override;
    rx::Observable<DeployFormationComparatorPlayerViewModel> leftPlayerViewModel() const override;
    rx::Observable<int> rangeValue() const override;
    rx::Observable<DeployFormationComparatorPlayerViewModel> rightPlayerViewModel() const override;
    rx::Observable<std::string> statsDescription() const override;
    rx::Observable<std::vector<DeployFormationComparatorStatsCellViewModel>> statsElements() const override;

    void didSelectPlayer(const FormationPlayer& player, bool isRight,
                         const std::shared_ptr<ui::ViewController>& chooser) override;

    // 1 with a side empty; else 7 to 12 when the left is at least as good, 6 to 1 when not.
    static int rangeValue(const std::optional<FormationPlayer>& left, const std::optional<FormationPlayer>& right);

    // Null when no controller was set or when it has been destroyed.
    std::shared_ptr<ui::ViewController> referenceController() const;
    // Stores a weak reference. Until this is called, taps on a side open nothing.
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    // Defined in the source file, so this header can manage with forward declarations of the Rx
    // types.
    struct Impl;

private:
    explicit DeployFormationComparatorViewModel(std::shared_ptr<Impl> impl);
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
