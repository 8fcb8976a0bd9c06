#pragma once

#include <glib.h>

namespace orvane {

// How the web processes are set up, for every program that shows our pages and for the blank views that they are
// measured against. Read by the processes that WebKit starts, so it must come before there are threads.
inline void tune_web_processes() {
  // Saves a GPU context per page: 16 windows take 339 MiB instead of 559.
  g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
  // Every further thread and heap of the web process keeps memory of its own: 45 MiB with all widgets on.
  g_setenv("WEBKIT_SKIA_CPU_PAINTING_THREADS", "1", FALSE);
  g_setenv("MALLOC_ARENA_MAX", "1", FALSE);
}

}  // namespace orvane
