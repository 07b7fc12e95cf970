#pragma once
// The class names that the game's bridge callers address on the phone's
// side. The desktop answer table (resources/Platform/answers.json) is keyed
// by the same names: a call under another name is an unknown class.

#include <string_view>

namespace platform::AndroidClass {
// The publisher's utility class: dialogs, storage, device facts, remote
// values, sharing, links, language and the store channel.
inline constexpr std::string_view Publisher = "Publisher";
// The studio's own bridge class: the developer node, the notice badge and
// packed asset bundles.
inline constexpr std::string_view Studio = "Studio";
// The publisher's advert consent class.
inline constexpr std::string_view Consent = "Consent";
// The pay bridge.
inline constexpr std::string_view Pay = "Pay";
// The advert layer.
inline constexpr std::string_view Ads = "Ads";
// Analytics rows and attribution events.
inline constexpr std::string_view Analytics = "Analytics";
}  // namespace platform::AndroidClass
