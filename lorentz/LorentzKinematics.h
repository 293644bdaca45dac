// Kinematics of two inertial frames in one space dimension.
#pragma once
