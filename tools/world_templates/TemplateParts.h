#pragma once
// The parts the track objects' templates are made of and the builders of
// the obstacle forms that more than one theme uses, for the files that
// describe the templates by family (WorldTemplates.cpp and the forms'
// files beside it).

#include <functional>
#include <string>
#include <string_view>

#include "TemplateNodes.h"
#include "engine/core/Vector.h"
#include "track/PrefabName.h"

namespace tools::templates {

// A described template: the name it is listed under and how it is built
// (none: the template is made under another name).
struct TemplateEntry {
    game::PrefabName name;
    std::function<Node(std::string)> build;
};

// How an object's own frame lies: in track space (z down), or upright (y
// up), for the obstacles whose set-up turns the whole object upright.
enum class Frame { Track, Upright };

// A flat part on the ground (a shadow, a marking).
Node OnGround(std::string name, float size, std::string_view material, Frame frame = Frame::Track);
// A sound source playing one of the synthesised effects (Base/World/Sounds/).
Node Sound(std::string name, std::string_view effect);
// The frames a switchable object steps through ("state01", "state02", ...),
// all active: the display collects the active ones into the sequence that
// shows the first and moves the others aside.
void AddStates(Node& node, Shape shape, engine::Vector3 scale, std::string_view material, int count);
// An obstacle: its moving parts under "anim" (always turned upright: y up,
// z forward), its sounds, and a shadow on its tile (in the ground's
// material, which the display gives it where the obstacle has a shadow).
Node Obstacle(std::string name, Node anim, Frame frame = Frame::Track);
// A drawn part in one of the shared materials.
Node Part(std::string name, Shape shape, engine::Vector3 position, engine::Vector3 scale,
          std::string_view material = "Enemy");

// ---- the obstacle forms ----

// Two posts and the beam between them, which fires (MoverTemplates.cpp).
Node Laser(std::string name);
// Parts stacked upward, the riser's rise and the trees' growth.
Node Stack(std::string name, int parts, float width, float height, Shape topShape);
// A weight that climbs off its tile and slams back (MoverTemplates.cpp).
Node Crusher(std::string name);
// A drum that rolls across the track (MoverTemplates.cpp).
Node Roller(std::string name);
// A hammer on a post that strikes the tiles beside it.
Node Hammer(std::string name);
// A blade turning about its hub, sweeping the tile beside it.
Node Slasher(std::string name);
// A lattice tower in four sections that rise one on another, the arms that
// unfold from them (four for each of the three lower sections) and a head
// on top that turns after the ball: its parts in that order.
Node Tower(std::string name);
// A mast that sends out a pulse of sparks while the ball comes near.
Node RadioTower(std::string name);
Node Floater(std::string name);
Node Spotlight(std::string name);
// A trunk of ten parts and the fronds that open above it.
Node PalmTree(std::string name);
Node Pyramid(std::string name);

}  // namespace tools::templates
