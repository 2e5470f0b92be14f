#include "worksheet/signs.h"

namespace ws::signs {

const rt::Text& plus() {
    static const rt::Text t = rt::gbk(" ＋ ");
    return t;
}
const rt::Text& minus() {
    static const rt::Text t = rt::gbk(" － ");
    return t;
}
const rt::Text& times() {
    static const rt::Text t = rt::gbk(" × ");
    return t;
}
const rt::Text& divide() {
    static const rt::Text t = rt::gbk(" ÷ ");
    return t;
}
const rt::Text& equals() {
    static const rt::Text t = rt::gbk(" ＝");
    return t;
}

}  // namespace ws::signs
