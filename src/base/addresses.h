#pragma once

#include <array>
#include <string_view>

// Every outside service that the program talks to. Bases have no slash at the end.
namespace orvane::addresses {

inline constexpr std::string_view weather_forecast = "https://api.open-meteo.com";
inline constexpr std::string_view place_search = "https://geocoding-api.open-meteo.com";
inline constexpr std::string_view stock_quotes = "https://query1.finance.yahoo.com";

inline constexpr std::string_view keep_viewer = "https://keep.google.com/";
// Where that page and its sign-in may lead. A leading dot stands for every sub-domain.
inline constexpr std::string_view keep_viewer_hosts[] = {
    "accounts.google.com", "myaccount.google.com", "consent.google.com",     "keep.google.com",
    "ogs.google.com",      ".gstatic.com",         ".googleusercontent.com", ".accounts.google.com"};

inline constexpr std::string_view google_accounts = "https://accounts.google.com";
inline constexpr std::string_view google_oauth = "https://oauth2.googleapis.com";
inline constexpr std::string_view google_apis = "https://www.googleapis.com";
inline constexpr std::string_view google_tasks = "https://tasks.googleapis.com";
inline constexpr std::string_view google_keep_host = "keep.google.com";

// The maker's own servers are chosen when the program is built; see cmake/options.cmake.
using Hosts = std::array<std::string_view, 3>;

extern const std::string_view update_manifest;
extern const Hosts update_hosts;

extern const std::string_view wallpaper_catalog;
extern const std::string_view wallpaper_media;
// Sub-domains of the last one are allowed too.
extern const Hosts wallpaper_hosts;

extern const std::string_view sign_in_broker;

}  // namespace orvane::addresses
