/*
 * Builds one question: it draws operands for the quiz kind, joins them with the operation's sign
 * and "=?" into GBK text, and computes the answer from the numbers that the text shows. pick makes
 * both level draws every time and keeps one. Subtraction puts the larger operand first. Division
 * multiplies the divisor by a drawn factor, so the dividend always divides evenly.
 */
#include "quiz/question.h"

#include "runtime/number.h"
#include "runtime/random.h"
#include "runtime/signs.h"

namespace quiz {

namespace {

// A single static instance, built on first use and shared by every question.
const rt::Text& askEnd() {
    static const rt::Text end = "=?";
    return end;
}

// Both draws are made, in this order, whatever the level; the level picks one.
rt::Text pick(bool beginner, int lo1, int hi1, int lo2, int hi2) {
    rt::Text a = rt::text(rt::R(lo1, hi1));
    rt::Text b = rt::text(rt::R(lo2, hi2));
    return beginner ? a : b;
}

}  // namespace

std::optional<QuizKind> quizKindOf(int value) {
    // Values outside 1 to 4, such as the 0 that quizKind starts with, give nothing.
    if (value < int(QuizKind::Addition) || value > int(QuizKind::Division)) return std::nullopt;
    return QuizKind(value);
}

std::optional<QuizQuestion> drawQuizQuestion(int value, bool beginner) {
    const std::optional<QuizKind> kind = quizKindOf(value);
    if (!kind) return std::nullopt;
    rt::SeedRandom();
    QuizQuestion q;
    switch (*kind) {
        case QuizKind::Addition: {
            const rt::Text x = pick(beginner, 1, 10, 11, 100);
            const rt::Text y = pick(beginner, 1, 10, 11, 100);
            // The answer is computed from the operand texts, so it matches the numbers on show.
            q.answer = rt::toInt(rt::num(x) + rt::num(y));
            q.text = x + rt::signText(rt::Sign::Plus) + y + askEnd();
            break;
        }
        case QuizKind::Subtraction: {
            const rt::Text x = pick(beginner, 1, 10, 11, 100);
            const rt::Text y = pick(beginner, 1, 10, 11, 100);
            // The larger operand stands first, so the answer is never negative.
            const bool xLarger = rt::num(x) - rt::num(y) > rt::kTolerance;
            const rt::Text& larger = xLarger ? x : y;
            const rt::Text& smaller = xLarger ? y : x;
            q.text = larger + rt::signText(rt::Sign::Minus) + smaller + askEnd();
            q.answer = rt::toInt(rt::num(larger) - rt::num(smaller));
            break;
        }
        case QuizKind::Multiplication: {
            const rt::Text x = pick(beginner, 1, 10, 11, 20);
            const rt::Text y = pick(beginner, 1, 10, 11, 20);
            q.text = x + rt::signText(rt::Sign::Times) + y + askEnd();
            q.answer = rt::toInt(rt::num(x) * rt::num(y));
            break;
        }
        case QuizKind::Division: {
            // Built from the divisor and the quotient, so it always comes out even.
            const rt::Text d = pick(beginner, 1, 5, 5, 10);
            // Example: divisor 4 with the factor 3 gives the dividend 12, so the question is 12
            // divided by 4 and the answer is 3.
            const rt::Text p1 = rt::text(rt::num(d) * rt::R(1, 5));
            const rt::Text p2 = rt::text(rt::num(d) * rt::R(5, 10));
            const rt::Text& p = beginner ? p1 : p2;
            q.text = p + rt::signText(rt::Sign::Divide) + d + askEnd();
            q.answer = rt::toInt(rt::num(p) / rt::num(d));
            break;
        }
    }
    return q;
}

}  // namespace quiz
