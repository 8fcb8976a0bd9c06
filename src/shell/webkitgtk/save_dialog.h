#pragma once

#include <webkit2/webkit2.h>

namespace orvane {

// This is how a page saves a text as a file.
void save_downloads_where_the_user_says(WebKitWebContext* context);
// And this is how it asks for files to read.
void choose_files_in_our_words(WebKitWebView* view);

}  // namespace orvane
