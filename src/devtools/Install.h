#pragma once
// Installs the developer tools: the storage failures of the file operations
// run ExceptionManager::CheckStorage, the bridge's answer of the native error
// dialogs goes to ExceptionManager::HanleErrorWindow, and the tools'
// component types (the debug panel, the test menu and its functions, the
// frame-rate overlay, the load-time label, the testers' item switches, the
// framework's empty tools component) are made available to content.
// The libraries are static, so a component type that only content names
// would otherwise be left out by the linker. The launcher calls it at start;
// a test that wants the real answer or the templates calls it too.

namespace game {

void InstallDevtools();

namespace detail {
// One per source file with registrations: calling it links the file in.
void LinkDebugView();
void LinkDebugTimer();
void LinkQvNodeOfVelkanUI();
void LinkQvNodeOfVelkanUIInstantiate();
void LinkUI_QvFps();
void LinkQvProp();
void LinkQvOVGameTools();
}  // namespace detail

}  // namespace game
