/*
 * Describes what a tab draws as sections that each own a vector of cells, both built as a kind
 * plus a pointer to the matching view model. Static factories pair the two, so callers don't set
 * the kind and the pointer separately. Drawing code goes the other way: it reads the kind, then
 * the one pointer that belongs to it. Each Cases list states the same pairs at the type level, so
 * a factory and its entry have to agree. Loading is the default of both types and carries no
 * model.
 */
#pragma once
// The vocabulary of the collections the field tab, the list tab and the share
// screen draw: a section is a kind (`MatchDetailSharedSectionType`) with its
// items, each a cell kind (`MatchDetailSharedCellType`) carrying the view
// model of its cell. Plain values without identity or equality; the models
// they carry are shared, read-only.
#include <memory>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"

namespace drovo {

// Declarations are enough here because the models are held through shared_ptr, which can be copied
// and destroyed while the type is incomplete. Code that creates a model or reads its members needs
// the model's full definition.
struct MatchDetailFieldSectionModel;
struct MatchDetailListStartersSectionModel;
struct MatchDetailBenchHeaderViewModel;

struct MatchDetailNavigationBarCellViewModel;
struct MatchDetailSingleTeamHeaderCellViewModel;
struct MatchDetailDoubleTeamHeaderCellViewModel;
struct MatchDetailFieldPlayerCellViewModel;
struct MatchDetailListSinglePlayerCellViewModel;
struct MatchDetailListDoublePlayerCellViewModel;
struct MatchDetailUnavailableLineupCellViewModel;
struct MatchDetailSingleTeamPartialResultsCellViewModel;
struct MatchDetailDoubleTeamPartialResultsCellViewModel;
struct MatchDetailSingleTeamFinalResultsCellViewModel;
struct MatchDetailDoubleTeamFinalResultsCellViewModel;

// Tells how a whole section is laid out, while the cells themselves are kept beside it in
// MatchDetailSharedSection. The kinds header, footer and loading have no model, so they have
// neither a factory here nor an entry in Cases, and their three pointers stay null.
struct MatchDetailSharedSectionType : TaggedCases<MatchDetailSharedSectionType> {
    // Seven kinds share three model pointers: two kinds use field, one uses starters, one uses
    // bench and three use none. A non-null field thus doesn't say whether one team or two are
    // drawn; just the kind does.
    enum class Kind { singleTeamField, doubleTeamField, startersList, benchList, header, footer, loading };

    Kind kind = Kind::loading;
    // singleTeamField, doubleTeamField.
    std::shared_ptr<const MatchDetailFieldSectionModel> field{};
    // startersList.
    std::shared_ptr<const MatchDetailListStartersSectionModel> starters{};
    // benchList: its header's model.
    std::shared_ptr<const MatchDetailBenchHeaderViewModel> bench{};

    // Takes the same model type as doubleTeamField, so the compiler can't notice when the wrong
    // one of the two is called. For a model m the result has kind singleTeamField and field m,
    // with starters and bench null.
    static MatchDetailSharedSectionType singleTeamField(std::shared_ptr<const MatchDetailFieldSectionModel> model) {
        return with<Kind::singleTeamField, &MatchDetailSharedSectionType::field>(std::move(model));
    }
    static MatchDetailSharedSectionType doubleTeamField(std::shared_ptr<const MatchDetailFieldSectionModel> model) {
        return with<Kind::doubleTeamField, &MatchDetailSharedSectionType::field>(std::move(model));
    }
    static MatchDetailSharedSectionType startersList(std::shared_ptr<const MatchDetailListStartersSectionModel> model) {
        return with<Kind::startersList, &MatchDetailSharedSectionType::starters>(std::move(model));
    }
    // The model describes the header of the bench section; the bench rows are not in it but in the
    // items of the section that holds this value.
    static MatchDetailSharedSectionType benchList(std::shared_ptr<const MatchDetailBenchHeaderViewModel> model) {
        return with<Kind::benchList, &MatchDetailSharedSectionType::bench>(std::move(model));
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::singleTeamField, &MatchDetailSharedSectionType::field>,
                                 TaggedCase<Kind::doubleTeamField, &MatchDetailSharedSectionType::field>,
                                 TaggedCase<Kind::startersList, &MatchDetailSharedSectionType::starters>,
                                 TaggedCase<Kind::benchList, &MatchDetailSharedSectionType::bench>>;
};

// One cell of a section, with one pointer for each of the eleven kinds that have a model; loading
// is the twelfth kind and has none. A new kind with a model needs four matching changes: the
// enumerator, the pointer, the factory and the entry in Cases.
struct MatchDetailSharedCellType : TaggedCases<MatchDetailSharedCellType> {
    // The enumerators are scoped, which lets the factories below carry the same names. The
    // pointers can't do so as well, because a data member and a static function of one class may
    // not share a name; hence their Model suffix.
    enum class Kind {
        navigationBar,
        singleTeamHeader,
        doubleTeamHeader,
        fieldPlayer,
        listSinglePlayer,
        listDoublePlayer,
        unavailable,
        partialSingleFooter,
        partialDoubleFooter,
        finalSingleFooter,
        finalDoubleFooter,
        loading,
    };

    // A cell made without a factory is a loading cell, the same value that loading() gives.
    Kind kind = Kind::loading;
    // The case's model; null in the other cases' members.
    std::shared_ptr<const MatchDetailNavigationBarCellViewModel> navigationBarModel;
    std::shared_ptr<const MatchDetailSingleTeamHeaderCellViewModel> singleTeamHeaderModel;
    std::shared_ptr<const MatchDetailDoubleTeamHeaderCellViewModel> doubleTeamHeaderModel;
    std::shared_ptr<const MatchDetailFieldPlayerCellViewModel> fieldPlayerModel;
    std::shared_ptr<const MatchDetailListSinglePlayerCellViewModel> listSinglePlayerModel;
    std::shared_ptr<const MatchDetailListDoublePlayerCellViewModel> listDoublePlayerModel;
    std::shared_ptr<const MatchDetailUnavailableLineupCellViewModel> unavailableModel;
    // Partial and final results have unrelated model types, each again split by one or two teams.
    // Handing a partial model to a final factory therefore fails to compile.
    std::shared_ptr<const MatchDetailSingleTeamPartialResultsCellViewModel> partialSingleFooterModel;
    std::shared_ptr<const MatchDetailDoubleTeamPartialResultsCellViewModel> partialDoubleFooterModel;
    std::shared_ptr<const MatchDetailSingleTeamFinalResultsCellViewModel> finalSingleFooterModel;
    std::shared_ptr<const MatchDetailDoubleTeamFinalResultsCellViewModel> finalDoubleFooterModel;

    // Uses of() instead of with() because there is no model to store, which is also why Cases has
    // no entry for loading.
    static MatchDetailSharedCellType loading() { return of(Kind::loading); }
    // As in the factories that follow, the kind and the member are template arguments, so the pair
    // is fixed at compile time and just the model varies at run time. The pointer isn't checked
    // for null here; a caller that wants a drawable cell has to pass a real model.
    static MatchDetailSharedCellType navigationBar(std::shared_ptr<const MatchDetailNavigationBarCellViewModel> m) {
        return with<Kind::navigationBar, &MatchDetailSharedCellType::navigationBarModel>(std::move(m));
    }
    static MatchDetailSharedCellType singleTeamHeader(std::shared_ptr<const MatchDetailSingleTeamHeaderCellViewModel> m) {
        return with<Kind::singleTeamHeader, &MatchDetailSharedCellType::singleTeamHeaderModel>(std::move(m));
    }
    static MatchDetailSharedCellType doubleTeamHeader(std::shared_ptr<const MatchDetailDoubleTeamHeaderCellViewModel> m) {
        return with<Kind::doubleTeamHeader, &MatchDetailSharedCellType::doubleTeamHeaderModel>(std::move(m));
    }
    static MatchDetailSharedCellType fieldPlayer(std::shared_ptr<const MatchDetailFieldPlayerCellViewModel> m) {
        return with<Kind::fieldPlayer, &MatchDetailSharedCellType::fieldPlayerModel>(std::move(m));
    }
    static MatchDetailSharedCellType listSinglePlayer(std::shared_ptr<const MatchDetailListSinglePlayerCellViewModel> m) {
        return with<Kind::listSinglePlayer, &MatchDetailSharedCellType::listSinglePlayerModel>(std::move(m));
    }
    static MatchDetailSharedCellType listDoublePlayer(std::shared_ptr<const MatchDetailListDoublePlayerCellViewModel> m) {
        return with<Kind::listDoublePlayer, &MatchDetailSharedCellType::listDoublePlayerModel>(std::move(m));
    }
    // Still carries a model, unlike loading, so a missing line-up is a cell with content of its
    // own and not an empty state.
    static MatchDetailSharedCellType unavailable(std::shared_ptr<const MatchDetailUnavailableLineupCellViewModel> m) {
        return with<Kind::unavailable, &MatchDetailSharedCellType::unavailableModel>(std::move(m));
    }
    static MatchDetailSharedCellType partialSingleFooter(
        std::shared_ptr<const MatchDetailSingleTeamPartialResultsCellViewModel> m) {
        return with<Kind::partialSingleFooter, &MatchDetailSharedCellType::partialSingleFooterModel>(std::move(m));
    }
    static MatchDetailSharedCellType partialDoubleFooter(
        std::shared_ptr<const MatchDetailDoubleTeamPartialResultsCellViewModel> m) {
        return with<Kind::partialDoubleFooter, &MatchDetailSharedCellType::partialDoubleFooterModel>(std::move(m));
    }
    static MatchDetailSharedCellType finalSingleFooter(std::shared_ptr<const MatchDetailSingleTeamFinalResultsCellViewModel> m) {
        return with<Kind::finalSingleFooter, &MatchDetailSharedCellType::finalSingleFooterModel>(std::move(m));
    }
    static MatchDetailSharedCellType finalDoubleFooter(std::shared_ptr<const MatchDetailDoubleTeamFinalResultsCellViewModel> m) {
        return with<Kind::finalDoubleFooter, &MatchDetailSharedCellType::finalDoubleFooterModel>(std::move(m));
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::navigationBar, &MatchDetailSharedCellType::navigationBarModel>,
                                 TaggedCase<Kind::singleTeamHeader, &MatchDetailSharedCellType::singleTeamHeaderModel>,
                                 TaggedCase<Kind::doubleTeamHeader, &MatchDetailSharedCellType::doubleTeamHeaderModel>,
                                 TaggedCase<Kind::fieldPlayer, &MatchDetailSharedCellType::fieldPlayerModel>,
                                 TaggedCase<Kind::listSinglePlayer, &MatchDetailSharedCellType::listSinglePlayerModel>,
                                 TaggedCase<Kind::listDoublePlayer, &MatchDetailSharedCellType::listDoublePlayerModel>,
                                 TaggedCase<Kind::unavailable, &MatchDetailSharedCellType::unavailableModel>,
                                 TaggedCase<Kind::partialSingleFooter, &MatchDetailSharedCellType::partialSingleFooterModel>,
                                 TaggedCase<Kind::partialDoubleFooter, &MatchDetailSharedCellType::partialDoubleFooterModel>,
                                 TaggedCase<Kind::finalSingleFooter, &MatchDetailSharedCellType::finalSingleFooterModel>,
                                 TaggedCase<Kind::finalDoubleFooter, &MatchDetailSharedCellType::finalDoubleFooterModel>>;
};

// One section of a tab, in display order (the reload data sources read
// `model` and `items`).
struct MatchDetailSharedSection {
    using ItemType = MatchDetailSharedCellType;
    // Defaults to a loading section. The type does not tie this kind to the kinds of the items, so
    // the code that fills a section has to keep them consistent, for example partialSingleFooter
    // cells under a footer section.
    MatchDetailSharedSectionType model{};
    // Empty by default, so a default-constructed section is a loading section with no cells;
    // loading cells have to be added explicitly.
    std::vector<MatchDetailSharedCellType> items{};
};

} // namespace drovo
