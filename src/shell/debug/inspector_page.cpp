#include "shell/debug/inspector_page.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "engine/system/slots.h"
#include "reflect/json.h"
#include "reflect/registry.h"
#include "shell/debug/inspector_commands.h"

namespace shell {
namespace {

constexpr int kMaxDepth = 64;

std::string TypeName(const reflect::Object& object) { return reflect::Types().Of(object).name; }

reflect::Json Describe(const engine::SceneObject& object, int depth) {
  reflect::Json components = reflect::Json::array();
  for (const auto& component : object.components()) components.push_back(TypeName(*component));
  reflect::Json children = reflect::Json::array();
  if (depth < kMaxDepth) {
    for (const engine::Transform* child : object.transform().children()) {
      children.push_back(Describe(child->sceneObject(), depth + 1));
    }
  }
  return {{"name", object.name},
          {"active", object.activeSelf()},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

void AppendTree(std::string& text, const engine::SceneObject& object, int depth) {
  text.append(static_cast<size_t>(depth) * 2, ' ');
  text += EscapeHtml(object.name);
  if (!object.activeSelf()) text += " <i>(inactive)</i>";
  text += " <span class=\"types\">";
  for (const auto& component : object.components()) text += EscapeHtml(TypeName(*component)) + " ";
  text += "</span>\n";
  if (depth >= kMaxDepth) return;
  for (const engine::Transform* child : object.transform().children())
    AppendTree(text, child->sceneObject(), depth + 1);
}

constexpr const char* kScript = R"(
const key = new URLSearchParams(location.search).get('key') || '';
document.getElementById('run').addEventListener('submit', async (event) => {
  event.preventDefault();
  const alias = document.getElementById('alias').value;
  const argument = document.getElementById('argument').value;
  const out = document.getElementById('result');
  try {
    const answer = await fetch('/api/command', {
      method: 'POST',
      headers: {'X-Inspector-Key': key, 'Content-Type': 'application/json'},
      body: JSON.stringify({alias: alias, args: argument === '' ? [] : [argument]})});
    const body = await answer.json();
    out.textContent = answer.ok ? body.result : 'Refused: ' + body.error;
  } catch (failure) {
    out.textContent = 'No answer: ' + failure;
  }
});
)";

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char letter : text) {
    switch (letter) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += letter;
    }
  }
  return escaped;
}

std::string SceneTreeJson() {
  reflect::Json roots = reflect::Json::array();
  for (const auto& root : engine::Slot<engine::World>().roots()) roots.push_back(Describe(*root, 0));
  return roots.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string InspectorPage() {
  std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>slotshell inspector</title>";
  page.append("<style>body{font-family:sans-serif;margin:16px;background:#f4f4f4}pre{background:#fff;padding:8px;")
      .append("border:1px solid #ccc;overflow:auto}.types{color:#777;font-size:90%}input{width:50%}</style></head>")
      .append("<body><h2>Commands</h2><form id=\"run\"><select id=\"alias\">");
  for (const InspectorCommand& command : InspectorCommands::Instance().all()) {
    page.append("<option value=\"").append(EscapeHtml(command.alias)).append("\">");
    page.append(EscapeHtml(command.category)).append(" / ").append(EscapeHtml(command.name));
    page.append(" (").append(EscapeHtml(command.alias)).append(")</option>");
  }
  page.append("</select> <input id=\"argument\" placeholder=\"argument\"> <button>Run</button></form>")
      .append("<pre id=\"result\"></pre><h2>Scene</h2><pre id=\"tree\">");
  for (const auto& root : engine::Slot<engine::World>().roots()) AppendTree(page, *root, 0);
  page.append("</pre><script>").append(kScript).append("</script></body></html>\n");
  return page;
}

}  // namespace shell
