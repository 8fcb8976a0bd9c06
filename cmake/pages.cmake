# Builds ui/ and packs it into the library `packed_pages`.
set(ui ${PROJECT_SOURCE_DIR}/ui)
set(packed ${PROJECT_BINARY_DIR}/generated/packed_pages.cpp)
file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS ${ui}/src/* ${ui}/public/*)
file(GLOB page_settings ${ui}/*.html ${ui}/*.json ${ui}/vite.*)
add_custom_command(
  OUTPUT ${packed}
  COMMAND ${CMAKE_COMMAND} -E env VITE_SIGN_IN_BROKER=${ORVANE_SIGN_IN_BROKER}
    npm run --silent build -- --outDir ${PROJECT_BINARY_DIR}/dist --emptyOutDir --logLevel warn
  COMMAND node ${PROJECT_SOURCE_DIR}/scripts/pack-pages.mjs ${PROJECT_BINARY_DIR}/dist ${packed}
  DEPENDS ${page_sources} ${page_settings} ${PROJECT_SOURCE_DIR}/scripts/pack-pages.mjs
  WORKING_DIRECTORY ${ui}
  COMMENT "Packing the pages")
add_library(packed_pages STATIC EXCLUDE_FROM_ALL ${packed})
target_include_directories(packed_pages PRIVATE ${PROJECT_SOURCE_DIR}/src)
