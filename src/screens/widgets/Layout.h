// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pixels.h"
#include "screens/widgets/Controls.h"
#include "screens/widgets/PictureBox.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include <QChar>
#include <QLabel>
#include <QRect>
#include <QString>

class QFont;
class QWidget;

namespace kelvoran {

// The kinds of control the screens are built from.
enum class ControlKind {
    Button,       // a command button; "&" in its caption marks the access key
    CaptionLabel, // a label on the window's background, as wide and high as its text
    LeadingLabel, // a caption label in front of the control it names: in any language its text
                  // ends where the designed text ends, next to that control
    ValueLabel,   // a fixed-size label with a single-line frame
    FixedLabel,   // a fixed-size label without a frame
    ScrollBar,    // a horizontal scroll bar
    Picture,      // a picture box with a persistent image
    TextBox,      // a single-line text box
    List,         // a pick-only drop-down list
};

constexpr bool IsLabel(ControlKind kind) {
    return kind == ControlKind::CaptionLabel || kind == ControlKind::LeadingLabel ||
           kind == ControlKind::ValueLabel || kind == ControlKind::FixedLabel;
}

// The class each kind of control is made as, and reached as by its screen.
template <ControlKind Kind>
constexpr auto WidgetClassOf() {
    if constexpr (Kind == ControlKind::Button) {
        return std::type_identity<CommandButton>{};
    } else if constexpr (Kind == ControlKind::ScrollBar) {
        return std::type_identity<HScrollBar>{};
    } else if constexpr (Kind == ControlKind::Picture) {
        return std::type_identity<PictureBox>{};
    } else if constexpr (Kind == ControlKind::TextBox) {
        return std::type_identity<TextBox>{};
    } else if constexpr (Kind == ControlKind::List) {
        return std::type_identity<DropDownList>{};
    } else {
        static_assert(IsLabel(Kind));
        return std::type_identity<QLabel>{};
    }
}
template <ControlKind Kind>
using WidgetOf = typename decltype(WidgetClassOf<Kind>())::type;

// Which control of its screen a row lays out: a value of the screen's own enum of its
// controls, which numbers them in the order of the table.
struct ControlId {
    constexpr ControlId() = default;
    template <typename Id>
    requires std::is_enum_v<Id>
    constexpr ControlId(Id id) : Index(static_cast<std::size_t>(id)) {}

    std::size_t Index = 0;
};

// One control of a screen: where it sits and how it looks. A colour left empty is the
// platform's own; a font size of 0 means the control shows no text. The background is the
// face of a button, the field of a text box or list, and the ground of everything else.
struct ControlSpec {
    ControlId Id;
    const char* Name; // the control's object name, by which tests and assistive technology know it
    ControlKind Kind;
    QRect Rect; // in pixels of the window's client area
    const char* Caption;
    std::optional<Rgb> TextColour;
    std::optional<Rgb> Background;
    int FontPixels;
    bool Bold;
    int TabOrder = 0;    // 1, 2, ... for the controls the Tab key visits, 0 for the rest
    bool Framed = false; // pictures: a flat one-pixel frame
    bool Visible = true;
};

// The fonts of both screens, the first one installed taken: the Japanese proportional gothic
// of the original, under its Japanese and its English name, then its nearest likes.
inline constexpr std::array<const char*, 7> ScreenFontFamilies{
    "ＭＳ Ｐゴシック",  "MS PGothic", "IPAPGothic",  "IPAGothic",
    "Noto Sans CJK JP", "VL PGothic", "TakaoPGothic"};

// The font of both screens at a size in pixels: the Japanese proportional gothic of the
// original where it is installed, else the nearest the system has.
QFont ScreenFont(int pixels, bool bold);

// A screen's layout: a row for each control, in the order in which the screen's enum `Id`
// names them, so that the screen reaches each control by its enum value. A row out of that
// order does not compile.
template <typename Id, std::size_t Count>
class LayoutTable {
public:
    using Control = Id;

    consteval explicit LayoutTable(const ControlSpec (&rows)[Count]) {
        for (std::size_t i = 0; i < Count; ++i) {
            if (rows[i].Id.Index != i) {
                throw "a row of the layout stands where its screen's enum does not put it";
            }
            rows_[i] = rows[i];
        }
    }

    constexpr const ControlSpec& operator[](Id control) const {
        return rows_[static_cast<std::size_t>(control)];
    }
    static constexpr std::size_t size() { return Count; }
    constexpr const ControlSpec* data() const { return rows_.data(); }
    constexpr const ControlSpec* begin() const { return rows_.data(); }
    constexpr const ControlSpec* end() const { return rows_.data() + Count; }

private:
    std::array<ControlSpec, Count> rows_{};
};

// A table's rows, written in the order of the enum `Id`, their number counted.
template <typename Id, std::size_t Count>
consteval LayoutTable<Id, Count> Layout(const ControlSpec (&rows)[Count]) {
    return LayoutTable<Id, Count>(rows);
}

// Creates the controls of a table as children of a window, in table order, and chains the
// Tab key through them in the order of their TabOrder. The captions are translated into the
// interface language in the context of the window's class: a table marks them with
// QT_TRANSLATE_NOOP in the context of the screen it lays out. Gives the controls in table
// order.
std::vector<QWidget*> CreateControls(QWidget& window, std::span<const ControlSpec> table);

// The controls a table has laid out on a window, reached by the table's enum.
template <const auto& Table>
class LaidOut {
public:
    using Id = typename std::remove_cvref_t<decltype(Table)>::Control;

    LaidOut() = default;
    explicit LaidOut(const std::vector<QWidget*>& widgets) {
        assert(widgets.size() == widgets_.size());
        std::copy(widgets.begin(), widgets.end(), widgets_.begin());
    }

    // A control as the class its kind is made as, which the compiler knows from the table.
    template <Id Control>
    WidgetOf<Table[Control].Kind>& Get() const {
        return static_cast<WidgetOf<Table[Control].Kind>&>(
            *widgets_[static_cast<std::size_t>(Control)]);
    }
    // A control whose class the screen knows only as it runs, from another table.
    template <typename Widget>
    Widget& As(Id control) const {
        QWidget* widget = widgets_[static_cast<std::size_t>(control)];
        assert(qobject_cast<Widget*>(widget) != nullptr);
        return static_cast<Widget&>(*widget);
    }
    QWidget& operator[](Id control) const { return *widgets_[static_cast<std::size_t>(control)]; }

private:
    std::array<QWidget*, Table.size()> widgets_{};
};

// Lays a table out on a window (see CreateControls) and gives its controls by its enum.
template <const auto& Table>
LaidOut<Table> ApplyLayout(QWidget& window) {
    return LaidOut<Table>(CreateControls(window, Table));
}

// A caption as a player names it: without its access key, whether that is marked within a word
// ("&Retry") or after the caption in brackets ("リトライ(&R)").
QString WithoutAccessKey(const QString& caption);
// The letter of a caption's access key; none when it has none.
std::optional<QChar> AccessKeyOf(const QString& caption);

} // namespace kelvoran
