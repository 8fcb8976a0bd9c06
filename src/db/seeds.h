#pragma once

#include <vector>

#include "base/date.h"
#include "base/geometry.h"
#include "records/countdown.h"
#include "records/holiday.h"
#include "records/note.h"
#include "records/quotation.h"

// What a new database starts with.
namespace orvane {

struct WidgetConfig;

std::vector<HolidayItem> seed_holidays();
std::vector<QuotationItem> seed_quotations();
// Aims at the next lunar new year.
CountdownItem seed_countdown(Date today);
// Every widget in its place, in logical pixels.
std::vector<WidgetConfig> seed_widgets(Rect logical_work_area);

// Its updated_at is empty.
StickyNote seed_welcome_note();
// Whether this is the welcome note and the user has done no more than open and move it.
bool is_untouched_welcome_note(const StickyNote& note);

}  // namespace orvane
