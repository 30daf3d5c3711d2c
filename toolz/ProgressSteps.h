#pragma once

// When a render reports its progress: 0 before the first row, then the row's percentage
// before each row whenever it differs from the last one reported, then 100 at the end.
// The generator posts these as window messages; the renderer prints them on its progress
// line.

#include <cstdint>
#include <optional>

namespace nyanso {

// The progress percentage of `row` in an image `rows` rows high:
// ScaleRound(row, rows - 1, 100); 0 for every row of a one-row image.
std::int32_t RowPercent(std::int32_t row, std::int32_t rows);

class ProgressSteps {
  public:
    // An image of `rows` rows (at least 1). The first report, 0, is Start()'s.
    explicit ProgressSteps(std::int32_t rows) : rows_(rows) {}

    std::int32_t Start() { return last_ = 0; }

    // The percentage to report before producing the row at position `step` (0 first,
    // whatever the row's place in the file), or nothing when it has not changed.
    std::optional<std::int32_t> BeforeRow(std::int32_t step);

    std::int32_t Finish() { return last_ = 100; }

    std::int32_t Last() const { return last_; }

  private:
    std::int32_t rows_;
    std::int32_t last_ = 0;
};

}  // namespace nyanso
