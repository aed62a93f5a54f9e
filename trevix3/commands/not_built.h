// The commands of trevix3 that are not built yet, each on the shape of a
// built command: a stand-in main function, form function and step handler per
// key, each of which signals a host error naming it when the host calls it.
// Building a command replaces its lines here by its own header and files.
// Every command is built now; a function not built yet is a kit::not_built
// stand-in in its unit's table.
#pragma once

#include "kit/toplevel.h"
