#include "worksheet/question_list.h"

#include <algorithm>

namespace ws {
namespace {

// Folding changes only the bytes A to Z; the generators' texts hold none, so they are
// searched as they are.
bool foldingChanges(std::string_view t) {
    return std::any_of(t.begin(), t.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

void QuestionList::clear() {
    items_.clear();
    index_.clear();
}

int QuestionList::search(std::string_view t) const {
    rt::Text folded;
    if (foldingChanges(t)) {
        folded = rt::foldCase(t);
        t = folded;
    }
    int first = -1;
    // Items are only ever appended, so among the items that begin with t the one added
    // first wins; on the generators' texts this range holds at most a handful of entries.
    for (auto it = index_.lower_bound(t);
         it != index_.end() && std::string_view(it->folded).starts_with(t); ++it) {
        if (first < 0 || it->index < first) first = it->index;
    }
    return first;
}

int QuestionList::add(rt::Text t) {
    const int index = count();
    index_.insert(Entry{foldingChanges(t) ? rt::foldCase(t) : t, index});
    items_.push_back(std::move(t));
    return index;
}

rt::Text QuestionList::itemText(int index) const {
    if (index < 0 || index >= count()) return {};
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace ws
