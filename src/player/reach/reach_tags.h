#pragma once
// The tags of the volumes the player's reach knows. The town's spots and the
// things lying about carry them.

#include <string_view>

namespace reach {

inline constexpr std::string_view kLookShitai = "LookShitai";  // a corpse's look volume
inline constexpr std::string_view kPushable = "Pushable";      // a body that can be grabbed
inline constexpr std::string_view kPickUp = "PickUp";          // a weapon lying about
inline constexpr std::string_view kPool = "Pool";
inline constexpr std::string_view kLocation = "Location";
inline constexpr std::string_view kVehicle = "Vehicle";
inline constexpr std::string_view kChair = "Chair";
inline constexpr std::string_view kBed = "Bed";
inline constexpr std::string_view kDressChange = "DressChange";
inline constexpr std::string_view kAwardCollsion = "AwardCollsion";
inline constexpr std::string_view kHairChange = "HairChange";
inline constexpr std::string_view kIncinerator = "Incinerator";
inline constexpr std::string_view kVendingMachine = "VendingMachine";

}  // namespace reach
