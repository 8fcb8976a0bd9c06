/*
 * Shows a note's window and derives the label it is found by.
 */
#pragma once

#include "records/note.h"
#include "windows_mgr/window_manager.h"

namespace orvane {

std::string note_window_label(std::string_view id);
Result<void> show_note_window(WindowManager& windows, const StickyNote& note);

}  // namespace orvane
