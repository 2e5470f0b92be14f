// Tables with one row for each enumerator of an enum numbered from 0, read by the enumerator
// as an index. Each row names its enumerator, and a static_assert with rowsFollowEnum holds the
// rows to the enum's order: a row added, dropped or moved on one side and not the other stops
// the build instead of reading the wrong row.
#pragma once

#include <cstddef>

namespace rt {

// Whether row i of `rows` names the enumerator numbered i, for every row, and the last row
// names `last`, the enum's last enumerator.
template <typename Row, std::size_t N, typename E>
constexpr bool rowsFollowEnum(const Row (&rows)[N], E Row::*key, E last) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].*key) != i) return false;
    }
    return N > 0 && rows[N - 1].*key == last;
}

// The row of enumerator `e` in a table that rowsFollowEnum accepts.
template <typename Row, std::size_t N, typename E>
constexpr const Row& rowOf(const Row (&rows)[N], E e) {
    return rows[static_cast<std::size_t>(e)];
}

}  // namespace rt
