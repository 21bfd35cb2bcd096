#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class SceneObject;

// The texts a player sees, for the automation's state dump: every text label that draws
// something inside the window, in drawing order, as
//   {"click": "Main/btnUndo/undoCaption", "text": "Undo", "fits": true}
// where `click` is the address `click PAGE/PATH` finds it by and `fits` says whether the text,
// at the size it is drawn, stays inside its box (the label's rectangle less its padding). A label
// marked personal shows its text masked (MaskPersonalText).
nlohmann::ordered_json OnScreenTextsJson();

// The `click PAGE/PATH` address of a UI object: the page is the child of a root canvas that has
// a canvas of its own (a page of the page manager), else the root canvas itself; the path leads
// from the page down to the object by name.
std::string ClickAddress(const SceneObject& object);

}  // namespace engine
