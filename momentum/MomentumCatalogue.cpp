#include "momentum/MomentumCatalogue.h"
