// Objects and constants of the momentum simulation.
#pragma once
