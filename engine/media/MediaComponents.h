#pragma once
// Registers the media component types (renderers, cameras, lights, colliders,
// particles, animation, audio) with the component registry, so that content
// can name them and Instantiate copies their fields. Runs once; the resource
// registry calls it when it starts and every media component's constructor
// makes sure of it, so that no type goes missing because nothing in a
// program referred to its code.

namespace engine {

void RegisterMediaComponents();

}  // namespace engine
