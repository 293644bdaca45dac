// Quantities of a massive object moving at a fraction of the speed of light.
#pragma once
