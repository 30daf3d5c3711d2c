/*
 * Reports a row's percentage only when it changes.
 */
#include "toolz/ProgressSteps.h"

#include "toolz/Toolz.h"

namespace nyanso {

std::int32_t RowPercent(std::int32_t row, std::int32_t rows) {
    return static_cast<std::int32_t>(ScaleRound(row, static_cast<std::int64_t>(rows) - 1, 100));
}

std::optional<std::int32_t> ProgressSteps::BeforeRow(std::int32_t step) {
    const std::int32_t percent = RowPercent(step, rows_);
    if (percent == last_) {
        return std::nullopt;
    }
    // With 5 rows, step 0 after Start() gives nothing, and steps 1 to 4 give 25, 50, 75 and 100.
    return last_ = percent;
}

}  // namespace nyanso
