/*
 * Reads the machine name from uname, drops its NUL characters and keeps the result for all later
 * calls.
 */
#include "Core/View/Components/Helpers/DeviceModel.hpp"

#include "Platform/Foundation/Device.hpp"

namespace drovo {

const std::string& modelIdentifier() {
    static const std::string identifier = [] {
        std::string out;
        for (char c : fnd::Device::unameMachine())
            if (c != '\0') out.push_back(c);
        return out;
    }();
    return identifier;
}

} // namespace drovo
