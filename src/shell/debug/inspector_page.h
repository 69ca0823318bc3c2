// What the remote inspector shows: the scene tree as JSON and as the plain page's text, and the page itself. Main
// thread only.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// The text with &, <, >, " and ' as HTML character references.
std::string EscapeHtml(std::string_view text);

// [{"name", "active", "components": [type names], "children": [...]}] for the roots of the scene.
std::string SceneTreeJson();

// The page: the tree, escaped, and a form that runs the registered commands through the page's own key.
std::string InspectorPage();

}  // namespace shell
