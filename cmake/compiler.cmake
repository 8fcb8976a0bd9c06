set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
foreach(language C CXX)
  set(CMAKE_${language}_FLAGS_DEBUG "-g1")
  set(CMAKE_${language}_FLAGS_RELEASE "-O2 -DNDEBUG")
endforeach()

# Designated initializers leave fields to their defaults on purpose. GCC 12 wrongly reports overlapping copies
# inside std::string.
set(ORVANE_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(WIN32)
  set(ORVANE_SYSTEM windows)
  set(ORVANE_WEB_VIEW webview2)
  add_compile_definitions(_WIN32_WINNT=0x0601 UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wa,-mbig-obj>)
  add_link_options(-static -s)
else()
  set(ORVANE_SYSTEM linux)
  set(ORVANE_WEB_VIEW webkitgtk)
  add_link_options(-fuse-ld=mold -Wl,--as-needed)
endif()

if(ORVANE_SANITIZERS)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fsanitize=${ORVANE_SANITIZERS}> -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  list(APPEND ORVANE_WARNINGS $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>) # Asio uses fences, which it cannot follow
  add_link_options(-fsanitize=${ORVANE_SANITIZERS})
endif()

if(ORVANE_FUZZER)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fsanitize=fuzzer-no-link>)
  list(REMOVE_ITEM ORVANE_WARNINGS -Werror) # the code is kept clean of GCC's warnings only
endif()
