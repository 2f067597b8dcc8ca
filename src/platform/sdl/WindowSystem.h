#pragma once
// The SDL back end's watch over its window system's connection.
namespace plat::backend {

// Once video has started: a lost connection ends the program through
// EndOnLostDisplay (platform/LostDisplay.h) where the driver can say so.
void WatchWindowSystemConnection();

} // namespace plat::backend
