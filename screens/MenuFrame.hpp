#pragma once

#include "services/LayoutBuilder.hpp"
#include "services/StringId.hpp"

class DependencyContainer;

// The frame of the menus that stand over the menu background picture with a
// line of title text: the scenario selection, the pause menu and the
// end-of-run screens. Throws yiv::Exception when "menubgr.png" is not loaded.
LayoutTitleStage titledMenuFrame(const DependencyContainer& container, StringId title);
