set(ORVANE_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(ORVANE_BENCHMARKS "Build bench/, which needs Google Benchmark, libical and ICU" OFF)
option(ORVANE_FUZZER "Build orvane-fuzz, which needs Clang and its libFuzzer" OFF)
set(ORVANE_UNICODE_DATA /usr/share/unicode CACHE PATH "The folder of UnicodeData.txt and SpecialCasing.txt")
set(ORVANE_WEBVIEW2_LOADER "" CACHE FILEPATH "The x64 WebView2Loader.dll that the installer puts beside orvane.exe")

# The maker's own servers. The project runs none, so the defaults are names that can never resolve.
function(orvane_address name default meaning)
  set(${name} "${default}" CACHE STRING "${meaning}")
  string(REPLACE ";" "\",\"" texts "${${name}}")
  set(ORVANE_ADDRESSES ${ORVANE_ADDRESSES} "${name}=\"${texts}\"" PARENT_SCOPE)
endfunction()
orvane_address(ORVANE_UPDATE_MANIFEST "https://updates.orvane.invalid/latest.json" "Address of the update manifest")
orvane_address(ORVANE_UPDATE_HOSTS "updates.orvane.invalid;downloads.orvane.invalid;orvane.invalid"
  "The three hosts that may serve the update manifest and the installer")
orvane_address(ORVANE_WALLPAPER_CATALOG "https://wallpapers.orvane.invalid/catalog.json"
  "Address of the wallpaper catalogue")
orvane_address(ORVANE_WALLPAPER_MEDIA "https://media.orvane.invalid" "Base address of the built-in wallpapers")
orvane_address(ORVANE_WALLPAPER_HOSTS "wallpapers.orvane.invalid;media.orvane.invalid;cdn.orvane.invalid"
  "The three hosts that may serve wallpapers; so may sub-domains of the last")
orvane_address(ORVANE_SIGN_IN_BROKER "https://accounts.orvane.invalid" "Base address of the sign-in broker")
