// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pixels.h"

#include <array>
#include <optional>
#include <span>

#include <QChar>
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

// One control of a screen: where it sits and how it looks. A colour left empty is the
// platform's own; a font size of 0 means the control shows no text. The background is the
// face of a button, the field of a text box or list, and the ground of everything else.
struct ControlSpec {
    const char* Name;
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

// Creates the controls of a table as children of a window, in table order, and chains the
// Tab key through them in the order of their TabOrder. The captions are translated into the
// interface language in the context of the window's class: a table marks them with
// QT_TRANSLATE_NOOP in the context of the screen it lays out.
void ApplyLayout(QWidget& window, std::span<const ControlSpec> table);

// A caption as a player names it: without its access key, whether that is marked within a word
// ("&Retry") or after the caption in brackets ("リトライ(&R)").
QString WithoutAccessKey(const QString& caption);
// The letter of a caption's access key; none when it has none.
std::optional<QChar> AccessKeyOf(const QString& caption);

} // namespace kelvoran
