#pragma once
// The wizard's road to the markets back-end: create and modify a market of
// the item's kind and check a start date against the division's other
// markets. Each stream is cold, sends one call per subscription from a
// utility queue and delivers its one result on the main queue; disposing it
// does not cancel the call. An overlap answered `false` is the failure
// "Errore Generico" 1001. After a create or modify whose reply never came,
// the two reads say whether the server holds it (a failure when the read got
// no answer either).
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsCreateStartDateValidationService;

template <class NewRequest, class ModifyRequest>
class CORE_EXPORT MarketsCreateWizardNetworkRepository {
public:
    virtual ~MarketsCreateWizardNetworkRepository() = default;
    virtual rx::Observable<fnd::VoidResult> createMarket(const NewRequest& request) = 0;
    virtual rx::Observable<fnd::VoidResult> modifyMarket(const ModifyRequest& request) = 0;
    // Updates the shared check at once; a check sends the values it holds
    // when it is subscribed.
    virtual rx::Observable<fnd::VoidResult> validateStartDate(const fnd::Date& startDate, const std::string& division) = 0;
    // Whether the division's current or scheduled markets hold one of this
    // kind with the body's start and name. Before the create the start passed
    // the overlap check, so such a market is the one this body made.
    virtual rx::Observable<fnd::Result<bool>> holdsCreated(const NewRequest& request) = 0;
    // Whether the market the body names has changed since the version the body
    // carries and bears the body's name: the server bumps the version on every
    // change, so an unchanged version means the body was not carried out.
    virtual rx::Observable<fnd::Result<bool>> holdsModified(const ModifyRequest& request) = 0;
};

template <class Item>
class CORE_EXPORT DefaultMarketsCreateWizardNetworkRepository final
    : public MarketsCreateWizardNetworkRepository<typename Item::NewRequest, typename Item::ModifyRequest> {
public:
    explicit DefaultMarketsCreateWizardNetworkRepository(
        std::shared_ptr<MarketsCreateStartDateValidationService> dateValidationService);

    rx::Observable<fnd::VoidResult> createMarket(const typename Item::NewRequest& request) override;
    rx::Observable<fnd::VoidResult> modifyMarket(const typename Item::ModifyRequest& request) override;
    rx::Observable<fnd::VoidResult> validateStartDate(const fnd::Date& startDate, const std::string& division) override;
    rx::Observable<fnd::Result<bool>> holdsCreated(const typename Item::NewRequest& request) override;
    rx::Observable<fnd::Result<bool>> holdsModified(const typename Item::ModifyRequest& request) override;

    std::shared_ptr<MarketsCreateStartDateValidationService> dateValidationService;
};

// The offline twin; the application never makes one.
struct MockNewRequest {
    std::string divis;
    std::string msDat;
    MarketsItemLabelDTO mLabl;
    DROVO_MARKETS_FIELDS(MockNewRequest, required("divis", &Self::divis), required("msDat", &Self::msDat),
                         required("mLabl", &Self::mLabl))
};

struct MockModifyRequest {
    std::string divis;
    std::string msDat;
    MarketsItemLabelDTO mLabl;
    std::string id;
    std::string lid;
    std::int64_t mType = 0;
    std::string tmstp;
    std::string vers;
    DROVO_MARKETS_FIELDS(MockModifyRequest, required("divis", &Self::divis), required("msDat", &Self::msDat),
                         required("mLabl", &Self::mLabl), required("id", &Self::id), required("lid", &Self::lid),
                         required("mType", &Self::mType), required("tmstp", &Self::tmstp), required("vers", &Self::vers))
};

// Answers every call with success, at once; it holds no market.
class CORE_EXPORT MockMarketsCreateWizardNetworkRepository final
    : public MarketsCreateWizardNetworkRepository<MockNewRequest, MockModifyRequest> {
public:
    rx::Observable<fnd::VoidResult> createMarket(const MockNewRequest& request) override;
    rx::Observable<fnd::VoidResult> modifyMarket(const MockModifyRequest& request) override;
    rx::Observable<fnd::VoidResult> validateStartDate(const fnd::Date& startDate, const std::string& division) override;
    rx::Observable<fnd::Result<bool>> holdsCreated(const MockNewRequest& request) override;
    rx::Observable<fnd::Result<bool>> holdsModified(const MockModifyRequest& request) override;
};

// Whether the administrator's roster market may open now: the start-date
// overlap check of market creation, for a market of the `admin` kind
// starting a minute from now. A failure ends the stream with its error.
class MarketsPlayRosterOpenStateRepository {
public:
    virtual ~MarketsPlayRosterOpenStateRepository() = default;
    virtual rx::Observable<bool> checkOpenState(const std::string& division) = 0;
};

class CORE_EXPORT MarketsPlayRosterOpenStateNetworkRepository final : public MarketsPlayRosterOpenStateRepository {
public:
    // One check object (empty division, kind `admin`), updated by each check.
    MarketsPlayRosterOpenStateNetworkRepository();

    rx::Observable<bool> checkOpenState(const std::string& division) override;

    std::shared_ptr<MarketsCreateStartDateValidationService> service;
};

extern template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateStandardItem>;
extern template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateQuotationItem>;
extern template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateTradesItem>;
extern template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateSmartAuctionItem>;
extern template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateLiveAuctionItem>;
extern template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateSealedBidItem>;
extern template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateTokenItem>;
extern template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateHiddenReleasesItem>;

} // namespace drovo
