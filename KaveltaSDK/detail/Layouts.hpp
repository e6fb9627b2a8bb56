#pragma once
// The library's two layouts ("MainView", "MainController"), registered with
// the layout registry under the library's bundle identifier at first use.
#include <memory>
#include <string>

namespace kavelta {
class MainView;
}

namespace kavelta::detail {

std::string mainViewNibName();
std::string mainControllerNibName();
// Registers both layouts for the current bundle identifier unless they are. Main thread.
void registerLayouts();

} // namespace kavelta::detail
