#include "lorentz/LorentzKinematics.h"
