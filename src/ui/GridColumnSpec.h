#pragma once
// The constant description of a grid's columns, shared by every grid view:
// one GridColumnSpec row per column, the codes of its cell kinds and of the
// actions its key and mouse gestures start, and the byte table that shows or
// hides a column by radio variant and service mode. Plain constexpr data.
#include <array>
#include <cstdint>
#include <span>

#include "image/ItemList.h"
#include "ui/GridGesture.h"

namespace GridView {

// What a cell holds and how it is changed.
namespace CellKind {
inline constexpr int ReadOnly = 0;  // nothing changes it (the row number)
inline constexpr int Value = 1;     // a value changed by stepping or by a popup
inline constexpr int Text = 2;      // typed into an in-place text editor
inline constexpr int DropDown = 3;  // chosen from the grid's own drop-down list
inline constexpr int Check = 5;     // a check mark
}  // namespace CellKind

// What a key or mouse gesture does in a column.
namespace CellAction {
inline constexpr int None = 0;      // nothing
inline constexpr int Own = 1;       // the view's own action, if it has one (else passed on to the grid)
inline constexpr int Edit = 2;      // opens the cell's in-place editor
inline constexpr int GridList = 3;  // left to the grid (a drop-down cell opens its list)
inline constexpr int Cycle = 4;     // the next value of the column's list in every selected row
inline constexpr int Toggle = 5;    // the check mark switched in every selected row
inline constexpr int Popup = 6;     // a popup or dialog chooses the value
}  // namespace CellAction

using Gesture = UiUtil::GridGesture;

// One grid column: ten fields, in this order. A table lists its columns from
// column 0; a table that carries an end row ends with column -1.
struct GridColumnSpec {
    std::int32_t column;      // the column's number (the channel grid: the setting it shows)
    std::int32_t widthGroup;  // matches saved widths to columns; -1 in an end row
    std::int32_t width;       // default width in pixels (at the design font size)
    ItemList list;            // stored value to cell text, or empty
    std::int32_t kind;        // CellKind
    std::int32_t maxLength;   // the in-place editor's maximum length (text cells)
    std::int32_t spaceAction;
    std::int32_t doubleClickAction;
    std::int32_t enterAction;
    std::int32_t clickAction;

    constexpr UiUtil::GestureActions Gestures() const {
        return {spaceAction, doubleClickAction, enterAction, clickAction};
    }
    constexpr int ActionOf(Gesture gesture) const { return UiUtil::GestureAction(Gestures(), gesture); }
};

// Availability of one column: a state per (variant 0-4, service mode 0-2) at
// index variant x 3 + mode. States 1, 3 and 4 hide the column; what 2 and 5
// mean is the view's rule.
inline constexpr int StateVariants = 5, StateModes = 3;
using ColumnStates = std::array<std::uint8_t, StateVariants * StateModes>;

// The state byte of (column, variant, mode), 0 outside the table.
constexpr int ColumnState(std::span<const ColumnStates> states, int col, int variant, int mode) {
    if (col < 0 || col >= static_cast<int>(states.size())) return 0;
    if (variant < 0 || variant >= StateVariants || mode < 0 || mode >= StateModes) return 0;
    return states[static_cast<std::size_t>(col)][static_cast<std::size_t>(variant * StateModes + mode)];
}

// States 1, 3 and 4: the radio's model has no such item in this variant and
// mode, and the column does not show.
constexpr bool StateHides(int state) {
    return state == 1 || state == 3 || state == 4;
}

// A column's states: `state` in variants first..last (every mode), 0 in the others.
constexpr ColumnStates StatesInVariants(std::uint8_t state, int first = 0, int last = StateVariants - 1) {
    ColumnStates states{};
    for (int v = first; v <= last; ++v)
        for (int m = 0; m < StateModes; ++m) states[static_cast<std::size_t>(v * StateModes + m)] = state;
    return states;
}

}  // namespace GridView
