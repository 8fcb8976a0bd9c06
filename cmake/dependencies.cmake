set(sources ${PROJECT_SOURCE_DIR}/build/deps) # unpacked by ./dev

# Debian's header-only libraries. MinGW gets a folder of links, since the host's whole include folder breaks it.
add_library(header_libraries INTERFACE)
if(WIN32)
  set(links ${PROJECT_BINARY_DIR}/host-headers)
  file(MAKE_DIRECTORY ${links})
  foreach(entry boost date fmt nlohmann tl utf8 utf8.h)
    file(CREATE_LINK /usr/include/${entry} ${links}/${entry} SYMBOLIC)
  endforeach()
  target_include_directories(header_libraries SYSTEM INTERFACE ${links})
endif()

# fmt's core is compiled once, which keeps every other file quick to build.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/fmt.cpp CONTENT [[
#include <fmt/format-inl.h>
template void fmt::detail::vformat_to(buffer<char>&, string_view, fmt::format_args, locale_ref);
template auto fmt::detail::thousands_sep_impl<char>(locale_ref) -> thousands_sep_result<char>;
template char fmt::detail::decimal_point_impl(locale_ref);
template auto fmt::detail::dragonbox::to_decimal(float) noexcept -> decimal_fp<float>;
template auto fmt::detail::dragonbox::to_decimal(double) noexcept -> decimal_fp<double>;
template fmt::detail::locale_ref::locale_ref(const std::locale&);
template auto fmt::detail::locale_ref::get<std::locale>() const -> std::locale;
]])
add_library(fmt STATIC ${PROJECT_BINARY_DIR}/generated/fmt.cpp)
target_link_libraries(fmt PUBLIC header_libraries)

add_library(sqlite STATIC ${sources}/sqlite/sqlite3.c)
target_include_directories(sqlite SYSTEM PUBLIC ${sources}/sqlite)
target_compile_options(sqlite PRIVATE -O2 -w)
target_compile_definitions(sqlite PRIVATE
  SQLITE_THREADSAFE=1 SQLITE_USE_URI SQLITE_SOUNDEX SQLITE_ENABLE_API_ARMOR SQLITE_ENABLE_COLUMN_METADATA
  SQLITE_ENABLE_FTS3 SQLITE_ENABLE_FTS3_PARENTHESIS SQLITE_ENABLE_FTS5 SQLITE_ENABLE_RTREE SQLITE_ENABLE_DBSTAT_VTAB
  SQLITE_ENABLE_STAT4 SQLITE_DEFAULT_PAGE_SIZE=4096 SQLITE_DEFAULT_CACHE_SIZE=-2000 SQLITE_DEFAULT_SYNCHRONOUS=2
  SQLITE_DEFAULT_WAL_AUTOCHECKPOINT=1000 SQLITE_TEMP_STORE=1 SQLITE_MAX_ATTACHED=10 SQLITE_MAX_VARIABLE_NUMBER=32766
  HAVE_USLEEP=1)

if(WIN32)
  # Reads and writes then go to a position set beforehand instead of one in an OVERLAPPED. Wine sends every call with
  # an OVERLAPPED to its server in case a completion port waits, a round trip for each page of the log.
  target_compile_definitions(sqlite PRIVATE SQLITE_WIN32_NO_OVERLAPPED)
  # An old decoder, which only ever sees our own packed pages.
  file(GLOB decoder ${sources}/brotli/common/*.c ${sources}/brotli/dec/*.c)
  add_library(brotli STATIC ${decoder})
  target_include_directories(brotli SYSTEM PUBLIC ${sources}/brotli/include)
  target_compile_options(brotli PRIVATE -w)
else()
  target_link_libraries(sqlite PUBLIC m)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(brotli REQUIRED IMPORTED_TARGET libbrotlidec)
  pkg_check_modules(linux_services REQUIRED IMPORTED_TARGET libcurl openssl gtk+-3.0 x11 xrandr)
  pkg_check_modules(webkit REQUIRED IMPORTED_TARGET webkit2gtk-4.1 x11)
  pkg_check_modules(gstreamer REQUIRED IMPORTED_TARGET gstreamer-base-1.0)
  add_library(brotli ALIAS PkgConfig::brotli)
endif()
