// The three sheet templates: the fixed part of each printed sheet (title, date line, time and
// score line, spacer rows, the clock sheet's answer blanks) with empty question cells, as
// "SDTW" byte sets ready for loadSheetTable. Each is encoded once, on first use.
//
//   TwoColumnSheetTemplate         addition/subtraction and multiplication/division:
//                                  19 x 2, questions in rows 5..19, columns 1 and 2
//   ColumnArithmeticSheetTemplate  column arithmetic: 14 x 3, questions in rows 5..14
//   ClockSheetTemplate             clock reading: 11 x 4, clock pictures in rows 3, 5, .., 11,
//                                  columns 1 and 3, answer blanks beside them
//
// All three fit one A4 portrait page at 100 % and print without ruled lines.
#pragma once

#include <string>

namespace ws {

const std::string& TwoColumnSheetTemplate();
const std::string& ColumnArithmeticSheetTemplate();
const std::string& ClockSheetTemplate();

}  // namespace ws
