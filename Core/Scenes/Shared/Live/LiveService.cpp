/*
 * Decodes the text of one live file into the enveloped response with makeDecoder()'s decoder.
 */
#include "Core/Scenes/Shared/Live/LiveService.hpp"

namespace drovo {

fnd::Result<LiveService::ResponseModel> LiveService::decodeResponse(std::string_view text) const {
    LiveSerieAStoredRoles roles;
    return fnd::json::decode<ResponseModel>(text, makeDecoder());
}

} // namespace drovo
