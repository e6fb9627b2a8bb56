/*
 * Holds the rules screen's finished content and hands it out as a stream. The constructor moves in
 * the screen name, sections and header, and dataSource wraps the stored sections in a driver that
 * emits them once, so each subscriber gets the same list and no later updates.
 */
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModel.hpp"

#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsPlayRulesViewModelInput::~MarketsPlayRulesViewModelInput() = default;
MarketsPlayRulesViewModelOutput::~MarketsPlayRulesViewModelOutput() = default;

MarketsPlayRulesViewModelBase::MarketsPlayRulesViewModelBase(std::optional<std::string> analytics,
                                                             std::vector<MarketsPlayRulesSection> sections,
                                                             MarketsPlayRulesHeaderViewModel header)
    : analyticsIdentifier_(std::move(analytics)), sections_(std::move(sections)), header_(std::move(header)) {}

MarketsPlayRulesViewModelBase::~MarketsPlayRulesViewModelBase() = default;

rx::Driver<std::vector<MarketsPlayRulesSection>> MarketsPlayRulesViewModelBase::dataSource() const {
    return rx::Driver<std::vector<MarketsPlayRulesSection>>::just(sections_);
}

} // namespace drovo
