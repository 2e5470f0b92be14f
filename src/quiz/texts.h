// The quiz window's own texts, as GBK.
#pragma once

#include "runtime/text.h"

namespace quiz {

rt::Text questionNumberText(int number);  // "第 1 题"
rt::Text rightCounterText(int count);     // "正确：1 题"
rt::Text wrongCounterText(int count);     // "错误：1 题"
rt::Text skippedCounterText(int count);   // "跳过：1 题"
rt::Text answerHintText(int answer);      // "正确答案是：12"
rt::Text rightMarkText();                 // "正确"
rt::Text wrongMarkText();                 // "错误"

}  // namespace quiz
