// The trevix2 module: its constants vector, module globals and link slots.
#pragma once

#include "kit/module.h"

namespace trevix2 {

extern kit::Module module;

}  // namespace trevix2
