#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

/// The text form of the save record's nested maps: "101:{energy:20,exp:0,lv:1},102:{energy:19,exp:35,lv:2}".
namespace game {

/// Far beyond any real record, whose maps nest three deep and hold a few hundred entries; they bound what a hostile
/// text can cost.
inline constexpr int kDeepestTable = 8;
inline constexpr int kMostTableEntries = 10'000;

/// Also takes a leaf, which it writes as its bare text.
std::string tableConvertString(const nlohmann::json& map);

/// Every leaf comes back as a text. A malformed text gives as much as can be read of it; a text nested deeper than
/// `kDeepestTable` or with more than `kMostTableEntries` entries gives nothing, as a damaged one.
std::optional<nlohmann::json> stringConvertTable(std::string_view text);

}  // namespace game
