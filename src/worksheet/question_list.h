// The question list of the sheet being made (the main window's hidden combo box 组合框1
// shows it; this is its logic). Items keep the order they were added in; the duplicate test
// is a prefix search over the whole list.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "runtime/text.h"

namespace ws {

class QuestionList {
public:
    void clear();

    // The first (0-based) index whose text begins with t, ASCII letters compared without
    // regard to case; -1 when no item does. An empty t matches the first item.
    int search(std::string_view t) const;

    // Appends t and returns its index.
    int add(rt::Text t);

    // A copy of item `index`; empty outside 0..count()-1.
    rt::Text itemText(int index) const;

    int count() const { return static_cast<int>(items_.size()); }
    const std::vector<rt::Text>& items() const { return items_; }

private:
    // The folded texts in byte order, so the items beginning with t form one range that
    // lower_bound finds; the index breaks ties between equal texts.
    struct Entry {
        rt::Text folded;
        int index;
    };
    struct EntryLess {
        using is_transparent = void;
        bool operator()(const Entry& a, const Entry& b) const {
            return a.folded < b.folded || (a.folded == b.folded && a.index < b.index);
        }
        bool operator()(const Entry& a, std::string_view b) const { return a.folded < b; }
        bool operator()(std::string_view a, const Entry& b) const { return a < b.folded; }
    };

    std::vector<rt::Text> items_;
    std::set<Entry, EntryLess> index_;
};

}  // namespace ws
