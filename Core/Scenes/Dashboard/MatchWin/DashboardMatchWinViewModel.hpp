/*
 * Splits the won-match model into an input interface, whose relays the screen pushes events into,
 * and an output interface, whose streams it reads, with one class implementing both. make does the
 * database lookups and may return null; the constructor only stores what it is given and connects
 * the share relay.
 */
#pragma once
// The won-match screen's model: both sides' shirts and names (a ghost side
// gets the ghost's), the result with home goals first, and the rendered card
// forwarded to the dashboard's share flow. None for a resting or absent side
// or a side whose team is no longer stored.
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class Image;
class ViewController;
} // namespace ui

namespace drovo {

class RLM_Calendario_Incontri_Incontri;

using DashboardShareImage = std::shared_ptr<const ui::Image>;

// The relays are returned by reference, so an accept reaches the model's own relay, where its
// subscriptions are.
class CORE_EXPORT DashboardMatchWinViewModelInput {
public:
    // Virtual, so deleting a model through this interface also runs the derived destructor.
    virtual ~DashboardMatchWinViewModelInput() = default;
    virtual rx::PublishRelay<DashboardShareImage>& share() = 0;
    virtual rx::PublishRelay<rx::Void>& viewAppeared() = 0;
};

// Read side of the model: const methods only, so a reader can't change the model through it.
class CORE_EXPORT DashboardMatchWinViewModelOutput {
public:
    virtual ~DashboardMatchWinViewModelOutput() = default;
    virtual rx::Observable<std::optional<fnd::URL>> homeTeamShirt() const = 0;
    virtual rx::Observable<std::optional<fnd::URL>> awayTeamShirt() const = 0;
    virtual rx::Observable<std::string> homeTeamName() const = 0;
    virtual rx::Observable<std::string> awayTeamName() const = 0;
    virtual rx::Observable<std::string> result() const = 0;
};

class CORE_EXPORT DashboardMatchWinViewModel : public DashboardMatchWinViewModelInput, public DashboardMatchWinViewModelOutput {
public:
    // One team as the card shows it. The shirt may be empty while the name is still shown.
    struct Side {
        std::optional<fnd::URL> shirt;
        std::string name;
    };
    static std::shared_ptr<DashboardMatchWinViewModel> make(const RLM_Calendario_Incontri_Incontri& match,
                                                            rx::PublishRelay<DashboardShareImage> shareRelay);
    // Public because make builds the model through std::make_shared, which can't reach a private
    // constructor. It does no lookup or check of its own.
    DashboardMatchWinViewModel(Side home, Side away, std::string result, rx::PublishRelay<DashboardShareImage> shareRelay);
    ~DashboardMatchWinViewModel() override;

    rx::PublishRelay<DashboardShareImage>& share() override { return share_; }
    rx::PublishRelay<rx::Void>& viewAppeared() override { return viewAppeared_; }
    rx::Observable<std::optional<fnd::URL>> homeTeamShirt() const override;
    rx::Observable<std::optional<fnd::URL>> awayTeamShirt() const override;
    rx::Observable<std::string> homeTeamName() const override;
    rx::Observable<std::string> awayTeamName() const override;
    rx::Observable<std::string> result() const override;

    // Direct access to the same values the streams emit, without subscribing. The references are
    // valid only while the model lives.
    const Side& home() const { return home_; }
    const Side& away() const { return away_; }
    const std::string& resultText() const { return result_; }

    // Weak, so the model doesn't keep the controller alive.
    std::weak_ptr<ui::ViewController> referenceController;

private:
    Side home_, away_;
    std::string result_;
    rx::PublishRelay<DashboardShareImage> share_;
    rx::PublishRelay<rx::Void> viewAppeared_;
    // Declared after share_ and so destroyed before it, which ends the forwarding while the relay
    // still exists.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
