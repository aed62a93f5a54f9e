// The trevix3 module: its constants vector, module globals and link slots.
#pragma once

#include "kit/module.h"

namespace trevix3 {

extern kit::Module module;

}  // namespace trevix3
