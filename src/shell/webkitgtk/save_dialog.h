#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "shell/backend.h"

namespace orvane {

// This is how a page saves a text as a file. With `pages`, the page of a view named by `tell_saves_to` hears of each
// file written, under the name it was written as; of a cancelled or failed save it hears nothing.
void save_downloads_where_the_user_says(WebKitWebContext* context, BackendHost* pages);
void tell_saves_to(WebKitWebView* view, const std::string& label);
// And this is how it asks for files to read.
void choose_files_in_our_words(WebKitWebView* view);

}  // namespace orvane
