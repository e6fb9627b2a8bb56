#pragma once
// Where the rules screen's header and sections come from. Every kind's
// sections use case derives from the generic one (the start and end rows in
// one untitled section) or from the auction kinds' base, and composes its
// rows around the dates with `datesSection`. Dates read "dd/MM/yy - HH:mm" in
// the device's zone. Synchronous, nothing read from the network or the store.
// The vocabulary every kind writes its rules in: sections with or without a
// title, four row kinds (a titled value, a smart-auction round, a sealed-bid
// round, the quotation purchases row) and the header's content.
// And the rules screen's model as the screen sees it: the sections (emitted
// once, computed when the model is built: the market as it was when the
// screen opened), the header, the screen name, and the relay of tapped rows,
// which only a kind's own model (the quotation market's) reacts to.
// `MarketsPlayRulesViewModel<Item>` is one kind's, over the header use case
// and the kind's sections use case.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct MarketsPlayRulesBasicCellViewModel {
    std::string title;
    std::string value;
    bool isDescriptionHidden = true;
    std::optional<std::string> description;
    bool operator==(const MarketsPlayRulesBasicCellViewModel&) const = default;
};

struct MarketsPlayRulesSmartAuctionRoundCellViewModel {
    std::string formattedDate;
    std::set<MarketsPlayerRole> roles;
    bool operator==(const MarketsPlayRulesSmartAuctionRoundCellViewModel&) const = default;
};

struct MarketsPlayRulesSealedBidRoundCellViewModel {
    std::string formattedStartDate;
    std::string formattedEndDate;
    std::set<MarketsPlayerRole> roles;
    bool operator==(const MarketsPlayRulesSealedBidRoundCellViewModel&) const = default;
};

struct MarketsPlayRulesHeaderViewModel {
    std::string imageName;
    std::string header;
    std::string subHeader;
    ui::Color color;
    bool operator==(const MarketsPlayRulesHeaderViewModel&) const = default;
};

struct MarketsPlayRulesSectionType {
    enum class Kind { header, noHeader };
    Kind kind = Kind::noHeader;
    std::string title;
    static MarketsPlayRulesSectionType header(std::string title) { return {Kind::header, std::move(title)}; }
    static MarketsPlayRulesSectionType noHeader() { return {}; }
    bool operator==(const MarketsPlayRulesSectionType&) const = default;
};

struct MarketsPlayRulesCellType : TaggedCases<MarketsPlayRulesCellType> {
    enum class Kind { basic, smartAuctionRound, sealedBidRound, quotationPurchases };
    Kind kind = Kind::quotationPurchases;
    MarketsPlayRulesBasicCellViewModel basicModel;
    MarketsPlayRulesSmartAuctionRoundCellViewModel smartAuctionRoundModel;
    MarketsPlayRulesSealedBidRoundCellViewModel sealedBidRoundModel;

    static MarketsPlayRulesCellType basic(MarketsPlayRulesBasicCellViewModel model) {
        return with(Kind::basic, &MarketsPlayRulesCellType::basicModel, std::move(model));
    }
    static MarketsPlayRulesCellType smartAuctionRound(MarketsPlayRulesSmartAuctionRoundCellViewModel model) {
        return with(Kind::smartAuctionRound, &MarketsPlayRulesCellType::smartAuctionRoundModel, std::move(model));
    }
    static MarketsPlayRulesCellType sealedBidRound(MarketsPlayRulesSealedBidRoundCellViewModel model) {
        return with(Kind::sealedBidRound, &MarketsPlayRulesCellType::sealedBidRoundModel, std::move(model));
    }
    static MarketsPlayRulesCellType quotationPurchases() { return {}; }
    // The case, then its own payload only.
    bool operator==(const MarketsPlayRulesCellType& other) const {
        if (kind != other.kind) return false;
        switch (kind) {
        case Kind::basic: return basicModel == other.basicModel;
        case Kind::smartAuctionRound: return smartAuctionRoundModel == other.smartAuctionRoundModel;
        case Kind::sealedBidRound: return sealedBidRoundModel == other.sealedBidRoundModel;
        case Kind::quotationPurchases: return true;
        }
        return true;
    }
};

using MarketsPlayRulesSection = ui::SectionModel<MarketsPlayRulesSectionType, MarketsPlayRulesCellType>;

class CORE_EXPORT MarketsPlayRulesGetHeaderUseCase {
public:
    // The kind's icon, the market's name, "markets_play.rules.header.sub_header"
    // with the kind's description, and the market's colour (white when unreadable).
    MarketsPlayRulesHeaderViewModel header(const MarketsPlayItem& item) const;
};

// A row of a date: the title's text and the date, description hidden.
CORE_EXPORT MarketsPlayRulesCellType marketsPlayRulesDateRow(const std::string& titleKey, const fnd::Date& date);
CORE_EXPORT std::string marketsPlayRulesDate(const fnd::Date& date);

template <class Item>
class MarketsPlayRulesRepository {
public:
    virtual ~MarketsPlayRulesRepository() = default;
    virtual fnd::Date startDate(const Item& item) const = 0;
};

// The date the item itself gives.
template <class Item>
class MarketsPlayItemRulesRepository : public MarketsPlayRulesRepository<Item> {
public:
    fnd::Date startDate(const Item& item) const override { return item.startDate; }
};

template <class Item>
class MarketsPlayRulesGetSectionsUseCase {
public:
    virtual ~MarketsPlayRulesGetSectionsUseCase() = default;
    virtual std::vector<MarketsPlayRulesSection> sections(const Item& item) const = 0;
    // One untitled section: `before`, the start and end rows of the item's own dates, `after`.
    std::vector<MarketsPlayRulesSection> datesSection(const Item& item, std::vector<MarketsPlayRulesCellType> before = {},
                                                      const std::vector<MarketsPlayRulesCellType>& after = {}) const {
        before.push_back(marketsPlayRulesDateRow("markets_play.rules.start_date.title", item.startDate));
        before.push_back(marketsPlayRulesDateRow("markets_play.rules.end_date.title", item.endDate));
        before.insert(before.end(), after.begin(), after.end());
        return {MarketsPlayRulesSection{MarketsPlayRulesSectionType::noHeader(), std::move(before)}};
    }
};

template <class Item, class Repository>
class MarketsPlayRulesGetSectionsGenericUseCase : public MarketsPlayRulesGetSectionsUseCase<Item> {
public:
    explicit MarketsPlayRulesGetSectionsGenericUseCase(std::shared_ptr<Repository> repository)
        : repository(std::move(repository)) {}
    std::vector<MarketsPlayRulesSection> sections(const Item& item) const override {
        return {MarketsPlayRulesSection{MarketsPlayRulesSectionType::noHeader(), {startDateRow(item), endDateRow(item)}}};
    }
    virtual MarketsPlayRulesCellType startDateRow(const Item& item) const {
        return marketsPlayRulesDateRow("markets_play.rules.start_date.title", repository->startDate(item));
    }
    MarketsPlayRulesCellType endDateRow(const Item& item) const {
        return marketsPlayRulesDateRow("markets_play.rules.end_date.title", item.endDate);
    }
    const std::shared_ptr<Repository> repository;
};

// The auction kinds' base.
template <class Item, class Repository>
class MarketsPlayRulesGetBidSectionsUseCase : public MarketsPlayRulesGetSectionsGenericUseCase<Item, Repository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase<Item, Repository>::MarketsPlayRulesGetSectionsGenericUseCase;
};

// The screen name of a kind's rules: its "info" screen.
CORE_EXPORT std::optional<std::string> marketsPlayRulesAnalyticsName(MarketsType type);

class CORE_EXPORT MarketsPlayRulesViewModelInput {
public:
    virtual ~MarketsPlayRulesViewModelInput() = default;
    virtual rx::PublishRelay<MarketsPlayRulesCellType> selectedCell() const = 0;
};

class CORE_EXPORT MarketsPlayRulesViewModelOutput {
public:
    virtual ~MarketsPlayRulesViewModelOutput() = default;
    virtual std::optional<std::string> analyticsIdentifier() const = 0;
    virtual rx::Driver<std::vector<MarketsPlayRulesSection>> dataSource() const = 0;
    virtual MarketsPlayRulesHeaderViewModel headerViewModel() const = 0;
};

class CORE_EXPORT MarketsPlayRulesViewModelBase : public MarketsPlayRulesViewModelInput, public MarketsPlayRulesViewModelOutput {
public:
    MarketsPlayRulesViewModelBase(std::optional<std::string> analyticsIdentifier, std::vector<MarketsPlayRulesSection> sections,
                                  MarketsPlayRulesHeaderViewModel header);
    rx::PublishRelay<MarketsPlayRulesCellType> selectedCell() const override { return selectedCell_; }
    std::optional<std::string> analyticsIdentifier() const override { return analyticsIdentifier_; }
    rx::Driver<std::vector<MarketsPlayRulesSection>> dataSource() const override;
    MarketsPlayRulesHeaderViewModel headerViewModel() const override { return header_; }

private:
    rx::PublishRelay<MarketsPlayRulesCellType> selectedCell_;
    std::optional<std::string> analyticsIdentifier_;
    std::vector<MarketsPlayRulesSection> sections_;
    MarketsPlayRulesHeaderViewModel header_;
};

template <class Item>
class MarketsPlayRulesViewModel : public MarketsPlayRulesViewModelBase {
public:
    MarketsPlayRulesViewModel(const Item& item, std::shared_ptr<MarketsPlayRulesGetHeaderUseCase> headerUseCase,
                              std::shared_ptr<MarketsPlayRulesGetSectionsUseCase<Item>> sectionUseCase)
        : MarketsPlayRulesViewModelBase(marketsPlayRulesAnalyticsName(item.type), sectionUseCase->sections(item),
                                        headerUseCase->header(item)) {}
};

} // namespace drovo
