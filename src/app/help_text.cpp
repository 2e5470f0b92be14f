/*
 * Joins the help lines, each passed through rt::gbk, with CRLF between them and none after the
 * last.
 */
#include "app/help_text.h"

namespace app {

rt::Text helpText() {
    rt::Text t;
    bool first = true;
    for (const char* line : kHelpTextLines) {
        if (!first) t += "\r\n";
        first = false;
        t += rt::gbk(line);
    }
    return t;
}

}  // namespace app
