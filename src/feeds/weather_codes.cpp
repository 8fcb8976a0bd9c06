/*
 * Maps weather codes to short Vietnamese descriptions. The views point at string literals, so
 * callers may keep them for as long as they like.
 */
#include "feeds/weather.h"

namespace orvane {

std::string_view weather_code_text(std::int32_t code) {
  switch (code) {
    case 0: return "Trời quang đãng";
    case 1: return "Ít mây";
    case 2: return "Có mây rải rác";
    case 3: return "Nhiều mây, âm u";
    // Codes without a return of their own share the text of the next case, so the order of these
    // labels matters.
    case 45:
    case 48: return "Có sương mù";
    case 51: return "Mưa phùn nhẹ";
    case 53: return "Mưa phùn vừa";
    case 55: return "Mưa phùn dày";
    case 56:
    case 57: return "Mưa phùn lạnh";
    case 61: return "Mưa nhẹ";
    case 63: return "Mưa vừa";
    case 65: return "Mưa to";
    case 66:
    case 67: return "Mưa đóng băng";
    case 71:
    case 73:
    case 75:
    case 77: return "Có tuyết rơi";
    case 80: return "Mưa rào nhẹ";
    case 81: return "Mưa rào vừa";
    case 82: return "Mưa rào rất to";
    case 85:
    case 86: return "Mưa tuyết rải rác";
    case 95: return "Mưa dông kèm sấm chớp";
    case 96:
    case 99: return "Giông bão kèm mưa đá";
    // Codes not listed above get a neutral text, so a caller has no failure to handle.
    default: return "Có mây";
  }
}

}  // namespace orvane
