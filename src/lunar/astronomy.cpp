/*
 * Computes the local day of a new moon and the Sun's apparent longitude from periodic series. The
 * series run on terrestrial time while callers use universal time or day numbers, so both paths
 * use delta_t_seconds, in opposite directions: the Sun adds the difference before summing, the
 * Moon subtracts it afterwards. The shift to local midnight comes last for the Moon and first for
 * the solar sectors.
 */
#include "lunar/astronomy.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <span>

#include "base/geometry.h"
#include "lunar/astronomy_series.h"

namespace orvane {
namespace {

constexpr double j2000 = 2451545;
constexpr double first_mean_new_moon = 2451550.09766;
constexpr double synodic_month = 29.530588861;
constexpr double local_offset_days = 7.0 / 24;
constexpr double radians_per_degree = 0.017453292519943295;
constexpr double degrees_per_radian = 57.29577951308232;

struct Measurement {
  double year, seconds;
};

// Years must rise, and the last row must stay at 2026 with 69.2, where delta_t_seconds goes over
// to a curve starting from that value.
constexpr Measurement DELTA_T_TABLE[] = {{2005, 64.69}, {2008, 65.46}, {2011, 66.32}, {2014, 67.28},
                                         {2017, 68.59}, {2020, 69.36}, {2023, 69.18}, {2026, 69.2}};

int floor_to_int(double value) {
  return round_to_i32(std::floor(value));
}

double sin_deg(double degrees) {
  return std::sin(degrees * radians_per_degree);
}

double within_circle(double degrees) {
  // fmod keeps the sign of its first operand, so -30 stays -30 here and becomes 330 below.
  const double rest = std::fmod(degrees, 360);
  return rest < 0 ? rest + 360 : rest;
}

// The constant comes first.
double polynomial(double x, std::initializer_list<double> coefficients) {
  double value = 0;
  for (auto it = std::rbegin(coefficients); it != std::rend(coefficients); ++it) value = value * x + *it;
  return value;
}

double sum(std::span<const series::EarthTerm> terms, double millennia) {
  double total = 0;
  for (const auto& term : terms) total += term.amplitude * std::cos(term.phase + term.frequency * millennia);
  return total;
}

double measured_delta_t(double year) {
  // Interpolates between the rows around the year: 2006.5 gives 64.69 + 1.5 * 0.77 / 3 = 65.075.
  // The loop has no end check and relies on the caller to pass years from 2005 up to 2026.
  const Measurement* after = DELTA_T_TABLE + 1;
  while (after->year < year) ++after;
  const Measurement& before = after[-1];
  return before.seconds + (year - before.year) * (after->seconds - before.seconds) / (after->year - before.year);
}

double delta_t_days(double julian_date) {
  return delta_t_seconds((julian_date - j2000) / 365.25 + 2000) / 86400;
}

int sector_at_midnight(double day, int sectors) {
  // A whole day number stands for noon in universal time, so half a day back is midnight, and the
  // offset makes it Vietnam's midnight. The remainder turns a longitude rounded up to 360 into
  // sector 0.
  return floor_to_int(sun_longitude_deg(day - 0.5 - local_offset_days) / (360 / sectors)) % sectors;
}

}  // namespace

// The polynomials of Espenak and Meeus, except from 2005 to 2050, where measurements have overtaken theirs.
double delta_t_seconds(double y) {
  const double long_term = polynomial((y - 1820) / 100, {-20, 0, 32});
  // The tests must stay in rising order. Each polynomial has its own origin, and its own unit too:
  // centuries before 1600, years after.
  if (y < -500) return long_term;
  if (y < 500)
    return polynomial(y / 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521});
  if (y < 1600)
    return polynomial((y - 1000) / 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
  if (y < 1700) return polynomial(y - 1600, {120, -0.9808, -0.01532, 1.0 / 7129});
  if (y < 1800) return polynomial(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000});
  if (y < 1860)
    return polynomial(
        y - 1800, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875});
  if (y < 1900) return polynomial(y - 1860, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174});
  if (y < 1920) return polynomial(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
  if (y < 1941) return polynomial(y - 1920, {21.2, 0.84493, -0.0761, 0.0020936});
  if (y < 1961) return polynomial(y - 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547});
  if (y < 1986) return polynomial(y - 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718});
  if (y < 2005) return polynomial(y - 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
  if (y < 2026) return measured_delta_t(y);
  // Rises from 69.2 in 2026 to 93.0 in 2050, as 0.45 + 0.55 = 1. The next branch starts there with
  // 149.28 - 56.28 = 93.0 and meets the long-term parabola in 2150, where its correction is zero.
  if (y < 2050) return 69.2 + polynomial((y - 2026) / 24, {0, 0.45, 0.55}) * (93.0 - 69.2);
  if (y <= 2150) return long_term - 0.5628 * (2150 - y);
  return long_term;
}

DayNumber new_moon_day(int lunation) {
  const double k = lunation;
  const double t = k / 1236.85;
  const double eccentricity = polynomial(t, {1, -0.002516, -0.0000074});
  // Indexed by term.e_power, which must therefore lie from 0 to 2.
  const double e_powers[] = {1, eccentricity, eccentricity * eccentricity};
  const double sun_anomaly = 29.1053567 * k + polynomial(t, {2.5534, 0, -0.0000014, -0.00000011});
  const double moon_anomaly = 385.81693528 * k + polynomial(t, {201.5643, 0, 0.0107582, 0.00001238, -0.000000058});
  const double latitude = 390.67050284 * k + polynomial(t, {160.7108, 0, -0.0016118, -0.00000227, 0.000000011});
  const double node = -1.56375588 * k + polynomial(t, {124.7746, 0, 0.0020672, 0.00000215});

  double moment = synodic_month * k + polynomial(t, {first_mean_new_moon, 0, 0.00015437, -0.00000015, 0.00000000073});
  for (const auto& term : series::new_moon_terms) {
    moment += term.days * e_powers[term.e_power] *
              sin_deg(term.sun_anomaly * sun_anomaly + term.moon_anomaly * moon_anomaly + term.latitude * latitude +
                      term.node * node);
  }
  for (const auto& term : series::planetary_terms) {
    moment += term.days * sin_deg(term.constant + term.per_lunation * k + term.per_century_squared * t * t);
  }
  // Adding half a day moves the change of day from noon to midnight. A universal moment of
  // 2451550.26 becomes 2451551.05 with the local offset, so the result is day 2451551.
  return floor_to_int(moment - delta_t_days(moment) + 0.5 + local_offset_days);
}

int mean_lunation_at(double julian_date) {
  // Counts mean months only. The true new moon can fall on the other side of the date, so a caller
  // that needs it must step from here.
  return floor_to_int((julian_date - first_mean_new_moon) / synodic_month);
}

double sun_longitude_deg(double julian_date) {
  using namespace series;
  const double tau = (delta_t_days(julian_date) + julian_date - j2000) / 365250;
  const double earth = polynomial(tau, {sum(longitude0, tau), sum(longitude1, tau), sum(longitude2, tau),
                                        sum(longitude3, tau), sum(longitude4, tau), sum(longitude5, tau)});
  // The series place the Earth as seen from the Sun; half a turn gives the Sun as seen from the
  // Earth.
  const double geometric = within_circle(earth / 1e8 * degrees_per_radian + 180);

  const double t = 10 * tau;
  const double node = polynomial(t, {125.04452, -1934.136261, 0.0020708});
  const double mean_sun = 36000.7698 * t + 280.4665;
  const double mean_moon = 481267.8813 * t + 218.3165;
  const double nutation =
      -17.2 * sin_deg(node) - 1.32 * sin_deg(2 * mean_sun) - 0.23 * sin_deg(2 * mean_moon) + 0.21 * sin_deg(2 * node);
  const double aberration = -20.4898 / (sum(radius0, tau) / 1e8);
  constexpr double fk5_correction = -0.09033;
  // The corrections are in arcseconds. Near 0 they can push the angle below zero, so it is wrapped
  // again: 0.001 - 0.0057 becomes about 359.9953.
  return within_circle(geometric + (fk5_correction + nutation + aberration) / 3600);
}

int sector_at_day_start(DayNumber day) {
  return sector_at_midnight(day, 12);
}

int solar_term_of_day(DayNumber day) {
  return sector_at_midnight(day + 1.0, 24);
}

}  // namespace orvane
