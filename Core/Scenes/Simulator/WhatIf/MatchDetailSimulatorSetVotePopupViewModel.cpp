/*
 * Holds the popup's working values apart from the player it was opened with. The constructor fills
 * them from the player's state and the stored player, then wires the four step buttons to the vote
 * and bonus relays. Nothing reaches the edit screen until apply, which builds an edited copy of
 * the player and sends it into the edit actions relay.
 */
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSetVotePopupViewModel.hpp"

#include "Core/Scenes/Shared/Players/Player.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSections.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

struct MatchDetailSimulatorSetVotePopupViewModel::Impl {
    rx::PublishRelay<rx::Void> applyButton, minusVote, plusVote, minusBonus, plusBonus;
    // These starting values stand for a player who is not enabled: switch off, a vote of 6 and no
    // bonus.
    rx::BehaviorRelay<bool> switchValue{false};
    rx::BehaviorRelay<double> vote{6};
    rx::BehaviorRelay<double> bonus{0};
    bool isEnabledInitially = false;
    ProjectionsInfoPlayer player;
    rx::PublishRelay<MatchDetailSimulatorEditActions> actions;
    std::string name = "-";
    std::optional<fnd::URL> image;
    std::vector<PlayerRole> roles;
    rx::DisposeBag disposeBag;

    // Steps only while the test on the current value holds.
    void step(const rx::PublishRelay<rx::Void>& tap, rx::BehaviorRelay<double> relay, double delta, bool (*allowed)(double)) {
        // The closure captures a copy of the value relay and not the Impl, which would form a
        // cycle through the bag. The copy must share its value with the original, since apply
        // reads the original.
        tap.asObservable()
            .subscribe([relay, delta, allowed](const rx::Void&) {
                const double current = relay.value();
                if (allowed(current)) relay.accept(current + delta);
            })
            .disposed(disposeBag);
    }
};

MatchDetailSimulatorSetVotePopupViewModel::MatchDetailSimulatorSetVotePopupViewModel(
    ProjectionsInfoPlayer player, std::optional<Player> storedPlayer, bool isVelandraLeague,
    rx::PublishRelay<MatchDetailSimulatorEditActions> actions)
    : impl_(std::make_shared<Impl>()) {
    auto& s = *impl_;
    s.player = std::move(player);
    s.actions = std::move(actions);
    // An enabled player without a grade starts at 6. For any other player the incoming bonus is
    // not read.
    if (s.player.state.isEnabled()) {
        s.vote.accept(s.player.state.grade.value_or(6));
        s.bonus.accept(s.player.totalBonus);
        s.switchValue.accept(true);
        s.isEnabledInitially = true;
    }
    if (storedPlayer) {
        s.name = storedPlayer->name;
        s.image = fnd::URL::fromString(storedPlayer->imageURL);
    }
    // With the flag set, the stored player's velandraRoles are taken as they are, and without a
    // stored player the list stays empty. Otherwise there is exactly one role: the first classic
    // role, or P when none is known.
    if (isVelandraLeague) {
        if (storedPlayer) s.roles = storedPlayer->velandraRoles;
    } else {
        s.roles = {storedPlayer && !storedPlayer->classicRoles.empty() ? storedPlayer->classicRoles.front() : PlayerRole::P};
    }
    // The test sees the value before the step, so the bounds can be reached but not passed from a
    // half-step value within them: 9.5 goes to 10, and a further tap at 10 is ignored. Votes thus
    // run from 0 to 10 and bonuses from -10 to 20. Halves are exact in a double, so repeated steps
    // do not drift.
    s.step(s.plusVote, s.vote, 0.5, [](double v) { return v < 10; });
    s.step(s.minusVote, s.vote, -0.5, [](double v) { return v > 0; });
    s.step(s.plusBonus, s.bonus, 0.5, [](double v) { return v < 20; });
    s.step(s.minusBonus, s.bonus, -0.5, [](double v) { return v > -10; });
    std::weak_ptr<Impl> weak = impl_;
    s.applyButton.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self) return;
            // Edits a copy, so player() goes on returning the player as he was opened and his
            // other fields are sent unchanged. For example, a grade of 6 with two plus taps and a
            // bonus of 0 with one are sent as enabled(7) and 0.5.
            auto edited = self->player;
            if (self->switchValue.value()) {
                edited.state = ProjectionsInfoPlayerState::enabled(self->vote.value());
                edited.totalBonus = self->bonus.value();
            } else {
                // With the switch off, the vote and bonus on display are dropped, so a disabled
                // player never carries a bonus.
                edited.state = ProjectionsInfoPlayerState::disabled();
                edited.totalBonus = 0;
            }
            self->actions.accept(MatchDetailSimulatorEditActions::updatePlayer(std::move(edited)));
        })
        .disposed(s.disposeBag);
}

MatchDetailSimulatorSetVotePopupViewModel::~MatchDetailSimulatorSetVotePopupViewModel() = default;

rx::PublishRelay<rx::Void> MatchDetailSimulatorSetVotePopupViewModel::applyButton() const { return impl_->applyButton; }
rx::PublishRelay<rx::Void> MatchDetailSimulatorSetVotePopupViewModel::minusVoteButtonTapped() const { return impl_->minusVote; }
rx::PublishRelay<rx::Void> MatchDetailSimulatorSetVotePopupViewModel::plusVoteButtonTapped() const { return impl_->plusVote; }
rx::PublishRelay<rx::Void> MatchDetailSimulatorSetVotePopupViewModel::minusBonusButtonTapped() const { return impl_->minusBonus; }
rx::PublishRelay<rx::Void> MatchDetailSimulatorSetVotePopupViewModel::plusBonusButtonTapped() const { return impl_->plusBonus; }
rx::BehaviorRelay<bool> MatchDetailSimulatorSetVotePopupViewModel::switchValue() const { return impl_->switchValue; }
rx::BehaviorRelay<double> MatchDetailSimulatorSetVotePopupViewModel::vote() const { return impl_->vote; }
rx::BehaviorRelay<double> MatchDetailSimulatorSetVotePopupViewModel::bonus() const { return impl_->bonus; }
// Follows the switch but does not guard the steps: taps that arrive while it is off still move the
// values, and these count again once it is back on.
rx::Driver<bool> MatchDetailSimulatorSetVotePopupViewModel::isVoteEnabled() const {
    return impl_->switchValue.asObservable().asDriver(false);
}
const std::string& MatchDetailSimulatorSetVotePopupViewModel::playerName() const { return impl_->name; }
const std::optional<fnd::URL>& MatchDetailSimulatorSetVotePopupViewModel::playerImage() const { return impl_->image; }
const std::vector<PlayerRole>& MatchDetailSimulatorSetVotePopupViewModel::playerRoles() const { return impl_->roles; }
// Fixed at construction; switchValue has the current choice.
bool MatchDetailSimulatorSetVotePopupViewModel::isEnabledInitially() const { return impl_->isEnabledInitially; }
const ProjectionsInfoPlayer& MatchDetailSimulatorSetVotePopupViewModel::player() const { return impl_->player; }

// Uses the same number text as the lists, so 6 reads "6" and 6.5 reads "6.5".
std::string MatchDetailSimulatorSetVotePopupViewModel::formatValue(double value) { return simulatorNumberText(value); }

} // namespace drovo
