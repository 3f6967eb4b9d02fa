#pragma once
// The number texts the screens show: a clock "mm:ss", fixed decimals ("0.00", "0.0") and the
// shortest text that reads back as the same float (0.5 reads "0.5", 2 reads "2").

#include <string>

namespace eng {

/// Minutes and seconds, each at least two digits: 125 gives "02:05", 6000 gives "100:00". A
/// negative time reads "00:00" (a countdown that ran past its end).
std::string FormatClock(int totalSeconds);
/// `decimals` digits after the point, rounded from the float's shortest text with halves away from
/// zero: FormatFixed(2.675f, 2) is "2.68", FormatFixed(0.125f, 2) "0.13". A result that rounds to
/// zero has no minus sign. NaN reads "NaN", infinities "Infinity" / "-Infinity". `decimals` is
/// clamped to 0..9.
std::string FormatFixed(float value, int decimals);
/// The shortest text that parses back to the same float: 0.5f "0.5", 2.0f "2", 0.1f "0.1",
/// 1e-7f "1E-07", -0.0f "-0"; NaN and infinities as FormatFixed.
std::string FormatShortest(float value);

}  // namespace eng
