#pragma once

// Addresses the program opens or asks.
namespace config {

inline constexpr const char* DonationMailAddress = "spende@velkaro.de";

}  // namespace config
