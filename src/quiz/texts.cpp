#include "quiz/texts.h"

#include "runtime/number.h"

namespace quiz {

namespace {
rt::Text n(int v) { return rt::text(static_cast<long long>(v)); }
}  // namespace

rt::Text questionNumberText(int number) { return rt::gbk("第 ") + n(number) + rt::gbk(" 题"); }
rt::Text rightCounterText(int count) { return rt::gbk("正确：") + n(count) + rt::gbk(" 题"); }
rt::Text wrongCounterText(int count) { return rt::gbk("错误：") + n(count) + rt::gbk(" 题"); }
rt::Text skippedCounterText(int count) { return rt::gbk("跳过：") + n(count) + rt::gbk(" 题"); }
rt::Text answerHintText(int answer) { return rt::gbk("正确答案是：") + n(answer); }
rt::Text rightMarkText() { return rt::gbk("正确"); }
rt::Text wrongMarkText() { return rt::gbk("错误"); }

}  // namespace quiz
