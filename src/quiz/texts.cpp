/*
 * Builds the quiz window's labels by joining fixed GBK pieces around a number turned into text by
 * rt::text.
 */
#include "quiz/texts.h"

#include "runtime/number.h"

namespace quiz {

rt::Text questionNumberText(int number) {
    return rt::gbk("第 ") + rt::text(number) + rt::gbk(" 题");
}
rt::Text rightCounterText(int count) {
    return rt::gbk("正确：") + rt::text(count) + rt::gbk(" 题");
}
rt::Text wrongCounterText(int count) {
    return rt::gbk("错误：") + rt::text(count) + rt::gbk(" 题");
}
rt::Text skippedCounterText(int count) {
    return rt::gbk("跳过：") + rt::text(count) + rt::gbk(" 题");
}
// The hint ends with the number itself, without the unit that the counters carry.
rt::Text answerHintText(int answer) { return rt::gbk("正确答案是：") + rt::text(answer); }
rt::Text rightMarkText() { return rt::gbk("正确"); }
rt::Text wrongMarkText() { return rt::gbk("错误"); }

}  // namespace quiz
