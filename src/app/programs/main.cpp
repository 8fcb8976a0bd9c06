/*
 * Hands the real platform parts to the application, unless inherited variables cannot be removed,
 * which ends the program first.
 */
#include <cstdlib>

#include "app/run.h"
#include "platform/http.h"
#include "platform/process.h"
#include "shell/packed_pages.h"

int main() {
  if (!orvane::remove_inherited_variables()) return EXIT_FAILURE;
  orvane::run_on_desktop(orvane::make_system_backend(), orvane::packed_pages(), *orvane::make_system_http_transport());
}
