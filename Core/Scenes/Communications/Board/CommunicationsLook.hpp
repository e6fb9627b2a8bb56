// Whether the server holds a record a form sent: its list read afresh, page
// after page, until a record matches or the pages end.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// `done` hears, on the main queue, whether a record matched, or the read's
// failure (then nothing is known). A list whose reply carries no payload holds
// nothing.
template <class Service, class Data, class Item>
void communicationsLookFor(std::vector<Item> Data::*items, std::function<bool(const Item&)> matches,
                           std::function<void(fnd::Result<bool>)> done, std::string cursor = communicationsFirstCursor,
                           std::size_t pagesLeft = 50) {
    Service service(cursor);
    service.fresh = true;
    service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                    [items, matches, done, pagesLeft](fnd::Result<typename Service::ResponseModel> result) {
                        if (result.isFailure()) return done(result.error());
                        const auto& data = result.value().data;
                        if (!data) return done(false);
                        for (const auto& item : (*data).*items)
                            if (matches(item)) return done(true);
                        if (data->lastDate == communicationsFirstCursor || pagesLeft <= 1) return done(false);
                        communicationsLookFor<Service>(items, matches, done, data->lastDate, pagesLeft - 1);
                    });
}

} // namespace drovo
