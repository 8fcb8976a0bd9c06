set(ORVANE_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(ORVANE_BENCHMARKS "Build bench/, which needs Google Benchmark, libical and ICU" OFF)
