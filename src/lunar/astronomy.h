#pragma once

#include "lunar/day_number.h"

// Sun and Moon as seen from Vietnam: local days are those of UTC+7, whatever the computer's time zone.
namespace orvane {

// Terrestrial minus universal time.
double delta_t_seconds(double decimal_year);

// The local day of a true new moon. Lunation 0 is that of 6 January 2000.
DayNumber new_moon_day(int lunation);
// The lunation whose mean new moon is the last one not after that Julian date.
int mean_lunation_at(double julian_date);

// The Sun's apparent longitude, from 0 up to 360, at a Julian date in universal time.
double sun_longitude_deg(double julian_date);
// The Sun's 30° sector at the midnight that begins the day. Sector 9 begins at the winter solstice.
int sector_at_day_start(DayNumber day);
// The Sun's 15° sector at the midnight that ends the day, so a term shows from the day on which it begins.
int solar_term_of_day(DayNumber day);

}  // namespace orvane
