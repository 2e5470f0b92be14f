#include "worksheet/signs.h"

#include "runtime/signs.h"

namespace ws::signs {
namespace {

rt::Text spaced(rt::Sign s) { return " " + rt::signText(s) + " "; }

}  // namespace

const rt::Text& plus() {
    static const rt::Text t = spaced(rt::Sign::Plus);
    return t;
}
const rt::Text& minus() {
    static const rt::Text t = spaced(rt::Sign::Minus);
    return t;
}
const rt::Text& times() {
    static const rt::Text t = spaced(rt::Sign::Times);
    return t;
}
const rt::Text& divide() {
    static const rt::Text t = spaced(rt::Sign::Divide);
    return t;
}
const rt::Text& equals() {
    static const rt::Text t = " " + rt::signText(rt::Sign::Equals);
    return t;
}

}  // namespace ws::signs
