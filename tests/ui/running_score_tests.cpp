// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/running_score.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <climits>
#include <optional>
#include <stdexcept>

namespace {

// The additions read the caption leniently, the table's reads strictly; neither may overflow.
TEST(RunningScore, AddsOnALenientReadAndReadsStrictlyForTheTable) {
  const struct {
    const char* caption;
    std::optional<int> strict;  // nothing: the strict read refuses it
    int points;
    const char* after;
  } cases[] = {
      {"0", 0, 4, "4"},
      {"1004", 1004, 25, "1029"},
      {"-7", -7, 4, "-3"},
      {"$10", 16, 1, "17"},
      {"", std::nullopt, 4, "4"},
      {"12점", std::nullopt, 1000, "1000"},
      {"2147483648", std::nullopt, 4, "4"},
      {"2147483647", INT_MAX, 1, "2147483647"},
      {"2147483000", 2147483000, 1000, "2147483647"},
  };
  QLabel label;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    label.setText(QString::fromUtf8(c.caption));
    TRunningScore score(label);
    // The read comes before Add, which replaces the caption. A refused caption still takes points:
    // "12점" throws here, then becomes "1000".
    if (c.strict)
      EXPECT_EQ(score.Value(), *c.strict);
    else
      EXPECT_THROW(score.Value(), std::invalid_argument);
    // 2147483000 plus 1000 would pass INT_MAX by 353, so 2147483647 is expected.
    score.Add(c.points);
    EXPECT_EQ(label.text().toStdString(), c.after);
  }
}

}  // namespace
