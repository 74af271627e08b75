#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "utility/Result.h"

namespace app {

// Numbers given on the command line or in a script. Both refuse what is not written wholly as a
// decimal number, NaN, infinity and values outside the bounds; the failure says what was wanted
// ("a number from 0 to 3600, not 'inf'").
utility::Result<double> ParseNumberArgument(std::string_view text, double minimum, double maximum);
utility::Result<std::int64_t> ParseWholeNumberArgument(std::string_view text, std::int64_t minimum,
                                                       std::int64_t maximum);

// A bound as the messages and the usage text show it: 3600, 0.5, never 3.6e+03.
std::string FormatBound(double value);

}  // namespace app
