/*
 * Builds node trees from expanded template elements, in two phases. `Build` or `Copy` first
 * assembles and configures a detached tree; `BringToLife` then binds its parts, hangs it below the
 * parent and starts its components. Elements are cached by path, and nodes keep a pointer to
 * theirs, from which a clone is configured again.
 */
#include "platform/engine/templates/TemplateLibrary.h"

#include <fmt/core.h>

#include "platform/base/ResourceLoader.h"
#include "platform/base/Strings.h"

namespace Ostrel {

namespace {
constexpr std::string_view kFolder = "templates/", kEnding = ".xml";

/// A named place in a rectangle; "fill" and its kin span a range.
Rect ReadPlace(const Attributes& attributes, std::string_view name) {
  const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
  // In ASCII the digits, the minus sign and the point all sort up to '9', and letters after it. So
  // "0.5 1" is read as a point, and "top" as a name.
  if (const std::string text = attributes.Text(name); !text.empty() && text.front() <= '9') {
    return {attributes.Vector(name), attributes.Vector(name)};
  }
  return attributes.Choice(name, point(0.5f, 0.5f),
                           {{"center", point(0.5f, 0.5f)},
                            {"top", point(0.5f, 1)},
                            {"bottom", point(0.5f, 0)},
                            {"left", point(0, 0.5f)},
                            {"right", point(1, 0.5f)},
                            {"top-left", point(0, 1)},
                            {"top-right", point(1, 1)},
                            {"bottom-left", point(0, 0)},
                            {"bottom-right", point(1, 0)},
                            {"fill", {{0, 0}, {1, 1}}},
                            {"fill-width", {{0, 0.5f}, {1, 0.5f}}},
                            {"fill-height", {{0.5f, 0}, {0.5f, 1}}},
                            {"fill-top", {{0, 1}, {1, 1}}},
                            {"fill-bottom", {{0, 0}, {1, 0}}},
                            {"fill-left", {{0, 0}, {0, 1}}},
                            {"fill-right", {{1, 0}, {1, 1}}}});
}

void ApplyPlacement(Node& node, const Attributes& attributes) {
  const Rect anchors = ReadPlace(attributes, "anchor");
  node.SetAnchors(anchors.min, anchors.max);
  // Only the centre counts, so a range such as "fill-top" gives the pivot (0.5, 1).
  node.SetPivot(ReadPlace(attributes, "pivot").Center());
  node.SetSize(attributes.Vector("size"));
  if (attributes.Has("margin")) node.SetMargins(attributes.Edges("margin"));
  // Added to the position that size and margins have left, so "at" shifts a node with margins
  // instead of undoing them.
  node.SetPosition(node.Position() + attributes.Vector("at"));
  node.SetScale(attributes.Vector("scale", Vec2(1)));
  node.SetRotation(attributes.Number("rotation"));
  node.SetIgnoresLayout(attributes.Flag("ignoreLayout"));
}

void ApplyStyle(Node& node, const Attributes& attributes) {
  using enum SortingLayer;
  node.SetTag(attributes.Text("tag"));
  node.SetActive(attributes.Flag("active", true));
  node.SetAlpha(attributes.Number("alpha", 1));
  node.SetZ(attributes.Number("z"));
  node.SetClipsChildren(attributes.Flag("clip"));
  node.SetTouchable(attributes.Flag("touchable", true));
  node.SetBlocksTouches(attributes.Flag("blocks"));
  // Without either attribute the node gets no sorting of its own. With only one, the other takes
  // its default: the layer `Default` or the order 0.
  if (!attributes.Has("layer") && !attributes.Has("order")) return;
  const SortingLayer layer = attributes.Choice("layer", Default,
                                               {{"Background", Background},
                                                {"Default", Default},
                                                {"Tutorials", Tutorials},
                                                {"Popups", Popups},
                                                {"Overlay", Overlay}});
  node.SetSorting(Sorting{layer, attributes.Integer("order")});
}
}  // namespace

TemplateLibrary::TemplateLibrary(ComponentRegistry registry)
    : _registry(std::move(registry)), _reader([this](const std::string& path) {
        // A defined template goes before a file of the same path. The reader and `_loaded` both
        // keep what they got, so a definition has to be in place before the path is first read.
        if (_defined.contains(path)) return std::optional(_defined.at(path));
        return ResourceLoader::TryReadText(fmt::format("{}{}{}", kFolder, path, kEnding));
      }) {}

std::vector<std::string> TemplateLibrary::List() {
  std::vector<std::string> paths;
  for (const auto& file : ResourceLoader::List(kFolder)) {
    // "templates/menu/main.xml" becomes "menu/main", the form that `Load` takes.
    if (file.ends_with(kEnding))
      paths.push_back(file.substr(kFolder.size(), file.rfind('.') - kFolder.size()));
  }
  return paths;
}

const TemplateElement& TemplateLibrary::Load(std::string_view path) {
  auto found = _loaded.find(path);
  // Elements in a `std::map` never move, so the pointers that nodes hold stay valid while more
  // templates are loaded.
  if (found == _loaded.end()) found = _loaded.emplace(path, _reader.Read(std::string(path))).first;
  return found->second;
}

Node& TemplateLibrary::Instantiate(std::string_view path, Node& parent) {
  const auto node = Build(Load(path));
  // "menu/main" names the node "main". Without a slash, `npos + 1` wraps to 0 and the whole path
  // is the name.
  if (node->Name().empty()) node->SetName(std::string(path.substr(path.rfind('/') + 1)));
  return BringToLife(node, parent);
}

Node& TemplateLibrary::Clone(const Node& original, Node& parent) {
  return BringToLife(Copy(original), parent);
}

// The tree is never given a parent and is freed at the end of the statement.
void TemplateLibrary::Check(std::string_view path) { BindParts(*Build(Load(path))); }

std::shared_ptr<Node> TemplateLibrary::Build(const TemplateElement& element) const {
  const Attributes attributes(element);
  const auto node = std::make_shared<Node>(attributes.Text("name"));
  node->_source = &element;
  ApplyPlacement(*node, attributes);
  ApplyStyle(*node, attributes);
  AddComponents(*node, attributes);
  // Has to follow `AddComponents`, since a component's own attributes are read in its `Configure`.
  attributes.CheckAllRead();
  for (const auto& child : element.children) {
    if (child.IsNode()) node->Adopt(Build(child));
  }
  return node;
}

void TemplateLibrary::AddComponents(Node& node, const Attributes& attributes) const {
  auto names = Words(attributes.Text("behaviour"));
  // The tag itself names the first component: `Button` with the behaviour "Motion" gets Button,
  // then Motion. A plain `Node` gets only what "behaviour" lists.
  if (const std::string& tag = attributes.Element().tag; tag != "Node") names.insert(names.begin(), tag);
  for (const auto& name : names) {
    const auto* factory = _registry.Find(name);
    if (!factory) attributes.Fail(fmt::format("there is no component or kit piece \"{}\"", name));
    const auto component = (*factory)();
    // Attached first, so that the component has its node while it is configured.
    node.Attach(component);
    component->Configure(attributes);
  }
}

std::shared_ptr<Node> TemplateLibrary::Copy(const Node& original) const {
  const auto node = std::make_shared<Node>(original.Name());
  node->_source = original._source;
  for (const auto& model : original._components) {
    const Component& modelComponent = *model;
    // `typeid` on a reference to a polymorphic object gives the class it really has, not
    // `Component`.
    const auto* factory = _registry.Find(typeid(modelComponent));
    // A component whose type is not registered is left out of the copy.
    if (!factory) continue;
    const auto component = (*factory)();
    node->Attach(component);
    if (original._source) component->Configure(Attributes(*original._source));
    // Comes after `Configure`, so that the original's present state wins over what the template
    // says.
    component->CopyFrom(*model);
    component->_enabled = model->_enabled;
  }
  // Copied after the components were configured, so that nothing they did to the node's place or
  // style remains.
  node->_place = original._place;
  node->_style = original._style;
  for (const auto& child : original._children) node->Adopt(Copy(*child));
  return node;
}

std::vector<std::shared_ptr<Component>> TemplateLibrary::BindParts(Node& root) {
  std::vector<std::shared_ptr<Component>> components;
  root.CollectComponents(components);
  for (const auto& component : components) component->BindParts();
  return components;
}

Node& TemplateLibrary::BringToLife(std::shared_ptr<Node> node, Node& parent) {
  // Parts are bound while the tree is still detached; if that throws, the parent is unchanged.
  const auto components = BindParts(*node);
  parent.Adopt(node);
  node->MarkActivity();
  // Each component is created before the first is enabled, so one that is being enabled can rely
  // on the others in its tree. The list shares ownership and keeps them alive if a callback
  // destroys the node.
  for (const auto& component : components) component->Create();
  for (const auto& component : components) component->SyncEnabled();
  return *node;
}

}  // namespace Ostrel
