/*
 * Grades answers: a pair whose two keys match exactly is correct, and counts become a rounded
 * percentage.
 */
#include "quiz/grading.h"

#include "content/numbers.h"

namespace keb {

bool isCorrect(const std::string& leftKey, const std::string& rightKey) {
    return leftKey == rightKey;
}

long long percentCorrect(int correct, int pairs) {
    // Example: 1 correct of 8 pairs gives 12.5, which rounds half to even to 12.
    return pairs > 0 ? content::roundHalfEven(100.0 * correct / pairs) : 0;
}

} // namespace keb
