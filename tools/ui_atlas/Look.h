#pragma once
// The screens' one look: a small palette and the shapes every family draws
// its cells with, so that a button reads as a button and a panel as a panel
// on every screen.
//
// - Panels are dark navy with a lighter rim, under white labels; dialogs
//   keep their cream panel (white, tinted by the template) under dark ink.
// - Buttons are pills with a darker lip at the bottom: yellow for the main
//   action (dark label), green to buy or confirm, blue for a second choice,
//   grey when it cannot be pressed; white plates take their widget's tint.
// - Round buttons are white discs with a dark sign; icons are discs of
//   their colour with a white sign; badges are small red discs with a rim.
// - Bars are pills: a dark track and a bright fill; rows and cards are
//   panels with smaller corners; a lock is a grey padlock.
// Shapes are white unless a colour is given, so that widgets may tint them.

#include <functional>

#include "Canvas.h"
#include "Family.h"
#include "engine/core/Vector.h"

namespace tools::ui_atlas::look {

// The palette.
inline const engine::Color32 kWhite(255, 255, 255, 255);
inline const engine::Color32 kInk(44, 48, 66, 255);        // signs and labels on light plates
inline const engine::Color32 kShade(30, 34, 52, 200);      // the dark plate under white labels
inline const engine::Color32 kYellow(255, 214, 90, 255);   // the main action
inline const engine::Color32 kGreen(76, 196, 112, 255);    // buy, confirm
inline const engine::Color32 kBlue(74, 144, 226, 255);     // a second choice
inline const engine::Color32 kViolet(132, 84, 206, 255);   // gifts, modes, rewards
inline const engine::Color32 kRed(229, 72, 77, 255);       // badges, sales
inline const engine::Color32 kGrey(138, 144, 166, 255);    // locked, cannot be pressed
inline const engine::Color32 kGold(255, 196, 56, 255);     // coins, crowns, stars
inline const engine::Color32 kDiamond(96, 212, 255, 255);  // diamonds
inline const engine::Color32 kPanelFace(32, 38, 66, 255);  // panels under white labels
inline const engine::Color32 kPanelRim(96, 112, 178, 255);
inline const engine::Color32 kRowFace(46, 54, 92, 255);  // list rows and cards on a panel
inline const engine::Color32 kTrack(16, 20, 36, 230);    // the track of a bar

// A colour darkened (f < 1) or lightened towards white (f > 1).
engine::Color32 Shade(engine::Color32 colour, float f);

// Outlines.
Shape Plate(const Frame& f);                  // a pill: corners of 0.42 of the short side
Shape Rounded(const Frame& f, float radius);  // a rectangle with round corners of `radius` px
Shape Disc(const Frame& f);

// Painters of whole cells.
using SignOf = std::function<Shape(const Frame&)>;
Painter Flat(std::function<Shape(const Frame&)> shape, engine::Color32 colour = kWhite);
Painter PlateWith(const SignOf& sign);       // a white plate with a dark sign (or none)
Painter ShadePlateWith(const SignOf& sign);  // a dark plate with a white sign (or none)
Painter DiscWith(const SignOf& sign);        // a white disc with a dark sign
Painter Button(engine::Color32 face, const SignOf& sign = nullptr);  // a pill with its lip
Painter Icon(engine::Color32 face, const SignOf& sign,
             engine::Color32 signColour = kWhite);  // a disc with a sign
Painter Badge(engine::Color32 face = kRed);
Painter Panel(engine::Color32 face = kPanelFace, engine::Color32 rim = kPanelRim, float radius = 18);
Painter Outline(engine::Color32 rim, float thickness, float radius);  // a frame with an empty centre
Painter Tab(engine::Color32 face);                                    // round corners at the top only
Painter ListRow(engine::Color32 face = kRowFace);
Painter Card(engine::Color32 face = kRowFace,
             engine::Color32 band = kPanelRim);  // a coloured band at the top
Painter Pill(engine::Color32 colour);            // a bar's track or fill
Painter Lock(engine::Color32 colour = kGrey);
Painter Diamond();  // a cut diamond: a dark rim, its face and a lit facet

// Signs, drawn around the frame's centre in a square of `side` (a fraction
// of the frame's short side).
Shape PlaySign(const Frame& f, float side);
Shape BackSign(const Frame& f, float side);
Shape NextSign(const Frame& f, float side);
Shape RestartSign(const Frame& f, float side);
Shape VideoSign(const Frame& f, float side);
Shape PlusSign(const Frame& f, float reach, float thickness);
Shape HomeSign(const Frame& f);
Shape CloseSign(const Frame& f);
Shape ListSign(const Frame& f);
Shape BoardSign(const Frame& f);
Shape PauseSign(const Frame& f);
Shape StarSign(const Frame& f, float scale = 1);
Shape StepsSign(const Frame& f);
Shape ShieldSign(const Frame& f, float scale);
Shape CrownSign(const Frame& f);
Shape GemSign(const Frame& f);
Shape HeartSign(const Frame& f, float scale = 1);
Shape LockSign(const Frame& f);
Shape GiftSign(const Frame& f);
Shape CheckSign(const Frame& f);
Shape QuestionSign(const Frame& f);
Shape GearSign(const Frame& f);
Shape NoteSign(const Frame& f);     // music
Shape SpeakerSign(const Frame& f);  // sound
Shape ClockSign(const Frame& f);
Shape CartSign(const Frame& f);
Shape ShareSign(const Frame& f);
Shape FingerSign(const Frame& f);
Shape PieceSign(const Frame& f);  // a fragment: a jigsaw-like piece

}  // namespace tools::ui_atlas::look
