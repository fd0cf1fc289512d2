// The names the command line and replay files give the display adapters.
#pragma once

#include <optional>
#include <string_view>

#include "pc/gfx/graphics.h"

namespace hosts {

// "ega", "cga", "mcga", "tandy", "hercules", "none".
const char* adapter_name(pc::Adapter adapter);
std::optional<pc::Adapter> adapter_named(std::string_view name);

}  // namespace hosts
