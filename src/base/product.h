#pragma once

#include <string_view>

namespace orvane::product {

inline constexpr std::string_view name = "Orvane Pro";
inline constexpr std::string_view version = "2.4.6";
// Our own pages are served under this scheme.
inline constexpr std::string_view page_scheme = "orvane";
// Also names the data directory, so it must never change.
inline constexpr std::string_view identifier = "vn.orvane.pro";
// A second start finds the running instance by this title.
inline constexpr std::string_view hub_title = "Orvane Pro — Trung tâm Điều khiển";

}  // namespace orvane::product
