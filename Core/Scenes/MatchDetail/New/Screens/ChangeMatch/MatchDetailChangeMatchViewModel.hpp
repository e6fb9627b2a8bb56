/*
 * Splits one object into an input side, where the controller pushes the tapped row, and an output
 * side, from which it reads the rows and the outside reads the pick. The pick is the pushed row
 * reduced to two values, so nothing comes out until a row goes in.
 */
#pragma once
// The model of the sheet of matches to change to: its rows, the shown one
// highlighted, and the pick it reports.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/MatchDetail/New/Screens/ChangeMatch/MatchDetailChangeMatchCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MatchDetailChangeMatchViewModelInput {
public:
    virtual ~MatchDetailChangeMatchViewModelInput() = default;
    // Returned as const, which still allows `accept`; pushing a row is what makes
    // `selectedMatchId` emit.
    virtual const rx::PublishRelay<MatchDetailChangeMatchCellViewModel>& selectedMatch() const = 0;
};

class MatchDetailChangeMatchViewModelOutput {
public:
    virtual ~MatchDetailChangeMatchViewModelOutput() = default;
    virtual const rx::Observable<std::vector<MatchDetailChangeMatchCellViewModel>>& matchModels() const = 0;
    // The picked match's identifier and battle-royale team.
    virtual const rx::Observable<std::pair<std::string, std::optional<std::int64_t>>>& selectedMatchId() const = 0;
};

class CORE_EXPORT MatchDetailChangeMatchViewModel : public MatchDetailChangeMatchViewModelInput,
                                                    public MatchDetailChangeMatchViewModelOutput {
public:
    // Takes the rows by value; there is no way to replace them later, so a changed list needs a
    // new view model.
    explicit MatchDetailChangeMatchViewModel(std::vector<MatchDetailChangeMatchCellViewModel> rows);
    ~MatchDetailChangeMatchViewModel() override;

    const rx::PublishRelay<MatchDetailChangeMatchCellViewModel>& selectedMatch() const override;
    const rx::Observable<std::vector<MatchDetailChangeMatchCellViewModel>>& matchModels() const override;
    const rx::Observable<std::pair<std::string, std::optional<std::int64_t>>>& selectedMatchId() const override;

private:
    // Only declared here, which lets this header do with the forward declarations of the stream
    // types. The constructor and destructor must therefore be defined where `State` is complete.
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
