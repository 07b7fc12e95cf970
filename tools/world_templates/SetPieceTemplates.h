#pragma once
// The templates of the worlds' own set pieces, the trigger tiles and every
// other obstacle without a form of its own, made by family: each family is
// one row of a table (the words of the names it takes, the form its pieces
// are built in and the motion their clips play), and a name goes to the
// first family whose words it holds, else to the plain block.
//
// A set piece stands in the track's frame (z down) on its tile: its drawn
// parts hang under "part1" (in its moving part "anim", beside a second part
// "altAnim"), whose clip component plays the clips the piece's players and
// routines ask for, all of one motion; beside it the particle systems its
// set-up may light ("particles", "Particle"; both under a "nani" for a
// block row's pieces), a pickup where its set-up shows one, a shadow and its
// sounds.

#include <string>
#include <string_view>
#include <vector>

#include "TemplateParts.h"

namespace tools::templates {

// Entries for every name of the game's template list that no other table
// describes, except the names of the given list (those made elsewhere).
std::vector<TemplateEntry> SetPieceEntries(const std::vector<game::PrefabName>& describedElsewhere);

// The family a name's set piece is made in: its row's name ("door",
// "column", ... or "block").
std::string_view SetPieceFamily(game::PrefabName name);

// The clips a set piece's part carries, by name: those its kind's players and
// routines play.
std::vector<std::string> SetPieceClipNames(game::PrefabName name);

// The clip files of every family's motion, one per clip name.
std::vector<ClipFile> SetPieceClips();

}  // namespace tools::templates
