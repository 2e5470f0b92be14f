// Windows are built from layout tables: one row a unit, with its name, kind, parent, position,
// size, font, colours and content. The builder makes the Qt widgets and gives each its unit
// name as object name, so the code and the tests find a unit by name.
#pragma once

#include <QWidget>
#include <span>

#include "platform/fonts.h"
#include "resources/window_geometry.h"

namespace pf {

enum class UnitKind {
    ImageButton,
    TransparentLabel,
    Label,
    CountBox,
    TabControl,
    DrawPanel,
    PictureBox,
    ReadOnlyText,  // multi-line read-only edit box with a vertical scroll bar
    ComboBox,
    RadioButton,   // radio buttons with one parent form one group
    ChoiceButton,  // a radio button drawn as a flat push button, pressed while checked
    GroupBox,      // keeps its look, and its units theirs, while disabled
    FramedPanel,   // a draw panel with a one-pixel border; its units stand inside the border
    Made,          // a unit of the window's own kind, made by the row's `make`
};

inline constexpr int kNoColour = -1;

struct UnitSpec {
    const char* name = "";
    UnitKind kind = UnitKind::Label;
    const char* parent = nullptr;  // nullptr: the window itself
    int page = -1;                 // parent is a tab control: the page the unit sits on
    geom::Box box;                 // x, y, width, height in the parent's client area
    const char* text = "";         // UTF-8
    FontSpec font = kDefaultFont;
    int fg = 0x000000;
    int bg = kNoColour;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool raised = false;
    bool wrap = false;
    bool hidden = false;
    // Normal, hover, pressed and disabled.
    const char* pictures[4] = {nullptr, nullptr, nullptr, nullptr};
    int transparent = kNoColour;  // image buttons: the colour cut out of their shape
    bool checked = false;         // radio buttons: checked at load
    double points = 0;            // above 0: the font's size in points, not font.pixelSize
    QWidget* (*make)(QWidget* parent) = nullptr;  // UnitKind::Made
};

// A `make` for a unit kind W that takes only its parent.
template <class W>
QWidget* makeUnit(QWidget* parent) {
    return new W(parent);
}

// Builds the units in table order. A parent must come before its children: a row whose
// parent is not there, or whose page the parent does not have, stops the program.
void buildUnits(QWidget* window, std::span<const UnitSpec> units);

// Stops the program: no unit of that name and kind in the window.
[[noreturn]] void missingUnit(const QObject* window, const char* name, const char* kind);

// The unit of that name inside the window. A name that is not there, or a unit of another
// kind, stops the program with a message naming it: a misspelt name cannot go unnoticed.
template <typename T>
T* unit(const QObject* window, const char* name) {
    T* u = window->findChild<T*>(QString::fromUtf8(name));
    if (!u) missingUnit(window, name, T::staticMetaObject.className());
    return u;
}

}  // namespace pf
