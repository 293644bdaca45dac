#include "momentum/RelativisticQuantities.h"
