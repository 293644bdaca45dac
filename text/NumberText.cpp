#include "text/NumberText.h"
// Implemented separately; placeholder so the project links.
namespace aurivel {
std::string FormatExponent(double, int, int) { return {}; }
std::string FormatFixed(double, int, int) { return {}; }
std::string FormatGeneral(double) { return {}; }
std::string FormatPattern(double, std::string_view) { return {}; }
double RoundToDecimals(double v, int) { return v; }
std::optional<double> ParseNumber(std::string_view) { return std::nullopt; }
}
